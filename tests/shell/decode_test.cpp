// Choosing the encoding of a document and decoding it to UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "shell/page.h"

namespace {

// Shared by the label and the address tests below; the id serves only to name the failing row in
// the trace.
struct Case {
  const char *id, *input, *expect;
};

TEST(EncodingLabels, AreReadAsBrowsersReadThem) {
  // Case and surrounding blanks do not matter, and several labels share one result: "ISO-8859-1"
  // and "us-ascii" both give windows-1252. A label nobody knows gives "", the same as an empty
  // one.
  const Case cases[] = {
      {"euc-kr", "EUC-KR", "euc-kr"},         {"ks-c", " ks_c_5601-1987 ", "euc-kr"},
      {"latin1", "ISO-8859-1", "windows-1252"}, {"ascii", "us-ascii", "windows-1252"},
      {"utf8", "utf8", "utf-8"},               {"iso-2022-kr", "iso-2022-kr", "replacement"},
      {"utf-16", "utf-16", "utf-16le"},        {"sjis", "Shift_JIS", "shift_jis"},
      {"unknown", "klingon", ""},              {"empty", "", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(vorlam::encoding_of_label(c.input), c.expect);
  }
}

// Rows with conflicting declarations prove the order. In bom-utf8 both the header and the meta tag
// say euc-kr, yet the mark wins; in header the meta tag says utf-8, yet the header's EUC-KR wins.
TEST(SniffEncoding, TakesBomThenHeaderThenPrescanThenTheBytes) {
  struct Sniff {
    const char *id;
    std::string bytes;
    const char *content_type, *expect;
  };
  // Six bytes of "<html>" and 1100 blanks put the meta tag at offset 1106, beyond the first 1024
  // bytes that are searched. Its euc-kr must therefore be ignored, and the UTF-8 bytes added in
  // the row decide.
  std::string late_meta = "<html>" + std::string(1100, ' ') + "<meta charset=\"euc-kr\">";
  // A meta tag that can be read byte by byte as ASCII cannot stand in a UTF-16 document, so its
  // utf-16 counts as utf-8. With no declaration, valid UTF-8 is taken as such, and the lone E9 of
  // the last row falls back to windows-1252.
  const Sniff cases[] = {
      {"bom-utf8", "\xEF\xBB\xBF<meta charset=euc-kr>", "text/html; charset=euc-kr", "utf-8"},
      {"bom-utf16le", "\xFF\xFE<\0", "text/html; charset=euc-kr", "utf-16le"},
      {"header", "<meta charset=\"utf-8\">", "text/html; charset=EUC-KR", "euc-kr"},
      {"quoted-header", "x", "text/html; charset=\"iso-8859-1\"", "windows-1252"},
      {"meta-charset", "<html><head><meta charset='euc-kr'>", "text/html", "euc-kr"},
      {"meta-http-equiv", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ks_c_5601-1987\">", "",
       "euc-kr"},
      {"meta-in-comment", "<!-- <meta charset=euc-kr> --><p>caf\xC3\xA9", "", "utf-8"},
      {"meta-utf16-is-utf8", "<meta charset=utf-16>", "", "utf-8"},
      {"meta-past-1024", late_meta + "caf\xC3\xA9", "", "utf-8"},
      {"valid-utf8", "caf\xC3\xA9", "", "utf-8"},
      {"not-utf8", "caf\xE9", "", "windows-1252"},
  };
  for (const Sniff &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(vorlam::sniff_encoding(c.bytes, c.content_type), c.expect);
  }
}

TEST(DecodeToUtf8, ReplacesBadBytesAndGoesOn) {
  struct Decode {
    const char *id;
    // A std::string rather than a char pointer, because the UTF-16 rows hold zero bytes; they pass
    // an explicit length, as the pointer constructor would stop at the first zero.
    std::string bytes;
    const char *encoding, *expect;
  };
  // U+FFFD, the bytes EF BF BD, marks what cannot be decoded. In C7 D1 FF B1 DB only the FF is
  // replaced and both syllables around it survive; in 00 68 00 the pair gives "h" and the
  // left-over byte one mark. The "replacement" encoding turns its whole input into a single mark.
  // Literals such as "a\xFF" "b" are split because the b would otherwise be read as a further hex
  // digit.
  const Decode cases[] = {
      {"euc-kr", "\xC7\xD1\xB1\xDB", "euc-kr", "\xED\x95\x9C\xEA\xB8\x80"},
      {"cp949-extension", "\x81\x41", "euc-kr", "\xEA\xB0\x82"},
      {"euc-kr-bad-byte", "\xC7\xD1\xFF\xB1\xDB", "euc-kr", "\xED\x95\x9C\xEF\xBF\xBD\xEA\xB8\x80"},
      {"windows-1252-quotes", "\x93hi\x94", "windows-1252", "\xE2\x80\x9Chi\xE2\x80\x9D"},
      {"windows-1252-unassigned", "\x81", "windows-1252", "\xC2\x81"},
      {"latin1-accent", "caf\xE9", "windows-1252", "caf\xC3\xA9"},
      {"utf8-bad-byte", "a\xFF" "b", "utf-8", "a\xEF\xBF\xBD" "b"},
      {"utf8-bom-dropped", "\xEF\xBB\xBFhi", "utf-8", "hi"},
      {"utf16le", std::string("\xFF\xFEh\0i\0", 6), "utf-16le", "hi"},
      {"utf16be-odd-end", std::string("\0h\0", 3), "utf-16be", "h\xEF\xBF\xBD"},
      {"replacement", "\x1B$)C\x0E\x47\x31\x0F", "replacement", "\xEF\xBF\xBD"},
      {"empty", "", "euc-kr", ""},
  };
  for (const Decode &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(vorlam::decode_to_utf8(c.bytes, c.encoding), c.expect);
  }
}

TEST(PageKind, RefusesImagesPdfAndBinaryData) {
  struct Kind {
    const char *id, *content_type;
    std::string bytes;
    vorlam::PageKind expect;
  };
  using vorlam::PageKind;
  // A text/plain header holds even when the bytes look like HTML. Without a type the bytes decide:
  // a PDF signature or a zero byte is refused, markup is HTML, and the rest is plain text.
  const Kind cases[] = {
      {"html", "text/html; charset=utf-8", "x", PageKind::kHtml},
      {"xhtml", "application/xhtml+xml", "x", PageKind::kHtml},
      {"plain", "text/plain", "<html>", PageKind::kPlainText},
      {"image", "image/png", "\x89PNG", PageKind::kRefused},
      {"pdf", "application/pdf", "%PDF-1.4", PageKind::kRefused},
      {"untyped-pdf", "", "%PDF-1.4", PageKind::kRefused},
      {"untyped-binary", "", std::string("ab\0cd", 5), PageKind::kRefused},
      {"untyped-html", "", "<!DOCTYPE html><p>x", PageKind::kHtml},
      {"untyped-text", "", "just words", PageKind::kPlainText},
      {"octet-stream-html", "application/octet-stream", "<html>", PageKind::kHtml},
  };
  for (const Kind &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(vorlam::page_kind(c.content_type, c.bytes), c.expect);
  }
}

TEST(ResolveUrl, ReadsAddressesAgainstTheBase) {
  // The base has a directory, a query and a fragment, so the rows show what each reference keeps.
  // "?z=2" keeps d.html but replaces the query, "#top" keeps the query too, and an empty reference
  // drops only the fragment. Three steps up from /b/c/ stop at the root.
  const char *base = "http://a.com/b/c/d.html?q=1#f";
  const Case cases[] = {
      {"relative", "e.html", "http://a.com/b/c/e.html"},
      {"parent", "../e.html", "http://a.com/b/e.html"},
      {"too-many-parents", "../../../e.html", "http://a.com/e.html"},
      {"root", "/e.html", "http://a.com/e.html"},
      {"scheme-relative", "//x.org/y", "http://x.org/y"},
      {"query", "?z=2", "http://a.com/b/c/d.html?z=2"},
      {"fragment", "#top", "http://a.com/b/c/d.html?q=1#top"},
      {"empty", "", "http://a.com/b/c/d.html?q=1"},
      {"absolute", "https://x.org/", "https://x.org/"},
      {"other-scheme", "mailto:a@b.c", "mailto:a@b.c"},
      {"backslash", "..\\e.html", "http://a.com/b/e.html"},
      {"blanks", "  e.html\n", "http://a.com/b/c/e.html"},
      {"dot", "./", "http://a.com/b/c/"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(vorlam::resolve_url(base, c.input), c.expect);
  }
  // A file address has an empty host, and its three slashes must survive the joining.
  EXPECT_EQ(vorlam::resolve_url("file:///home/u/p.html", "img/a.png"), "file:///home/u/img/a.png");
}

TEST(CharacterReferences, DecodeAsInText) {
  struct Ref {
    const char *id, *name;
    const char *expect;
    std::size_t used;
  };
  // The name starts just after the "&", and used counts the characters taken from there. "notit;"
  // matches only the old name "not", so 3 are used and "it;" stays as text. The number 150 is read
  // as a windows-1252 byte and gives an en dash.
  const Ref cases[] = {
      {"amp", "amp;", "&", 4},          {"legacy-amp", "amp", "&", 3},
      {"longest", "notin;", "\xE2\x88\x89", 6}, {"legacy-prefix", "notit;", "\xC2\xAC", 3},
      {"decimal", "#65;", "A", 4},      {"hex", "#x41", "A", 4},
      {"c1", "#150;", "\xE2\x80\x93", 5}, {"surrogate", "#xD800;", "\xEF\xBF\xBD", 7},
      {"too-big", "#99999999999;", "\xEF\xBF\xBD", 13},
      {"no-digits", "#;", "", 0},       {"unknown", "zzz;", "", 0},
      {"not-a-name", " x", "", 0},
  };
  for (const Ref &c : cases) {
    SCOPED_TRACE(c.id);
    // Starts at a value no row expects, so the rows with 0 prove that the call sets it.
    std::size_t used = 99;
    EXPECT_EQ(vorlam::decode_reference(c.name, used), c.expect);
    EXPECT_EQ(used, c.used);
  }
}

}  // namespace
