#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds the program and starts it with the
# simulated unit, in a program folder of its own (build/program): its debug.ini switches the
# simulated unit on and has it replay a recorded tension test (written by the program's own
# writer), and a first configuration gives it a tension test type, a force sensor, a displacement
# encoder, speeds, a speed range and an end condition, so that the live values show, the crosshead
# moves and "Испытание, F2" runs a whole test at once (tools/demo_folder.sh sets the folder up).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install_packages.sh

build=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$jobs" --target kestrovale kestrovale_demo_recording

folder="$build/program"
mkdir -p "$folder"
# The program folder is the executable's folder: the program keeps its configuration beside it.
install -m 755 "$build/src/kestrovale" "$folder/kestrovale"

tools/demo_folder.sh "$folder" "$build/src/kestrovale_demo_recording"

exec "$folder/kestrovale"
