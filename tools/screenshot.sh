#!/usr/bin/env bash
# Runs the demo tension test in the window on a virtual X display (xvfb-run) and saves the window
# when the test has ended: the curve on the chart, the test on disk.
#   tools/screenshot.sh [picture.png]     (default: build/screenshots/demo_run.png)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
picture=${1:-$build/screenshots/demo_run.png}
command -v xvfb-run >/dev/null || apt-get install -y xvfb xauth
cmake --build "$build" -j "${JOBS:-3}" --target test_qt kestrovale_demo_recording
mkdir -p "$(dirname "$picture")"
QT_QPA_PLATFORM=xcb KESTROVALE_SCREENSHOT="$(cd "$(dirname "$picture")" && pwd)/$(basename "$picture")" \
  xvfb-run -a -s "-screen 0 1280x900x24" "$build/tests/test_qt" --gtest_filter='DemoRunTest.*'
echo "$picture"
