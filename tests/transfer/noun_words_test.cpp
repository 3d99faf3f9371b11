// Word-by-word translation of title nouns, with the dictionaries of the data
// root that the build makes.
#include "engine/transfer/noun_words.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/core.h"
#include "engine/core/korean_code.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/driver/engine.h"
#include "engine/lexicon/leaves.h"
#include "engine/lexicon/lexicon.h"
#include "tests/support/ksc.h"

using namespace vorlam;
using vorlam_test::ksc;

namespace {

constexpr int kTags = 12, kNotes = 5, kSlots = 15;

class NounWordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(init_engine(VORLAM_BINARY_DIR "/data-root"), 0) << init_failure.message;
    saved_ = segment_pieces;
    segment_pieces = {&tag_count_, tag_texts_, tag_words_, kTags, &note_count_, note_words_, kNotes, outputs_, kSlots};
    clear_parse_results();
    prnoun_count = 0;
  }
  void TearDown() override {
    segment_pieces = saved_;
    prnoun_count = 0;
    clear_parse_results();
    release_sent_pool();
  }

  void add_tag(const char *word, const char *text) {
    copy_field(tag_words_[tag_count_], word);
    tag_texts_[tag_count_++] = sent_copy_text(text);
  }
  // The node's text as the output will show it: its meaning, or its output slot.
  std::string shown(const ParseNode *n) {
    const char *text = n->start >= kPieceOutputBase ? outputs_[n->start - kPieceOutputBase] : n->PRED->text;
    char k[1024];
    convert_korean_code(k, "-nk", text != nullptr ? text : "(none)");
    return k;
  }
  ParseNode *noun(const char *dict) {
    ParseNode *n = new_parse_node();
    copy_field(n->DICT, dict);
    n->start = -1;
    return n;
  }

  SegmentPieceView saved_{};
  int tag_count_ = 0, note_count_ = 0;
  char *tag_texts_[kTags] = {};
  char tag_words_[kTags][kPieceWordSize] = {};
  char note_words_[kNotes][kPieceWordSize] = {};
  char *outputs_[kSlots] = {};
};

