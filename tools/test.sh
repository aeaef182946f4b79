#!/usr/bin/env bash
# Installs what the build needs (Debian 12, as root), configures, builds and runs every test,
# the window's wiring tests on Qt's offscreen platform. JOBS sets how many compile and test jobs
# run at once (all cores when unset). It builds Release (-O2, no debug information) and leaves the
# benchmarks out: the tests need neither, and both cost much compile and link time. The layer check
# runs once, among the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install_packages.sh

build=${BUILD_DIR:-build}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTROVALE_BENCH=OFF
cmake --build "$build" -j "$jobs"
ctest --test-dir "$build" --output-on-failure -j "$jobs"
