#!/usr/bin/env python3
"""Writes a C++ header that holds a text file as one string constant.

usage: embed_text.py INPUT OUTPUT NAME

The header defines `inline constexpr char NAME[]` with the file's bytes, one
string literal a line, so that the program carries the text and reads no file
for it at run time. The input must be ASCII (the Korean of the engine lives
in the literal table).
"""
import sys


def main():
    source, header, name = sys.argv[1], sys.argv[2], sys.argv[3]
    data = open(source, "rb").read()
    for number, line in enumerate(data.split(b"\n"), 1):
        if any(b >= 0x80 for b in line):
            sys.exit("%s:%d: only ASCII text is embedded" % (source, number))
    out = ["// Generated from %s: do not edit." % source.split("/")[-1], "#pragma once", "",
           "namespace vorlam {", "", "inline constexpr char %s[] =" % name]
    lines = data.decode("ascii").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines:
        out.append('    ""')
    for line in lines:
        out.append('    "%s\\n"' % line.replace("\\", "\\\\").replace('"', '\\"'))
    out[-1] += ";"
    out += ["", "}  // namespace vorlam", ""]
    with open(header, "w", encoding="ascii") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
