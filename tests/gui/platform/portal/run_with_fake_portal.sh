#!/bin/sh
# Runs the portal file dialog tests of TEST_BINARY against the fake file-chooser portal on the
# private session bus of dbus-run-session:
#   dbus-run-session -- run_with_fake_portal.sh TEST_BINARY
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill "$mock" 2>/dev/null || true; rm -rf "$work"' EXIT
export QV_FAKE_PORTAL_LOG="$work/calls.jsonl"
export QV_FAKE_PORTAL_DIR="$work/picked dir"
: >"$QV_FAKE_PORTAL_LOG"
/usr/bin/python3 -m dbusmock --session --template "$here/fake_file_chooser.py" >"$work/mock.log" 2>&1 &
mock=$!
tries=0
until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.NameHasOwner string:org.freedesktop.portal.Desktop 2>/dev/null | grep -q 'boolean true'; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$mock" 2>/dev/null; then
    echo "the fake portal did not start:" >&2
    cat "$work/mock.log" >&2
    exit 1
  fi
  sleep 0.1
done
"$1" --gtest_filter='PortalFileDialogs.*'
