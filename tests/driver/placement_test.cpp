// The steps that put a part's tags, explanations and at-marked words onto the
// nodes of its sentence tree, on small trees built by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/parse_node.h"
#include "engine/core/text.h"
#include "engine/driver/pretran.h"
#include "engine/driver/segment.h"
#include "support/node_support.h"
#include "support/unstarted_engine.h"

using namespace vorlam;
using vorlam_test::NodeTest;

namespace {

// A leaf whose surface word, predicate text and position are given.
ParseNode *leaf(const char *text, int position, int cat) {
  ParseNode *node = vorlam_test::word(text, position, cat);
  copy_field(node->DICT, text);
  return node;
}

// A sentence node over the leaves, in order.
ParseNode *sentence(std::initializer_list<ParseNode *> leaves) {
  ParseNode *root = new_parse_node();
  root->CAT = sym::SENT;
  // Word positions count from 0, so -1 gives the root a position that no word has.
  root->DINDEX = -1;
  for (ParseNode *child : leaves) insert_attr(sym::OBJ, root, child);
  return root;
}

// Prepares the part as its translation does (the tables stay filled).
void prepare(const char *part) {
  // The result and the output are ignored: the call is made for the tables it fills. Each test
  // calls it before building its tree by hand.
  char out[kPartSize];
  translate_segment(part, out, sizeof out);
}

// A node-test pool and an engine without tables, so that the translation of
// a part fails and leaves its tag and explanation tables filled.
class PlacementTest : public NodeTest {
 protected:
  void SetUp() override {
    vorlam_test::unstart_engine();
    NodeTest::SetUp();
  }
};

TEST_F(PlacementTest, TagOnANounWrapsItsWord) {
  prepare("Open the <b>door</b> now");
  ParseNode *door = leaf("door", 2, sym::NOUN);
  ParseNode *root = sentence({leaf("Open", 0, sym::VERB), leaf("the", 1, sym::DET), door, leaf("now", 3, sym::ADV)});
  place_tags(root);
  // note_outputs keeps its first kMaxExplanations slots for explanations, and tag number i uses
  // slot kMaxExplanations + i. start holds kAttachedOutputBase plus the slot. Here the opening
  // tag, number 0, carries the whole text with both tags, and the closing tag is marked kVofZun
  // because its work is done.
  EXPECT_EQ(door->start, kAttachedOutputBase + kMaxExplanations);
  EXPECT_STREQ(note_outputs[kMaxExplanations], "<b> door </b>");
  EXPECT_EQ(tag_placed[0] + tag_placed[1], 2);
  EXPECT_STREQ(tag_words[1], kVofZun);
}

TEST_F(PlacementTest, OpeningTagOnAVerbWaitsForItsClosingTag) {
  prepare("<b>Open</b> the door");
  ParseNode *open = leaf("Open", 0, sym::VERB);
  ParseNode *root = sentence({open, leaf("the", 1, sym::DET), leaf("door", 2, sym::NOUN)});
  place_tags(root);
  // On a verb the text goes into the slot of the closing tag, number 1, hence the + 1; on a noun
  // it is the slot of the opening tag.
  EXPECT_EQ(open->start, kAttachedOutputBase + kMaxExplanations + 1);
  EXPECT_STREQ(note_outputs[kMaxExplanations + 1], "<b> Open </b>");
  EXPECT_EQ(tag_placed[0] + tag_placed[1], 2);
}

TEST_F(PlacementTest, TagWithoutItsWordWaitsForTheEnd) {
  prepare("Close the <i>window</i> now");
  // "window" is left out of the tree, so neither tag has a node to go to.
  ParseNode *root = sentence({leaf("Close", 0, sym::VERB), leaf("door", 2, sym::NOUN)});
  place_tags(root);
  EXPECT_STREQ(tag_words[0], kNotFoundVof);
  EXPECT_EQ(tag_placed[0], 0);  // put back at the end of the output
  for (const char *output : note_outputs) EXPECT_EQ(output, nullptr);
}

TEST_F(PlacementTest, ExplanationsMarkTheirHeadNodes) {
  // An explanation behind a noun belongs to that noun and takes no position, so "in" is at 3. One
  // that stands where a noun is expected is replaced by the placeholder ZUN1 at 4; its digit is
  // the number of the explanation, counted from 0.
  prepare("Read the book (a novel) in (the garden) again");
  ParseNode *book = leaf("book", 2, sym::NOUN);
  ParseNode *zun = leaf("ZUN1", 4, sym::NOUN);
  ParseNode *root = sentence({leaf("Read", 0, sym::VERB), book, leaf("in", 3, sym::PREP), zun});
  place_explanations(root);
  EXPECT_EQ(book->start, kAttachedOutputBase + 0);
  EXPECT_EQ(zun->start, kAttachedOutputBase + 1);
  EXPECT_STREQ(zun->PRED->text, " ");  // the placeholder itself says nothing
  EXPECT_STREQ(note_outputs[0], "(a novel)");
  EXPECT_STREQ(note_outputs[1], "(the garden)");
  EXPECT_EQ(note_done, 2);
  EXPECT_EQ(note_placed[0] + note_placed[1], 2);
}

TEST_F(PlacementTest, ExplanationWithoutItsWordWaitsForTheEnd) {
  prepare("Read the book (a novel) again");
  ParseNode *root = sentence({leaf("Read", 0, sym::VERB), leaf("again", 4, sym::ADV)});
  place_explanations(root);
  // With "book" absent from the tree, the explanation is marked as not found and stays unplaced,
  // as a tag does.
  EXPECT_STREQ(note_words[0], kNotFoundZun);
  EXPECT_EQ(note_placed[0], 0);
}

TEST_F(PlacementTest, AtWordsMarkTheirNodes) {
  prepare("Visit Home@ and Shop@ today");
  // The leaves carry the words without "@". Each is found by word and position, 1 and 3, and gets
  // the mark back in its predicate text.
  ParseNode *home = leaf("Home", 1, sym::NOUN);
  ParseNode *shop = leaf("Shop", 3, sym::NOUN);
  ParseNode *root = sentence({leaf("Visit", 0, sym::VERB), home, leaf("and", 2, sym::CONJ), shop});
  mark_at_words(root);
  EXPECT_STREQ(home->PRED->text, "Home@");
  EXPECT_STREQ(shop->PRED->text, "Shop@");
}

TEST_F(PlacementTest, HeadWordSearch) {
  prepare("x");
  const std::string long_word = "Pneumonoultramicroscopicsilicovolcanoconiosis";
  // A stored proper noun stands in the tree as VOF_PRNOUN with its slot number, so a search for
  // the text in slot 0 must lead to the leaf VOF_PRNOUN0.
  copy_field(prnoun_texts[0], long_word.c_str());
  prnoun_count = 1;
  ParseNode *first = leaf("home", 0, sym::NOUN);
  ParseNode *placeholder = leaf("VOF_PRNOUN0", 1, sym::NOUN);
  set_indic(placeholder, sym::PRNOUN, true);
  ParseNode *named = leaf("Seoul", 2, sym::NOUN);
  set_indic(named, sym::PRNOUN, true);
  ParseNode *listed = leaf("river", 3, sym::NOUN);
  ParseNode *root = sentence({first, placeholder, named});
  // The node hangs on the last child by next and not on the root as a child, so the search finds
  // it only if it follows such lists too.
  named->next = listed;  // a node list behind the last child

  struct Case {
    const char *id;
    int after;
    std::string word;
    ParseNode *expect;
  };
  // The search takes only positions greater than after: -1 admits the word at position 0, while 0
  // passes over it. Upper and lower case may differ for the first word of the sentence and for a
  // proper noun. An empty word matches no node.
  const Case cases[] = {
      {"surface-word", -1, "home", first},
      {"after-its-position", 0, "home", nullptr},
      {"first-word-other-case", -1, "Home", first},
      {"long-word-in-slot-0", -1, long_word, placeholder},
      {"placeholder-itself", -1, "VOF_PRNOUN0", placeholder},
      {"proper-noun-lower-case", -1, "seoul", named},
      {"node-list", -1, "river", listed},
      {"empty-word", -1, "", nullptr},
      {"absent", -1, "garden", nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(find_head_word_node(c.after, c.word.c_str(), root), c.expect);
  }
}

TEST_F(PlacementTest, NodeWithOutputTakesOnlyClosingTags) {
  prepare("<b>door</b> and <i>door");
  ParseNode *door = leaf("door", 0, sym::NOUN);
  ParseNode *root = sentence({door});
  // Gives the node an output before the search. An opening tag then gets no node, while the
  // closing tag of the same word may still go there.
  door->start = kAttachedOutputBase + kMaxExplanations;
  EXPECT_EQ(find_tag_node(0, -1, "door", root), nullptr);  // "<b>": opening
  EXPECT_EQ(find_tag_node(1, -1, "door", root), door);     // "</b>": closing
}

}  // namespace
