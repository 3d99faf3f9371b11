// File names of pages and frames.
#include <gtest/gtest.h>

#include <string>

#include "shell/page.h"

namespace {

// The digit is text: "0" stands for the main page, any other for a frame.
struct Case {
  const char *id, *address, *digit, *expect;
};

TEST(PageFileName, FollowsTheNamingRules) {
  const Case cases[] = {
      {"html-main", "http://site.com/dir/news.html", "0", "news.html"},
      {"html-frame", "http://site.com/dir/news.html", "2", "newsf2.html"},
      {"query", "http://site.com/q.cgi?x=1", "0", "q.htm"},
      {"one-label-host", "http://intranet/", "0", "intranet.htm"},
      {"three-label-host", "http://www.example.com", "0", "example.htm"},
      {"asp", "http://a.com/index.asp", "0", "asp.htm"},
      {"cgi-query", "http://a.com/search.cgi?q=a", "0", "search.htm"},
      {"shtml", "http://a.com/page.shtml", "0", "page.htm"},
      {"upper-case", "HTTP://A.COM/NEWS.HTML", "0", "news.html"},
      {"fragment", "http://a.com/a.html#top", "0", "a.html"},
      {"frame-with-two-dots", "http://a.com/v1.2.news.html", "3", "newsf3.html"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(vorlam::page_file_name(c.address, c.digit), c.expect);
  }
}

TEST(FrameTagFileName, FollowsTheFrameRules) {
  // The input here is the src value as the tag has it, possibly relative. Folders are dropped, and
  // even an empty value gets a usable name from its digit, f5.htm.
  const Case cases[] = {
      {"html", "left.html", "1", "leftf1.html"},
      {"path", "frames/top.htm", "2", "topf2.htm"},
      // An shtml name counts as HTML here but has no "htm" after its dot: the
      // stored name gives it its extension.
      {"shtml-is-html", "main.shtml", "2", "shtmlf2"},
      {"asp", "menu.asp", "3", "aspf3.htm"},
      {"cgi", "menu.cgi?a=1", "4", "menuf4.htm"},
      {"empty", "", "5", "f5.htm"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(vorlam::frame_tag_file_name(c.address, c.digit), c.expect);
  }
}

TEST(StoredFileName, TellsSitesApart) {
  std::string a = vorlam::stored_file_name("index.html", "http://a.com/index.html");
  std::string b = vorlam::stored_file_name("index.html", "http://b.com/index.html");
  EXPECT_NE(a, b);
  // The same address has to give the same name each time, or links between stored pages would
  // break on a second run.
  EXPECT_EQ(a, vorlam::stored_file_name("index.html", "http://a.com/index.html"));
  EXPECT_EQ(a.substr(0, 6), "index-");
  // The digits stand only for the length: a hyphen and eight characters go between stem and
  // extension.
  EXPECT_EQ(a.size(), std::string("index-12345678.html").size());
  EXPECT_EQ(a.substr(a.size() - 5), ".html");
  // No hidden, empty or over-long names.
  EXPECT_EQ(vorlam::stored_file_name(".htm", "x").substr(0, 4), "page");
  // Five letters of "xhtml", then the hyphen and eight characters, make 14; the extension has to
  // start there although the given name has no dot.
  EXPECT_EQ(vorlam::stored_file_name("xhtml", "x").substr(5 + 9), ".html");
  EXPECT_LT(vorlam::stored_file_name(std::string(500, 'a') + ".htm", "x").size(), 100u);
}

TEST(FrameRegistry, KeysByAddressAndStopsAtNine) {
  vorlam::FrameRegistry frames;
  std::string first = frames.file_for("http://a.com/x/news.html", "news.html");
  // The second argument differs but the address is the same, so the earlier file comes back and no
  // new digit is used.
  EXPECT_EQ(frames.file_for("http://a.com/x/news.html", "../x/news.html"), first);
  // The same last component at another address is another frame.
  std::string second = frames.file_for("http://a.com/y/news.html", "../y/news.html");
  EXPECT_NE(second, first);
  EXPECT_EQ(first.substr(0, 7), "newsf1-");
  EXPECT_EQ(second.substr(0, 7), "newsf2-");
  // Two addresses are registered already, so these seven fill the places up to nine.
  for (int i = 3; i <= 9; ++i) EXPECT_FALSE(frames.file_for("http://a.com/" + std::to_string(i), "p.html").empty());
  // The tenth gets no file: never the main page's digit "0".
  EXPECT_EQ(frames.file_for("http://a.com/10", "p.html"), "");
  // The refused tenth address must not be recorded either.
  EXPECT_EQ(frames.addresses.size(), 9u);
}

}  // namespace
