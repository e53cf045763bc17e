#!/usr/bin/env bash
# Builds the BMP fuzzer with clang in build-fuzz (only the libraries without Qt), writes its seed corpus and
# runs it for 60 seconds (or the number of seconds given). Every input is read from memory and, through
# LoadBitmapFromFile, from a file whose reads come back short or interrupted; the two must agree. Any crash,
# leak, sanitizer report, disagreement, input slower than the timeout or memory past the limit fails the run;
# the input is kept in build-fuzz/. A run that never reaches ByteSource::Fill or LoadBitmapFromFile, or whose
# reads were never interrupted or cut short, fails too, and so does a comparison that lets a planted
# difference between the file and memory pass.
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

# -timeout is in whole seconds, the finest libFuzzer offers. The fuzz target caps pictures at 256 KiB of
# pixels instead of 1 GiB (see BmpFuzzer.cpp), so 1 GiB of memory leaves room for the sanitizers' own.
# The log keeps libFuzzer's progress lines and its table of what was reached; the rest is shown.
log=build-fuzz/fuzz.log
status=0
build-fuzz/fuzz/bmp_fuzzer "$corpus" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=1024 \
  -artifact_prefix=build-fuzz/ -print_final_stats=1 -print_coverage=1 >"$log" 2>&1 || status=$?
grep -v -E '^#[0-9]+|NEW_FUNC|^COVERAGE:|^ *(UN)?COVERED_(FUNC|PC)' "$log" || true

figure() { sed -n "s/^stat::$1: *//p" "$log"; }
echo "bmp_fuzzer: $(figure number_of_executed_units) inputs, $(figure average_exec_per_sec) exec/s;" \
  "each one read from memory and from a file"
interrupted=$(figure reads_interrupted)
cut=$(figure reads_cut_short)
echo "bmp_fuzzer: the file's reads interrupted ${interrupted:-0} times, cut short ${cut:-0} times"
if [ "${interrupted:-0}" -eq 0 ] || [ "${cut:-0}" -eq 0 ]; then
  status=1
fi
# A function reached has its line "COVERED_FUNC: hits: N edges: covered/all name(arguments) place".
for function in ByteSource::Fill LoadBitmapFromFile; do
  edges=$(sed -n "s/^COVERED_FUNC: hits: [0-9]* edges: \([0-9]*\/[0-9]*\) $function(.*/\1/p" "$log")
  if [ -n "$edges" ]; then
    echo "$function: reached, $edges edges"
  else
    echo "$function: not reached"
    status=1
  fi
done

# Once the run has passed, its comparison proves itself: a seed whose file gets one bit flipped
# (BMP_FUZZER_PLANT_FLIP, see BmpFuzzer.cpp) must fail the fuzzer with both readings printed. Flipped in the
# signature, the file reading's error differs; in the first pixel byte, its picture. Each is one input, run in
# a fraction of a second.
if [ "$status" -eq 0 ]; then
  check=build-fuzz/self-check
  rm -rf "$check"
  mkdir -p "$check"
  for plant in "0:from the file: EInvalidGraphic" "54:from the file: picture 7 x 3"; do
    offset=${plant%%:*}
    expected=${plant#*:}
    log=$check/flip-$offset.log
    if BMP_FUZZER_PLANT_FLIP=$offset build-fuzz/fuzz/bmp_fuzzer -artifact_prefix="$check/" \
      "$corpus/info40-24bpp-rgb.bmp" >"$log" 2>&1; then
      echo "bmp_fuzzer: the check missed a file that differs from memory in byte $offset"
      status=1
    elif ! grep -q "^from memory: picture 7 x 3$" "$log" || ! grep -q "^$expected" "$log"; then
      cat "$log"
      echo "bmp_fuzzer: a file that differs from memory in byte $offset should fail with \"$expected\""
      status=1
    fi
  done
  if [ "$status" -eq 0 ]; then
    echo "bmp_fuzzer: a file that differs from memory fails the check, in its header and in a pixel"
  fi
fi
exit "$status"
