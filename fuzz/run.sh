#!/bin/sh
# run.sh CLANGXX SOURCE BUILD SECONDS: builds the fuzz target with clang and
# runs it for SECONDS over the committed corpus. New inputs go to a scratch
# corpus in BUILD; an input that fails is written to BUILD as crash-*:
# copy it into corpus/ to keep it as a regression case.
set -eu
clangxx=$1 src=$2 build=$3 seconds=$4
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$clangxx" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build"
mkdir -p "$build/scratch"
# The files each input goes through, in memory where there is a tmpfs.
files=$(mktemp -d /dev/shm/fuzz_DocFile-XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$files"' EXIT
FUZZ_DOCFILE_DIR=$files "$build/fuzz_DocFile" -max_total_time="$seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$build/" -print_final_stats=1 "$build/scratch" "$src/corpus"
