// The kdic command on the data root that the build makes from data/: the
// entries that the generation dictionaries give real Korean words.
#include <gtest/gtest.h>

#include <string>

#include "support/run_program.h"

namespace {

// The whole output is compared, final newline included, so any change to the print format or to
// one of these dictionary entries shows here.
TEST(KdicCommandTest, EntriesOfRealWords) {
  struct Case {
    const char *id, *args, *out;
  };
  // Verbs and adjectives are asked for by their stem, without -다. The number after '[' is 1 for an
  // entry that was found; the mode 200 case prints 0 and still exits with 0, because it is
  // answered without the dictionary. A key of two words is typed with '_' and printed with a
  // blank.
  const Case cases[] = {
      {"bi-irregular", "kdic --category verb 돕", "[1 ('돕',VERB) IT:BI F:{} ]\n"},
      {"di-irregular", "kdic --category verb 듣", "[1 ('듣',VERB) IT:DI F:{} P:에게,들리 ]\n"},
      {"si-irregular", "kdic --category verb 짓", "[1 ('짓',VERB) IT:SI F:{} ]\n"},
      {"reu-irregular", "kdic --category verb 부르", "[1 ('부르',VERB) IT:REUI F:{} P:에게,불리 ]\n"},
      {"reo-irregular", "kdic --category verb 이르", "[1 ('이르',VERB) IT:REOI F:{} ]\n"},
      {"hi-irregular", "kdic --category adj 파랗", "[1 ('파랗',ADJ) IT:HI F:{} ]\n"},
      {"regular-eu", "kdic --category verb 따르", "[1 ('따르',VERB) IT:EUI F:{} ]\n"},
      {"noun-derives-verb", "kdic --category noun 공부", "[1 ('공부',NOUN) F:{} D:{공부하/VERB }]\n"},
      {"sentence-adverb", "kdic --category adv 아마", "[1 ('아마',ADV) M:S F:{+SADV,} ]\n"},
      {"latin-key", "kdic TV", "[1 ('TV',NOUN) F:{} ]\n"},
      {"passive-of-ha", "kdic --category verb 결정하", "[1 ('결정하',VERB) IT:YEOI F:{} P:에 의해,결정되 ]\n"},
      {"adverb-of-adjective", "kdic --category adj 깨끗하", "[1 ('깨끗하',ADJ) IT:YEOI F:{} D:{깨끗이/ADV }]\n"},
      {"person-pronoun", "kdic --category pron 그녀", "[1 ('그녀',PRON) F:{+HUMAN,} ]\n"},
      {"particle-of-two-words", "kdic --category post 에_대해", "[1 ('에 대해',POST) F:{} ]\n"},
      {"mode-200-by-ending", "kdic --category verb --mode 200 공부하",
       "[0 ('',NULLSYMBOL) IT:YEOI F:{} ]\n(answered from the stem's ending, without the dictionary)\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // Starting at -1 keeps a code that was never set from passing as success.
    int code = -1;
    EXPECT_EQ(vorlam_test::run_program(c.args, code), c.out);
    EXPECT_EQ(code, 0);
  }
}

// The exit code separates the outcomes: 0 for an answer, 1 for a word that is not in the
// dictionary, 2 for arguments that cannot be used.
TEST(KdicCommandTest, MissingWordsAndBadArguments) {
  int code = -1;
  // A missing word still prints an entry, with the count 0, so a caller must not take output as a
  // sign of success.
  EXPECT_EQ(vorlam_test::run_program("kdic --category verb 없는말", code), "[0 ('없는말',VERB) F:{} ]\n");
  EXPECT_EQ(code, 1);
  // In order: no word, a category that is not accepted, a mode that is not accepted, two words,
  // and an option without its value.
  for (const char *args : {"kdic", "kdic --category det 가", "kdic --mode 1 가", "kdic 가 나", "kdic --mode"}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(vorlam_test::run_program(args, code), "");
    EXPECT_EQ(code, 2);
  }
}

}  // namespace
