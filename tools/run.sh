#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds the program and starts it with the
# simulated unit, in a program folder of its own (build/program): its debug.ini switches the
# simulated unit on and has it replay a recorded tension test (written by the program's own
# writer), and a first configuration gives it a tension test type, a force sensor, a displacement
# encoder, speeds, a speed range and an end condition, so that the live values show, the crosshead
# moves and "Испытание, F2" runs a whole test at once (tools/demo_folder.sh sets the folder up).
#   tools/run.sh                                 the demo, in build/program
#   tools/run.sh --port <port> [--baud <rate>]   a real unit on that serial port, in build/unit
#                                                (the same first configuration, no debug.ini)
set -euo pipefail
cd "$(dirname "$0")/.."

port=
baud=57600
while [ $# -gt 0 ]; do
  case $1 in
    --port) port=${2:?--port needs the serial port, for example /dev/ttyUSB0}; shift 2 ;;
    --baud) baud=${2:?--baud needs the line rate}; shift 2 ;;
    *) echo "usage: tools/run.sh [--port <serial port> [--baud <rate>]]" >&2; exit 2 ;;
  esac
done

# xdg-utils opens the reports, folders and pictures the program hands to the desktop.
tools/install_packages.sh xdg-utils

build=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j "$jobs" --target kestrovale kestrovale_demo_recording

folder="$build/program"
[ -z "$port" ] || folder="$build/unit"
mkdir -p "$folder"
# The program folder is the executable's folder: the program keeps its configuration beside it.
install -m 755 "$build/src/kestrovale" "$folder/kestrovale"

if [ -z "$port" ]; then
  tools/demo_folder.sh "$folder" "$build/src/kestrovale_demo_recording"
else
  tools/unit_folder.sh "$folder" "$port" "$baud"
fi

exec "$folder/kestrovale"