TEST_F(NounWordsTest, TranslatesTheWordsTheDictionaryKnows) {
  struct Case { const char *id, *dict; bool human; std::string expect; };
  const Case cases[] = {
      {"department", "Computer Science Department", false, ksc("컴퓨터 과학 부서")},
      {"person-name-on", "John Smith Foundation", false, "John Smith Foundation"},
      {"name-after-a-word", "Science John Foundation", false, ksc("과학") + " John Foundation"},
      {"human-node", "Computer Science", true, "Computer Science"},
      {"determiner-as-adjective", "The Computer", false, ksc("그 컴퓨터")},
      {"comma-once", "Science, Computer", false, ksc("과학, 컴퓨터")},
      {"unknown-stays", "Zzqx Science", false, "Zzqx " + ksc("과학")},
      {"digits-stay", "2026 Science", false, "2026 " + ksc("과학")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *n = noun(c.dict);
    if (c.human) n->INDIC.set(sym::HUMAN - kIndicFirst, true);
    translate_noun_by_words(n);
    EXPECT_EQ(shown(n), c.expect);
  }
}

TEST_F(NounWordsTest, LookupsKeepTheSentenceMark) {
  sentence_mark = '?';
  translate_noun_by_words(noun("Computer Science"));
  EXPECT_EQ(sentence_mark, '?');
}

TEST_F(NounWordsTest, TagPiecesArePlacedOnce) {
  add_tag("Computer", "b");
  add_tag("Science", "/b");
  ParseNode *n = noun("Computer Science Computer");
  translate_noun_by_words(n);
  EXPECT_EQ(shown(n), "<b> " + ksc("컴퓨터") + " " + ksc("과학") + " </b> " + ksc("컴퓨터"));
  EXPECT_STREQ(tag_words_[0], "VOF-ZUN");
  EXPECT_STREQ(tag_words_[1], "VOF-ZUN");
  ParseNode *again = noun("Computer Science");
  translate_noun_by_words(again);
  EXPECT_EQ(shown(again), ksc("컴퓨터 과학"));
}

TEST_F(NounWordsTest, SentenceTreeKeepsEnglishButPlacesTags) {
  ParseNode *sentence = new_parse_node();
  sentence->CAT = sym::SENT;
  sentence_trees[0] = sentence;
  add_tag("Science", "i");
  ParseNode *n = noun("Computer Science");
  translate_noun_by_words(n);
  EXPECT_EQ(shown(n), "Computer <i> Science");
}

TEST_F(NounWordsTest, LongResultsGoToAnOutputSlot) {
  // Digits stay as written, so the result is exactly the text.
  std::string sixty_three = "1234567890 1234567890 1234567890 1234567890 1234567890 12345678";
  ASSERT_EQ(sixty_three.size(), 63u);
  prnoun_count = 1;
  struct Case { const char *id; std::string text; int start; };
  const Case cases[] = {
      {"63-is-a-meaning", sixty_three, -1},
      {"64-goes-to-a-slot", sixty_three + "0", kPieceOutputBase},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    copy_field(prnoun_texts[0], c.text.c_str());
    ParseNode *n = noun("VOF_PRNOUN0");
    translate_noun_by_words(n);
    EXPECT_EQ(n->start, c.start);
    EXPECT_EQ(shown(n), c.text);
  }
  std::string long_name(300, 'x');  // longer than a word's output text: never cut
  copy_field(prnoun_texts[0], long_name.c_str());
  ParseNode *n = noun("VOF_PRNOUN0");
  translate_noun_by_words(n);
  EXPECT_EQ(n->start, kPieceOutputBase + 5);  // after the explanations and the (no) tag pieces
  EXPECT_EQ(shown(n), long_name);
}

TEST_F(NounWordsTest, PlaceholderDigitMustNameAUsedSlot) {
  prnoun_count = 1;
  copy_field(prnoun_texts[0], "Science");
  ParseNode *n = noun("VOF_PRNOUN9");  // no such slot: the text is its own
  translate_noun_by_words(n);
  EXPECT_EQ(shown(n), "VOF_PRNOUN9");
  ParseNode *m = noun("VOF_PRNOUN0");
  translate_noun_by_words(m);
  EXPECT_EQ(shown(m), ksc("과학"));
}

TEST_F(NounWordsTest, ManyWordsStayWithinTheirTables) {
  std::string words;
  for (int i = 0; i < 20; ++i) words += i == 0 ? "war" : " war";
  prnoun_count = 1;
  copy_field(prnoun_texts[0], words.c_str());
  ParseNode *n = noun("VOF_PRNOUN0");
  translate_noun_by_words(n);
  std::string expect;
  for (int i = 0; i < 20; ++i) expect += (i == 0 ? "" : " ") + (i < kTitleWords ? ksc("전쟁") : std::string("war"));
  EXPECT_EQ(shown(n), expect);

  // A tag piece whose output slot lies past the fifteen: the text stays the
  // node's meaning, cut at a word.
  for (char *&o : outputs_) o = nullptr;
  for (int i = 0; i < 10; ++i) add_tag("none", "b");
  add_tag("war", "b");
  ParseNode *m = noun("VOF_PRNOUN0");
  translate_noun_by_words(m);
  EXPECT_EQ(m->start, -1);
  std::string cut = shown(m);
  EXPECT_LT(std::strlen(m->PRED->text), static_cast<std::size_t>(kPredTextSize));
  EXPECT_EQ(cut.rfind("<b> ", 0), 0u) << cut;
  EXPECT_EQ(cut.back(), ksc("전쟁").back()) << cut;  // ends with a whole word
  for (char *o : outputs_) EXPECT_EQ(o, nullptr);
}

}  // namespace
