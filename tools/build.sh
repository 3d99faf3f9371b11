#!/usr/bin/env bash
# Configures and builds one build tree: tools/build.sh [release|sanitize]
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}
case "$kind" in
  release)  dir=build/release; flags=(-DVORLAM_SANITIZE=OFF) ;;
  sanitize) dir=build/sanitize; flags=(-DVORLAM_SANITIZE=ON) ;;
  *) echo "usage: tools/build.sh [release|sanitize]" >&2; exit 2 ;;
esac
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)"
