// The rules seen through the real parser: each fragment is parsed by itself
// on the built data root, and the best edge of a category over its words
// (the final mark aside) is read. A row names the rules it needs; while one
// of them still lacks a function the row cannot hold, and must not: a row
// that holds without them names the wrong rules.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/symbols.h"
#include "engine/parser/parse_loop.h"
#include "tests/grammar/real_parse_support.h"

using namespace vorlam;

namespace {

// One fragment and the reading wanted of it. Only rule may be null: id, text, category and needs
// are all built into or joined to a std::string, so a row with nothing to say there must hold ""
// and not null. The fields are plain pointers to string literals, so a Row owns nothing and copies
// freely.
struct Row {
  // Printed with each failure and used as the key into kGaps, so the two spellings must match
  // exactly. It does not choose the rule: "np020-refuses-plural" is only a label, and the rule
  // tested is the one in the rule field. Renaming a row that kGaps lists takes it out of the gaps,
  // and it is then expected to hold.
  const char *id;
  const char *text;      // parsed by itself
  // A symbol name, turned into a code by symbol_code. It need not agree with the prefix of the
  // rule: avp021 is read as an AJP.
  const char *category;  // of the edge read
  // "x": the best edge of the category made by rule x; "=x": the best edge of
  // the category, which rule x must have made; "!x": rule x made no edge of
  // the category; null: the best edge of the category.
  const char *rule;
  // A "!" row never gets as far as check_tree, so its expect is left as "".
  const char *expect;  // check_tree's notation
  // Names and ranges split by spaces, such as "vp010 vp150..vp152". The row's own rule is put in
  // front by run and need not be repeated here; a row with a null rule has to name everything it
  // depends on.
  const char *needs;   // rules beside `rule` that the fragment needs
};

// Rows whose rules are all written but that the grammar still refuses, with
// the rule that refuses them or whose reading outscores the row's. Such a row must fail; one that holds
// comes off this list.
const std::map<std::string, const char *> kGaps = {
    {"sent006", "sent059's IDWHCL clause scores more than twice sent006's QUES and dominates it"},
    {"sent193", "vp010-verb refuses HAVESUBJ except on \"be\"; vp020-vp036 make it only under a final '?'"},
    {"pp016", "np110's gerund coordination outscores the PRESP coordination pp016 takes"},
    {"pp019", "pp019-prep takes only about, at, in, of, by, for, to and over: not \"on\""},
    {"rlcl012", "an RLCL may not start at vertex 0 of the first segment unless IDWHCL"},
    {"vp020-036", "vp020 makes \"can you\" a VERB with HAVESUBJ, which vp010-verb refuses except on \"be\""},
    {"vp204", "vp152's x0.5 for a singular object lets vp220's SCOMP reading dominate the object edge vp204 needs"},
};
// What the fragment gives against what the row wants; "" when it holds.
std::string outcome(int words, const Row &row, const std::vector<const InActiveEdge *> &all) {
  // Resolved once, so that the loop compares integer codes and not names.
  const int category = symbol_code(row.category);
  // A std::string may not be built from a null pointer, so a null rule becomes the empty string.
  std::string rule = row.rule != nullptr ? row.rule : "";
  const char mode = rule.empty() ? '\0' : rule[0];
  // The mark comes off so that the rest can be compared with rule_of: "=np020" leaves mode '=' and
  // rule "np020".
  if (mode == '=' || mode == '!') rule = rule.substr(1);
  // Stays null until an edge is accepted, which is how the code after the loop knows that there
  // was nothing to read.
  const InActiveEdge *read = nullptr;
  for (const InActiveEdge *e : all) {
    if (e->category != category) continue;
    // One edge by the forbidden rule settles the row at once, whatever its score, so a reading
    // that would lose to others still counts. Edges of other categories have already been passed
    // over, so the same rule may build those.
    if (mode == '!' && vorlam_test::rule_of(e) == rule) return "an edge by " + rule;
    if (mode == '\0' && !rule.empty() && vorlam_test::rule_of(e) != rule) continue;
    // Strictly greater, so of two edges with equal scores the one that comes first in the list is
    // kept.
    if (read == nullptr || e->tree->SCORE > read->tree->SCORE) read = e;
  }
  // Reaching this point means the forbidden rule made no edge of the category. It has to come
  // before the null test below, because a "!" row also holds when the fragment has no edge of the
  // category at all.
  if (mode == '!') return "";
  // The count printed is the length of the span that run asked for, one less than what parse
  // returned.
  if (read == nullptr) return std::string("no ") + row.category + " over " + std::to_string(words - 1) + " words";
  // The winner is picked among the edges of all rules first and its maker checked afterwards. An
  // edge by the wanted rule is therefore not enough: for "=np050" the row fails if another rule's
  // NP over the same words scores higher.
  if (mode == '=' && vorlam_test::rule_of(read) != rule) return "best by " + vorlam_test::rule_of(read);
  std::string faults = vorlam_test::check_tree(read->tree, row.expect);
  // The dump is added only when there are faults. An empty string is the sole sign of success, so
  // nothing may be appended to a clean result.
  return faults.empty() ? "" : faults + "\n" + vorlam_test::dump_tree(read->tree);
}

// Adds to the real-parser fixture the one loop that the three tables share. The rows of a table
// are parsed one after another on the same fixture object, while gtest builds a new object for
// each TEST_F.
class RealParseFragmentTest : public vorlam_test::RealParseTest {
 protected:
  // Judges n rows in order. The checks are EXPECT and not ASSERT, so a failing row is reported and
  // the rest of the table still runs.
  void run(const Row *rows, int n) {
    for (int i = 0; i < n; ++i) {
      const Row &row = rows[i];
      // Every row is judged by the same few lines, so the line number of a failure does not tell
      // which row it was. The trace adds the id and text, and ends with this turn of the loop.
      SCOPED_TRACE(std::string(row.id) + ": " + row.text);
      int words = parse(row.text);
      // With no words the span below would end at -1, so the row is passed over before any edges
      // are asked for.
      if (words < 1) continue;
      std::string own = row.rule != nullptr ? std::string(row.rule) : "";
      // outcome strips the mark from its own copy; this copy is for rules_written, which needs the
      // bare rule name.
      if (!own.empty() && (own[0] == '=' || own[0] == '!')) own = own.substr(1);
      // "=np061" with its needs becomes "np061 infcl010 infcl011 vp010". With a null rule the list
      // just starts with a space. The joined string is a temporary that lasts until the call
      // returns, so the pointer from c_str() is good for that long and must not be kept.
      const bool written = vorlam_test::rules_written((own + " " + row.needs).c_str());
      // Edges of every category are fetched, as outcome does its own filtering. It runs even for
      // rows whose rules are not all written, because each of the three verdicts below looks at
      // the result.
      std::string got = outcome(words, row, edges(0, words - 1, kAnyCategory));
      const auto gap = kGaps.find(row.id);
      // The order matters: a row that lacks a function is judged on that alone, and kGaps is
      // consulted only once its rules are written. In the first two cases any non-empty outcome
      // will do; the reason stored in kGaps is printed but never compared with what really went
      // wrong. When a grammar change makes a gap row hold, the test fails until its entry is
      // removed.
      if (!written) EXPECT_NE(got, "") << "holds though a rule it names lacks a function";
      else if (gap != kGaps.end()) EXPECT_NE(got, "") << "holds though it is listed as a gap: " << gap->second;
      else EXPECT_EQ(got, "");
    }
  }
};

// Sentences, questions, exclamations, sentence coordination, noun phrases.
TEST_F(RealParseFragmentTest, SentenceAndNounPhraseRules) {
  // sent006 and sent193 are in kGaps, so here they must fail. Many rows come in pairs that fix the
  // border of a rule: np020 must make "the book" and must not make "the books", which np021 takes.
  // In np117 the "no CMODS" on bread and cheese demands one flat list, since grouping either end
  // with butter would give that conjunct CMODS of its own.
  const Row rows[] = {
      {"sent000", "The boy reads a book.", "SENT", "=sent000", "FUNC DECL, -PRMOD, SUBJ boy, OBJ book",
       "vp010 vp150..vp152"},
      {"sent006", "Who will perform the wedding?", "SENT", nullptr, "FUNC QUES, SUBJ who, OBJ wedding",
       "sent006 vp010 vp040..vp063 vp150..vp152"},
      {"sent046", "What is the trouble?", "SENT", "=sent046", "FUNC QUES, +HAVESLOT, SCOMP what, SUBJ trouble",
       "vp010..vp036"},
      {"sent054", "What level is the office on?", "SENT", "=sent054",
       "FUNC QUES, ADJUNCT level (CAT PP, FWORD on), SUBJ office", "vp010..vp036"},
      {"sent160", "Go home.", "SENT", "=sent160",
       "FUNC IMPR, +PRES, -PAST, -FUTURE, -PRESPFORM, -PASTPFORM, -SGPRES3", "vp010 vp135..vp149"},
      {"sent163", "What a cat she is!", "SENT", nullptr, "FUNC EXCL, SCOMP cat, SUBJ she", "sent163..sent168 vp010"},
      {"sent165", "How strange a thing it is!", "SENT", "=sent165", "FUNC EXCL, SCOMP thing (AMODS strange), SUBJ it",
       "sent163..sent168 vp010"},
      {"sent172", "There comes a time.", "SENT", nullptr, "FUNC DECL, -INV, +HAVESLOT, SUBJ time",
       "sent172..sent174 vp010"},
      {"sent173", "More important is the question", "SENT", "=sent173", "FUNC DECL, SCOMP important, SUBJ question",
       ""},
      {"sent188", "She talked and he dozed.", "SENT", "=sent188",
       "FUNC DECL, +COORDED, +SCOORD, CMODS talked (SUBJ she), CMODS dozed (SUBJ he)", "sent000 sent186 sent187 vp010"},
      {"sent189", "The sun was shining, the birds were singing.", "SENT", "=sent189",
       "FUNC DECL, PRED and, EPRED and, +COORDED, CMODS shining (SUBJ sun), CMODS singing (SUBJ birds)",
       "sent000 sent186 sent187 vp010 vp040..vp086"},
      {"sent193", "He did not call nor did he write.", "SENT", "=sent193", "FUNC DECL, +NEG",
       "sent000 sent186 vp010..vp103"},
      {"sent196", "Be careful, the floor is wet.", "SENT", "=sent196",
       "FUNC DECL, +MIXED, EPRED multi_sentence, PRED \",\", CMODS be (FUNC IMPR), CMODS is (FUNC DECL)",
       "sent000 sent160 vp010 vp209..vp239"},
      {"np013", "something", "NP", "=np013", "-AJPNEG", ""},
      {"np014", "nothing", "NP", "=np014", "+AJPNEG", ""},
      {"np020", "the book", "NP", "=np020", "+DEF", ""},
      {"np021", "the books", "NP", "=np021", "+DEF, +PLUR", ""},
      {"np020-refuses-plural", "the books", "NP", "!np020", "", ""},
      // A demonstrative is kept as the modifier Korean needs (이 책), not dropped as an article.
      {"np020-refuses-demonstrative", "this book", "NP", "!np020", "", ""},
      {"np021-refuses-demonstrative", "those books", "NP", "!np021", "", ""},
      {"np031-demonstrative", "this book", "NP", nullptr, "AMODS this", ""},
      {"np036", "only the children", "NP", "=np036", "+PRMOD, MODS only", ""},
      {"np037", "only children", "NP", "=np037", "+PRMOD, MODS only", ""},
      {"np050", "the man in the car", "NP", "=np050", "ADJUNCT car (FWORD in)", ""},
      {"np052", "the man, in the car", "NP", "=np052", "ADJUNCT car (FWORD in, +COMMOD)", ""},
      {"np061", "something to eat", "NP", "=np061", "TOINF eat", "infcl010 infcl011 vp010"},
      {"np090", "the boy who runs", "NP", "=np090", "RELCL runs", "rlcl020 rlcl021 vp010"},
      {"np117", "bread and butter and cheese", "NP", "=np117",
       "PRED and, CMODS bread (no CMODS), CMODS butter, CMODS cheese (no CMODS)", ""},
      {"np117-refuses-or-and", "bread or butter and cheese", "NP", "!np117", "", ""},
      {"np119", "cats, dogs and birds", "NP", "=np119",
       "PRED and, +COMMOD, CMODS cats (+SUBJP, no CMODS), CMODS dogs (+SUBJP), CMODS birds (+SUBJP)", ""},
      {"np105-neither", "neither answer", "NP", nullptr, "+AJPNEG", ""},
      {"np105-both", "both sides", "NP", "=np105", "-AJPNEG, AMODS both", ""},
      // A determiner that counts or distributes stays (각 행, 모든 쪽, 두 표),
      // where an article goes.
      {"np020-keeps-each", "each row", "NP", nullptr, "AMODS each", ""},
      {"np020-keeps-every", "every page", "NP", nullptr, "AMODS every", ""},
      {"np021-keeps-both", "both the tables", "NP", nullptr, "+DEF, AMODS both", ""},
      {"np020-drops-article", "the row", "NP", nullptr, "no AMODS", ""},
      // Before a conjunct the adverb belongs to the coordination (A과 B 모두).
      {"np105-correlative", "either a file or a folder", "NP", nullptr, "CMODS file (no AMODS)", ""},
  };
  // The division gives the number of rows, so a row can be added without touching a count. It
  // works only while rows is a true array; on a pointer it would give a wrong number.
  run(rows, sizeof rows / sizeof rows[0]);
}

// Determiners, adjective and adverb phrases, prepositional phrases,
// infinitives, participles, subordinate and relative clauses.
TEST_F(RealParseFragmentTest, PhraseAndClauseRules) {
  // pp016, pp019 and rlcl012 are in kGaps and must fail. The same words may stand in two rows
  // under different categories: "if necessary" is read as an AJP made by avp021 and again as a
  // SUBCL made by subcl016, and both must hold, as each category has its own best edge.
  const Row rows[] = {
      {"det010", "a", "DET", "det010", "+INDEF", ""},
      {"det010-refuses-an", "an", "DET", "!det010", "", ""},
      {"ajp011-no", "no", "AJP", "=ajp011", "PRED any, EPRED any, +AJPNEG", ""},
      {"ajp011-neither", "neither", "AJP", "=ajp011", "PRED any, EPRED any, +AJPNEG", ""},
      {"ajp013", "the old", "NP", "ajp013", "+PLUR, no DET", ""},
      {"ajp040", "really big", "AJP", "=ajp040", "MODS really (+RESTRIC)", ""},
      {"ajp041", "very big", "AJP", "=ajp041", "MODS very", ""},
      {"ajp041-how", "how old", "AJP", "=ajp041", "+QUESFLAG, MODS how", ""},
      {"ajp043", "not happy", "AJP", "=ajp043", "+NEG, no MODS", ""},
      {"ajp044", "seldom seen", "AJP", "=ajp044", "+NEG, MODS seldom", ""},
      {"ajp075", "old, cold and damp", "AJP", "=ajp075", "PRED and, CMODS old, CMODS cold, CMODS damp", ""},
      {"avp017", "last Monday", "AVP", "=avp017", "EPRED Monday", ""},
      {"avp017-alone", "Monday", "AVP", "=avp017", "EPRED Monday", ""},
      {"avp017-refuses-day", "last day", "AVP", "!avp017", "", ""},
      {"avp019", "what day", "AVP", "=avp019", "+QUESFLAG", ""},
      {"avp019-refuses-time", "what time", "AVP", "!avp019", "", ""},
      {"avp015", ", then", "AVP", "=avp015", "+PRMOD", ""},
      {"avp021", "if necessary", "AJP", "=avp021", "FWORD if", ""},
      {"avp030", "quickly and correctly", "AVP", "=avp030", "PRED and, CMODS quickly, CMODS correctly", ""},
      {"avp035", "quickly, cheaply, or safely", "AVP", "=avp035",
       "PRED or, CMODS quickly, CMODS cheaply, CMODS safely", ""},
      {"pp010", "in the house", "PP", "=pp010", "FWORD in, EPRED house, no PREP", ""},
      {"pp011", "in water", "PP", "=pp011", "FWORD in, EPRED water", ""},
      {"pp040", "in Seoul and in Busan", "PP", "=pp040", "CMODS Seoul (FWORD in), CMODS Busan (FWORD in)", ""},
      {"pp017", "of running", "PP", "=pp017", "FWORD of", "presp010 presp011 vp010"},
      {"pp016", "like swimming and diving", "PP", "=pp016", "FWORD like", "presp010 presp011 vp010 vp270..vp282"},
      {"pp019", "on whether they agree", "PP", "=pp019", "FWORD on", "subcl010..subcl013 sent000 vp010"},
      {"infcl010", "to go", "INFCL", nullptr, "EPRED go", "infcl010 infcl011 vp010"},
      {"infcl013", "for him to go", "INFCL", "=infcl013", "SUBJ him (FWORD -)", "infcl010 infcl011 vp010"},
      {"presp010", "walking home", "PRESP", nullptr, "EPRED walk", "presp010 presp011 vp010 vp135..vp149"},
      {"pastp010", "written in French", "PASTP", nullptr, "+PASSIV", "pastp010 pastp011 vp010 vp209..vp239"},
      {"subcl010", "when it rains", "SUBCL", nullptr, "FWORD when", "subcl010..subcl013 sent000 vp010"},
      {"subcl012-when", "when saving a file", "SUBCL", "=subcl012", "FWORD when, EPRED save, OBJ file (FWORD -)",
       "presp010 presp011 vp010 vp150..vp152"},
      {"subcl012-while", "while typing", "SUBCL", "=subcl012", "FWORD while, EPRED type", "presp010 presp011 vp010"},
      {"subcl015", "unless specified", "SUBCL", "=subcl015", "FWORD unless, EPRED specify, +PASSIV",
       "pastp010 pastp011 vp010"},
      {"subcl016", "if necessary", "SUBCL", "=subcl016", "FWORD if, EPRED necessary", "ajp010"},
      {"subcl017", "whether to go", "SUBCL", "=subcl017", "FWORD whether, EPRED go, +FUTURE",
       "infcl010 infcl011 vp010"},
      {"rlcl012", "that we saw", "RLCL", nullptr, "", "rlcl012 sent000 vp010 vp150..vp152"},
      {"rlcl024", "what you want", "RLCL", nullptr, "-RESTRIC, +QUESFLAG, +OBJP, +SUBJP", "rlcl024 sent000 vp010"},
      {"rlcl040", "where I lived and what I did", "RLCL", nullptr, "CMODS lived, CMODS did",
       "rlcl09..rlcl045 sent000 vp010"},
  };
  // run only reads the table during the call, so a local array is enough.
  run(rows, sizeof rows / sizeof rows[0]);
}

// The verb phrase: verbs, auxiliaries, adverbs, complements, adjuncts,
// participles, subordinate clauses, coordination.
TEST_F(RealParseFragmentTest, VerbPhraseRules) {
  // Most rows here have a null rule: the best VP is read whichever rule made it, and the id only
  // hints at the rule meant. What ties such a row to its rules is needs, so a range left out there
  // would have the row judged as ready too early. vp020-036 and vp204 are in kGaps. In vp272 only
  // the outer verbs are barred from having CMODS, which rules out nesting at either end.
  const Row rows[] = {
      {"vp010", "runs", "VP", "=vp010", "EPRED run", ""},
      {"vp012", "will", "VP", "=vp012", "", ""},
      {"vp020-036", "can you?", "VP", nullptr, "+HAVESUBJ, SUBJ you", "vp020..vp036"},
      {"vp040", "can swim", "VP", nullptr, "AUXVERB can", "vp010 vp040..vp063"},
      {"vp040-did", "did go", "VP", nullptr, "AUXVERB do", "vp010 vp040..vp063"},
      {"vp042", "can you swim?", "VP", nullptr, "+INV, SUBJ you", "vp010 vp020..vp036 vp040..vp063"},
      {"vp064", "has gone", "VP", nullptr, "+PERFECT", "vp010 vp064..vp086"},
      {"vp072", "is singing", "VP", nullptr, "+PROGRESS", "vp010 vp064..vp086"},
      {"vp080", "was saved", "VP", nullptr, "+PASSIV, -BEVERB", "vp010 vp064..vp086"},
      {"vp077", "are they singing and dancing?", "VP", nullptr, "+PROGRESS, CMODS singing, CMODS dancing",
       "vp010 vp020..vp036 vp064..vp086 vp270..vp282"},
      {"vp100", "have not", "VP", nullptr, "+NEG", "vp010 vp100..vp103"},
      {"vp138", "seldom eats", "VP", nullptr, "+NEG, MODS seldom", "vp010 vp135..vp149"},
      {"vp139", "never lies", "VP", nullptr, "+NEG", "vp010 vp135..vp149"},
      {"vp141", "spoke slowly", "VP", nullptr, "MODS slowly", "vp010 vp135..vp149"},
      {"vp149", "want to", "VP", nullptr, "+HAVESLOT, +AUXRULE", "vp010 vp135..vp149"},
      {"vp150", "read books", "VP", nullptr, "OBJ books", "vp010 vp150..vp167"},
      {"vp160", "think that he is right", "VP", nullptr, "OBJ is (FWORD that)",
       "vp010 vp150..vp167 sent000 vp209..vp239"},
      {"vp181", "told me the truth", "VP", nullptr, "OBJ2 me, OBJ truth", "vp010 vp169..vp186"},
      {"vp187", "elected him president", "VP", nullptr, "OBJ him, OCOMP president", "vp010 vp187..vp208"},
      {"vp204", "made her happy", "VP", nullptr, "OBJ her, OCOMP happy", "vp010 vp187..vp208"},
      {"vp203", "saw him leave", "VP", nullptr, "OBJ leave (SUBJ him)", "vp010 vp187..vp208 binfcl010"},
      {"vp209", "is a doctor", "VP", nullptr, "SCOMP doctor", "vp010 vp209..vp239"},
      {"vp217", "fell asleep", "VP", nullptr, "SCOMP asleep", "vp010 vp209..vp239"},
      {"vp228", "in fact did not sign", "VP", nullptr, "+NEG", "vp010 vp040..vp103 vp209..vp239"},
      {"vp235", "was broken by the wind", "VP", nullptr, "+PASSIV, SUBJ wind (FWORD -)",
       "vp010 vp064..vp086 vp209..vp239"},
      {"vp240", "sat reading", "VP", nullptr, "PARTCL reading", "vp010 vp240..vp262 presp010 presp011"},
      {"vp258", "stayed while it rained", "VP", nullptr, "ADVCL rained (FWORD while)",
       "vp010 vp240..vp262 subcl010..subcl013 sent000"},
      {"vp257-participle", "select the format when saving a file", "VP", "=vp257",
       "OBJ format, ADVCL save (FWORD when, OBJ file)", "vp010 vp150..vp152 subcl012 presp010 presp011"},
      {"vp270", "sang and danced", "VP", nullptr, "CMODS sang, CMODS danced", "vp010 vp270..vp282"},
      {"vp272", "sang and danced and laughed", "VP", nullptr,
       "CMODS sang (no CMODS), CMODS danced, CMODS laughed (no CMODS)", "vp010 vp270..vp282"},
      {"vp274", "sings, dances, or plays", "VP", nullptr, "PRED or, CMODS sings, CMODS dances, CMODS plays",
       "vp010 vp270..vp282"},
  };
  // As an example, vp204 has a null rule, so only "vp010 vp187..vp208" is checked for functions.
  // Once those are written its kGaps entry applies, and the row passes just when "made her happy"
  // does not give OBJ her with OCOMP happy.
  run(rows, sizeof rows / sizeof rows[0]);
}

}  // namespace
