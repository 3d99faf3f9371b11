#!/usr/bin/env bash
# Configures and builds one build tree, warnings as errors:
#   tools/build.sh release    build/release: optimised, with debug information and assertions
#   tools/build.sh sanitize   build/sanitize: the same under AddressSanitizer and UndefinedBehaviorSanitizer
#   tools/build.sh optimized  build/optimized: the plain Release build a user or packager makes
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}
case "$kind" in
  release)   dir=build/release; flags=(-DVORLAM_SANITIZE=OFF) ;;
  sanitize)  dir=build/sanitize; flags=(-DVORLAM_SANITIZE=ON) ;;
  optimized) dir=build/optimized; flags=(-DVORLAM_SANITIZE=OFF -DCMAKE_BUILD_TYPE=Release) ;;
  *) echo "usage: tools/build.sh [release|sanitize|optimized]" >&2; exit 2 ;;
esac
cmake -S . -B "$dir" -G Ninja -DVORLAM_WERROR=ON "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)"
