#!/usr/bin/env python3
"""Spell-checks the Korean of the English-Korean dictionary sources.

    python3 tools/check_dict_spelling.py [DICT_DIR] [--exceptions FILE]

Every Hangul word of every file under DICT_DIR (default data/dict, all
categories; "//" comment lines left out) is checked with hunspell and its
Korean dictionary (Debian packages hunspell and hunspell-ko, which
tools/setup.sh installs). A word here is a run of Hangul syllables: the
blanks of a meaning ("파일 이름") and the marks of the notation
("사용자<NOUN>", "A/에") separate words, so hunspell judges each
space-separated word as the Korean spelling rules write it.

What hunspell alone cannot judge is tried once more in the shape it can:
- a word in the place of a postposition (the head of a preposition frame,
  a function word after '/') is checked behind a noun, since the Korean
  dictionary knows particles such as 에게서 or 처럼 only attached to one,
  and a particle before 의 (까지의) without the 의, which it never takes;
- a verb or adjective in -하다, -되다 or -시키다 (스크롤하다) passes when
  its noun passes, and a word in -화 (그룹화, 그룹화하다) when the noun
  before -화 passes: these words are made from any such noun, and the
  dictionary lists only some of them.

Words the dictionary lacks but the Korean spelling rules of the National
Institute of Korean Language confirm (mostly loanwords of software) stand
in tools/dict/spelling_exceptions.txt, one word per line with its reason.

Prints "FILE:LINE: word" for each misspelt word; exit status 1 when there is
one, 2 when hunspell or its Korean dictionary is missing.
"""

import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_DIR = os.path.join(ROOT, "data", "dict")
DEFAULT_EXCEPTIONS = os.path.join(ROOT, "tools", "dict", "spelling_exceptions.txt")

HANGUL_RUN = re.compile("[\uac00-\ud7a3]+")
# Nouns the Korean dictionary surely holds, one ending in a consonant and one
# in a vowel, so that a postposition can be checked in either of its shapes.
PARTICLE_HOSTS = ("사람", "사과")
DERIVING_ENDINGS = ("하다", "되다", "시키다")


def words_of_file(path):
    """(line number, word, is_particle) for every Hangul word of the file."""
    out = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if line.startswith("//"):
                continue
            line = line.split("//")[0]
            particle_head = prep_frame_head_end(line)
            for m in HANGUL_RUN.finditer(line):
                after_slash = m.start() > 0 and line[m.start() - 1] == "/"
                in_head = particle_head is not None and m.start() == particle_head
                out.append((number, m.group(), after_slash or in_head))
    return out


def prep_frame_head_end(line):
    """Where the first Korean word of a preposition frame's head begins
    ("* 에게서 (~) (HUMAN)", "** 와 함께 (~) (HUMAN)"), or None."""
    m = re.match(r"\s*\*\*?\s+(?=[\uac00-\ud7a3])", line)
    return m.end() if m else None


def read_exceptions(path):
    """The accepted words: a line "WORD  reason"; '#' lines are comments."""
    accepted = set()
    if not os.path.exists(path):
        return accepted
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                accepted.add(line.split()[0])
    return accepted


class Hunspell:
    """One hunspell process in pipe mode: its Korean dictionary takes seconds
    to load, so both rounds of the check ask the same process."""

    def __init__(self):
        self.proc = subprocess.Popen(["hunspell", "-d", "ko", "-i", "utf-8", "-a"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     text=True, encoding="utf-8")
        self.proc.stdout.readline()   # the version banner

    def rejects(self, words):
        """The subset of words that the Korean dictionary does not accept."""
        rejected = set()
        for word in sorted(set(words)):
            # '^' keeps a word from being read as a pipe-mode command.
            self.proc.stdin.write("^" + word + "\n")
            self.proc.stdin.flush()
            answer = []
            while True:
                line = self.proc.stdout.readline()
                if not line:
                    raise RuntimeError("hunspell ended unexpectedly")
                if line == "\n":
                    break
                answer.append(line)
            if any(a[:1] in "&#" for a in answer):
                rejected.add(word)
        return rejected

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()


def retries(word, is_particle):
    """The shapes in which a word that fails on its own may pass."""
    tries = []
    if is_particle:
        tries += [host + word for host in PARTICLE_HOSTS]
        # A particle before 의 (까지의, 에서의) is unknown to the dictionary
        # even where the particle alone is known.
        if word.endswith("의") and len(word) > 1:
            tries += [host + word[:-1] for host in PARTICLE_HOSTS]
    stems = [word[:-len(e)] for e in DERIVING_ENDINGS if word.endswith(e) and len(word) > len(e)]
    tries += stems
    # -화 (그룹화, 그룹화하다) makes a noun of any noun of two syllables or more.
    tries += [s[:-1] for s in stems + [word] if s.endswith("화") and len(s) >= 3]
    return tries


def hunspell_ready():
    if shutil.which("hunspell") is None:
        return False
    r = subprocess.run(["hunspell", "-D"], input="", capture_output=True, text=True)
    return re.search(r"/ko(_KR)?$", r.stdout + r.stderr, re.M) is not None


def check(top, exceptions_path):
    """The faults as "FILE:LINE: word", in file and line order."""
    accepted = read_exceptions(exceptions_path)
    found = []   # (path, line, word, stands as a particle)
    for folder, dirs, files in os.walk(top):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(".dic"):
                path = os.path.join(folder, name)
                found += [(path, n, w, p) for n, w, p in words_of_file(path) if w not in accepted]
    speller = Hunspell()
    try:
        rejected = speller.rejects(w for _, _, w, _ in found)
        # A word counts as a particle only where it stands as one: elsewhere
        # the same word must pass on its own.
        uses = {(w, p) for _, _, w, p in found if w in rejected}
        tries = {use: retries(*use) for use in uses}
        rejected_again = speller.rejects(t for ts in tries.values() for t in ts)
    finally:
        speller.close()
    bad = {use for use, ts in tries.items() if all(t in rejected_again for t in ts)}
    return ["%s:%d: %s" % (path, n, w) for path, n, w, p in found if (w, p) in bad]


def main(argv):
    args = argv[1:]
    exceptions = DEFAULT_EXCEPTIONS
    if "--exceptions" in args:
        i = args.index("--exceptions")
        exceptions = args[i + 1]
        del args[i:i + 2]
    top = args[0] if args else DEFAULT_DIR
    if not os.path.isdir(top):
        print("%s: no such folder" % top, file=sys.stderr)
        return 1
    if not hunspell_ready():
        print("hunspell with its Korean dictionary is missing: install the Debian packages "
              "hunspell and hunspell-ko (tools/setup.sh)", file=sys.stderr)
        return 2
    faults = check(top, exceptions)
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
