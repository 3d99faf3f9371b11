"""The engine's search of a word-offset index ("base.idx", "lpf.idx"),
shared by the data checkers that replay lookups."""


def index_range(entries, word):
    """The engine's binary search: the stretch (start, end) of byte offsets
    that may hold word, or (-1, -1) when word lies outside the index.

    entries: (word, offset) pairs in file order. Words are ASCII, so Python's
    string order is the byte order of strcmp. The search stops when the
    middle entry repeats, as the engine's does.
    """
    if not entries or word < entries[0][0] or word > entries[-1][0]:
        return -1, -1
    lo, hi, previous = 1, len(entries), None
    while True:
        mid = (lo + hi) // 2
        if mid == previous:
            break
        previous = mid
        key = entries[mid - 1][0]
        if word == key:
            lo = mid
            break
        if word < key:
            hi = mid
        else:
            lo = mid
        if lo >= hi:
            break
    return entries[lo - 1][1], entries[hi - 1][1]
