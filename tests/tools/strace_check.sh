#!/usr/bin/env bash
# The analysis reads no data file after start-up: `vorlam parse` on a
# sentence of 38 words, or of one word, makes exactly the opens, reads and
# seeks of files under the data root that `vorlam start` (start-up alone)
# makes, so every lookup of the analysis reads memory. Needs strace (exit 77, skipped, without it).
#   strace_check.sh BUILD_DIR
set -euo pipefail
build=$1
command -v strace >/dev/null || { echo "strace is not installed"; exit 77; }
root=$(cd "$build/data-root" && pwd)
long="When the package manager finds that a dependency of the package you asked for cannot be installed, it stops and tells you which package is missing so that you can fix the list of sources before trying again."
[ "$(wc -w <<<"$long")" -eq 38 ] || { echo "the long sentence must have 38 words"; exit 1; }
trace() {  # the file syscalls of `vorlam ARGS...` on the data root, one per line
  strace -f -y -e trace=open,openat,read,pread64,lseek -o /dev/stdout "$build/vorlam" "$@" \
    2>/dev/null | grep -F "$root" | sed -E 's/^[0-9]+ +//; s/, 0x[0-9a-f]+/, ADDR/g; s/"[^"]*"\.*, [0-9]+\) += [0-9]+$/BUF/' || true
}
start_calls=$(trace start "$root" | wc -l)
short_calls=$(trace parse --data "$root" "Hello." | wc -l)
long_calls=$(trace parse --data "$root" "$long" | wc -l)
echo "file syscalls on the data root: start-up $start_calls, one word $short_calls, 38 words $long_calls"
[ "$start_calls" -gt 0 ] || { echo "strace saw no start-up"; exit 1; }
if [ "$short_calls" -ne "$start_calls" ] || [ "$long_calls" -ne "$start_calls" ]; then
  diff <(trace start "$root") <(trace parse --data "$root" "$long") | head -40
  exit 1
fi
