// The rules of rule files 8 and 9 on hand-made constituents: what each test
// passes and refuses (through the codes it serves), and what each build
// makes of its constituents, with its exact SCORE; every build leaves the
// chart's trees as they were.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/node_utils.h"
#include "engine/core/symbols.h"
#include "engine/grammar/grammar.h"
#include "engine/grammar/grammar_checks.h"
#include "tests/grammar/grammar_fixture.h"
#include "support/node_support.h"

using namespace vorlam;

namespace {

// Adds no members of its own; whatever set-up the tests need comes from the shared fixture, and
// the name groups them in the test report.
class SubjectCoordinationRulesTest : public vorlam_test::GrammarFixture {};

// Splits at blanks, a run of them counting as one, so a description joined to an extra with " "
// never yields an empty token; node_of and expect_result rely on this when they look at t[0]. An
// empty description gives an empty vector, as for tests whose `passes` is "". No value can hold a
// blank, since it would be cut in two.
std::vector<std::string> tokens_of(const std::string &description) {
  std::istringstream in(description);
  std::vector<std::string> out;
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

// An unknown name is reported and gives 0, and the caller goes on with that 0, because ADD_FAILURE
// does not leave the function. A misspelt symbol in a table therefore fails its test instead of
// making a case that quietly checks something else.
int code_of(const std::string &name) {
  int code = symbol_code(name.c_str());
  if (code == 0) ADD_FAILURE() << "no symbol " << name;
  return code;
}

// A node from a description, read left to right, a later item overriding an
// earlier one: a feature name sets it; "pred=", "epred=", "fword=", "aux="
// give texts; "cat=", "pos=", "func=" symbols; "pattern=n", "vframe=n" bits;
// "child=R" (or "child=R#d", at word position d) a child under R. "!item"
// takes an earlier item back.
ParseNode *node_of(const std::string &description, int position) {
  // The items are settled as text first and applied to a node only afterwards. So "!item" needs no
  // way to unset anything: a child or a pattern bit that is taken back was never put on the node.
  std::vector<std::string> items;
  for (const std::string &t : tokens_of(description)) {
    if (t[0] == '!') {
      // The text after "!" must repeat the earlier item exactly: "!pattern=14" takes back
      // "pattern=14" and would leave "pattern=19". It reaches only items to its left, and where
      // nothing matches it does nothing.
      std::string gone = t.substr(1);
      std::erase(items, gone);
      continue;
    }
    // The key keeps its "=", so "pred=who" gives "pred=". For a plain feature name find() returns
    // npos, and npos + 1 wraps round to 0, which leaves the key empty and skips the replacement
    // below.
    std::string key = t.substr(0, t.find('=') + 1);
    // Most keys hold one value, so a new item replaces the old: SUBJECT " pred=who" ends with who
    // and not boy. Children, pattern bits and vframe bits add up instead, so "child=OBJ" after
    // "child=OBJ2" gives both. The key is compared at the start of an item only, hence "pred="
    // does not remove an "epred=" item.
    if (!key.empty() && key != "child=" && key != "pattern=" && key != "vframe=")
      std::erase_if(items, [&](const std::string &i) { return i.rfind(key, 0) == 0; });
    // A feature named twice stays in the list twice, which does no harm: setting it again changes
    // nothing, and a later "!name" takes back every copy.
    items.push_back(t);
  }
  ParseNode *n = new_parse_node();
  // The position is more than a word index here: find_at recognises a constituent in the built
  // tree by it, even when the build has changed its category.
  n->DINDEX = position;
  // Counts the children attached so far, those with a position of their own included, and so
  // spaces out the ones without.
  int children = 0;
  for (const std::string &t : items) {
    std::size_t eq = t.find('=');
    // An item without "=" is a feature and can only be set here; the way to leave a feature clear
    // is not to name it, or to take it back with "!".
    if (eq == std::string::npos) {
      set_indic(n, code_of(t), true);
      continue;
    }
    // The first "=" divides the item and the rest is the value as it stands, so "pred=," gives the
    // text ",".
    std::string key = t.substr(0, eq), value = t.substr(eq + 1);
    // Texts go in through cells or setters, symbols through code_of, which reports unknown ones.
    // The two kinds of bits are numbers, and std::stoi throws on a value that is not one, which
    // ends the running test with an error.
    if (key == "pred") n->PRED = new_pred_cell(value.c_str());
    else if (key == "epred") set_epred(n, value.c_str());
    else if (key == "fword") set_fword_and_efword(n, new_fword_cell(value.c_str()));
    else if (key == "aux") set_auxverb(n, value.c_str());
    else if (key == "cat") n->CAT = code_of(value);
    else if (key == "pos") n->POS = code_of(value);
    else if (key == "func") n->FUNC = code_of(value);
    else if (key == "pattern") set_pattern_bit(n, std::stoi(value));
    else if (key == "vframe") set_vframe_bit(n, std::stoi(value));
    else if (key == "child") {
      // Without "#d" a child stands just after its parent, in order of attachment: under a node at
      // 40 the first child is at 41 and the second at 42. The default positions stay clear of the
      // other constituents as long as a node has fewer than ten children, because constituents
      // stand ten apart. "NMODS#5" puts the child at 5 instead, before all the constituents of a
      // build case.
      std::size_t hash = value.find('#');
      int at = hash == std::string::npos ? position + 1 + children : std::stoi(value.substr(hash + 1));
      // When there is no "#", substr(0, npos) takes the whole value as the relation. The child is
      // a stock word "x": the tables name the relation it hangs by, not its contents.
      attach_child(n, code_of(value.substr(0, hash)), vorlam_test::word("x", at));
      ++children;
    } else {
      // A misspelt key is reported and skipped, and the node is still finished, so the checks that
      // follow run on a node lacking that item.
      ADD_FAILURE() << "bad item " << t;
    }
  }
  return n;
}

// ---- the tests ----

struct TestCase {
  // These are the dashed names, as "sent000-np", whose grammar entries are looked up for a test;
  // BuildCase uses the undashed "sent000", looked up for a build. Every name in the string is
  // checked against the same tree and the same two lists.
  const char *names;  // every code the test serves, blank-separated
  // May be empty: then a node with nothing set must pass, as for "sent011-vp". The two lists after
  // it only refer to their arrays and do not own them. This holds because kTests is initialised
  // with braces at namespace scope, which keeps the arrays alive as long as the table; a TestCase
  // filled from a list that dies earlier would be left pointing at nothing.
  const char *passes;  // a tree it passes
  std::initializer_list<const char *> refused_with;  // each added to `passes`: refused
  std::initializer_list<const char *> passed_with;   // each added to `passes`: still passed
};

// Extras are appended to `passes`, so they add, replace or take back. In the "sent000-vp" row
// "SIMPLE HAVESLOT" passes; "!HAVESLOT" leaves SIMPLE alone and is refused; "!HAVESLOT COORDED"
// leaves SIMPLE COORDED and passes, so either of the two features will do. Letter case counts in
// texts: "sent050-pp" takes fword=by and refuses fword=By. A condition that lets another one off
// is shown by a pair, as in "sent065-vp", where HAVESLOT is refused but "HAVESLOT PSIMOD" passes.
const TestCase kTests[] = {
    // rule file 8: subjects
    {"sent000-np sent001-np sent002-np sent003-np sent004-np sent005-np sent031-np sent097-np", "SUBJP",
     {"QUESFLAG", "!SUBJP"}, {}},
    {"sent000-vp", "SIMPLE HAVESLOT", {"!SIMPLE", "!HAVESLOT", "HAVESUBJ", "PASSIV", "child=SUBJ", "BEVERB"},
     {"!HAVESLOT COORDED"}},
    {"sent001-vp", "SIMPLE PSMOD",
     {"!SIMPLE", "!PSMOD", "HAVESUBJ", "PASSIV", "child=SUBJ", "BEVERB", "HAVESLOT"},
     {"!PSMOD PSMODS", "!PSMOD PSIMOD"}},
    {"sent002-vp", "SIMPLE",
     {"!SIMPLE", "vframe=1", "vframe=2", "HAVESUBJ", "PASSIV", "child=SUBJ", "BEVERB", "HAVESLOT", "PSMOD", "PSMODS",
      "PSIMOD"},
     {"vframe=3"}},
    {"sent003-vp", "SIMPLE vframe=1",
     {"!SIMPLE", "!vframe=1", "HAVESUBJ", "PASSIV", "child=SUBJ", "BEVERB", "HAVESLOT", "PSMOD", "PSMODS", "PSIMOD"},
     {"!vframe=1 vframe=2"}},
    {"sent004-vp", "SIMPLE BEVERB HAVESLOT",
     {"!SIMPLE", "!BEVERB", "!HAVESLOT", "HAVESUBJ", "PASSIV", "child=SUBJ", "!HAVESLOT child=MODS RESTRIC"},
     {"!HAVESLOT child=ADJUNCT", "!HAVESLOT child=MODS", "RESTRIC", "!HAVESLOT child=MODS RESTRIC PSIMOD",
      "!HAVESLOT child=ADJUNCT RESTRIC"}},
    {"sent005-vp", "SIMPLE BEVERB",
     {"!SIMPLE", "!BEVERB", "HAVESUBJ", "PASSIV", "child=SUBJ", "RESTRIC", "HAVESLOT", "child=ADJUNCT", "child=MODS"},
     {"RESTRIC PSIMOD"}},
    {"sent006-np", "QUESFLAG SUBJP pred=who",
     {"!QUESFLAG", "!SUBJP", "pos=VERB", "pred=when", "pred=where", "pred=why"}, {"pred=how", "pos=PRON"}},
    {"sent006-vp", "SIMPLE", {"!SIMPLE", "HAVESUBJ", "PASSIV", "child=SUBJ", "BEVERB RESTRIC"},
     {"BEVERB", "RESTRIC", "BEVERB RESTRIC HAVESLOT", "BEVERB RESTRIC child=ADJUNCT", "BEVERB RESTRIC child=MODS",
      "BEVERB RESTRIC PSIMOD"}},
    {"sent007-presp", "PSMOD", {"!PSMOD"}, {"!PSMOD HAVESLOT"}},
    {"sent007-vp sent008-vp", "SIMPLE SGPRES3", {"!SIMPLE", "!SGPRES3", "HAVESUBJ", "PASSIV", "child=SUBJ"},
     {"!SGPRES3 PAST", "!SGPRES3 HAVEAUX"}},
    {"sent008-presp", "", {"PSMOD", "HAVESLOT"}, {}},
    {"sent009-vp", "BEVERB SIMPLE", {"!BEVERB", "!SIMPLE", "COORDED", "HAVESUBJ", "PASSIV", "child=SUBJ"}, {}},
    {"sent010-vp", "SIMPLE", {"!SIMPLE", "BEVERB", "COORDED", "HAVESUBJ", "child=SUBJ"}, {"PASSIV"}},
    {"sent011-rlcl", "SUBJP func=IDWHCL", {"!SUBJP", "func=DECL"}, {"func=DECL OBJP"}},
    {"sent011-vp", "", {"COORDED", "HAVESUBJ", "child=SUBJ"}, {"PASSIV", "BEVERB"}},
    {"sent012-np sent013-np sent014-np", "SUBJP", {"!SUBJP", "QUESFLAG"}, {"QUESFLAG PSIMOD"}},
    {"sent012-vp sent015-vp", "PASSIV SIMPLE", {"!PASSIV", "!SIMPLE", "HAVESUBJ", "child=OBJ", "child=SCOMP"},
     {"child=OBJ2"}},
    {"sent013-vp sent016-vp", "PASSIV SIMPLE child=OBJ pattern=14",
     {"!PASSIV", "!SIMPLE", "!child=OBJ", "!pattern=14", "HAVESUBJ", "XOBJ", "child=OBJ2"}, {}},
    {"sent014-vp sent017-vp", "PASSIV SIMPLE child=OBJ2 pattern=14",
     {"!PASSIV", "!SIMPLE", "!child=OBJ2", "!pattern=14", "HAVESUBJ", "child=OBJ"}, {"XOBJ"}},
    {"sent015-np sent016-np sent017-np", "QUESFLAG SUBJP", {"!QUESFLAG", "!SUBJP"}, {}},
    {"sent018-vp", "PASSIV SIMPLE", {"!PASSIV", "!SIMPLE", "HAVESUBJ", "child=OBJ"}, {"child=OBJ2"}},
    {"sent019-vp", "PASSIV SIMPLE", {"!PASSIV", "!SIMPLE", "child=OBJ"}, {"HAVESUBJ"}},
    // questions
    {"sent020-vp", "HAVESUBJ HAVESLOT", {"!HAVESUBJ", "!HAVESLOT"},
     {"!HAVESLOT PSMODS", "!HAVESLOT child=ADJUNCT", "!HAVESLOT PASSIV", "!HAVESLOT PROGRESS", "!HAVESLOT PERFECT",
      "!HAVESLOT HAVEAUX"}},
    {"sent025-vp", "HAVESUBJ",
     {"!HAVESUBJ", "HAVESLOT", "PSMODS", "child=ADJUNCT", "PASSIV", "PROGRESS", "PERFECT", "HAVEAUX"}, {"BEVERB"}},
    {"sent030-avp sent031-avp sent048-pp sent054-np sent055-np sent062-avp", "QUESFLAG", {"!QUESFLAG"}, {}},
    {"sent030-vp", "HAVESUBJ BEVERB", {"!HAVESUBJ", "!BEVERB", "MODAL"},
     {"!BEVERB PASSIV", "!BEVERB PROGRESS", "!BEVERB PERFECT", "!BEVERB HAVEAUX"}},
    {"sent031-vp", "", {"HAVESUBJ", "MODAL", "child=SUBJ"}, {}},
    {"sent032-ajp", "QUESFLAG pred=which", {"!QUESFLAG", "pred=when", "pred=where", "pred=why", "pred=how"}, {}},
    {"sent032-vp", "HAVESUBJ BEVERB",
     {"!HAVESUBJ", "!BEVERB", "PASSIV", "MODAL", "child=OBJ", "child=OBJ2", "child=OCOMP", "child=SCOMP"},
     {"child=ADJUNCT"}},
    {"sent033-np sent034-np sent036-np sent038-np sent042-np sent043-np", "QUESFLAG OBJP pred=what",
     {"!QUESFLAG", "!OBJP", "pred=when", "pred=where", "pred=why", "pred=how"}, {}},
    {"sent033-vp", "HAVESUBJ PROGRESS pattern=6",
     {"!HAVESUBJ", "!PROGRESS", "!pattern=6", "BEVERB", "PASSIV", "MODAL", "child=OBJ", "child=OBJ2", "child=OCOMP",
      "child=SCOMP"},
     {"!PROGRESS PERFECT", "!PROGRESS HAVEAUX"}},
    {"sent034-vp", "HAVESUBJ PASSIV PERFECT child=OBJ2 pattern=14",
     {"!HAVESUBJ", "!PASSIV", "!PERFECT", "!child=OBJ2", "!pattern=14", "BEVERB", "MODAL", "child=OBJ", "child=SCOMP"},
     {"!PERFECT PROGRESS", "!PERFECT HAVEAUX"}},
    {"sent036-vvp", "HAVESUBJ HAVEAUX child=OBJ2 pattern=14",
     {"!HAVESUBJ", "!HAVEAUX", "!child=OBJ2", "!pattern=14", "BEVERB", "PASSIV", "MODAL", "child=OBJ", "child=OCOMP"},
     {}},
    {"sent038-vp", "HAVESUBJ PASSIV child=OBJ pattern=19",
     {"!HAVESUBJ", "!PASSIV", "!child=OBJ", "!pattern=19", "BEVERB", "MODAL", "XOBJ", "child=OBJ2", "child=SCOMP",
      "child=OCOMP"},
     {}},
    {"sent042-vp", "HAVESUBJ HAVEAUX child=OBJ pattern=19",
     {"!HAVESUBJ", "!HAVEAUX", "!child=OBJ", "!pattern=19", "BEVERB", "PASSIV", "MODAL", "XOBJ", "child=OBJ2",
      "child=OCOMP"},
     {"!HAVEAUX PROGRESS"}},
    {"sent043-vp", "HAVESUBJ PERFECT pred=find pattern=19",
     {"!HAVESUBJ", "!PERFECT", "pred=see", "!pattern=19", "BEVERB", "PASSIV", "XOBJ", "HAVESLOT", "PSMOD", "PSMODS"},
     {"pred=make", "pred=keep", "MODAL"}},
    {"sent043-ajp", "", {"RESTRIC"}, {"PREDIC"}},
    {"sent046-np", "QUESFLAG OBJP pred=what", {"!QUESFLAG", "!OBJP", "pred=where", "pred=why", "pred=how"},
     {"pred=when"}},
    {"sent046-vp", "HAVESUBJ BEVERB", {"!HAVESUBJ", "!BEVERB", "PASSIV", "child=OBJ", "child=SCOMP"}, {"MODAL"}},
    {"sent048-vp", "HAVESUBJ PROGRESS", {"!HAVESUBJ", "!PROGRESS", "PASSIV", "MODAL", "child=ADJUNCT"},
     {"!PROGRESS HAVEAUX", "!PROGRESS BEVERB"}},
    {"sent050-pp", "QUESFLAG fword=by", {"!QUESFLAG", "fword=By", "fword=with"}, {}},
    {"sent050-vp sent052-vp", "HAVESUBJ PASSIV HAVEAUX",
     {"!HAVESUBJ", "!PASSIV", "!HAVEAUX", "MODAL", "child=ADJUNCT"}, {}},
    {"sent052-pp", "QUESFLAG fword=with", {"!QUESFLAG", "fword=by"}, {"!fword=with"}},
    {"sent054-vp", "HAVESUBJ", {"!HAVESUBJ", "MODAL", "child=ADJUNCT"}, {}},
    {"sent055-vp", "HAVESUBJ BEVERB", {"!HAVESUBJ", "!BEVERB", "MODAL", "child=ADJUNCT"}, {"!BEVERB HAVEAUX"}},
    // wh-clauses
    {"sent059-np", "QUESFLAG pos=PRON SUBJP pred=who",
     {"!QUESFLAG", "pos=ADJ", "!SUBJP", "pred=what", "pred=when", "pred=where", "pred=why", "pred=how"},
     {"pos=NOUN"}},
    {"sent059-vp", "", {"HAVESUBJ", "child=SUBJ", "BEVERB RESTRIC"},
     {"BEVERB RESTRIC HAVESLOT", "BEVERB RESTRIC child=ADJUNCT", "BEVERB RESTRIC PASSIV", "RESTRIC"}},
    {"sent060-np sent061-np", "pred=what pos=PRON", {"pred=which", "pos=DET"}, {"pos=NOUN"}},
    {"sent060-vp", "", {"HAVESUBJ", "PASSIV", "child=SUBJ", "BEVERB RESTRIC"},
     {"BEVERB RESTRIC HAVESLOT", "BEVERB RESTRIC child=ADJUNCT"}},
    {"sent061-vp", "PASSIV", {"!PASSIV", "HAVESUBJ", "child=SUBJ"}, {}},
    {"sent065-ajp", "QUESFLAG pred=how", {"!QUESFLAG", "RESTRIC", "pred=what"}, {}},
    {"sent065-np sent069-np", "", {"QUESFLAG"}, {}},
    {"sent065-vp", "BEVERB", {"!BEVERB", "HAVESUBJ", "PASSIV", "MODAL", "HAVESLOT"},
     {"!BEVERB pred=become", "HAVESLOT PSIMOD"}},
    {"sent066-np", "QUESFLAG pos=NOUN pred=what", {"!QUESFLAG", "pos=ADJ", "pred=where", "pred=why", "pred=how"},
     {"pos=PRON"}},
    {"sent066-sent", "BEVERB", {"!BEVERB", "PASSIV", "HAVESLOT"}, {"!BEVERB pred=become", "HAVESLOT PSIMOD"}},
    {"sent067-np sent068-np sent073-np", "QUESFLAG pos=PRON OBJP pred=what",
     {"!QUESFLAG", "pos=ADV", "!OBJP", "pred=which", "pred=where", "pred=why"}, {"pos=NOUN", "pred=how"}},
    {"sent067-sent", "pattern=6", {"!pattern=6", "BEVERB", "PASSIV", "MODAL", "child=OBJ", "HAVESLOT"},
     {"HAVESLOT child=OBJ2", "HAVESLOT PSIMOD"}},
    {"sent068-sent", "MODAL", {"!MODAL", "BEVERB", "PASSIV", "HAVESLOT"}, {"HAVESLOT PSIMOD"}},
    {"sent069-pron", "QUESFLAG OBJP pred=whom", {"!QUESFLAG", "!OBJP", "pred=why", "pred=where", "pred=how"},
     {"pred=when"}},
    {"sent069-vp", "PASSIV pattern=14",
     {"!PASSIV", "!pattern=14", "HAVESUBJ", "BEVERB", "MODAL", "XOBJ", "child=OBJ2", "child=OBJ", "child=SCOMP"}, {}},
    {"sent073-sent", "child=OBJ pattern=19",
     {"!child=OBJ", "!pattern=19", "BEVERB", "PASSIV", "MODAL", "child=OBJ2", "child=OCOMP"}, {}},
    {"sent097-pron", "QUESFLAG OBJP pred=which",
     {"!QUESFLAG", "!OBJP", "pred=where", "pred=how", "pred=when", "pred=why"}, {}},
    {"sent097-vp", "", {"HAVESUBJ", "MODAL", "child=ADJUNCT"}, {"child=SUBJ"}},
    // imperatives, exclamations, fronted phrases
    {"sent160-vp", "INFFORM",
     {"!INFFORM", "HAVESUBJ", "PRMOD", "PERFECT", "HAVEAUX aux=will", "HAVEAUX aux=Do", "child=SUBJ"},
     {"HAVEAUX aux=do", "HAVEAUX aux=will COORDED"}},
    {"sent163-pron sent164-pron", "pred=what", {"pred=What", "pred=how"}, {}},
    {"sent163-det sent164-det sent165-det sent166-det", "pred=a", {"pred=the"}, {"pred=an"}},
    {"sent163-sent", "child=SUBJ", {"!child=SUBJ", "BEVERB", "HAVESUBJ", "HAVEAUX", "HAVESLOT"}, {}},
    {"sent164-sent sent165-sent", "BEVERB child=SUBJ", {"!BEVERB", "!child=SUBJ", "HAVESUBJ", "HAVEAUX", "HAVESLOT"},
     {}},
    {"sent165-adv sent166-adv sent167-adv sent168-adv", "pred=how", {"pred=what"}, {}},
    {"sent166-sent", "child=SUBJ", {"!child=SUBJ", "BEVERB", "HAVESUBJ", "HAVESLOT"}, {"HAVEAUX"}},
    {"sent167-sent", "BEVERB child=SUBJ", {"!BEVERB", "!child=SUBJ", "HAVESUBJ", "HAVESLOT"}, {"HAVEAUX"}},
    {"sent168-sent", "HAVESLOT child=SUBJ", {"!HAVESLOT", "!child=SUBJ", "HAVESUBJ"}, {}},
    {"sent169-adv sent170-adv", "pred=here", {"ADV1", "QUESFLAG", "pred=there"}, {}},
    {"sent169-vp sent178-vp sent180-vp", "", {"HAVESUBJ", "HAVESLOT", "child=SUBJ", "child=ADJUNCT", "MODAL"}, {}},
    {"sent170-vp sent171-vp sent175-vp sent176-vp sent179-vp", "HAVESUBJ", {"!HAVESUBJ", "MODAL"}, {}},
    {"sent171-adv", "pred=there", {"pred=here", "ADV1"}, {}},
    {"sent172-adv", "pred=there", {"pred=There"}, {"ADV1"}},
    {"sent172-vp", "epred=come", {"epred=go", "HAVESLOT"}, {"HAVESLOT PSIMOD"}},
    {"sent173-ajp", "PRMOD", {"!PRMOD"}, {"!PRMOD COMPR", "!PRMOD SUPER"}},
    {"sent173-verb", "BEVERB", {"!BEVERB", "HAVESUBJ"}, {}},
    {"sent174-ajp", "PRMOD", {"!PRMOD"}, {"!PRMOD PSMOD"}},
    {"sent174-sent", "BEVERB", {"!BEVERB", "HAVESLOT"}, {}},
    {"sent175-pp sent176-pp sent177-pp sent178-pp", "fword=in pos=PREP", {"fword=but", "pos=VERB"}, {}},
    {"sent177-vp", "epred=stand", {"epred=sit", "HAVESUBJ", "HAVESLOT", "child=SUBJ", "child=ADJUNCT", "MODAL"},
     {"epred=be"}},
    {"sent179-presp sent180-presp", "HAVESLOT", {"!HAVESLOT"}, {"!HAVESLOT PSMOD"}},
    {"sent176-punc sent178-punc sent179-punc sent180-punc", "pred=,", {"pred=;"}, {}},
    // rule file 9
    {"sent186-sent sent187-sent", "func=DECL", {"child=CALL", "MIXED", "INV"}, {"INV func=QUES", "func=IMPR"}},
    {"sent188-sent1 sent188-sent2 sent189-sent1 sent189-sent2 sent190-sent1", "func=DECL", {"func=QUES"}, {}},
    {"sent188-conj sent190-conj sent191-conj sent192-conj sent195-conj", "CCONJ", {"!CCONJ"}, {}},
    {"sent190-sent2", "func=DECL", {"func=IMPR"}, {"func=QUES"}},
    {"sent191-sent1 sent191-sent2 sent200-sent2", "func=QUES", {"func=DECL"}, {"child=CALL MIXED INV"}},
    {"sent192-sent1 sent192-sent2", "func=QUES", {"func=DECL", "child=CALL"}, {"MIXED INV"}},
    {"sent193-sent1", "func=DECL", {"func=QUES", "MIXED", "child=CALL", "INV"}, {}},
    {"sent193-conj sent194-conj", "CCONJ pred=nor", {"!CCONJ", "pred=or"}, {}},
    {"sent193-vp sent194-vp", "HAVESUBJ", {"!HAVESUBJ"}, {}},
    {"sent194-sent1", "func=DECL", {"func=QUES", "child=CALL", "INV"}, {"MIXED"}},
    {"sent195-sent1", "func=IDWHCL COMMOD", {"func=DECL", "!COMMOD"}, {}},
    {"sent195-sent2 sent203-sent1 sent203-sent2", "func=IDWHCL", {"func=WHCL"}, {}},
    {"sent196-sent1 sent197-sent1 sent198-sent2", "func=IMPR", {"func=DECL", "MIXED", "child=CALL", "INV"}, {}},
    {"sent196-sent2 sent198-sent1 sent199-sent1 sent200-sent1 sent201-sent2", "func=DECL",
     {"func=IMPR", "MIXED", "child=CALL", "INV"}, {}},
    {"sent197-sent2", "func=QUES", {"func=DECL", "MIXED", "child=CALL"}, {"INV"}},
    {"sent199-sent2 sent201-sent1 sent202-sent1", "func=FRZ", {"func=DECL"}, {"MIXED INV child=CALL"}},
    {"sent202-sent2", "func=QUES", {"func=DECL", "MIXED", "child=CALL", "INV"}, {}},
    {"sent189-punc sent190-punc sent194-punc sent196-punc sent203-punc", "pred=,", {"pred=;"}, {}},
};

// Runs each row once for every name in it. A failed EXPECT lets the remaining extras and names go
// on, while a failed ASSERT in this body ends the whole test, so one wrong name hides the rows
// after it.
TEST_F(SubjectCoordinationRulesTest, TestsPassAndRefuseThroughEveryCodeTheyServe) {
  for (const TestCase &c : kTests)
    for (const std::string &name : tokens_of(c.names)) {
      // The code name goes into every failure message of this round; the row itself has no label.
      SCOPED_TRACE(name);
      int code = rule_code_of_name(1, name.c_str());
      // Stops before grammar_entry is asked for a code below the range these rules are expected
      // in, as would happen if the name did not resolve to one of them.
      ASSERT_GE(code, 2100);
      TestFn test = grammar_entry(code)->test;
      // An entry may hold only a build, so the pointer is checked before it is called.
      ASSERT_NE(test, nullptr);
      // Position 0 serves for all trees here, since a test gets one node alone; its children then
      // stand at 1, 2 and so on.
      ParseNode *tree = node_of(c.passes, 0);
      // The copy must be taken before the test runs, or there would be nothing to compare the tree
      // with afterwards.
      ParseNode *before = copy_parse_tree(tree);
      // A test answers with the very node it was given when it passes and with null when it
      // refuses, so the pointers themselves are compared.
      EXPECT_EQ(test(tree), tree) << c.passes;
      // Checked for the tree that passes only; the trees made from the extras are looked at for
      // their answer alone.
      EXPECT_EQ(same_parse_tree(tree, before), 1);  // a test only reads
      for (const char *extra : c.refused_with) {
        // A fresh node for each extra keeps the extras independent: what one adds or takes back is
        // not there for the next. The blank between the two texts keeps the last item of `passes`
        // apart from the extra.
        ParseNode *other = node_of(std::string(c.passes) + " " + extra, 0);
        EXPECT_EQ(test(other), nullptr) << "with " << extra;
      }
      for (const char *extra : c.passed_with) {
        // The same joining as for the refused extras, but now the node itself must come back:
        // these show which alternatives and exceptions the test allows.
        ParseNode *other = node_of(std::string(c.passes) + " " + extra, 0);
        EXPECT_EQ(test(other), other) << "with " << extra;
      }
    }
}

// Every test and every build of rule files 8 and 9 is written: no code of
// the two files gives nothing for want of a function.
TEST_F(SubjectCoordinationRulesTest, EveryCodeOfFilesEightAndNineIsServed) {
  // Goes over the grammar's own count of names rather than the tables above, so a rule that is
  // added to either file without a function is noticed even if no row mentions it.
  for (int f : {8, 9})
    for (int i = 0; i < grammar_name_count(f); ++i) {
      // The files are numbered from 1 and the array of bases from 0, so file 8 uses
      // rule_code_base[7]. The codes of a file run on from its base without a gap.
      const DispatchEntry *e = grammar_entry(rule_code_base[f - 1] + i);
      SCOPED_TRACE(rule_name_of_code(rule_code_base[f - 1] + i));
      // One of the two is enough, because a code serves either as the test of a constituent or as
      // the build of a rule: "sent000-np" is used for its test and "sent000" for its build.
      EXPECT_TRUE(e->test != nullptr || e->build != nullptr);
    }
}

// ---- the builds ----

constexpr double kScores[5] = {0.5, 0.8, 0.9, 0.7, 0.6};  // SCORE of constituents 1..5
constexpr double kCoordination = -1.0;  // the likeness factor of the first and the last constituent

struct BuildCase {
  // Shown in failure messages only. It is repeated from rule to rule ("plain", "disagrees"), so it
  // identifies a case only together with the rule.
  const char *id;
  // The undashed rule name, looked up for its build; the rule's tests are not run first, so a case
  // may use constituents that those tests would refuse.
  const char *rule;
  // Descriptions for node_of, in the order the rule takes them. There can be at most five, the
  // number of entries in kScores. Words that the result drops, such as a comma, are still listed,
  // because their SCORE and sums count.
  std::vector<const char *> constituents;
  const char *expect;  // null: refused
  // The order matters because run_build_case compares the SCORE exactly, and multiplying doubles
  // in another order can change the last bit. Empty when nothing but the weight and the
  // constituents' own SCOREs come in.
  std::vector<double> factors;  // in the rule's order
  // kNoRuleWeight means that no multiplication by a weight takes place. Refused cases have 0 here,
  // which is never read.
  double weight;
};

// Constituent k (from 1) stands at word position 10 k.
int position_of(int k) { return 10 * k; }

// Searches depth first and gives the first node at the position, or null. The node itself is tried
// before its children, so a root that carries the position is the one returned.
const ParseNode *find_at(const ParseNode *node, int position) {
  if (node == nullptr) return nullptr;
  if (node->DINDEX == position) return node;
  // ATTRS is a linked list with one cell for each child, holding the child and its relation; a
  // node without children has a null list and ends the descent.
  for (const AttrsCell *cell = node->ATTRS; cell != nullptr; cell = cell->next)
    if (const ParseNode *found = find_at(cell->child, position)) return found;
  return nullptr;
}

// Looks at direct children only, unlike find_at, so a constituent that hangs deeper than expected
// gives 0 and the comparison with a real relation code fails.
int relation_of_child(const ParseNode *parent, int position) {
  for (const AttrsCell *cell = parent->ATTRS; cell != nullptr; cell = cell->next)
    if (cell->child->DINDEX == position) return cell->relation;
  return 0;
}

// Checks the result against its description: "cat=", "pos=", "func=",
// "pred=", "epred=" of the result; a feature name set, "!name" clear;
// "R:k" constituent k under the result with relation R, "R:k@j" under
// constituent j; "none:k" constituent k nowhere in the tree; "@k.cat=",
// "@k.func=", "@k.fword=" of constituent k in the tree.
void expect_result(const ParseNode *r, const std::string &expect) {
  // Tokens are checked one at a time, and an item that is not mentioned is not checked: an
  // expectation such as "NEG" says nothing about the rest of the result.
  for (const std::string &t : tokens_of(expect)) {
    SCOPED_TRACE(t);
    // Both marks are found beforehand because the kind of token is decided by them. "@" has to be
    // tried first, since "@1.cat=PP" also contains "=".
    std::size_t eq = t.find('='), colon = t.find(':');
    if (t[0] == '@') {
      // A constituent number is a single digit: "@3" turns into position 30.
      const ParseNode *n = find_at(r, position_of(t[1] - '0'));
      // A failure here leaves expect_result only; run_build_case then goes on to compare the
      // SCORE.
      ASSERT_NE(n, nullptr);
      // The key starts at index 3, behind "@", the digit and the dot. In "@1.cat=PP" the "=" is at
      // 6, so the key has 3 characters, "cat", and the value is "PP".
      std::string key = t.substr(3, eq - 3), value = t.substr(eq + 1);
      if (key == "cat") EXPECT_EQ(n->CAT, code_of(value));
      else if (key == "func") EXPECT_EQ(n->FUNC, code_of(value));
      else if (key == "fword") EXPECT_STREQ(fword_text(n), value.c_str());
      else ADD_FAILURE();
    } else if (colon != std::string::npos) {
      // "AMODS:2@4" splits into the relation AMODS and the place "2@4", while "SUBJ:1" leaves just
      // "1".
      std::string what = t.substr(0, colon), where = t.substr(colon + 1);
      int k = where[0] - '0';
      // The word none is handled before code_of could take it for a relation. The whole tree is
      // searched, so a constituent that was merely moved deeper still fails.
      if (what == "none") {
        EXPECT_EQ(find_at(r, position_of(k)), nullptr);
        continue;
      }
      const ParseNode *parent = r;
      // A place longer than two characters names a parent: for "2@4" index 2 holds the 4, so the
      // parent is the node at 40 and the child must be the one at 20. Otherwise the parent is the
      // result itself.
      if (where.size() > 2) parent = find_at(r, position_of(where[2] - '0'));
      ASSERT_NE(parent, nullptr);
      // An absent child gives 0, which no known relation matches. An unknown relation name would
      // give 0 as well, but code_of has then already reported it.
      EXPECT_EQ(relation_of_child(parent, position_of(k)), code_of(what));
    } else if (eq != std::string::npos) {
      // A token with "=" and no "@" concerns the result's own symbols and texts. The value may be
      // a bare comma, as in "pred=,", for the sentences joined under their comma.
      std::string key = t.substr(0, eq), value = t.substr(eq + 1);
      if (key == "cat") EXPECT_EQ(r->CAT, code_of(value));
      else if (key == "pos") EXPECT_EQ(r->POS, code_of(value));
      else if (key == "func") EXPECT_EQ(r->FUNC, code_of(value));
      else if (key == "pred") EXPECT_STREQ(pred_text(r), value.c_str());
      else if (key == "epred") EXPECT_STREQ(r->EPRED, value.c_str());
      else ADD_FAILURE();
    } else if (t[0] == '!') {
      // The feature must be clear, which matters where a constituent carries it and the build must
      // not hand it on: in "sent000" the verb phrase has PRMOD and the result is expected with
      // "!PRMOD".
      EXPECT_EQ(test_indic(r, code_of(t.substr(1))), 0);
    } else {
      EXPECT_EQ(test_indic(r, code_of(t)), 1);
    }
  }
}

// Builds the constituents, runs the rule through the check that they stay unchanged, and compares
// the tree, the SCORE and the sums. An ASSERT that fails here returns to the loop of the calling
// test, so the later cases are still run.
void run_build_case(const BuildCase &c) {
  SCOPED_TRACE(std::string(c.rule) + " " + c.id);
  int code = rule_code_of_name(1, c.rule);
  ASSERT_GE(code, 2100);
  ASSERT_NE(grammar_entry(code)->build, nullptr);
  int n = static_cast<int>(c.constituents.size());
  // Starts out all null, so the slots after the last constituent are null when the array is handed
  // on.
  ParseNode *trees[kMaxDaughters] = {};
  for (int k = 0; k < n; ++k) {
    // Constituent 1 stands at 10, constituent 2 at 20, as expect_result assumes when it looks for
    // them.
    trees[k] = node_of(c.constituents[k], position_of(k + 1));
    // The SCOREs are set after node_of and go by place, not by kind: a comma in second place
    // weighs 0.8 just as a verb phrase would there.
    trees[k]->SCORE = kScores[k];
    // Gives the constituents 1, 2, 4 and so on, a bit each, so that the total shows if one of them
    // was left out or added in twice.
    trees[k]->subtree_sums[1] = 1 << k;
  }
  ParseNode *r = nullptr;
  EXPECT_EQ(check_build_keeps_trees(code, trees, n, &r), 1);  // the chart's trees are as they were
  // A refusal must give null, and it too has to leave the chart's trees alone, which has been
  // checked by now. There is nothing further to compare.
  if (c.expect == nullptr) {
    EXPECT_EQ(r, nullptr);
    return;
  }
  ASSERT_NE(r, nullptr);
  expect_result(r, c.expect);
  // The expected SCORE is made up in a fixed order: the factors, then the weight, then the
  // constituents from left to right. For "sent001" with 1.5, 0.6 and 0.4 this is 0.36, times 1.2
  // gives 0.432, times 0.5 and 0.8 gives 0.1728.
  double score = 1.0;
  for (double f : c.factors) {
    // Exact comparison is sound here, since the table holds this same constant and nothing is
    // computed on the way.
    if (f == kCoordination) {
      // A node of its own receives the factor in its SCORE, so the result is not disturbed. The
      // figure comes from the engine's own coordination_preference; the case therefore checks that
      // the build applies it at the right point, not how large it is.
      ParseNode *probe = new_parse_node();
      // Both are taken from the result and not from `trees`, because a build may alter its copies:
      // "sent193" takes a VP as third constituent and its result holds it as SENT, which could
      // count for the likeness.
      const ParseNode *first = find_at(r, position_of(1));
      const ParseNode *last = find_at(r, position_of(n));
      ASSERT_TRUE(first != nullptr && last != nullptr);
      coordination_preference(probe, first, last);
      f = probe->SCORE;
    }
    score = f * score;
  }
  // The weight comes after the factors and before the constituents. A rule without one, as
  // "sent186", leaves the product as it is.
  if (c.weight != kNoRuleWeight) score = c.weight * score;
  // Every constituent counts, also one that is missing from the result: "sent163" drops its first
  // two words, and its SCORE is still 100.02 times 0.5, 0.8, 0.9 and 0.7.
  for (int k = 0; k < n; ++k) score = kScores[k] * score;
  // Exact equality, without a tolerance: a build that multiplies the same numbers in another order
  // may fail here, even though its SCORE is as good as equal.
  EXPECT_EQ(r->SCORE, score);
  // For three constituents the total must be 1 + 2 + 4 = 7. Dropped words are included, so a build
  // that leaves the comma out of its tree must still carry over its sums.
  EXPECT_EQ(r->subtree_sums[1], static_cast<double>((1 << n) - 1));  // every constituent's sums once
}

// The constituents most cases use: a third-person singular subject and a
// present verb phrase that agree.
#define SUBJECT "cat=NP pos=NOUN SUBJP SINGULAR pred=boy"
// The macros are string literals that join with the literal after them, so what is added must
// begin with a blank: without it VERB_PHRASE "HAVESLOT" would end in "pred=readHAVESLOT".
#define VERB_PHRASE "cat=VP pos=VERB SIMPLE SGPRES3 PRESFORM pred=read"
// Number is the point of this one: set beside VERB_PHRASE, which has SGPRES3, it makes the cases
// called "disagrees" come out as refusals.
#define PLURAL "cat=NP pos=NOUN SUBJP PLUR pred=boys"

// The factors show what the features add up to. In "coorded-time-relcl" 1.5, 0.2 and 0.4 make
// 0.12, the weight 1.4 makes 0.168, and the two SCOREs 0.5 and 0.8 bring it to 0.0672. Cases
// called "no-case" leave out SUBJP or OBJP and must be refused; "prnoun" and "knum" show that
// PRNOUN or KNUM can stand in for it. A refused case has a null expectation, no factors and the
// weight 0.
const BuildCase kBuilds[] = {
    // sent000: the plain subject, its factors and its NEG
    {"plain", "sent000", {SUBJECT, VERB_PHRASE " HAVESLOT PRMOD"}, "cat=SENT func=DECL !PRMOD !NEG SUBJ:1", {}, 1.4},
    {"subject-neg", "sent000", {SUBJECT " NEG", VERB_PHRASE " HAVESLOT"}, "NEG", {}, 1.4},
    {"subject-ajpneg", "sent000", {SUBJECT " AJPNEG", VERB_PHRASE " HAVESLOT"}, "NEG", {}, 1.4},
    {"vp-neg", "sent000", {SUBJECT, VERB_PHRASE " HAVESLOT NEG"}, "NEG", {}, 1.4},
    {"coorded-time-relcl", "sent000", {SUBJECT " TIME child=RELCL", VERB_PHRASE " COORDED"}, "SUBJ:1",
     {1.5, 0.2, 0.4}, 1.4},
    {"psmod-subject", "sent000", {SUBJECT " PSMOD", VERB_PHRASE " HAVESLOT"}, "SUBJ:1", {0.95}, 1.4},
    {"prnoun", "sent000", {"cat=NP pos=NOUN PRNOUN SINGULAR", VERB_PHRASE " HAVESLOT"}, "SUBJ:1", {}, 1.4},
    {"knum", "sent000", {"cat=NP pos=NOUN KNUM SINGULAR", VERB_PHRASE " HAVESLOT"}, "SUBJ:1", {}, 1.4},
    {"no-case", "sent000", {"cat=NP pos=NOUN SINGULAR", VERB_PHRASE " HAVESLOT"}, nullptr, {}, 0},
    // agreement halves the SCORE of a coordinated verb phrase as subject: on the copy, not the chart's tree
    {"halved-subject", "sent000", {"cat=VP pos=CONJ SUBJP HAVEAUX", VERB_PHRASE " HAVESLOT"}, "SUBJ:1", {0.5}, 1.4},
    {"disagrees", "sent000", {PLURAL, VERB_PHRASE " HAVESLOT"}, nullptr, {}, 0},
    {"factors", "sent001", {SUBJECT " TIME XMOD", VERB_PHRASE " PSMOD INTRAN2"}, "func=DECL SUBJ:1", {1.5, 0.6, 0.4},
     1.2},
    {"disagrees", "sent001", {PLURAL, VERB_PHRASE " PSMOD"}, nullptr, {}, 0},
    {"factors", "sent002", {SUBJECT " COMMOD TIME XMOD", VERB_PHRASE}, "func=DECL SUBJ:1", {0.6, 0.2, 0.4}, 0.7},
    {"factors", "sent003", {SUBJECT " COMMOD TIME XMOD", VERB_PHRASE " vframe=1"}, "func=DECL SUBJ:1",
     {0.6, 0.2, 0.4}, 1.1},
    {"no-case", "sent003", {"cat=NP pos=NOUN SINGULAR", VERB_PHRASE}, nullptr, {}, 0},
    {"xmod", "sent004", {SUBJECT " XMOD", VERB_PHRASE " BEVERB HAVESLOT"}, "func=DECL SUBJ:1", {0.8}, 1.4},
    {"xmod", "sent005", {SUBJECT " XMOD", VERB_PHRASE " BEVERB"}, "func=DECL SUBJ:1", {0.4}, 0.7},
    {"no-prmod", "sent006", {SUBJECT " QUESFLAG XMOD pred=who", VERB_PHRASE}, "func=QUES !PRMOD SUBJ:1", {1.2, 0.4},
     1.0},
    {"prmod", "sent006", {SUBJECT " QUESFLAG PRMOD pred=who", VERB_PHRASE}, "func=QUES SUBJ:1", {0.8}, 1.0},
    {"disagrees", "sent006", {PLURAL " QUESFLAG", VERB_PHRASE}, nullptr, {}, 0},
    // clause subjects: AJPNEG carries the negation
    {"lacks-slot", "sent007", {"cat=PRESP pos=VERB PSMOD AJPNEG", VERB_PHRASE " NEG"},
     "cat=SENT func=DECL AJPNEG SUBJ:1", {0.2}, 2.5},
    {"plain", "sent008", {"cat=PRESP pos=VERB", VERB_PHRASE " PAST NEG PRMOD"}, "func=DECL !PRMOD AJPNEG AUXRULE SUBJ:1",
     {}, 0.3},
    {"slot", "sent009", {"cat=INFCL pos=VERB HAVESLOT", VERB_PHRASE " BEVERB"}, "func=DECL !AJPNEG SUBJ:1", {1.5}, 3.5},
    {"disagrees", "sent009", {"cat=INFCL pos=VERB", "cat=VP pos=VERB BEVERB SIMPLE PRESFORM"}, nullptr, {}, 0},
    {"slot", "sent010", {"cat=INFCL pos=VERB HAVESLOT AJPNEG", VERB_PHRASE}, "func=DECL AJPNEG AUXRULE SUBJ:1", {2.0},
     0.5},
    {"disagrees", "sent010", {"cat=INFCL pos=VERB COORDED", VERB_PHRASE}, nullptr, {}, 0},
    {"plain", "sent011", {"cat=RLCL pos=VERB SUBJP func=IDWHCL", VERB_PHRASE}, "func=DECL SUBJ:1", {}, 0.75},
    {"disagrees", "sent011", {"cat=RLCL pos=VERB SUBJP func=IDWHCL", "cat=VP pos=VERB PRESFORM"}, nullptr, {}, 0},
    // the fronted object of a passive
    {"xmod", "sent012", {SUBJECT " XMOD", VERB_PHRASE " PASSIV"}, "func=DECL !PRMOD OBJ:1", {0.4}, 1.0},
    {"no-case", "sent012", {"cat=NP pos=NOUN SINGULAR", VERB_PHRASE " PASSIV"}, nullptr, {}, 0},
    {"plain", "sent013", {SUBJECT, VERB_PHRASE " PASSIV"}, "func=DECL OBJ2:1", {}, 1.0},
    {"plain", "sent014", {SUBJECT, VERB_PHRASE " PASSIV"}, "func=DECL OBJ:1", {}, 1.0},
    {"plain", "sent015", {SUBJECT " QUESFLAG NEG", VERB_PHRASE " PASSIV"}, "func=QUES NEG OBJ:1", {}, 1.0},
    {"plain", "sent016", {SUBJECT " QUESFLAG XMOD", VERB_PHRASE " PASSIV"}, "func=QUES OBJ2:1", {0.4}, 1.0},
    {"plain", "sent017", {SUBJECT " QUESFLAG", VERB_PHRASE " PASSIV"}, "func=QUES OBJ:1", {}, 1.0},
    {"disagrees", "sent017", {PLURAL " QUESFLAG", VERB_PHRASE " PASSIV"}, nullptr, {}, 0},
    {"ajpneg", "sent018", {"cat=PRESP pos=VERB AJPNEG", VERB_PHRASE " PASSIV PRMOD"}, "func=DECL !PRMOD NEG OBJ:1", {},
     1.0},
    {"disagrees", "sent018", {"cat=PRESP pos=VERB", "cat=VP pos=VERB PASSIV PRESFORM"}, nullptr, {}, 0},
    {"vp-neg", "sent019", {"cat=INFCL pos=VERB", VERB_PHRASE " PASSIV NEG"}, "func=DECL NEG OBJ:1", {}, 1.0},
    // questions
    {"plain", "sent020", {"cat=VP pos=VERB HAVESUBJ HAVESLOT"}, "cat=SENT func=QUES", {}, 1.3},
    {"be", "sent025", {"cat=VP pos=VERB HAVESUBJ BEVERB"}, "cat=SENT func=QUES AUXRULE", {2.8}, 0.3},
    {"plain", "sent025", {"cat=VP pos=VERB HAVESUBJ"}, "func=QUES", {}, 0.3},
    {"plain", "sent030", {"cat=AVP QUESFLAG pred=where", "cat=VP HAVESUBJ BEVERB"}, "cat=SENT func=QUES MODS:1", {},
     6.0},
    {"plain", "sent031", {"cat=AVP QUESFLAG", SUBJECT " NEG", VERB_PHRASE}, "cat=SENT func=WHCL NEG SUBJ:2 MODS:1", {},
     2.4},
    {"no-case", "sent031", {"cat=AVP QUESFLAG", "cat=NP pos=NOUN SINGULAR", VERB_PHRASE}, nullptr, {}, 0},
    {"disagrees", "sent031", {"cat=AVP QUESFLAG", PLURAL, VERB_PHRASE}, nullptr, {}, 0},
    {"plain", "sent032", {"cat=AJP QUESFLAG", "cat=VP HAVESUBJ BEVERB"}, "func=QUES SCOMP:1", {}, 0.51},
    {"plain", "sent033", {"cat=NP QUESFLAG OBJP pred=what", "cat=VP HAVESUBJ"}, "func=QUES OBJ:1", {}, 6.81},
    {"no-case", "sent033", {"cat=NP QUESFLAG pred=what", "cat=VP HAVESUBJ"}, nullptr, {}, 0},
    {"knum", "sent034", {"cat=NP KNUM", "cat=VP HAVESUBJ"}, "func=QUES OBJ:1", {}, 0.9},
    {"no-weight", "sent036", {"cat=NP QUESFLAG OBJP", "cat=VVP HAVESUBJ"}, "cat=SENT func=QUES OBJ:1", {},
     kNoRuleWeight},
    {"plain", "sent038", {"cat=NP QUESFLAG OBJP", "cat=VP HAVESUBJ"}, "func=QUES OCOMP:1", {}, 8.9},
    {"plain", "sent042", {"cat=NP QUESFLAG OBJP", "cat=VP HAVESUBJ"}, "func=QUES OCOMP:1", {}, 1.5},
    {"plain", "sent043", {"cat=NP QUESFLAG OBJP", "cat=VP HAVESUBJ", "cat=AJP"}, "func=QUES OBJ:1 OCOMP:3", {}, 0.9},
    {"no-case", "sent043", {"cat=NP QUESFLAG", "cat=VP HAVESUBJ", "cat=AJP"}, nullptr, {}, 0},
    {"plain", "sent046", {"cat=NP QUESFLAG OBJP pred=what", "cat=VP HAVESUBJ BEVERB"},
     "cat=SENT func=QUES SCOMP:1 HAVESLOT", {}, 18.9},
    {"no-case", "sent046", {"cat=NP QUESFLAG pred=what", "cat=VP HAVESUBJ BEVERB"}, nullptr, {}, 0},
    {"plain", "sent048", {"cat=PP QUESFLAG", "cat=VP HAVESUBJ"}, "func=QUES ADJUNCT:1", {}, 4.5},
    {"plain", "sent050", {"cat=PP QUESFLAG fword=by", "cat=VP HAVESUBJ"}, "func=QUES SUBJ:1", {}, 1.01},
    {"plain", "sent052", {"cat=PP QUESFLAG fword=in", "cat=VP HAVESUBJ"}, "func=QUES ADJUNCT:1", {}, 1.5},
    {"stranded", "sent054", {"cat=NP QUESFLAG pred=level child=AMODS", "cat=VP HAVESUBJ", "cat=PREP pred=on"},
     "cat=SENT func=QUES ADJUNCT:1 @1.cat=PP @1.fword=on none:3", {}, 4.5},
    {"stranded", "sent055",
     {"cat=NP QUESFLAG pred=what", "cat=VP HAVESUBJ BEVERB", "cat=PREP pred=from", "cat=AVP pred=originally"},
     "func=QUES ADJUNCT:1 MODS:4 @1.cat=PP @1.fword=from none:3", {}, 1.5},
    // wh-clauses
    {"plain", "sent059", {"cat=NP pos=PRON QUESFLAG SUBJP SINGULAR pred=who AJPNEG", VERB_PHRASE},
     "cat=SENT func=IDWHCL NEG SUBJ:1", {}, 3.5},
    {"no-case", "sent059", {"cat=NP pos=PRON QUESFLAG SINGULAR pred=who", VERB_PHRASE}, nullptr, {}, 0},
    {"plain", "sent060", {"cat=NP pos=PRON pred=what PSMOD", VERB_PHRASE}, "func=IDWHCL DEF SUBJ:1", {0.95}, 4.0},
    {"plain", "sent061", {"cat=NP pos=PRON pred=what", VERB_PHRASE " PASSIV"}, "func=IDWHCL DEF OBJ:1", {}, 1.1},
    {"plain", "sent062", {"cat=AVP QUESFLAG pred=where", "cat=SENT func=DECL child=SUBJ"},
     "cat=SENT func=IDWHCL MODS:1", {}, 0.45},
    {"plain", "sent065", {"cat=AJP QUESFLAG pred=how", SUBJECT, VERB_PHRASE " BEVERB"},
     "cat=SENT func=IDWHCL SUBJ:2 SCOMP:1 HAVESLOT QUESFLAG", {}, 7.91},
    {"disagrees", "sent065", {"cat=AJP QUESFLAG", PLURAL, VERB_PHRASE " BEVERB"}, nullptr, {}, 0},
    {"psimod", "sent066", {"cat=NP QUESFLAG PSIMOD", "cat=SENT func=DECL BEVERB"},
     "cat=SENT func=IDWHCL SCOMP:1 HAVESLOT QUESFLAG", {0.1}, 2.91},
    {"plain", "sent067", {"cat=NP QUESFLAG OBJP", "cat=SENT func=DECL"}, "func=IDWHCL DEF OBJ:1 HAVESLOT", {}, 2.01},
    {"no-case", "sent067", {"cat=NP QUESFLAG", "cat=SENT func=DECL"}, nullptr, {}, 0},
    {"plain", "sent068", {"cat=NP QUESFLAG OBJP", "cat=SENT func=DECL MODAL"}, "func=IDWHCL DEF OBJ:1 HAVESLOT", {},
     0.9},
    {"plain", "sent069", {"cat=PRON QUESFLAG OBJP", SUBJECT, VERB_PHRASE " PASSIV"},
     "func=IDWHCL OBJ:1 OBJ2:2 HAVESLOT", {}, 2.9},
    {"disagrees", "sent069", {"cat=PRON QUESFLAG OBJP", PLURAL, VERB_PHRASE " PASSIV"}, nullptr, {}, 0},
    {"no-case", "sent069", {"cat=PRON QUESFLAG", SUBJECT, VERB_PHRASE " PASSIV"}, nullptr, {}, 0},
    {"plain", "sent073", {"cat=NP QUESFLAG OBJP", "cat=SENT func=DECL child=OBJ"}, "func=IDWHCL DEF OCOMP:1 HAVESLOT",
     {}, 2.01},
    {"stranded", "sent097", {"cat=PRON QUESFLAG OBJP pred=which", SUBJECT, VERB_PHRASE, "cat=PREP pred=with"},
     "cat=SENT func=IDWHCL ADJUNCT:1 SUBJ:2 @1.cat=PP @1.fword=with none:4", {}, 1.9},
    {"no-object-case", "sent097", {"cat=PRON QUESFLAG", SUBJECT, VERB_PHRASE, "cat=PREP pred=with"}, nullptr, {}, 0},
    {"no-subject-case", "sent097",
     {"cat=PRON QUESFLAG OBJP", "cat=NP pos=NOUN SINGULAR", VERB_PHRASE, "cat=PREP pred=with"}, nullptr, {}, 0},
    // imperatives and exclamations
    {"forms", "sent160", {"cat=VP pos=VERB INFFORM PAST FUTURE PRESPFORM PASTPFORM SGPRES3"},
     "cat=SENT func=IMPR PRES !PAST !FUTURE !PRESPFORM !PASTPFORM !SGPRES3 INFFORM", {}, 0.82},
    {"object", "sent163", {"cat=PRON pred=what", "cat=DET pred=a", "cat=NP pred=car", "cat=SENT func=DECL child=SUBJ"},
     "cat=SENT func=EXCL OBJ:3 none:1 none:2", {}, 100.02},
    {"complement", "sent164",
     {"cat=PRON pred=what", "cat=DET pred=a", "cat=NP pred=cat", "cat=SENT func=DECL BEVERB child=SUBJ"},
     "func=EXCL SCOMP:3 none:1 none:2", {}, 100.02},
    {"complement", "sent165",
     {"cat=ADV pred=how", "cat=AJP pred=strange", "cat=DET pred=a", "cat=NP pred=thing child=NMODS#5",
      "cat=SENT func=DECL BEVERB child=SUBJ"},
     "func=EXCL SCOMP:4 AMODS:2@4 none:1 none:3", {}, 100.02},
    {"object", "sent166",
     {"cat=ADV pred=how", "cat=AJP pred=nice", "cat=DET pred=a", "cat=NP pred=car child=NMODS#5",
      "cat=SENT func=DECL child=SUBJ"},
     "func=EXCL OBJ:4 AMODS:2@4 none:1 none:3", {}, 100.02},
    {"plain", "sent167", {"cat=ADV pred=how", "cat=AJP pred=kind", "cat=SENT func=DECL BEVERB child=SUBJ"},
     "func=EXCL SCOMP:2 none:1", {}, 4.32},
    {"plain", "sent168", {"cat=ADV pred=how", "cat=SENT func=DECL HAVESLOT child=SUBJ"}, "func=EXCL MODS:1", {}, 0.3},
    // fronted phrases
    {"neg", "sent169", {"cat=ADV pred=seldom", VERB_PHRASE, SUBJECT " NEG"},
     "cat=SENT func=DECL INV NEG MODS:1 SUBJ:3 AUXRULE", {}, 0.1},
    {"disagrees", "sent169", {"cat=ADV pred=seldom", VERB_PHRASE, PLURAL}, nullptr, {}, 0},
    {"plain", "sent170", {"cat=ADV pred=seldom", "cat=VP HAVESUBJ"}, "cat=SENT func=DECL INV MODS:1 AUXRULE", {}, 0.2},
    {"there", "sent171", {"cat=ADV pred=there", "cat=VP HAVESUBJ INV"},
     "cat=SENT func=DECL !INV HAVESLOT MODS:1 AUXRULE", {}, 0.2},
    {"there-comes", "sent172", {"cat=ADV pred=there", VERB_PHRASE " epred=come INV", SUBJECT},
     "cat=SENT func=DECL !INV HAVESLOT SUBJ:3 none:1", {}, 0.3},
    {"disagrees", "sent172", {"cat=ADV pred=there", VERB_PHRASE " epred=come", PLURAL}, nullptr, {}, 0},
    {"plain", "sent173", {"cat=AJP PRMOD pred=important", "cat=VERB pos=VERB BEVERB SGPRES3 PRESFORM INV", SUBJECT},
     "cat=SENT func=DECL !INV HAVESLOT SUBJ:3 SCOMP:1", {}, 0.3},
    {"disagrees", "sent173", {"cat=AJP PRMOD", "cat=VERB pos=VERB BEVERB SGPRES3 PRESFORM", PLURAL}, nullptr, {}, 0},
    {"keeps-type", "sent174", {"cat=AJP PRMOD", "cat=SENT func=QUES BEVERB INV"}, "cat=SENT func=QUES !INV HAVESLOT SCOMP:1",
     {}, 0.31},
    {"plain", "sent175", {"cat=PP fword=in", "cat=VP HAVESUBJ"}, "cat=SENT func=DECL INV ADJUNCT:1", {}, 0.5},
    {"comma", "sent176", {"cat=PP fword=in", "cat=PUNC pred=,", "cat=VP HAVESUBJ"}, "func=DECL INV ADJUNCT:1 none:2", {},
     0.5},
    {"plain", "sent177", {"cat=PP fword=in", "cat=VP epred=stand", SUBJECT}, "func=DECL INV ADJUNCT:1 SUBJ:3", {}, 0.3},
    {"comma", "sent178", {"cat=PP fword=in", "cat=PUNC pred=,", "cat=VP", SUBJECT},
     "func=DECL INV ADJUNCT:1 SUBJ:4 none:2", {}, 0.2},
    {"comma", "sent179", {"cat=PRESP HAVESLOT", "cat=PUNC pred=,", "cat=VP HAVESUBJ"},
     "cat=SENT func=DECL INV PARTCL:1 AUXRULE none:2", {}, 0.2},
    {"comma", "sent180", {"cat=PRESP HAVESLOT", "cat=PUNC pred=,", "cat=VP", SUBJECT},
     "cat=SENT func=DECL INV PARTCL:1 SUBJ:4 AUXRULE none:2", {}, 0.5},
    // rule file 9
    {"plain", "sent186", {"cat=SENT func=DECL"}, "cat=SENT func=DECL", {}, kNoRuleWeight},
    {"plain", "sent187", {"cat=SENT func=QUES INV"}, "cat=SENT func=QUES INV", {}, kNoRuleWeight},
};

// As with the macros above, items written after these add to them or replace what they give, as
// long as a blank comes first.
#define S_DECL "cat=SENT pos=VERB func=DECL pred=talk"
// Has another pred than S_DECL as well as another func, so a result that took either from the
// wrong side can be told apart.
#define S_QUES "cat=SENT pos=VERB func=QUES pred=rain"
// Holds pred=and, which some results take over as their own; the cases with "or" and "nor" spell
// out their conjunction in full.
#define AND "cat=CONJ pos=CONJ CCONJ pred=and"
// The comma is the value of pred. Descriptions are split at blanks only, so it needs no special
// treatment.
#define COMMA "cat=PUNC pos=PUNC pred=,"

// Every case begins its factors with kCoordination; a last conjunct with COORDED adds 0.1 after it
// in "sent191" and "sent192". PRMOD is put on one constituent at a time to show where the result
// gets it: from the first in "sent196", from the last in "sent201", from the comma in "sent203",
// while "sent189" does not take it from the last, nor "sent202" from the first. MIXED belongs to
// the cases that join sentences of different func, whose own func must survive below the result.
const BuildCase kCoordinations[] = {
    {"and", "sent188", {S_DECL " PRMOD", AND, S_DECL " SCOORD"},
     "cat=SENT func=DECL pos=CONJ PRMOD COORDED SCOORD pred=and CMODS:1 CMODS:3", {kCoordination}, 2.0},
    {"comma-as-and", "sent189", {S_DECL, COMMA, S_DECL " PRMOD"},
     "cat=SENT func=DECL pos=CONJ !PRMOD pred=and epred=and COMMOD COORDED SCOORD CMODS:1 CMODS:3", {kCoordination}, 0.3},
    {"comma-and", "sent190", {S_DECL " PRMOD", COMMA, AND, S_QUES},
     "cat=SENT func=DECL pos=CONJ PRMOD COMMOD COORDED SCOORD pred=and CMODS:1 CMODS:4 none:2", {kCoordination}, 2.1},
    {"or", "sent191", {S_QUES, "cat=CONJ pos=CONJ CCONJ pred=or", S_QUES},
     "cat=SENT func=QUES pos=CONJ COORDED SCOORD CMODS:1 CMODS:3", {kCoordination}, 3.0},
    {"second-coordinated", "sent191", {S_QUES, "cat=CONJ pos=CONJ CCONJ pred=or", S_QUES " COORDED"}, "func=QUES",
     {kCoordination, 0.1}, 3.0},
    {"comma-or", "sent192", {S_QUES, COMMA, "cat=CONJ pos=CONJ CCONJ pred=or", S_QUES " COORDED"},
     "func=QUES COMMOD COORDED SCOORD CMODS:1 CMODS:4", {kCoordination, 0.1}, 3.5},
    {"nor", "sent193", {S_DECL, "cat=CONJ pos=CONJ CCONJ pred=nor", "cat=VP pos=VERB HAVESUBJ pred=write"},
     "cat=SENT func=DECL pos=CONJ NEG COORDED !SCOORD CMODS:1 CMODS:3 @3.cat=SENT", {kCoordination}, 3.5},
    {"comma-nor", "sent194", {S_DECL, COMMA, "cat=CONJ pos=CONJ CCONJ pred=nor", "cat=VP pos=VERB HAVESUBJ"},
     "cat=SENT func=DECL NEG COMMOD COORDED CMODS:1 CMODS:4 @4.cat=SENT none:2", {kCoordination}, 2.1},
    {"wh-clauses", "sent195", {"cat=SENT func=IDWHCL COMMOD", COMMA, AND, "cat=SENT func=IDWHCL"},
     "cat=SENT func=DECL COMMOD COORDED SCOORD CMODS:1 CMODS:4", {kCoordination}, 2.1},
    {"impr-decl", "sent196", {"cat=SENT func=IMPR pred=be PRMOD", COMMA, S_DECL},
     "cat=SENT func=DECL pos=CONJ MIXED PRMOD COMMOD pred=, epred=multi_sentence CMODS:1 CMODS:3 @1.func=IMPR "
     "@3.func=DECL",
     {kCoordination}, 2.5},
    {"impr-ques", "sent197", {"cat=SENT func=IMPR pred=excuse", COMMA, S_QUES},
     "func=DECL MIXED pred=, epred=multi_sentence @1.func=IMPR @3.func=QUES", {kCoordination}, 3.5},
    {"decl-impr", "sent198", {S_DECL, COMMA, "cat=SENT func=IMPR"},
     "func=DECL MIXED COMMOD pred=and epred=multi_sentence CMODS:1 CMODS:3 @1.func=DECL @3.func=IMPR", {kCoordination},
     0.3},
    {"decl-frz", "sent199", {S_DECL " PRMOD", COMMA, "cat=SENT func=FRZ"},
     "func=DECL MIXED PRMOD pred=and epred=multi_sentence @3.func=FRZ", {kCoordination}, 3.3},
    {"decl-ques", "sent200", {S_DECL, COMMA, S_QUES}, "func=DECL MIXED pred=and @1.func=DECL @3.func=QUES",
     {kCoordination}, 3.3},
    {"frz-decl", "sent201", {"cat=SENT func=FRZ", COMMA, S_DECL " PRMOD"},
     "func=DECL MIXED PRMOD pred=and epred=multi_sentence @1.func=FRZ @3.func=DECL", {kCoordination}, 0.3},
    {"frz-ques", "sent202", {"cat=SENT func=FRZ PRMOD", COMMA, S_QUES},
     "func=QUES MIXED !PRMOD pred=and @1.func=FRZ @3.func=QUES", {kCoordination}, 0.3},
    {"wh-clauses", "sent203", {"cat=RLCL func=IDWHCL", COMMA " PRMOD", "cat=RLCL func=IDWHCL"},
     "cat=RLCL func=IDWHCL pos=CONJ PRMOD COMMOD pred=and CMODS:1 CMODS:3", {kCoordination}, 0.3},
};

TEST_F(SubjectCoordinationRulesTest, SubjectQuestionAndExclamationBuilds) {
  // Failures are told apart by the rule and id that run_build_case adds to the messages.
  for (const BuildCase &c : kBuilds) run_build_case(c);
}

TEST_F(SubjectCoordinationRulesTest, CoordinationBuilds) {
  // Kept apart from the other builds because these SCOREs rest on coordination_preference; if that
  // function breaks, the failures gather here.
  for (const BuildCase &c : kCoordinations) run_build_case(c);
}

// The figures a reader checks by hand: 0.5 x 0.8 x 1.4 for a plain subject,
// x 1.5 for a coordinated verb phrase, x 0.2 for a time word as subject;
// a sentence passed on as a conjunct keeps its SCORE.
TEST_F(SubjectCoordinationRulesTest, ScoresByHand) {
  // Smaller than BuildCase, because only the final SCORE is compared; the tree and the sums are
  // left to the tests above.
  struct Case {
    const char *rule;
    std::vector<const char *> constituents;
    // The finished product, written out as a number and not computed, so that it does not share a
    // mistake with the multiplication in run_build_case.
    double score;
  };
  // For the last case 0.5 times the weight 0.82 is 0.41. "sent186" has neither weight nor factor,
  // so the 0.5 of its constituent comes through unchanged.
  const Case cases[] = {
      {"sent000", {SUBJECT, VERB_PHRASE " HAVESLOT"}, 0.56},
      {"sent000", {SUBJECT, VERB_PHRASE " COORDED"}, 0.84},
      {"sent000", {SUBJECT " TIME", VERB_PHRASE " HAVESLOT"}, 0.112},
      {"sent186", {"cat=SENT func=DECL"}, 0.5},
      {"sent160", {"cat=VP INFFORM"}, 0.41},
  };
  for (const Case &c : cases) {
    // The rule alone is shown on failure; the three "sent000" cases have to be told apart by the
    // expected SCORE in the message.
    SCOPED_TRACE(c.rule);
    RuleArgs args;
    // Comes first, so that the code, the count and the nodes are set on top of the initial values.
    init_rule_args(&args);
    args.code = rule_code_of_name(1, c.rule);
    // Must agree with the number of nodes filled in below, since the loop takes its limit from it.
    args.count = static_cast<int>(c.constituents.size());
    for (int k = 0; k < args.count; ++k) {
      args.nodes[k] = node_of(c.constituents[k], position_of(k + 1));
      // The same places and SCOREs as in run_build_case: 0.5 for the first constituent and 0.8 for
      // the second.
      args.nodes[k]->SCORE = kScores[k];
    }
    // Goes in through apply_rule with a filled RuleArgs, and so covers the ordinary call as well
    // as the checking one used for the tables.
    ParseNode *r = apply_rule(&args);
    // Needed before r->SCORE is read. Here it stands in the test body itself, so a refusal ends
    // the test and the cases after it are not tried.
    ASSERT_NE(r, nullptr);
    // Allows a difference of a few last bits, unlike the comparison in run_build_case: a decimal
    // such as 0.56 need not be the same double as the product 0.5 x 0.8 x 1.4.
    EXPECT_DOUBLE_EQ(r->SCORE, c.score);
  }
}

}  // namespace
