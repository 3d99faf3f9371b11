#!/usr/bin/env bash
# Installs what is missing, then builds and tests three trees: the normal
# build, a build under AddressSanitizer and UndefinedBehaviorSanitizer, and
# the plain Release build that users make.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
# The checks labelled "sources" read only the source tree, so the first tree
# runs them for all three.
skip=()
for kind in release sanitize optimized; do
  echo "== $kind build"
  bash tools/build.sh "$kind"
  (cd "build/$kind" && ctest --output-on-failure -j "$(nproc)" "${skip[@]}")
  skip=(-LE sources)
done
