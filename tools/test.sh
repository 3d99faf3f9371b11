#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal
# build and a build under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
for kind in release sanitize; do
  echo "== $kind build"
  bash tools/build.sh "$kind"
  (cd "build/$kind" && ctest --output-on-failure -j "$(nproc)")
done
