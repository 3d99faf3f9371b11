#!/usr/bin/env python3
"""Writes a C++ header of the engine's Korean literals from a UTF-8 table.

usage: gen_korean_literals.py TABLE LETTER_CODE_HEADER OUTPUT_HEADER

TABLE holds lines NAME<tab>ENCODING<tab>TEXT; '#' lines and blank lines are
skipped. ENCODING is
  ksc      KS C 5601: one byte per ASCII character, two per other character;
  letters  the engine's seven-bit letter code: each run of Hangul between the
           bytes 0x0E and 0x0F, one byte per letter, compound vowels and
           compound finals written as their two letters. A letter standing
           alone (U+3131 to U+3163: the ending ㅂ니다, the modifier ending ㄴ)
           is written the same way; since the letter code does not mark where
           a syllable ends, the text is composed back as the engine composes
           it, and a text that comes back otherwise ("가ㄴ" reads as "간") is
           refused.
A NAME ending in "[]" is a row of a table: its TEXT is one or more texts
separated by tabs, every row of one table has the same number of them, and
the header gets an array of rows (`const char *const NAME[][N]`, or
`const char *const NAME[]` for one text a row) after the single literals.
The byte of each letter is read from the letter-code header (the `kletter`
constants), so this script and the engine cannot disagree. A text that cannot
be encoded fails the build with the table's file and line.
"""
import re
import sys
import unicodedata

# Names of the letters in the header, in the order of Unicode's jamo tables.
INITIALS = ["G", "GG", "N", "D", "DD", "R", "M", "B", "BB", "S", "SS", "NG", "J", "JJ", "CH", "K", "T", "P", "H"]
VOWELS = [["A"], ["AE"], ["YA"], ["YAE"], ["EO"], ["E"], ["YEO"], ["YE"], ["O"], ["O", "A"], ["O", "AE"],
          ["O", "I"], ["YO"], ["U"], ["U", "EO"], ["U", "E"], ["U", "I"], ["YU"], ["EU"], ["EU", "I"], ["I"]]
FINALS = [[], ["G"], ["GG"], ["G", "S"], ["N"], ["N", "J"], ["N", "H"], ["D"], ["R"], ["R", "G"], ["R", "M"],
          ["R", "B"], ["R", "S"], ["R", "T"], ["R", "P"], ["R", "H"], ["M"], ["B"], ["B", "S"], ["S"], ["SS"],
          ["NG"], ["J"], ["CH"], ["K"], ["T"], ["P"], ["H"]]


# Compatibility letters U+3131..U+314E (consonants) and U+314F..U+3163 (vowels).
CONSONANT_LETTERS = [["G"], ["GG"], ["G", "S"], ["N"], ["N", "J"], ["N", "H"], ["D"], ["DD"], ["R"], ["R", "G"],
                     ["R", "M"], ["R", "B"], ["R", "S"], ["R", "T"], ["R", "P"], ["R", "H"], ["M"], ["B"], ["BB"],
                     ["B", "S"], ["S"], ["SS"], ["NG"], ["J"], ["JJ"], ["CH"], ["K"], ["T"], ["P"], ["H"]]
SIMPLE_VOWELS = {v[0] for v in VOWELS if len(v) == 1}


def fail(table, number, why):
    sys.exit("%s:%d: %s" % (table, number, why))


def read_letter_bytes(header):
    """{name: byte} of the kletter constants."""
    text = open(header, encoding="utf-8").read()
    block = text[text.index("namespace kletter {"):text.index("}  // namespace kletter")]
    return {name: ord(value) for name, value in re.findall(r"\b([A-Z]+) = '(.)'", block)}


def encode_ksc(text, table, number):
    """The codec writes a syllable outside the 2,350 as an eight-byte letter
    sequence, which the engine would misread, so that is refused too."""
    data = b""
    for ch in text:
        try:
            code = ch.encode("euc_kr")
        except UnicodeEncodeError:
            code = b""
        if not code or len(code) > 2:
            fail(table, number, "no KS C 5601 code for %r" % ch)
        data += code
    return data


