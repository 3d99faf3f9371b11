#!/usr/bin/env bash
# Times the whole command: `vorlam translate` over the English of a corpus in
# one process (words per second, peak memory), and the start of one process
# (`vorlam start`, the median of several runs). Prints the figures; asserts
# nothing.
#
#   bash bench/translate_bench.sh [PROGRAM [CORPUS [STARTS]]]
#
# PROGRAM defaults to build/release/vorlam (its own data root), CORPUS to the
# development corpus beside the project, ../shared/corpus/en_ko_dev.tsv (a
# header line, then the English in the first tab-separated column), STARTS
# to 21 timed starts.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/release/vorlam}")
corpus=${2:-../shared/corpus/en_ko_dev.tsv}
starts=${3:-21}
[ -x "$program" ] || { echo "translate_bench: no program '$program' (build it first)" >&2; exit 2; }
[ -r "$corpus" ] || { echo "translate_bench: cannot read the corpus '$corpus'" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "translate_bench: needs /usr/bin/time (Debian package 'time')" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tail -n +2 "$corpus" | cut -f1 > "$work/english.txt"
lines=$(wc -l < "$work/english.txt")
words=$(wc -w < "$work/english.txt")

# The whole corpus through one process; its diagnostics are not part of the figure.
/usr/bin/time -v -o "$work/time.txt" "$program" translate < "$work/english.txt" > "$work/korean.txt" 2> "$work/stderr.txt"
field() { grep -F "$1" "$work/time.txt" | sed 's/.*: //'; }
elapsed=$(field "Elapsed (wall clock)" | awk -F: '{ s = 0; for (i = 1; i <= NF; ++i) s = s * 60 + $i; print s }')
cpu=$(awk -v u="$(field "User time")" -v s="$(field "System time")" 'BEGIN { print u + s }')
peak=$(field "Maximum resident set size")
awk -v l="$lines" -v w="$words" -v e="$elapsed" -v c="$cpu" -v m="$peak" 'BEGIN {
  printf "translate over %d lines (%d words), one process: %.2f s wall, %.2f s CPU; %.0f words per second (%.0f per CPU second); peak memory %.1f MB\n",
         l, w, e, c, (e > 0 ? w / e : 0), (c > 0 ? w / c : 0), m / 1024 }'

# The start of one process: the median of the runs.
for _ in $(seq "$starts"); do
  t0=$(date +%s%N)
  "$program" start > /dev/null 2>&1
  t1=$(date +%s%N)
  echo $(( (t1 - t0) / 1000 ))
done | sort -n | awk -v n="$starts" '{ t[NR] = $1 } END {
  printf "start of one process (vorlam start), %d runs: median %.1f ms, fastest %.1f ms\n", n, t[int((n + 1) / 2)] / 1000, t[1] / 1000 }'
