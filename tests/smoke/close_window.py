#!/usr/bin/env python3
"""Sends WM_DELETE_WINDOW to the window whose name contains the given text (or to the window of
the given number), as a window manager would when the user closes it (Xvfb runs none)."""
import sys

from Xlib import X, display, protocol


def find(window, text, atom):
    try:
        name = window.get_full_property(atom, 0)
        if name is not None and text in name.value.decode("utf-8", "replace"):
            return window
        for child in window.query_tree().children:
            found = find(child, text, atom)
            if found is not None:
                return found
    except Exception:
        pass
    return None


def main():
    text = sys.argv[1]
    d = display.Display()
    net_wm_name = d.intern_atom("_NET_WM_NAME")
    if text.isdigit():
        window = d.create_resource_object("window", int(text))
    else:
        window = find(d.screen().root, text, net_wm_name)
    if window is None:
        print(f"no window named like {text!r}", file=sys.stderr)
        return 2
    protocols = d.intern_atom("WM_PROTOCOLS")
    delete = d.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask)
    # A round trip: the request is handled before this client goes; a flush alone lost it at times
    # under load (the program never saw the close).
    d.sync()
    return 0


if __name__ == "__main__":
    sys.exit(main())
