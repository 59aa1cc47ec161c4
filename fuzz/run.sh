#!/usr/bin/env bash
# Builds the project-reader fuzzer with clang's libFuzzer (plus AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs it for the given number of seconds (default 60).
# The build and the growing corpus live in $MORVANE_FUZZ_BUILD (default build-fuzz); a finding
# leaves its input there as crash-*, leak-* or timeout-* and makes the script fail.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=${MORVANE_FUZZ_BUILD:-$root/build-fuzz}
seconds=${1:-60}
compiler=${CLANGXX:-clang++-14}

sources=(
  fuzz/ProjectReaderFuzzer.cpp
  src/projects/ChunkPipe.cpp
  src/projects/FramedGZipDecoder.cpp
  src/projects/FramedGZipEncoder.cpp
  src/projects/JsonPullReader.cpp
  src/projects/JsonTextOut.cpp
  src/projects/ProjectOutput.cpp
  src/projects/ProjectReader.cpp
  src/projects/ProjectTextPieces.cpp
  src/projects/ProjectWriter.cpp
  src/projects/Utf8Text.cpp
  src/platform/store/Base64.cpp
  src/platform/store/GZipDecompressor.cpp
  src/platform/store/StoreError.cpp
  src/platform/text/Utf8.cpp
)

mkdir -p "$out/corpus"
(cd "$root" && "$compiler" -std=c++20 -O1 -g -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I src "${sources[@]}" -ltbb -lz -pthread -o "$out/project_reader_fuzzer")

"$out/project_reader_fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=65536 -timeout=10 \
  -artifact_prefix="$out/" "$out/corpus" "$root/fuzz/seeds"
