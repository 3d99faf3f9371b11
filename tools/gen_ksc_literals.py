#!/usr/bin/env python3
"""Writes a C++ header of KS C 5601 byte strings from a UTF-8 table.

usage: gen_ksc_literals.py TABLE HEADER

TABLE holds lines NAME<tab>TEXT; '#' lines and blank lines are skipped. Each
text is encoded as EUC-KR (KS C 5601) and written as an escaped literal. A text
that cannot be encoded fails the build with the table's file and line.
"""
import sys


def encode_ksc(text, table, number):
    """KS C 5601 bytes of text: one byte per ASCII character, two per other
    character. The codec writes a syllable outside the 2,350 as an eight-byte
    letter sequence, which the engine would misread, so that is refused too."""
    data = b""
    for ch in text:
        try:
            code = ch.encode("euc_kr")
        except UnicodeEncodeError:
            code = b""
        if not code or len(code) > 2:
            sys.exit("%s:%d: no KS C 5601 code for %r" % (table, number, ch))
        data += code
    return data


def main():
    table, header = sys.argv[1], sys.argv[2]
    out = ["// Generated from %s: do not edit." % table.split("/")[-1], "#pragma once", "",
           "namespace vorlam {", ""]
    with open(table, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            if "\t" not in line:
                sys.exit("%s:%d: expected NAME<tab>TEXT" % (table, number))
            name, text = line.split("\t", 1)
            data = encode_ksc(text, table, number)
            escaped = "".join(chr(b) if 0x20 <= b < 0x7F and chr(b) not in '"\\' else "\\x%02x\"\"" % b
                              for b in data)
            out.append('inline constexpr char %s[] = "%s";  // %s' % (name, escaped, text))
    out += ["", "}  // namespace vorlam", ""]
    with open(header, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
