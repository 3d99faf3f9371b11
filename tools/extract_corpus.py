#!/usr/bin/env python3
"""Writes the regression corpus of the analysis: English sentences of real
software and web text.

Sources: the English message strings of Debian's message catalogues that
have a Korean translation (/usr/share/locale/ko/LC_MESSAGES/<pkg>.mo), and
the paragraphs of the Debian Reference (package debian-reference-en). Only
sentences of 5 to 40 words, in plain ASCII, starting with a capital and ending
with a full stop are kept; message strings with format directives, markup or
line breaks are left out. The choice is deterministic (sorted, then spread
evenly), so running the script again on the same packages gives the same file.

    python3 tools/extract_corpus.py > tests/corpus/sentences.txt
"""
import gettext
import html
import re
import sys

CATALOGS = [  # package, licence of its catalogue, sentences wanted
    ("apt", "GPL-2+", 40),
    ("dpkg", "GPL-2+", 40),
    ("git", "GPL-2", 40),
    ("coreutils", "GPL-3+", 30),
    ("bash", "GPL-3+", 15),
    ("adduser", "GPL-2+", 10),
    ("glib20", "LGPL-2.1+", 10),
    ("grep", "GPL-3+", 10),
    ("gettext-tools", "GPL-3+", 10),
]
REFERENCE = "/usr/share/debian-reference/ch{:02d}.en.html"
REFERENCE_WANTED = 60
LOCALE = "/usr/share/locale/ko/LC_MESSAGES/{}.mo"


def sentence_like(text):
    if not re.fullmatch(r"[A-Z][A-Za-z0-9 ,;:'()/.-]*[a-z0-9)]\.", text):
        return False
    if "%" in text or "  " in text or ".." in text:
        return False
    return 5 <= len(text.split()) <= 40


def spread(items, n):
    items = sorted(set(items))
    if len(items) <= n:
        return items
    return [items[i * len(items) // n] for i in range(n)]


def catalogue_sentences(package):
    with open(LOCALE.format(package), "rb") as f:
        catalog = gettext.GNUTranslations(f)._catalog
    out = []
    for key, value in catalog.items():
        if isinstance(key, tuple) or not key or not value:
            continue
        text = " ".join(key.split("\x04")[-1].split())  # drop a message context, join the lines
        out.extend(s for s in re.split(r"(?<=\.) (?=[A-Z])", text) if sentence_like(s))
    return out


def reference_sentences():
    out = []
    for chapter in range(1, 13):
        try:
            page = open(REFERENCE.format(chapter), encoding="utf-8").read()
        except OSError:
            continue
        for para in re.findall(r"<p>(.*?)</p>", page, re.S):
            text = html.unescape(re.sub(r"<[^>]+>", "", para))
            text = " ".join(text.split())
            for s in re.split(r"(?<=\.) (?=[A-Z])", text):
                if s.isascii() and sentence_like(s):
                    out.append(s)
    return out


def main():
    lines = []
    for package, licence, wanted in CATALOGS:
        chosen = spread(catalogue_sentences(package), wanted)
        lines.append(f"# {package}: English message strings of {LOCALE.format(package)} ({licence}), {len(chosen)}")
        lines.extend(chosen)
    chosen = spread(reference_sentences(), REFERENCE_WANTED)
    lines.append(f"# debian-reference-en: paragraphs of the Debian Reference, Osamu Aoki (GPL-2+), {len(chosen)}")
    lines.extend(chosen)
    sys.stdout.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
