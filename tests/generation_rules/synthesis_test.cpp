/*
 * Runs Korean morphological synthesis on short hand-made word lists and checks both the joined
 * forms and which rule groups met which pairs of neighbouring words. A test loads its rule text,
 * then builds a word list and runs a whole synthesis, a single pass or one pair. Rules that say
 * "nothing" reach record(), which notes the current and the next word in the shared list applied,
 * and the tests filter that list by group. The rule variables, the category and the trace switches
 * are globals too, so the fixture resets them after each test.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/generation/generation.h"
#include "generation_rules/rule_support.h"

namespace vorlam_test {
namespace {

using namespace vorlam;

// Every application of a group that runs "nothing": the group, "*" and "$".
std::vector<std::string> applied;

// Takes the place of a rule primitive, ignores its arguments and reads the bound variables
// instead: slot 0 is "*", slot 3 is "$". For 먹 before 지 under KR_Inflect it adds "KR_Inflect 먹|지".
void record(RuleResult *, KgenArgSlot *) {
  applied.push_back(std::string(symbol_name(kgen_vars[0].group)) + " " + U(kgen_vars[0].form) + "|" +
                    U(kgen_vars[3].form));
}

// Synthesis on fixture rules: the real templates, the rule text of each test,
// and "nothing" recording where it runs.
class SynthesisTest : public RuleTest {
 protected:
  // The base fixture has to save the primitive table before slot 4 is replaced, so that its
  // teardown puts the real entry back. The list applied outlives a single test and must start
  // empty.
  void SetUp() override {
    RuleTest::SetUp();
    start_synthesis();
    real_templates();
    kgen_primitives[4] = record;
    applied.clear();
  }
  // The rule variables are cleared before the sentence pool is released, so none stays bound to a
  // word of the finished test. The base teardown, which sets up the static pool anew, comes last.
  void TearDown() override {
    bind_rule_word(&kgen_vars[0], nullptr);
    for (KgenVar &v : kgen_vars) v = KgenVar{};
    morph_category = 0;
    gen_trace_on = 0;
    generation_trace = nullptr;
    release_sent_pool();
    RuleTest::TearDown();
  }

  // A word list: the head record, then "form/KIND" words (UTF-8).
  MorphRec *list(const std::vector<std::string> &words, bool head = true) {
    MorphRec *first = nullptr, *last = nullptr;
    if (head) first = last = new_morph(" ", 0, nullptr);
    for (const std::string &w : words) {
      // Splitting at the last slash lets "/POST" stand for a record with an empty form.
      std::size_t slash = w.rfind('/');
      last = new_morph(W(w.substr(0, slash)).c_str(), symbol_code(w.substr(slash + 1).c_str()), last);
      if (first == nullptr) first = last;
    }
    return first;
  }
  // The head's form is a space, so the text of a list that still has its head begins with one. A
  // null list gives "".
  static std::string text(const MorphRec *first) {
    std::string t;
    for (const MorphRec *m = first; m != nullptr; m = m->next) t += U(m->form);
    return t;
  }
  // The groups that record, each "ALWAYS nothing".
  static std::string recording(std::initializer_list<const char *> groups) {
    std::string t;
    for (const char *g : groups) t += std::string(g) + ": ALWAYS nothing .\n";
    return t;
  }
  // The space after the name keeps out groups whose names merely begin the same way. What remains
  // of an entry is "*|$", in the order of application.
  static std::vector<std::string> applied_to(const std::string &group) {
    std::vector<std::string> out;
    for (const std::string &a : applied)
      if (a.rfind(group + " ", 0) == 0) out.push_back(a.substr(group.size() + 1));
    return out;
  }
};

using Strings = std::vector<std::string>;

TEST_F(SynthesisTest, HeadAndOneWordMeetOnlyPunctuationDeletion) {
  rules(recording({"KR_PuncMarkDeletion", "KR_NegationSynthesis", "KR_PostAllomorph", "KR_TenseDeletion",
                   "KR_SuffixSynthesis", "KR_PostDeletion", "KR_POSchange", "KR_Dearticulation",
                   "KR_PronounAlternation", "KR_Inflect", "KR_VowelHarmony"}));
  MorphRec *head = list({"나무/NOUN"});
  EXPECT_EQ(morphological_synthesis(head), head);
  // The first space separates the group from the form, the second is the head's own form. The same
  // pair is met three times, and none of the other recording groups may show up.
  EXPECT_EQ(applied, Strings(3, "KR_PuncMarkDeletion  |나무"));
}

TEST_F(SynthesisTest, ParticleAllomorphAfterVowelAndConsonant) {
  // 책 ends in a consonant, so the second condition fails and 이 stays; 나무 ends in a vowel and gets
  // 가.
  rules("KR_PostAllomorph: IF form $ is \"이\", last-letter * is VOWEL THEN set-form $ \"가\" .\n");
  EXPECT_EQ(text(morphological_synthesis(list({"책/NOUN", "이/POST"}))), " 책이");
  EXPECT_EQ(text(morphological_synthesis(list({"나무/NOUN", "이/POST"}))), " 나무가");
}

TEST_F(SynthesisTest, EmptiedNextWordMeetsTheWordAfterIt) {
  // At 학생 the first rule empties 이 because 도 follows it, and the recording rule is not reached.
  // With 이 gone, 학생 fails the first rule and is recorded before 도.
  rules("KR_PostDeletion: IF form $ is \"이\", form $$ is \"도\" THEN set-form $ \"\" ; ALWAYS nothing .\n");
  MorphRec *first = morphological_synthesis(list({"학생/NOUN", "이/POST", "도/POST", "왔/VERB"}));
  EXPECT_EQ(text(first), " 학생도왔");
  // In the same pass the noun is the current word again, now before 도.
  EXPECT_EQ(applied_to("KR_PostDeletion"), (Strings{"학생|도", "도|왔"}));
}

TEST_F(SynthesisTest, AuxiliaryVerbTakesTheCategoryBeforeIt) {
  rules(recording({"KR_Inflect", "KR_PostAllomorph"}));
  MorphRec *first = morphological_synthesis(list({"먹/VERB", "어/FE", "보/AUXVERB", "았/PF", "다/FE"}));
  // Three steps from the head, past 먹 and 어. Synthesis rewrites the kind in the record itself.
  MorphRec *aux = first->next->next->next;
  ASSERT_EQ(U(aux->form), "보");
  EXPECT_EQ(aux->kind, sym::VERB);
  // The VP groups of pass 2 reach the auxiliary, KR_Inflect as a verb.
  EXPECT_EQ(applied_to("KR_Inflect"), (Strings{"먹|어", "보|았"}));
}

TEST_F(SynthesisTest, InflectIsAppliedToVerbsNotToParticles) {
  rules(recording({"KR_Inflect", "KR_VowelHarmony"}));
  morphological_synthesis(list({"먹/VERB", "지/FE", "도/POST", "않/VERB", "다/FE"}));
  EXPECT_EQ(applied_to("KR_Inflect"), (Strings{"먹|지", "않|다"}));
  // The particle stands inside the verb's category all the same.
  Strings harmony = applied_to("KR_VowelHarmony");
  // Searched for rather than compared as a whole list, because this group may record other pairs
  // of the verb's category.
  EXPECT_NE(std::find(harmony.begin(), harmony.end(), "도|않"), harmony.end());
}

TEST_F(SynthesisTest, NounAndDeterminerGroups) {
  rules(recording({"KR_PronounAlternation", "KR_DetFinalEndingAllomorph", "KR_Inflect"}));
  morphological_synthesis(list({"나/PRON", "가/POST", "그/DET", "책/NOUN", "을/POST"}));
  // 가 stays in the pronoun's category, 그 switches to the determiner's, and 책 brings the first
  // group back. 을 is last and has no next word to pair with.
  EXPECT_EQ(applied_to("KR_PronounAlternation"), (Strings{"나|가", "가|그", "책|을"}));
  EXPECT_EQ(applied_to("KR_DetFinalEndingAllomorph"), Strings{"그|책"});
  EXPECT_TRUE(applied_to("KR_Inflect").empty());
}

TEST_F(SynthesisTest, EmptiedHeadGivesTheNewFirstRecord) {
  rules("KR_PuncMarkDeletion: IF form * is \" \" THEN set-form * \"\" .\n");
  MorphRec *head = list({"나무/NOUN", "가/POST"});
  // The head record itself is emptied here, so the caller must go on with the returned record.
  MorphRec *first = morphological_synthesis(head);
  ASSERT_NE(first, head);
  EXPECT_EQ(first->prev, nullptr);
  EXPECT_EQ(text(first), "나무가");
}

TEST_F(SynthesisTest, EmptiedWordsAtTheStartNeverPairAWordWithItself) {
  struct Case {
    const char *id, *rule;
    Strings words, expect_pairs;
    const char *expect_text;
  };
  const Case cases[] = {
      // Both words of the first pair emptied: the next word left has no
      // predecessor and is paired with the one after it.
      {"both-empty", "IF form * is \"을\" THEN set-form * \"\", set-form $ \"\" ; ALWAYS nothing .",
       {"을/POST", "이/POST", "책/NOUN", "도/POST"}, {"책|도"}, "책도"},
      // Nothing after the emptied pair: the pass ends.
      {"both-empty-at-the-end", "IF form * is \"을\" THEN set-form * \"\", set-form $ \"\" ; ALWAYS nothing .",
       {"을/POST", "이/POST"}, {}, ""},
      // Only the first word emptied: its successor becomes the current word.
      {"first-empty", "IF form * is \"을\" THEN set-form * \"\" ; ALWAYS nothing .",
       {"을/POST", "책/NOUN", "도/POST"}, {"책|도"}, "책도"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    rules(std::string("KR_PostAllomorph: ") + c.rule + "\n");
    // SetUp runs once for the whole table of cases, so the entries of the case before have to be
    // dropped here.
    applied.clear();
    // Without a head record, words emptied at the start leave no predecessor to go back to.
    MorphRec *first = synthesis_pass(list(c.words, false), 0);
    EXPECT_EQ(applied_to("KR_PostAllomorph"), c.expect_pairs);
    EXPECT_EQ(text(first), c.expect_text);
    for (const std::string &a : applied) EXPECT_NE(a.substr(a.find(' ') + 1), "책|책");
  }
}

TEST_F(SynthesisTest, RemoveEmptyMorphs) {
  // The blank holding a single space is dropped along with the empty forms, which stand at the
  // start, in the middle and at the end.
  MorphRec *first = list({"/POST", "나무/NOUN", "/POST", " /BLANK", "+작/ADJ", "/FE"}, false);
  MorphRec *kept = remove_empty_morphs(first);
  EXPECT_EQ(text(kept), "나무+작");
  EXPECT_EQ(kept->prev, nullptr);
  EXPECT_EQ(kept->next->prev, kept);
  EXPECT_EQ(kept->next->next, nullptr);
  EXPECT_EQ(remove_empty_morphs(list({"/POST"}, false)), nullptr);
}

TEST_F(SynthesisTest, PairWhoseFirstWordIsEmptied) {
  rules("KR_PostAllomorph: IF form * is \"을\", form $ is \"도\" THEN set-form * \"\" .\n");
  char out[64];
  synthesize_pair(out, sizeof out, W("을").c_str(), sym::POST, W("도").c_str(), sym::POST);
  EXPECT_EQ(U(out), "도");
}

TEST_F(SynthesisTest, EachRunStartsWithoutACategory) {
  // The category that earlier work left does not reach the words before a
  // list's first content word: no VP group applies to them.
  rules(recording({"KR_VowelHarmony"}));
  char out[64];
  morph_category = sym::VERB;
  synthesize_pair(out, sizeof out, W("은").c_str(), sym::POST, W("커녕").c_str(), sym::POST);
  EXPECT_EQ(U(out), "은커녕");
  // Set again because the run before may have changed this global.
  morph_category = sym::VERB;
  morphological_synthesis(list({"그리고/CONJ", "나무/NOUN", "가/POST"}));
  EXPECT_TRUE(applied_to("KR_VowelHarmony").empty());
}

TEST_F(SynthesisTest, NodePrimitiveInASynthesisGroupWarnsAndAnswersFalse) {
  testing::internal::CaptureStderr();
  // Only the loading of the rules is captured, so the warning has to come before any synthesis.
  rules("KR_PostAllomorph: IF node * category NOUN THEN set-form $ \"가\" .\n"
        "KR_Postposition: IF node * category NOUN THEN nothing .\n");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.rfind("kgen.r1:1: warning: KR_PostAllomorph is applied without a node, where 'node ", 0), 0u) << err;
  EXPECT_NE(err.find("' answers false\n"), std::string::npos) << err;
  EXPECT_EQ(err.find("KR_Postposition"), std::string::npos) << err;  // applied with a node
  EXPECT_EQ(text(morphological_synthesis(list({"책/NOUN", "이/POST"}))), " 책이");
}

TEST_F(SynthesisTest, TraceShowsEachPassAndEachChange) {
  rules("KR_PostAllomorph: IF form $ is \"이\", last-letter * is VOWEL THEN set-form $ \"가\" .\n");
  char *buffer = nullptr;
  std::size_t size = 0;
  generation_trace = open_memstream(&buffer, &size);
  gen_trace_on = 1;
  morphological_synthesis(list({"나무/NOUN", "이/POST"}));
  gen_trace_on = 0;
  // The buffer and size of a memory stream are valid only after a flush or close, so the stream is
  // closed before they are read.
  std::fclose(generation_trace);
  generation_trace = nullptr;
  std::string trace = ksc_to_utf8(std::string(buffer, size));
  std::free(buffer);
  std::size_t apriori = trace.find("-------------- after apriori -----------------\n");
  std::size_t change = trace.find("   KR_PostAllomorph changed $: '이'(POST) -> '가'(POST)\n");
  std::size_t morp = trace.find("-------------- after morp -----------------\n");
  EXPECT_NE(change, std::string::npos) << trace;
  EXPECT_LT(change, apriori) << trace;
  // This also proves that the apriori line was found, since npos is the largest value and cannot
  // be less than another position.
  EXPECT_LT(apriori, trace.find("-------------- after premorp")) << trace;
  EXPECT_NE(morp, std::string::npos) << trace;
}

}  // namespace
}  // namespace vorlam_test
