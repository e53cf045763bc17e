#!/usr/bin/env bash
# Builds the BMP fuzzer with clang in build-fuzz (only the libraries without Qt), writes its seed corpus and
# runs it for 60 seconds (or the number of seconds given). Any crash, leak, sanitizer report, input slower
# than the timeout or memory past the limit fails the run; the input is kept in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRUPOPAMU_WITH_QT=OFF -DBUILD_TESTING=OFF -DRUPOPAMU_FUZZ=ON
cmake --build build-fuzz -j "$(nproc)" --target bmp_fuzzer bmp_seed_corpus

corpus=build-fuzz/corpus
rm -rf "$corpus"
mkdir -p "$corpus"
build-fuzz/fuzz/bmp_seed_corpus "$corpus"

# -timeout is in whole seconds, the finest libFuzzer offers. The fuzz target caps pictures at 4 MiB of
# pixels instead of 1 GiB (see BmpFuzzer.cpp), so 1 GiB of memory leaves room for the sanitizers' own.
build-fuzz/fuzz/bmp_fuzzer "$corpus" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=1024 \
  -artifact_prefix=build-fuzz/ -print_final_stats=1
