#!/usr/bin/env python3
"""Compares what a browser shows of two pages: their text and their elements.

usage: dom_compare.py CHROMIUM ORIGINAL TRANSLATED [ORIGINAL TRANSLATED]...

Both addresses are loaded in headless Chromium and their DOMs after parsing
are compared: the sequence of element names (meta and base aside, as the
page translator adds them) and the text outside scripts and styles, blanks
aside. Scripts are counted on their own, so that an extra one shows. The
pages load at the same time. Exit status 0 when every pair agrees; otherwise
the first difference of each pair that does not is printed.
"""
import html.parser
import subprocess
import sys

IGNORED = {"meta", "base"}
HIDDEN = {"script", "style"}


class Shown(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.elements, self.text, self.scripts, self.hidden = [], [], 0, 0

    def handle_starttag(self, tag, attrs):
        if tag in IGNORED:
            return
        self.elements.append(tag)
        if tag == "script":
            self.scripts += 1
        if tag in HIDDEN:
            self.hidden += 1

    def handle_endtag(self, tag):
        if tag in HIDDEN and self.hidden > 0:
            self.hidden -= 1

    def handle_data(self, data):
        if self.hidden == 0:
            self.text.append("".join(data.split()))


def start(chromium, address):
    return subprocess.Popen([chromium, "--headless", "--no-sandbox", "--disable-gpu", "--dump-dom", address],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)


def shown(process):
    out, _ = process.communicate(timeout=300)
    if process.returncode != 0:
        sys.exit("chromium ended with status %d" % process.returncode)
    page = Shown()
    page.feed(out.decode("utf-8", "replace"))
    return page


def first_difference(a, b):
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return i
    return min(len(a), len(b))


def faults_of(a, b):
    faults = []
    if a.elements != b.elements:
        i = first_difference(a.elements, b.elements)
        faults.append("elements differ at %d: %s against %s" % (i, a.elements[i:i + 5], b.elements[i:i + 5]))
    ta, tb = "".join(a.text), "".join(b.text)
    if ta != tb:
        i = first_difference(ta, tb)
        faults.append("text differs at %d: %r against %r" % (i, ta[i:i + 40], tb[i:i + 40]))
    if a.scripts != b.scripts:
        faults.append("%d scripts against %d" % (a.scripts, b.scripts))
    if not a.elements:
        faults.append("the original shows no element")
    return faults


def main():
    if len(sys.argv) < 4 or len(sys.argv) % 2 != 0:
        sys.exit(__doc__)
    chromium, addresses = sys.argv[1], sys.argv[2:]
    processes = [start(chromium, a) for a in addresses]
    pages = [shown(p) for p in processes]
    failed = False
    for k in range(0, len(pages), 2):
        for f in faults_of(pages[k], pages[k + 1]):
            print("%s: %s" % (addresses[k + 1], f))
            failed = True
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
