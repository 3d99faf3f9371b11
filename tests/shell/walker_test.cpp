// The HTML walker over small documents, with stand-in translators: a marking
// one that shows each sentence as "[sentence]", and ones that translate
// nothing or drop the tags.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "shell/page.h"

namespace {

using vorlam::WalkOptions;

const char kAddress[] = "http://example.com/dir/page.html";
// Has to equal, byte for byte, what the walker writes for kAddress, because without_header
// searches for it verbatim. A walk with another address or a base of its own keeps its header.
const char kHeader[] = "<meta charset=\"utf-8\"><base href=\"http://example.com/dir/page.html\">";

// The brackets show exactly where a sentence handed to the translator begins and ends, and which
// tags travelled inside it.
std::string marked(const std::string &sentence) { return "[" + sentence + "]"; }
// An empty result tells the walker that there is no translation, and it then writes the page's own
// text.
std::string nothing(const std::string &) { return ""; }

// Takes the options by value, so filling in the address leaves the caller's copy alone, while the
// frames and stop pointers in them still reach the caller's objects.
std::string walk(const std::string &doc, const vorlam::SentenceTranslator &t = marked, WalkOptions options = {}) {
  if (options.address.empty()) options.address = kAddress;
  return vorlam::walk_html(doc, t, options);
}

// The output with the leading charset and base taken out where they stand.
std::string without_header(const std::string &out) {
  std::string s = out;
  std::size_t at = s.find(kHeader);
  // Output that lacks the header passes through unchanged, so comparisons made this way say
  // nothing about the header; PutsCharsetAndAbsoluteBaseFirstInTheHead checks that.
  if (at != std::string::npos) s.erase(at, std::string(kHeader).size());
  return s;
}

// The unnamed namespace keeps this type apart from the Case of the splitter's tests.
struct Case {
  const char *id, *input, *expect;
};

// A plain <b> or a link travels inside the sentence, set off by blanks, while <b class=x> ends the
// run before it. Tags at the very start or end of a run stay outside the brackets, and a run
// without letters, such as "2024 - 42", is not translated.
TEST(Walker, TranslatesRunsAsTheWalkerAlwaysHas) {
  const Case cases[] = {
      {"empty", "", ""},
      {"sentence", "<p>Hello world.</p>", "<p>[Hello world.]</p>"},
      {"two-sentences", "<p>It rains. We stay.</p>", "<p>[It rains.] [We stay.]</p>"},
      {"run-blanks-kept", "<p>\n  Hello there.\n</p>", "<p>\n  [Hello there.]\n</p>"},
      {"no-letters", "<p> 2024 - 42 </p>", "<p> 2024 - 42 </p>"},
      {"br-inside", "<p>one line<br>\ntwo lines.</p>", "<p>[one line <br> two lines.]</p>"},
      {"br-after-stop", "<p>The end.<br>Next one.</p>", "<p>[The end.]<br>[Next one.]</p>"},
      {"bold-inline", "<p>A <b>bold</b> word.</p>", "<p>[A <b> bold </b> word.]</p>"},
      {"bold-attribute-is-block", "<p>A <b class=x>bold</b> word.</p>", "<p>[A] <b class=x>[bold </b> word.]</p>"},
      {"link-inline", "<p>See <a href=\"x.html\">this page</a> now.</p>",
       "<p>[See <a href=\"x.html\"> this page </a> now.]</p>"},
      {"leading-tag-outside", "<p><b>Note:</b> read it.</p>", "<p><b>[Note: </b> read it.]</p>"},
      {"trailing-tag-outside", "<p>Go <a href=\"x\">home</a></p>", "<p>[Go <a href=\"x\"> home]</a></p>"},
      {"list-dash", "<p>- first item</p>", "<p>- [first item]</p>"},
      {"tail-text", "<p>Hello.</p>Tail text", "<p>[Hello.]</p>[Tail text]"},
      {"text-before-script", "Intro text<script>var a='<b>';</script>",
       "[Intro text]<script>var a='<b>';</script>"},
      {"bar-lines", "<p>Home | About</p>", "<p>[Home] | [About]</p>"},
      {"font-face-dropped", "<font face=\"Arial\" size=\"2\">Text here.</font>",
       "<font size=\"2\">[Text here.]</font>"},
      {"meta-charset", "<meta charset=\"euc-kr\">", "<meta charset=\"utf-8\">"},
      {"meta-content-type", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-2022-kr\">",
       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(without_header(walk(c.input)), c.expect);
  }
}

// References become UTF-8 characters before translation, and just the characters that matter to
// markup are escaped again on output: &copy; comes out as its two bytes, &amp; as &amp;. The
// number 146 gives a right quotation mark, as in browsers, and 0 gives U+FFFD.
TEST(Walker, DecodesTextAsBrowsersDoAndWritesItEscaped) {
  // The nbsp case splits its literal before "b" because a hex escape takes in every hex digit that
  // follows; unsplit, "\xA0b" would be read as one escape.
  const Case cases[] = {
      {"nbsp-is-a-character", "<p>a&nbsp;b</p>", "<p>[a\xC2\xA0" "b]</p>"},
      {"amp", "<p>Tom &amp; Jerry.</p>", "<p>[Tom &amp; Jerry.]</p>"},
      {"lt-stays-text", "<p>Write &lt;script&gt;alert(1)&lt;/script&gt; here.</p>",
       "<p>[Write &lt;script&gt;alert(1)&lt;/script&gt; here.]</p>"},
      {"bare-ampersand", "<p>Salt & pepper.</p>", "<p>[Salt &amp; pepper.]</p>"},
      {"copy", "<p>&copy; 2024 Acme</p>", "<p>[\xC2\xA9 2024 Acme]</p>"},
      {"legacy-without-semicolon", "<p>&notit is</p>", "<p>[\xC2\xACit is]</p>"},
      {"numeric-146", "<p>It&#146;s fine</p>", "<p>[It\xE2\x80\x99s fine]</p>"},
      {"hex", "<p>Smile &#x1F600; now</p>", "<p>[Smile \xF0\x9F\x98\x80 now]</p>"},
      {"nul-reference", "<p>A &#0; b</p>", "<p>[A \xEF\xBF\xBD b]</p>"},
      {"accents-and-hangul", "<p>Caf\xC3\xA9 \xED\x95\x9C open</p>", "<p>[Caf\xC3\xA9 \xED\x95\x9C open]</p>"},
      {"lt-not-a-tag", "<p>1 < 2 and 3 > 2.</p>", "<p>[1 &lt; 2 and 3 &gt; 2.]</p>"},
      {"private-use-of-the-page", "<p>Odd \xF3\xB0\x80\x81 sign</p>", "<p>[Odd &#xF0001; sign]</p>"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(without_header(walk(c.input)), c.expect);
  }
}

// A ">" inside quotes does not close a tag, and a backslash escapes nothing. An unclosed comment,
// tag or script runs to the end of the input and is copied as it stands. In <textarea> and <title>
// references are decoded, and a tag inside <textarea> is plain text that comes out escaped.
TEST(Walker, ReadsMarkupByTheTokenizersRules) {
  const Case cases[] = {
      {"gt-in-quoted-value", "<p>See <a title=\"a>b\" href=\"x\">it</a> now.</p>",
       "<p>[See <a title=\"a>b\" href=\"x\"> it </a> now.]</p>"},
      {"backslash-kept", "<p>Go <a href=\"x\\>y\">there</a> now.</p>",
       "<p>[Go <a href=\"x\\>y\"> there </a> now.]</p>"},
      {"script-end-with-blank", "<script>if (a<b) x();</script >Text here.",
       "<script>if (a<b) x();</script >[Text here.]"},
      {"script-end-any-case", "<SCRIPT>x</Script>Text here.", "<SCRIPT>x</Script>[Text here.]"},
      {"unclosed-comment", "<p>Text.</p><!-- never closed <p>more", "<p>[Text.]</p><!-- never closed <p>more"},
      {"unclosed-tag", "<p>Text.</p><a href='x", "<p>[Text.]</p><a href='x"},
      {"unclosed-script", "<p>Text.</p><script>var a = '<p>Not text.</p>'",
       "<p>[Text.]</p><script>var a = '<p>Not text.</p>'"},
      {"comment-with-gt", "<p>A.</p><!-- a > b --><p>B.</p>", "<p>[A.]</p><!-- a > b --><p>[B.]</p>"},
      {"dashes-in-href-kept", "<p><a href=\"a--b.html\">Go there</a></p>",
       "<p><a href=\"a--b.html\">[Go there]</a></p>"},
      {"pre-keeps-line-ends", "<pre>Line one\nLine two</pre>", "<pre>[Line one]\n[Line two]</pre>"},
      {"textarea-keeps-line-ends", "<textarea>First row\n<b>Second</b></textarea>",
       "<textarea>[First row]\n[&lt;b&gt;Second&lt;/b&gt;]</textarea>"},
      {"title-is-text", "<title>My &amp; page</title>", "<title>[My &amp; page]</title>"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(without_header(walk(c.input)), c.expect);
  }
}

// The blanks that surround inline tags in a translated sentence must not appear here:
// "bold</b>text" stays joined. References are still decoded, so &eacute; comes out as UTF-8 even
// though nothing was translated.
TEST(Walker, KeepsThePagesOwnTextWhenNothingIsTranslated) {
  const Case cases[] = {
      {"accents-and-marks", "<p>A caf&eacute; &raquo; here</p>", "<p>A caf\xC3\xA9 \xC2\xBB here</p>"},
      {"tag-without-blanks", "<p>Some <b>bold</b>text.</p>", "<p>Some <b>bold</b>text.</p>"},
      {"link-glued", "<p>(<a href=\"x\">link</a>)</p>", "<p>(<a href=\"x\">link</a>)</p>"},
      {"escaped-stays-escaped", "<p>a &lt;b&gt; c</p>", "<p>a &lt;b&gt; c</p>"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(without_header(walk(c.input, nothing)), c.expect);
  }
}

TEST(Walker, WritesTheEnginesResultAsTextWithTheSentencesTagsOnce) {
  // A result that holds markup is text; doubled joins are made single.
  auto injecting = [](const std::string &) { return std::string("<script>x()</script> --,,"); };
  // The tags in the result come out escaped, "--" shrinks to "-" and ",," to ",".
  EXPECT_EQ(without_header(walk("<p>Hello there.</p>", injecting)), "<p>&lt;script&gt;x()&lt;/script&gt; -,</p>");
  // A translation that lost a tag's stand-in still closes the link.
  auto dropping = [](const std::string &) { return std::string("\xEC\x95\x88\xEB\x85\x95"); };
  // Both link tags are written after the text, in their old order, so the link that opens also
  // closes.
  EXPECT_EQ(without_header(walk("<p>Say <a href=\"x\">hi</a> now.</p>", dropping)),
            "<p>\xEC\x95\x88\xEB\x85\x95<a href=\"x\"></a></p>");
  // A translation that repeats a stand-in writes its tag once.
  auto twice = [](const std::string &s) { return s + s; };
  std::string out = without_header(walk("<p>Say <b>hi</b> now.</p>", twice));
  EXPECT_EQ(out.find("<b>"), out.rfind("<b>"));
}

TEST(Walker, PutsCharsetAndAbsoluteBaseFirstInTheHead) {
  const Case cases[] = {
      {"after-head", "<!DOCTYPE html><html><head><title>T</title></head><body><p>Hi there</p></body></html>",
       "<!DOCTYPE html><html><head>@<title>[T]</title></head><body><p>[Hi there]</p></body></html>"},
      {"no-head", "<p>Hi there</p>", "@<p>[Hi there]</p>"},
      {"before-a-comment", "<!doctype html><!-- note --><p>Hi there</p>", "<!doctype html>@<!-- note --><p>[Hi there]</p>"},
      {"text-first", "Hi there", "@[Hi there]"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    std::string expect = c.expect;
    // "@" marks where the header belongs, so an expectation needs exactly one; without it find
    // gives npos and replace throws std::out_of_range.
    expect.replace(expect.find('@'), 1, kHeader);
    EXPECT_EQ(walk(c.input), expect);
  }
  // Behind a long comment the charset still stands in the first 1,024 bytes.
  std::string out = walk("<!DOCTYPE html><!--" + std::string(3000, 'x') + "--><html><head></head></html>");
  // The comment alone is longer than 1,024 bytes, so the header must go before it even though a
  // <head> follows. A missing header fails too, since npos is far above the limit.
  EXPECT_LT(out.find("<meta charset=\"utf-8\">"), 1024u);
}

TEST(Walker, TakesThePagesOwnBaseMadeAbsolute) {
  // Against /dir/page.html, "../other/" drops "dir" and gives /other/. That address is expected
  // twice: in the header and in the page's own base tag, which keeps its place after the title.
  std::string out = walk("<html><head><title>T</title><base href=\"../other/\"></head><body>x</body></html>");
  EXPECT_NE(out.find("<head><meta charset=\"utf-8\"><base href=\"http://example.com/other/\">"), std::string::npos) << out;
  EXPECT_NE(out.find("<title>[T]</title><base href=\"http://example.com/other/\">"), std::string::npos) << out;
  // An address that holds a quote cannot leave the attribute.
  WalkOptions options;
  options.address = "http://example.com/a\"onload=\"x()";
  std::string quoted = walk("<p>Hi</p>", marked, options);
  EXPECT_NE(quoted.find("<base href=\"http://example.com/a&quot;onload=&quot;x()\">"), std::string::npos) << quoted;
}

// A frame is known by its resolved address, not by the text of its src: "news.html" and
// "../dir/news.html" both lead to /dir/news.html and share one entry and one file.
TEST(Walker, RegistersFramesByTheirResolvedAddress) {
  vorlam::FrameRegistry frames;
  WalkOptions options;
  options.frames = &frames;
  std::string doc = "<frameset cols=\"50%,50%\"><frame src=\"news.html\"><frame src=\"../dir/news.html\">"
                    "<frame src=\"/other/news.html\"></frameset>";
  std::string out = walk(doc, marked, options);
  // ASSERT_EQ stops the test here, because the lines below index into the lists.
  ASSERT_EQ(frames.addresses.size(), 2u);
  EXPECT_EQ(frames.addresses[0], "http://example.com/dir/news.html");
  EXPECT_EQ(frames.addresses[1], "http://example.com/other/news.html");
  // File names start with the page's stem, "f" and the frame's number counted from 1; what follows
  // the dash is left open.
  EXPECT_EQ(frames.files[0].substr(0, 7), "newsf1-");
  EXPECT_EQ(frames.files[1].substr(0, 7), "newsf2-");
  EXPECT_NE(out.find("<frame src=\"" + frames.files[0] + "\"><frame src=\"" + frames.files[0] + "\">"),
            std::string::npos)
      << out;
  // Past the ninth frame, a tag keeps the live page at its absolute address.
  vorlam::FrameRegistry full;
  // A new registry is needed, since the first already holds two frames and would fill up after
  // seven more.
  options.frames = &full;
  std::string many;
  // Eleven different addresses: f1 to f9 fill the registry, f10 and f11 find no room.
  for (int i = 1; i <= 11; ++i) many += "<frame src=\"f" + std::to_string(i) + ".html\">";
  out = walk(many, marked, options);
  EXPECT_EQ(full.addresses.size(), 9u);
  EXPECT_NE(out.find("<frame src=\"http://example.com/dir/f10.html\">"), std::string::npos) << out;
  EXPECT_NE(out.find("<frame src=\"http://example.com/dir/f11.html\">"), std::string::npos) << out;
}

TEST(Walker, StopCopiesTheRestUntranslated) {
  std::atomic<bool> stop{true};
  WalkOptions options;
  options.stop = &stop;
  EXPECT_EQ(without_header(walk("<p>One.</p><p>Two.</p>", marked, options)), "<p>One.</p><p>Two.</p>");
  // A stop during the walk: the sentences before it are translated, the rest copied.
  int calls = 0;
  std::atomic<bool> later{false};
  // The flag goes up while the second sentence is being translated. That result is still used, and
  // the walker notices the flag before it hands over "Three.".
  auto stopping = [&](const std::string &s) {
    if (++calls == 2) later = true;
    return marked(s);
  };
  options.stop = &later;
  EXPECT_EQ(without_header(walk("<p>One.</p><p>Two.</p><p>Three.</p>", stopping, options)),
            "<p>[One.]</p><p>[Two.]</p><p>Three.</p>");
}

TEST(Walker, LowerCasesSentencesWhenAsked) {
  WalkOptions options;
  options.lower = true;
  // The brackets hold what the translator was given, so the small letters show that lowering
  // happens before translation.
  EXPECT_EQ(without_header(walk("<p>Hello World.</p>", marked, options)), "<p>[hello world.]</p>");
}

TEST(Walker, ReportsProgressInBytes) {
  std::uint64_t last = 0, total = 0;
  int calls = 0;
  WalkOptions options;
  options.progress = [&](std::uint64_t done, std::uint64_t all) {
    // Progress may repeat a value but must not go back.
    EXPECT_GE(done, last);
    last = done;
    total = all;
    ++calls;
  };
  std::string doc = "<p>One.</p><p>Two.</p>";
  walk(doc, marked, options);
  EXPECT_EQ(calls, 4);
  // The total is the input's size in bytes, 22 here, not the size of the output.
  EXPECT_EQ(total, doc.size());
}

// One file name serves both frames, under ../orig/ and ../tran/. It is percent-encoded for the
// address, a blank as %20 and a quote as %22, so that it fits inside the src attribute.
TEST(SideBySidePage, FramesTheEnglishCopyAndTheTranslation) {
  std::string page = vorlam::side_by_side_page("a b\"c.html");
  EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(page.find("<frameset cols=\"47%,53%\">"), std::string::npos);
  EXPECT_NE(page.find("<frame src=\"../orig/a%20b%22c.html\">"), std::string::npos) << page;
  EXPECT_NE(page.find("<frame src=\"../tran/a%20b%22c.html\">"), std::string::npos) << page;
}

TEST(PlainTextPage, EscapesTheTextAndKeepsItsLines) {
  std::string page = vorlam::plain_text_page("a <b>\nc & d");
  EXPECT_NE(page.find("a &lt;b&gt;\nc &amp; d"), std::string::npos);
  // Walking the page decodes the escaped "<b>" to characters, so they have to be escaped a second
  // time on the way out.
  EXPECT_EQ(without_header(walk(page, nothing)).find("<b>"), std::string::npos);
}

}  // namespace
