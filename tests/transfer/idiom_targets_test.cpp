// Every structured target of the English-Korean dictionary sources, restructured
// on the tree that a sentence matching its idiom would give: the head word with
// one child per slot. Bad idiom data raises error 6 and abandons the sentence,
// so a target that does it would lose every sentence that uses the idiom. The
// targets are read from data/dict as it stands, so new senses are covered as
// soon as they are written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/lexicon/fword.h"
#include "engine/transfer/transfer.h"
#include "engine/transfer/transfer_steps.h"
#include "support/gen_support.h"
#include "support/temp_dir.h"

using namespace vorlam;
using vorlam_test::U;
using vorlam_test::W;

namespace {

namespace fs = std::filesystem;

// A structured target of one sense: where it stands, the head word and its
// part of speech, and the target text (UTF-8).
struct Target {
  std::string where, head, target;
  int pos;
};

int pos_of_folder(const std::string &folder) {
  if (folder == "vb" || folder == "vco" || folder == "vpo" || folder == "vee") return sym::VERB;
  if (folder == "adj") return sym::ADJ;
  if (folder == "adv") return sym::ADV;
  if (folder == "prp") return sym::PREP;
  if (folder == "prn") return sym::PRON;
  return sym::NOUN;
}

std::string trim(const std::string &s) {
  std::size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

int is_structured(const std::string &target) { return !target.empty() && (target[0] == '[' || target[0] == '('); }

// The targets after the ':' of a '#' line: "1) T 2) T" or one target. A
// number mark is a digit 1 to 5 and ')' at the start or after a blank.
std::vector<std::string> targets_of(const std::string &text) {
  std::vector<std::string> out;
  auto keep = [&out](const std::string &piece) {
    if (!trim(piece).empty()) out.push_back(trim(piece));
  };
  std::size_t start = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    bool mark = text[i] >= '1' && text[i] <= '5' && text[i + 1] == ')' &&
                (i == 0 || text[i - 1] == ' ' || text[i - 1] == '\t');
    if (!mark) continue;
    keep(text.substr(start, i - start));
    start = i + 2;
    ++i;
  }
  keep(text.substr(start));
  return out;
}

// The structured targets of every '#' line (continuation lines joined) and of
// the condition targets ('*' lines that begin with a target) under it.
std::vector<Target> read_targets(const std::string &dict_dir) {
  std::vector<Target> out;
  std::vector<fs::path> files;
  for (const auto &entry : fs::recursive_directory_iterator(dict_dir))
    if (entry.is_regular_file() && entry.path().extension() == ".dic") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const fs::path &file : files) {
    int pos = pos_of_folder(file.parent_path().filename().string());
    std::ifstream in(file);
    std::string line, head, sense;
    int number = 0, sense_line = 0;
    auto flush = [&] {
      std::size_t colon = sense.find(" : ");
      if (colon != std::string::npos)
        for (const std::string &t : targets_of(sense.substr(colon + 3)))
          if (is_structured(t)) out.push_back({file.string() + ":" + std::to_string(sense_line), head, t, pos});
      sense.clear();
    };
    while (std::getline(in, line)) {
      ++number;
      std::string text = trim(line);
      char first = text.empty() ? '\0' : text[0];
      if (!sense.empty() && first != '"' && first != '#' && first != '*' && first != '/' && first != '\0') {
        sense += " " + text;  // a continuation of the '#' line
        continue;
      }
      if (!sense.empty()) flush();
      if (first == '"') {
        head = text.substr(1, text.find('"', 1) - 1);
      } else if (first == '#') {
        sense = text;
        sense_line = number;
      } else if (first == '*' && is_structured(trim(text.substr(1)))) {
        out.push_back({file.string() + ":" + std::to_string(number), head, trim(text.substr(1)), pos});
      }
    }
    if (!sense.empty()) flush();
  }
  return out;
}

// The part of speech and the relation of the node that fills a slot in a
// parse of the idiom's sentence; 0 for a name that is no slot.
struct Slot {
  const char *name;
  int pos, relation;
};
const Slot kSlots[] = {
    {"A", sym::NOUN, sym::OBJ},         {"B", sym::NOUN, sym::ADJUNCT},     {"C", sym::NOUN, sym::ADJUNCT},
    {"NOUN1", sym::NOUN, sym::OBJ},     {"NUM1", sym::NOUN, sym::OBJ},      {"ONE", sym::PRON, sym::OBJ},
    {"ONE_S", sym::PRON, sym::AMODS},   {"ONESELF", sym::PRON, sym::OBJ},   {"ADJ", sym::ADJ, sym::SCOMP},
    {"ADV", sym::ADV, sym::MODS},       {"PP", sym::PREP, sym::ADJUNCT},    {"VERB", sym::VERB, sym::COMP},
    {"VP", sym::VERB, sym::COMP},       {"TO_INF", sym::VERB, sym::TOINF},  {"BARE_INF", sym::VERB, sym::COMP},
    {"PRESP", sym::VERB, sym::COMP},    {"PASTP", sym::VERB, sym::COMP},    {"THAT_CLAUSE", sym::VERB, sym::OBJ},
    {"IF_CLAUSE", sym::VERB, sym::OBJ}, {"WHETHER_CLAUSE", sym::VERB, sym::OBJ},
    {"WHAT_CLAUSE", sym::VERB, sym::OBJ}, {"HOW_CLAUSE", sym::VERB, sym::OBJ}, {"SENT", sym::VERB, sym::COMP},
};

