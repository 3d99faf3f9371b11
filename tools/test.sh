#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test three times: the
# normal build, a build under AddressSanitizer and UndefinedBehaviorSanitizer,
# and the plain Release build that users make.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
for kind in release sanitize optimized; do
  echo "== $kind build"
  bash tools/build.sh "$kind"
  (cd "build/$kind" && ctest --output-on-failure -j "$(nproc)")
done
