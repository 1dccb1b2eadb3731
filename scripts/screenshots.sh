#!/usr/bin/env bash
# Takes pictures of the front end's main pages at 1280x720 for the README: builds the `screens`
# tool of the ci preset and runs it on a virtual display (Xvfb) unless a display is given.
#
#   scripts/screenshots.sh            writes docs/screens/<page>.png
#   scripts/screenshots.sh DIR WxH    another folder or window size
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/screens}"
size="${2:-1280x720}"

cmake --preset ci >/dev/null
cmake --build --preset ci --target screens -j "$(bash scripts/jobs.sh)"

xvfb=""
if [ -z "${DISPLAY:-}" ]; then
  display=":$((90 + RANDOM % 100))"
  Xvfb "$display" -screen 0 "${size}x24" >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null || true' EXIT
  export DISPLAY="$display"
  sleep 1
fi
# The system's graphics libraries keep allocations to process end; the leak checker skips them.
LSAN_OPTIONS="suppressions=$PWD/tests/window/lsan.supp:print_suppressions=0" build/ci/tests/screens "$out" "$size"