const Slot *slot_named(const char *name) {
  for (const Slot &s : kSlots)
    if (std::strcmp(s.name, name) == 0) return &s;
  return nullptr;
}

void collect_metas(const k_struct *inode, std::vector<const k_struct *> &out) {
  for (; inode != nullptr; inode = inode->next) {
    if (inode->name != nullptr) out.push_back(inode);
    collect_metas(inode->children, out);
  }
}

int is_below(const treenode *node, const treenode *root) {
  for (const treenode *p = node; p != nullptr; p = p->parent)
    if (p == root) return 1;
  return 0;
}

class IdiomTargetsTest : public vorlam_test::GenerationTest {
 protected:
  void SetUp() override {
    GenerationTest::SetUp();
    transfer_trace_on = 0;
    transfer_root = nullptr;
  }
  void TearDown() override {
    transfer_root = nullptr;
    GenerationTest::TearDown();
  }

  // Restructures one target on its matching tree. Returns "" when all went
  // well, else what went wrong; *tree_out gets the tree in brackets.
  std::string restructure(const Target &t, std::string *tree_out = nullptr) {
    // Releasing keeps the pool's first block for the next target, as between
    // sentences; starting the pool afresh would allocate it again each time.
    release_sent_pool();
    std::string working = W(t.target);
    char text[kFwordTextSize];
    if (working.size() >= sizeof text) return "target longer than a function-word text";
    copy_field(text, working.c_str());
    k_struct *kstruct = parse_fword(text);
    if (kstruct == nullptr) return "target does not parse";
    std::vector<const k_struct *> metas;
    collect_metas(kstruct, metas);
    treenode *root = make_treenode("", sym::DECL, t.pos, 0);
    copy_field(root->name, t.head.c_str());
    MetaCell *cells = nullptr;
    std::vector<treenode *> bound;
    for (const k_struct *m : metas) {
      const Slot *slot = slot_named(m->name);
      if (slot == nullptr) return std::string("'") + m->name + "' is no slot name";
      if (FIND_META(cells, m->name) != nullptr) continue;  // named twice: the restructuring must refuse it
      treenode *child = make_treenode("", slot->relation, slot->pos, 0);
      copy_field(child->name, m->name);
      copy_field(child->key, m->name);
      add_child(root, slot->relation, child);
      MetaCell *cell = sent_new<MetaCell>();
      *cell = MetaCell{};
      copy_field(cell->text, m->name);
      cell->bound = child;
      cell->next = cells;
      cells = cell;
      bound.push_back(child);
    }
    root->kstruct = kstruct;
    root->meta = cells;
    transfer_root = root;
    try {
      restructure_idiom(&transfer_root, root);
    } catch (const EngineError &e) {
      return "error " + std::to_string(e.code);
    }
    if (check_treenode_links(transfer_root) != 1) return "broken links after restructuring";
    for (const treenode *b : bound)
      if (!is_below(b, transfer_root)) return std::string("the node of slot '") + b->name + "' left the tree";
    if (tree_out != nullptr) *tree_out = brackets(transfer_root);
    return "";
  }

  static std::string brackets(const treenode *n) { return vorlam_test::brackets(n); }
};

TEST_F(IdiomTargetsTest, EveryStructuredTargetOfTheDictionariesRestructures) {
  std::vector<Target> targets = read_targets(VORLAM_SOURCE_DIR "/data/dict");
  ASSERT_FALSE(targets.empty()) << "no structured target found under data/dict";
  for (const Target &t : targets) {
    std::string fault = restructure(t);
    EXPECT_EQ(fault, "") << t.where << ": \"" << t.head << "\" " << t.target;
  }
}

