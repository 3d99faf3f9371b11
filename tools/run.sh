#!/usr/bin/env bash
# Installs what is missing, builds, and runs the vorlam command-line program
# with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/build.sh release >/dev/null
exec build/release/vorlam "$@"
