'''A fake org.freedesktop.portal.FileChooser for python-dbusmock.

Each OpenFile or SaveFile call is appended to the file named by QV_FAKE_PORTAL_LOG as one JSON
line (method, parent window, title, options). The answer depends on the request:
- a save whose current_name starts with "cancel" answers response 1;
- a save whose current_name starts with "early" sends its Response before the call returns;
- a save picks QV_FAKE_PORTAL_DIR/current_name, an open picks QV_FAKE_PORTAL_DIR/"opened file.json",
  both as percent-escaped file URIs, 50 ms after the call returns.
'''

import json
import os
import urllib.parse

import dbus
from gi.repository import GLib

BUS_NAME = 'org.freedesktop.portal.Desktop'
MAIN_OBJ = '/org/freedesktop/portal/desktop'
MAIN_IFACE = 'org.freedesktop.portal.FileChooser'
SYSTEM_BUS = False

REQUEST_IFACE = 'org.freedesktop.portal.Request'


def plain(value):
    if isinstance(value, (dbus.Array, list)):
        return [plain(v) for v in value]
    if isinstance(value, (dbus.Struct, tuple)):
        return [plain(v) for v in value]
    if isinstance(value, dbus.Dictionary):
        return {str(k): plain(v) for k, v in value.items()}
    if isinstance(value, dbus.Boolean):
        return bool(value)
    if isinstance(value, (dbus.UInt32, dbus.Int32, dbus.Byte, int)):
        return int(value)
    return str(value)


def answer(mock, method, parent, title, options):
    with open(os.environ['QV_FAKE_PORTAL_LOG'], 'a', encoding='utf-8') as log:
        log.write(json.dumps({'method': method, 'parent': str(parent), 'title': str(title),
                              'options': plain(options)}) + '\n')
    token = str(options.get('handle_token', 'none'))
    path = '/org/freedesktop/portal/desktop/request/fake/' + token
    if path not in dbusmock_objects():
        mock.AddObject(path, REQUEST_IFACE, {}, [])
    request = dbusmock_objects()[path]
    name = str(options.get('current_name', 'opened file.json'))
    uri = 'file://' + urllib.parse.quote(os.path.join(os.environ['QV_FAKE_PORTAL_DIR'], name))
    response = 1 if name.startswith('cancel') else 0
    results = dbus.Dictionary({'uris': dbus.Array([uri], signature='s')}, signature='sv')

    def send():
        request.EmitSignal(REQUEST_IFACE, 'Response', 'ua{sv}', [dbus.UInt32(response), results])
        return False

    if name.startswith('early'):
        send()
    else:
        GLib.timeout_add(50, send)
    return dbus.ObjectPath(path)


def dbusmock_objects():
    import dbusmock.mockobject  # pylint: disable=import-outside-toplevel
    return dbusmock.mockobject.objects


def load(mock, parameters):  # pylint: disable=unused-argument
    mock.AddMethod(MAIN_IFACE, 'OpenFile', 'ssa{sv}', 'o',
                   lambda self, parent, title, options: answer(self, 'OpenFile', parent, title, options))
    mock.AddMethod(MAIN_IFACE, 'SaveFile', 'ssa{sv}', 'o',
                   lambda self, parent, title, options: answer(self, 'SaveFile', parent, title, options))