// What the phrasal verbs' targets give their objects: the particle Korean
// needs, on the node that filled the slot.
TEST_F(IdiomTargetsTest, PhrasalVerbTargetsGiveTheObjectItsParticle) {
  struct Case {
    const char *head, *expect;
  };
  const Case cases[] = {
      {"lean_against", "기대다 [ADJUNCT A/에]"},
      {"break_with", "결별하다 [ADJUNCT A/과]"},
      {"flow_from", "비롯되다 [ADJUNCT A/에서]"},
      {"move_into", "이동하다 [ADJUNCT A/으로]"},
      {"look_after", "돌보다 [OBJ A/을]"},
      {"dispose_of", "처리하다 [OBJ A/을]"},
  };
  std::vector<Target> targets = read_targets(VORLAM_SOURCE_DIR "/data/dict");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.head);
    // The sense with one slot, written first for its head.
    auto it = std::find_if(targets.begin(), targets.end(), [&](const Target &t) {
      return t.head == c.head && t.target.find(" B") == std::string::npos;
    });
    ASSERT_NE(it, targets.end());
    std::string tree;
    EXPECT_EQ(restructure(*it, &tree), "");
    EXPECT_EQ(tree, c.expect);
  }
}

// The walk over the sources finds every kind of target line and reports a
// target that restructuring refuses, with its file and line.
TEST_F(IdiomTargetsTest, BadTargetsAreFoundWithTheirLine) {
  vorlam_test::TempDir dir;
  dir.write("vb/x.dic",
            "// a comment : [(OBJ A/을) 가다<VERB>]\n"
            "\"go\"\n"
            "vt ( 가다 )\n"
            "# go A : [(OBJ [(ADJUNCT A) A]) 가다<VERB>]\n"                   // line 4: a meta named twice
            "# go to A : 1) [(ADJUNCT A/에) 가다<VERB>] 2) A 에 가다\n"        // line 5: plain second target
            "# go by A :\n"
            "  [(ADJUNCT A/으로) 가다<VERB>]\n"                                 // continuation of line 6
            "* [(ADJUNCT A/으로) 타고 가다<VERB>]\n"                           // line 8: a condition target
            "* A (bus 버스)\n"
            "# go with X : [(ADJUNCT X/과) 가다<VERB>]\n");                    // line 10: no slot named X
  std::vector<Target> targets = read_targets(dir.path());
  std::vector<std::string> got;
  for (const Target &t : targets) {
    std::string where = t.where.substr(t.where.rfind(':') + 1);
    got.push_back(where + " " + restructure(t));
  }
  const std::vector<std::string> expect = {"4 error 6", "5 ", "6 ", "8 ", "10 'X' is no slot name"};
  EXPECT_EQ(got, expect);
}

// A slot of nouns takes a noun phrase of nouns, a list of them too. A list
// that took the part of speech of a clause or an adjective read in as its
// last conjunct ("the toolbar, where you can ...") is refused with a lone
// verb: filled into the slot it would put a bare verb stem before the
// slot's particle, and the sentence is better left as written.
TEST_F(IdiomTargetsTest, NounSlotRefusesAPhraseThatTookAVerbsPartOfSpeech) {
  struct Case {
    const char *id;
    int pos;
    bool conjuncts;
    const char *fault;
  };
  const Case cases[] = {
      {"list-of-nouns", sym::NOUN, true, ""},
      {"noun-list-ending-in-a-clause", sym::VERB, true, "error 6"},
      {"noun-list-ending-in-an-adjective", sym::ADJ, true, "error 6"},
      {"lone-verb", sym::VERB, false, "error 6"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    release_sent_pool();
    char text[kFwordTextSize];
    copy_field(text, W("[(OBJ A/을) 열다<VERB>]").c_str());
    k_struct *kstruct = parse_fword(text);
    ASSERT_NE(kstruct, nullptr);
    treenode *root = make_treenode("", sym::IMPR, sym::VERB, sym::SENT);
    copy_field(root->name, "open");
    treenode *slot = make_treenode("", sym::A_NODE, c.pos, sym::NP);
    add_child(root, sym::A_NODE, slot);
    if (c.conjuncts) {
      add_child(slot, sym::CMODS, make_treenode("", sym::CMODS, sym::NOUN, sym::NP));
      add_child(slot, sym::CMODS, make_treenode("", sym::CMODS, c.pos, c.pos == sym::NOUN ? sym::NP : sym::SENT));
    }
    MetaCell *cell = sent_new<MetaCell>();
    *cell = MetaCell{};
    copy_field(cell->text, "A");
    cell->bound = slot;
    root->kstruct = kstruct;
    root->meta = cell;
    transfer_root = root;
    std::string fault;
    try {
      restructure_idiom(&transfer_root, root);
    } catch (const EngineError &e) {
      fault = "error " + std::to_string(e.code);
    }
    EXPECT_EQ(fault, c.fault);
    if (fault.empty()) {
      EXPECT_EQ(slot->parent, root);
      EXPECT_EQ(slot->relation, sym::OBJ);
    }
  }
}

}  // namespace
