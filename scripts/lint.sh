#!/usr/bin/env bash
# Checks the sources: every tracked .cpp and .h must be as clang-format leaves it (.clang-format), and
# clang-tidy (.clang-tidy) must find nothing in src/, tests/, bench/ and fuzz/ or in their headers. Takes the
# build folder whose compile_commands.json to use (default build); the configure step is all it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
root=$PWD
jobs=$(nproc)
status=0

echo "clang-format: checking the style of every .cpp and .h"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror || status=1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# clang stops at options only GCC knows, so it gets the commands without them.
sed -e 's/ -fvect-cost-model=[a-z]*//g' "$build/compile_commands.json" >"$work/compile_commands.json"

# fuzz/ is built only in build-fuzz: for its files clang-tidy takes the flags of the nearest file in the
# database (tests/picture), which has the include folders they need. The static analyzer, two thirds of the
# time, looks at the program's own code in src/ only, which has paths no test takes: the tests and the fuzzer
# run in full under the sanitizers every time, and the benchmarks are harnesses that ship nowhere. Each file's
# report goes to a file of its own so that the parallel runs do not mix their lines.
echo "clang-tidy: checking src, tests, bench and fuzz with $jobs jobs"
mkdir "$work/reports"
git ls-files -z 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp' 'fuzz/*.cpp' |
  xargs -0 -n 1 -P "$jobs" sh -c 'case "$2" in src/*) only= ;; *) only=-clang-analyzer-* ;; esac
    clang-tidy -p "$0" --quiet --warnings-as-errors="*" --checks="$only" \
      --header-filter="^$1/(src|tests|bench|fuzz)/" "$2" >"$0/reports/$(echo "$2" | tr / _)" 2>&1' \
    "$work" "$root" || status=1

# A header's findings come once from every file that includes it: each is listed once, relative to the root.
# For the notes that explain a finding, run clang-tidy -p build on the file.
if [ "$status" -ne 0 ]; then
  cat "$work"/reports/* | grep -E '(warning|error): ' | sed -e "s|^$root/||" -e 's|[^/]*/\.\./||g' | sort -u
fi
exit "$status"
