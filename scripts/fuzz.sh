#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded number of inputs,
# starting from the checked-in corpus of damaged inputs.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang++ >/dev/null; then echo "fuzz: clang++ not installed, skipped"; exit 0; fi
if [ -z "$(ls fuzz/*.cpp 2>/dev/null)" ]; then echo "fuzz: no targets"; exit 0; fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DTV_FUZZ=ON -DTV_BENCH=OFF -DTV_PCH=ON -DTV_UNITY=ON ${CMAKE_FLAGS:-} >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target tv_fuzz_all
runs=${TV_FUZZ_RUNS:-20000}
for exe in build-fuzz/fuzz/fuzz_*; do
  [ -f "$exe" ] && [ -x "$exe" ] || continue  # skip the build folders beside the programs
  name=$(basename "$exe")
  corpus=tests/data/fuzz/${name#fuzz_}
  work=$(mktemp -d)
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/ 2>/dev/null || true
  # A target may take larger inputs (fuzz/<name>.max_len) and a dictionary (fuzz/<name>.dict).
  max_len=8192
  [ -f "fuzz/${name#fuzz_}.max_len" ] && max_len=$(cat "fuzz/${name#fuzz_}.max_len")
  extra=()
  [ -f "fuzz/${name#fuzz_}.dict" ] && extra+=(-dict="fuzz/${name#fuzz_}.dict")
  echo "fuzz: $name, $runs runs, inputs up to $max_len bytes"
  # Leaks of the system's font library are not ours (fuzz/lsan.supp).
  LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp" QT_QPA_PLATFORM=offscreen \
    "$exe" -runs="$runs" -max_len="$max_len" -rss_limit_mb=4096 "${extra[@]}" "$work" 2>&1 | tail -n 3
  rm -rf "$work"
done
