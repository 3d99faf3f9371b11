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
- a word regularly made from a simpler one passes when that one passes
  (or is an exception below), a few steps deep: a verb or adjective in
  -하다, -되다, -시키다 or -받다 (스크롤하다, 고통받다) by its noun, a word
  in -화 (그룹화, 그룹화하다) by the noun before -화, a noun with a
  Sino-Korean suffix (금전적, 헌법상, 분기별, 기획자, 진행률 but not
  진행율; see NOUN_SUFFIXES) or with 재- (재설정) by its noun, the
  adnominal -ㄴ of a verb (로드된, 숨겨진) by its citation form, and a word
  with a postposition glued to it (캡션을, 로컬에서) by the word alone, when
  the postposition has the shape the word's last syllable calls for: these
  words are made from any such word, and the dictionary lists only some.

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
DERIVING_ENDINGS = ("하다", "되다", "시키다", "받다")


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


def hunspell_rejects(words):
    """The subset of words that the Korean dictionary does not accept.

    List mode ("-l") prints each word the dictionary does not know and
    computes no suggestions: asking in pipe mode ("-a") made hunspell look
    for suggestions to every unknown word, which took minutes for what list
    mode answers in a second. Each word stands on a line of its own, and a
    word is a run of Hangul, so hunspell's own word splitting keeps it whole."""
    words = sorted(set(words))
    if not words:
        return set()
    r = subprocess.run(["hunspell", "-d", "ko", "-i", "utf-8", "-l"],
                       input="\n".join(words) + "\n", capture_output=True,
                       text=True, encoding="utf-8")
    if r.returncode != 0:
        raise RuntimeError("hunspell failed: " + r.stderr.strip())
    return set(r.stdout.split()) & set(words)


def has_final(syllable):
    """Whether a Hangul syllable ends in a consonant (받침)."""
    return (ord(syllable) - 0xAC00) % 28 != 0


def final_is(syllable, jong):
    return (ord(syllable) - 0xAC00) % 28 == jong


JONG_N, JONG_L = 4, 8   # ㄴ and ㄹ as a syllable's final consonant
ADNOMINALS = {"된": "되다", "진": "지다", "한": "하다", "킨": "키다"}

# Postpositions that stand glued to a word inside a meaning ("캡션을 달다",
# "로컬에서", "이탤릭체의", "어디에서나"), as (after a consonant, after a
# vowel). The shape must fit the word before it: 캡션를 stays a fault.
GLUED_PARTICLES = (("을", "를"), ("으로", "로"), ("에서", "에서"), ("에", "에"),
                   ("의", "의"), ("이나", "나"))
# Sino-Korean suffixes written together with the noun before them (spacing
# rules): -적 (금전적), -상 (헌법상), -별 (분기별), -순 (사전순), and those
# of persons, bodies, things and amounts (공화당원, 기획자, 위원단,
# 사업부, 등가물, 지급액, 인수권, 수용력, 공급처, 모델명, 대행사, 기계류,
# 가시성, 최저치, 공급업체). The noun must have two syllables or more.
# -량/-양 is left out: which shape is right depends on the noun's origin
# (통계량 but 데이터양), which the checker cannot see.
NOUN_SUFFIXES = ("적", "상", "별", "순", "자", "원", "단", "부", "물", "품",
                 "액", "권", "력", "처", "명", "사", "류", "성", "치", "업자", "업체")


def particle_fits(stem, particle, shapes):
    after_consonant, after_vowel = shapes
    last = stem[-1]
    if after_consonant == "으로" and final_is(last, JONG_L):
        return particle == "로"   # 파일로: ㄹ takes the vowel shape
    return particle == (after_consonant if has_final(last) else after_vowel)


def derivations(word):
    """The shapes one step simpler than word that it is regularly made from:
    the word without a glued postposition, a verb's citation form for its
    adnominal form in -ㄴ (숨겨진 -> 숨겨지다), the noun of a -하다 verb,
    of a -화 noun, of a noun with a Sino-Korean suffix, of a 재- noun."""
    out = []
    for shapes in GLUED_PARTICLES:
        for particle in set(shapes):
            stem = word[:-len(particle)]
            if word.endswith(particle) and stem and particle_fits(stem, particle, shapes):
                out.append(stem)
    # The adnominal -ㄴ of the endings -되다, -지다, -하다, -시키다 and of
    # -적이다 (로드된, 숨겨진, 금전적인): only these, since any other syllable
    # in ㄴ would let nouns pass as verbs (세션 -> 세셔다).
    if len(word) >= 2 and word[-1] in ADNOMINALS:
        out.append(word[:-1] + ADNOMINALS[word[-1]])
    if word.endswith("적인") and len(word) >= 4:
        out.append(word[:-1])
    if word.endswith("적이다") and len(word) >= 5:
        out.append(word[:-2])
    stems = [word[:-len(e)] for e in DERIVING_ENDINGS if word.endswith(e) and len(word) > len(e)]
    out += stems
    # -화 (그룹화, 그룹화하다) makes a noun of any noun of two syllables or more.
    out += [s[:-1] for s in stems + [word] if s.endswith("화") and len(s) >= 3]
    out += [word[:-len(x)] for x in NOUN_SUFFIXES if word.endswith(x) and len(word) >= len(x) + 2]
    # -률 after a consonant, -율 after a vowel or ㄴ (진행률, 회전율).
    if len(word) >= 3 and word[-1] in "률율":
        before = word[-2]
        if (word[-1] == "율") == (not has_final(before) or final_is(before, JONG_N)):
            out.append(word[:-1])
    # 재-(再) before a noun of two syllables or more: 재설정, 재시작.
    if word.startswith("재") and len(word) >= 3:
        out.append(word[1:])
    return out


def retries(word, is_particle):
    """The shapes in which a word that fails on its own may pass: the word
    passes when one of them is accepted. Derivations are followed a few
    steps deep (비활성화된 -> 비활성화되다 -> 비활성화 -> 비활성)."""
    tries = []
    if is_particle:
        tries += [host + word for host in PARTICLE_HOSTS]
        # A particle before 의 (까지의, 에서의) is unknown to the dictionary
        # even where the particle alone is known.
        if word.endswith("의") and len(word) > 1:
            tries += [host + word[:-1] for host in PARTICLE_HOSTS]
    layer = [word]
    for _ in range(4):
        layer = [d for w in layer for d in derivations(w) if d not in tries]
        tries += layer
    return list(dict.fromkeys(tries))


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
    rejected = hunspell_rejects(w for _, _, w, _ in found)
    # A word counts as a particle only where it stands as one: elsewhere
    # the same word must pass on its own.
    uses = {(w, p) for _, _, w, p in found if w in rejected}
    tries = {use: retries(*use) for use in uses}
    rejected_again = hunspell_rejects(t for ts in tries.values() for t in ts if t not in accepted)
    # A shape in the exceptions passes too (로드된 -> 로드되다 -> 로드).
    bad = {use for use, ts in tries.items()
           if all(t not in accepted and t in rejected_again for t in ts)}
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
