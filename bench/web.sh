#!/usr/bin/env bash
# Not a test: measures the browser version in headless Chromium and prints the
# figures. Transfer size (gzip) of everything the first visit loads; the
# trainer's first painted frame (median of 20 cold loads, each in a fresh context
# of one browser, in turn with a page of one line for comparison), and the same in
# Firefox ESR and WebKitGTK (bench/web_engine_loads.mjs); a dropped digit
# from pointer-up to the painted frame; the catching game's tick; the WASM memory;
# CPU while idle. Writes
# screenshots at 1024 x 768 (touch) and 1920 x 1080 to bench/out/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps --browser-tests >/dev/null
site=$(scripts/build-web 2>/dev/null | tail -n 1)
mkdir -p bench/out
echo "transfer, gzip -9, bytes:"
total=0
for f in $(cd "$site" && find . -type f | sort); do
  size=$(gzip -9c "$site/$f" | wc -c)
  total=$((total + size))
  printf '  %-34s %7d\n' "${f#./}" "$size"
done
printf '  %-34s %7d\n' total "$total"
MINUS_SITE="$site" node bench/web_measure.mjs