def letter_names(point):
    """The letter names of a syllable or a letter standing alone; None for other characters."""
    if 0xAC00 <= point <= 0xD7A3:
        index = point - 0xAC00
        return [INITIALS[index // 588]] + VOWELS[(index % 588) // 28] + FINALS[index % 28]
    if 0x3131 <= point <= 0x314E:
        return CONSONANT_LETTERS[point - 0x3131]
    if 0x314F <= point <= 0x3163:
        return VOWELS[point - 0x314F]
    return None


def compose(names):
    """The text that the engine composes from a run of letter names (its
    compose_letters, syllable by syllable)."""
    out = []
    pairs_v = {tuple(v): i for i, v in enumerate(VOWELS) if len(v) == 2}
    pairs_f = {tuple(f): i for i, f in enumerate(FINALS) if len(f) == 2}
    alone_c = {tuple(c): i for i, c in enumerate(CONSONANT_LETTERS)}
    state = {"open": False, "initial": None, "vowel": None, "final": 0}

    def flush():
        if state["open"]:
            if state["vowel"] is None:
                out.append(chr(0x3131 + alone_c[(state["initial"],)]))
            else:
                out.append(chr(0xAC00 + INITIALS.index(state["initial"]) * 588 + state["vowel"] * 28 + state["final"]))
        state["open"] = False

    prev1 = prev2 = None
    i, n = 0, len(names)
    while i < n:
        c = names[i]
        nxt = i + 1
        if c in SIMPLE_VOWELS:
            kind, field = "vowel", VOWELS.index([c])
            if nxt < n and (c, names[nxt]) in pairs_v:
                field = pairs_v[(c, names[nxt])]
                nxt += 1
        else:
            kind, field = "consonant", None
            if nxt < n and (c, names[nxt]) in pairs_f and not (nxt + 1 < n and names[nxt + 1] in SIMPLE_VOWELS):
                kind, field = "compound", (c, names[nxt])
                nxt += 1
        before_vowel = nxt < n and names[nxt] in SIMPLE_VOWELS
        if kind == "vowel":
            if state["open"] and state["vowel"] is None:
                state["vowel"], state["final"] = field, 0
            else:
                flush()
                out.append(chr(0x314F + field))
        elif kind == "consonant" and before_vowel:
            flush()
            state.update(open=True, initial=c, vowel=None, final=0)
        else:
            is_final = kind == "compound" or (prev1 == "vowel" and prev2 == "consonant" and [c] in FINALS)
            if is_final and state["open"] and state["vowel"] is not None and state["final"] == 0:
                state["final"] = pairs_f[field] if kind == "compound" else FINALS.index([c])
            else:
                flush()
                out.append(chr(0x3131 + alone_c[field if kind == "compound" else (c,)]))
        prev2, prev1 = prev1, kind
        i = nxt
    flush()
    return "".join(out)


def encode_letters(text, letters, table, number):
    data = bytearray()
    in_run = False
    run_text, run_names = "", []

    def close_run():
        if compose(run_names) != run_text:
            fail(table, number, "the letter code reads %r back as %r (letters standing alone run together); "
                 "separate them" % (run_text, compose(run_names)))

    for ch in text:
        point = ord(ch)
        names = letter_names(point)
        if names is not None:
            run_text += ch
            run_names += names
            if not in_run:
                data.append(0x0E)
                in_run = True
            data.extend(letters[name] for name in names)
        elif point < 0x80:
            if in_run:
                data.append(0x0F)
                in_run = False
                close_run()
                run_text, run_names = "", []
            data.append(point)
        else:
            fail(table, number, "%r (%s) is neither ASCII nor a Hangul letter or syllable" %
                 (ch, unicodedata.name(ch, "?")))
    if in_run:
        data.append(0x0F)
        close_run()
    return bytes(data)


def escaped(data):
    # A "" after each escape keeps a following hex digit out of it.
    return "".join(chr(b) if 0x20 <= b < 0x7F and chr(b) not in '"\\' else "\\x%02x\"\"" % b for b in data)


def main():
    table, letter_header, header = sys.argv[1], sys.argv[2], sys.argv[3]
    letters = read_letter_bytes(letter_header)
    missing = [n for n in INITIALS + sum(VOWELS, []) if n not in letters]
    if missing:
        sys.exit("%s: no kletter constant for %s" % (letter_header, ", ".join(sorted(set(missing)))))
    out = ["// Generated from %s: do not edit." % table.split("/")[-1], "#pragma once", "",
           "namespace vorlam {", ""]
    tables = {}  # name -> rows of encoded texts, in the order of the file
    with open(table, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t", 2)
            if len(fields) != 3:
                fail(table, number, "expected NAME<tab>ENCODING<tab>TEXT")
            name, encoding, text = fields
            if encoding == "ksc":
                encode = lambda t: encode_ksc(t, table, number)  # noqa: E731
            elif encoding == "letters":
                encode = lambda t: encode_letters(t, letters, table, number)  # noqa: E731
            else:
                fail(table, number, "unknown encoding %r (ksc or letters)" % encoding)
            if name.endswith("[]"):
                row = [encode(t) for t in text.split("\t")]
                rows = tables.setdefault(name[:-2], [])
                if rows and len(rows[0][0]) != len(row):
                    fail(table, number, "a row of %s has %d texts, its first row %d" %
                         (name, len(row), len(rows[0][0])))
                rows.append((row, text.replace("\t", " | ")))
                continue
            out.append('inline constexpr char %s[] = "%s";  // %s' % (name, escaped(encode(text)), text))
    for name, rows in tables.items():
        width = len(rows[0][0])
        out.append("")
        out.append("inline constexpr const char *const %s[]%s = {" % (name, "" if width == 1 else "[%d]" % width))
        for row, shown in rows:
            cells = ", ".join('"%s"' % escaped(data) for data in row)
            out.append("    %s,  // %s" % (cells if width == 1 else "{" + cells + "}", shown))
        out.append("};")
    out += ["", "}  // namespace vorlam", ""]
    with open(header, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
