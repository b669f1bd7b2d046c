#!/usr/bin/env bash
# Runs the given tests (the program, then its arguments) on an X server of their
# own under openbox, an EWMH window manager that frames windows as the desktops
# do. Skipped (77) where openbox is not installed.
set -euo pipefail
tests="$1"
shift
command -v openbox >/dev/null || { echo "openbox not installed: skipped"; exit 77; }
work=$(mktemp -d)
trap 'kill "${wm:-}" "${xpid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp 9>"$work/display" 2>/dev/null &
xpid=$!
timeout 10 bash -c "until [ -s '$work/display' ]; do sleep 0.05; done"
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# The window manager is ready once it has announced what it supports.
timeout 10 bash -c 'until xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_REQUEST_FRAME_EXTENTS; do sleep 0.05; done'
"$tests" "$@"
