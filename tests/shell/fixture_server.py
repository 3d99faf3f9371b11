#!/usr/bin/env python3
"""A loopback web server of small fixture pages for the page library's tests.

Prints its port on the first line of standard output, then serves until it is
killed. Pages: a frameset with two frames, unclosed tags and comments,
windows-1252, EUC-KR and UTF-16 pages, a 5 MB page, a menu; and the failure
cases: an image, a 404, a redirect loop, a redirect, a slow answer, a 9 MiB
body, and a redirect to an ftp address.
"""
import http.server
import socketserver
import sys
import time

MENU = ("<!DOCTYPE html><html><head><title>Menu</title></head><body><ul>"
        "<li><a href=\"/contact\">Contact us</a></li><li><a href=\"/privacy\">Privacy Policy</a></li>"
        "<li><a href=\"/\">Home</a></li></ul></body></html>")

BIG_PARAGRAPH = "<p>The quick brown fox jumps over the lazy dog. It was <b>very</b> quick.</p>\n"

PAGES = {
    "/menu.html": ("text/html; charset=utf-8", MENU.encode()),
    "/frameset.html": ("text/html", b"<html><head><title>Frames</title></head>"
                       b"<frameset cols=\"30%,70%\"><frame src=\"left.html\"><frame src=\"sub/right.html\">"
                       b"</frameset></html>"),
    "/left.html": ("text/html", b"<html><body><p>Left side text.</p></body></html>"),
    "/sub/right.html": ("text/html", b"<html><body><p>Right <i>side</i> text.</p><img src=\"pic.png\"></body></html>"),
    "/unclosed.html": ("text/html", b"<html><body><p>First paragraph<p>Second <b>bold<div>Inside div"
                       b"<!-- a comment never closed <p>Hidden text"),
    "/windows-1252.html": ("text/html; charset=windows-1252",
                           "<html><body><p>\u201cCaf\u00e9\u201d costs \u00a35 \u2013 cheap.</p></body></html>".encode("cp1252")),
    "/euc-kr.html": ("text/html",
                     "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=euc-kr\"></head>"
                     "<body><p>Hello \ud55c\uad6d.</p><p>\uc548\ub155\ud558\uc138\uc694</p></body></html>".encode("euc-kr")),
    "/utf-16.html": ("text/html", "<html><body><p>Sixteen bits \u00e9t\u00e9.</p></body></html>".encode("utf-16")),
    "/big.html": ("text/html", ("<html><body>" + BIG_PARAGRAPH * (5_000_000 // len(BIG_PARAGRAPH)) +
                                "</body></html>").encode()),
    "/local-frame.html": ("text/html", b"<frameset><frame src=\"file:///etc/hostname\"></frameset>"),
    "/plain.txt": ("text/plain", b"Plain <text> here.\nSecond line."),
    "/image.png": ("image/png", b"\x89PNG\r\n\x1a\n" + b"\0" * 64),
    "/huge.html": ("text/html", b"<p>" + b"x" * (9 * 1024 * 1024) + b"</p>"),
}


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        path = self.path
        if path == "/loop":
            return self.redirect("/loop")
        if path == "/moved":
            return self.redirect("/menu.html")
        if path == "/to-ftp":
            return self.redirect("ftp://127.0.0.1/x")
        if path == "/slow":
            time.sleep(4)
        page = PAGES.get(path if path != "/slow" else "/menu.html")
        if page is None:
            self.send_response(404)
            self.send_header("Content-Type", "text/html")
            self.end_headers()
            self.wfile.write(b"<p>Not found</p>")
            return
        content_type, body = page
        self.send_response(200)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        try:
            self.wfile.write(body)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def redirect(self, target):
        self.send_response(302)
        self.send_header("Location", target)
        self.send_header("Content-Length", "0")
        self.end_headers()


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    server = Server(("127.0.0.1", 0), Handler)
    print(server.server_address[1], flush=True)
    sys.stdout.close()
    server.serve_forever()


if __name__ == "__main__":
    main()
