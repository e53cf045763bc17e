#!/usr/bin/env bash
# Installs everything, builds, checks the sources with clang-format and clang-tidy, and runs every test: unit
# and window tests, the end-to-end tests under a real X server, the same unit tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the BMP fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

jobs=$(nproc)
cmake -S . -B build -G Ninja -DBUILD_TESTING=ON
cmake --build build -j "$jobs"
scripts/lint.sh build
ctest --test-dir build --output-on-failure -j "$jobs"

# The sanitizer build runs the tests that need no display server; the e2e tests, the package check and the
# window tests under the tests' own fonts ran once above.
cmake -S . -B build-asan -G Ninja -DRUPOPAMU_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE "e2e|package|fonts"

# The BMP fuzzer runs for a minute when clang is there.
if command -v clang++ >/dev/null; then
  scripts/fuzz.sh
fi
