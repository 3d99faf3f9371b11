// The grammar's one source: per rule file its rules in code order. A row is
// a rule's name, its left category, its constituents in order (category, and
// for a constrained one the suffix of its test's name with the function
// serving it) and its build function; null where a function is not written
// yet. Codes, name tables, arities, dispatch tables and the text rule files
// are derived from these rows (dispatch.cpp, grammar_files.cpp).
//
// The comment above each row gives the evidence for what the test names do
// not fix: the left category, and the category of each constituent without
// a test, in the terms of the rule's build (the relation a constituent is
// attached under, the category the build sets, the constituent it copies).
// A tested constituent has the category its test's name spells.
#pragma once

#include "engine/core/symbols.h"
#include "engine/grammar/adjunct_rules.h"
#include "engine/grammar/adverb_object_rules.h"
#include "engine/grammar/auxiliary_rules.h"
#include "engine/grammar/clause_coordination_rules.h"
#include "engine/grammar/complement_rules.h"
#include "engine/grammar/coordination_rules.h"
#include "engine/grammar/grammar.h"
#include "engine/grammar/modifier_rules.h"
#include "engine/grammar/noun_phrase_rules.h"
#include "engine/grammar/phrase_clause_rules.h"
#include "engine/grammar/sentence_rules.h"
#include "engine/grammar/subject_question_rules.h"
#include "engine/grammar/verb_rules.h"

namespace vorlam::rows {

using namespace sym;

inline constexpr RuleRow kRuleFile1[] = {
    // NP: the build sets CAT NP
    {"np010", NP, {{NOUN, "noun", test_uncoordinated}}, np010},
    // NOUN: the build sets CAT NOUN
    {"np011", NOUN, {{NP, "np", test_np011_np}}, np011},
    // NP: the build sets CAT NP
    {"np013", NP, {{PRON, "pron", test_np013_pron}}, np013},
    // NP: the build sets CAT NP
    {"np014", NP, {{PRON, "pron", test_np014_pron}}, np014},
    // NP: the build sets CAT NP
    {"np015", NP, {{VERB, "verb", test_present_participle}}, np015},
    // NP: the build sets CAT NP
    {"np016", NP, {{RLCL, "rlcl", test_object_clause}}, np016},
    // NP: the build sets CAT NP
    {"np018", NP, {{DET, "det", test_definite}, {VERB, "verb", test_present_participle}}, np018},
    // NP: copy of its NP constituent 2; 1 DET: only scored, its DEF and INDEF go to the noun phrase
    {"np020", NP, {{DET, nullptr, nullptr}, {NP, "np", test_np020_np}}, np020},
    // NP: keeps the category of its NP constituent; 1 DET: as np020
    {"np021", NP, {{DET, nullptr, nullptr}, {NP, "np", test_np021_np}}, np021},
    // NP: the build sets CAT NP; 1 DET: only scored, its DEF and INDEF go to the adjective made noun phrase
    {"np025", NP, {{DET, nullptr, nullptr}, {AJP, "ajp", test_np025_ajp}}, np025},
    // NP: copy of its NP constituent 2
    {"np030", NP, {{AJP, "ajp", test_np030_ajp}, {NP, "np", test_np030_np}}, np030},
    // NP: copy of its NP constituent 2
    {"np031", NP, {{AJP, "ajp", test_np031_ajp}, {NP, "np", test_np031_np}}, np031},
    // NP: copy of its NP constituent 2
    {"np032", NP, {{AJP, "ajp", test_np032_ajp}, {NP, "np", test_np032_np}}, np032},
    // NP: copy of its NP constituent 2
    {"np033", NP, {{AJP, "ajp", test_np033_ajp}, {NP, "np", test_np033_np}}, np033},
    // NP: copy of its NP constituent 2
    {"np034", NP, {{AJP, "ajp", test_any}, {NP, "np", test_np034_np}}, np034},
    // NP: copy of its NP constituent 2
    {"np035", NP, {{AJP, "ajp", test_np035_ajp}, {NP, "np", test_np035_np}}, np035},
    // NP: copy of its NP constituent 2
    {"np036", NP, {{AVP, "avp", test_np036_avp}, {NP, "np", test_np036_np}}, np036},
    // NP: keeps the category of its NP constituent
    {"np037", NP, {{AVP, "avp", test_np037_avp}, {NP, "np", test_np037_np}}, np037},
    // NP: keeps the category of its NP constituent
    {"np038", NP, {{AVP, "avp", test_np038_avp}, {NP, "np", test_np038_np}}, np038},
    // NP: keeps the category of its NP constituent
    {"np039", NP, {{AVP, "avp", test_np039_avp}, {NP, "np", test_np039_np}}, np039},
    // NP: keeps the category of its NP constituent
    {"np040", NP, {{AVP, "avp", test_np040_avp}, {NP, "np", test_np040_np}}, np040},
    // NP: keeps the category of its NP constituent
    {"np041", NP, {{AVP, "avp", test_np041_avp}, {NP, "np", test_np041_np}}, np041},
    // NP: copy of its NP constituent 2; 2 NP: the copied head that takes PRMOD and NEG from "not"
    {"np042", NP, {{AVP, "avp", test_not}, {NP, nullptr, nullptr}}, np042},
    // NP: copy of its NP constituent 1; 1 NP: the copied head, the adverb hangs under MODS
    {"np043", NP, {{NP, nullptr, nullptr}, {AVP, "avp", test_np043_avp}}, np043},
    // NP: keeps the category of its NP constituent; 1 NP: as np043
    {"np044", NP, {{NP, nullptr, nullptr}, {AVP, "avp", test_np044_avp}}, np044},
    // NP: copy of its NP constituent 2
    {"np045", NP, {{NOUN, "noun", test_np045_noun}, {NP, "np", test_np045_np}}, np045},
    // NP: copy of its NP constituent 2
    {"np046", NP, {{NOUN, "noun", test_np046_noun}, {NP, "np", test_np046_np}}, np046},
    // NP: copy of its NP constituent 2
    {"np047", NP, {{NOUN, "noun", test_np047_noun}, {NP, "np", test_np047_np}}, np047},
    // NP: copy of its NP constituent 2
    {"np048", NP, {{NOUN, "noun", test_np048_noun}, {NP, "np", test_np048_np}}, np048},
    // NP: copy of its NP constituent 2
    {"np049", NP, {{NOUN, "noun", test_np049_noun}, {NP, "np", test_np049_np}}, np049},
    // NP: copy of its NP constituent 1
    {"np050", NP, {{NP, "np", test_np050_np}, {PP, "pp", test_np050_pp}}, np050},
    // NP: keeps the category of its NP constituent
    {"np051", NP, {{NP, "np", test_np051_np}, {PP, "pp", test_np050_pp}}, np051},
    // NP: keeps the category of its NP constituent
    {"np052", NP, {{NP, "np", test_np052_np}, {PP, "pp", test_np052_pp}}, np052},
    // NP: copy of its NP constituent 2
    {"np053", NP, {{NOUN, "noun", test_np053_noun}, {NP, "np", test_np053_np}}, np053},
    // NP: keeps the category of its NP constituent
    {"np060", NP, {{NP, "np", test_np060_np}, {INFCL, "infcl", test_no_prmod}}, np060},
    // NP: keeps the category of its NP constituent
    {"np061", NP, {{NP, "np", test_np061_np}, {INFCL, "infcl", test_no_prmod}}, np061},
    // NP: keeps the category of its NP constituent
    {"np062", NP, {{NP, "np", test_np062_np}, {INFCL, "infcl", test_prmod}}, np062},
    // NP: keeps the category of its NP constituent
    {"np070", NP, {{NP, "np", test_np070_np}, {PRESP, "presp", test_np070_presp}}, np070},
    // NP: keeps the category of its NP constituent
    {"np071", NP, {{NP, "np", test_np070_np}, {PRESP, "presp", test_np071_presp}}, np071},
    // NP: keeps the category of its NP constituent
    {"np072", NP, {{NP, "np", test_np072_np}, {PRESP, "presp", test_np072_presp}}, np072},
    // NP: copy of its NP constituent 2
    {"np073", NP, {{PRESP, "presp", test_np073_presp}, {NP, "np", test_np073_np}}, np073},
    // NP: keeps the category of its NP constituent
    {"np080", NP, {{NP, "np", test_np080_np}, {PASTP, "pastp", test_np080_pastp}}, np080},
    // NP: keeps the category of its NP constituent
    {"np081", NP, {{NP, "np", test_np080_np}, {PASTP, "pastp", test_np081_pastp}}, np081},
    // NP: keeps the category of its NP constituent
    {"np082", NP, {{NP, "np", test_np082_np}, {PASTP, "pastp", test_np082_pastp}}, np082},
    // NP: keeps the category of its NP constituent
    {"np083", NP, {{NP, "np", test_np083_np}, {PASTP, "pastp", test_np083_pastp}}, np083},
    // NP: keeps the category of its NP constituent; 2 PASTP: hangs under PARTCL as in np080 to np083
    {"np084", NP, {{NP, "np", test_np084_np}, {PASTP, nullptr, nullptr}}, np084},
    // NP: copy of its NP constituent 2
    {"np085", NP, {{PASTP, "pastp", test_np085_pastp}, {NP, "np", test_np085_np}}, np085},
    // NP: keeps the category of its NP constituent
    {"np086", NP, {{PASTP, "pastp", test_np086_pastp}, {NP, "np", test_np085_np}}, np086},
    // NP: copy of its NP constituent 1
    {"np090", NP, {{NP, "np", test_np090_np}, {RLCL, "rlcl", test_np090_rlcl}}, np090},
    // NP: keeps the category of its NP constituent
    {"np091", NP, {{NP, "np", test_np091_np}, {RLCL, "rlcl", test_np091_rlcl}}, np091},
    // NP: keeps the category of its NP constituent
    {"np095", NP, {{NP, "np", test_np095_np}, {RLCL, "rlcl", test_np090_rlcl}}, np095},
    // NP: keeps the category of its NP constituent; 3 PREP: only scored, the preposition stranded after the relative clause ("the office he works in"), which the Korean clause before the noun leaves out with the relative word
    {"np098", NP, {{NP, "np", test_np098_np}, {RLCL, "rlcl", test_np090_rlcl}, {PREP, nullptr, nullptr}}, np098},
    // NP: keeps the category of its NP constituent; 3 PREP: as np098
    {"np099", NP, {{NP, "np", test_np099_np}, {RLCL, "rlcl", test_np099_rlcl}, {PREP, nullptr, nullptr}}, np099},
    // NP: copy of its NP constituent 2
    {"np105", NP, {{AVP, "avp", test_np105_avp}, {NP, "np", test_uncoordinated}}, np105},
    // NP: keeps the category of its NP constituent
    {"np106", NP, {{NP, "np", test_np106_np}, {PASTP, "pastp", test_np106_pastp}}, np106},
    // NP: keeps the category of its NP constituent
    {"np107", NP, {{NP, "np", test_np106_np}, {PASTP, "pastp", test_np107_pastp}}, np107},
};

inline constexpr RuleRow kRuleFile2[] = {
    // NP1: passes its NP through as a conjunct; NP1 <- NP: passes a noun phrase through as first conjunct
    {"np108", NP1, {{NP, nullptr, nullptr}}, np108},
    // NP2: passes its NP through as a conjunct; NP2 <- NP: passes a noun phrase through as second conjunct
    {"np109", NP2, {{NP, nullptr, nullptr}}, np109},
    // NP: joins NP conjuncts
    {"np110", NP, {{NP1, "np1", test_np110_np1}, {CONJ, "conj", test_np110_conj}, {NP2, "np2", test_uncoordinated}}, np110},
    // NP: joins NP conjuncts
    {"np111", NP, {{NP1, "np1", test_np110_np1}, {CONJ, "conj", test_np111_conj}, {NP2, "np2", test_uncoordinated}}, np111},
    // NP: joins NP conjuncts
    {"np117", NP, {{NP1, "np1", test_np117_np1}, {CONJ, "conj", test_cconj}, {NP2, "np2", test_uncoordinated}}, np117},
    // NP: joins NP conjuncts
    {"np118", NP, {{NP1, "np1", test_np117_np1}, {PUNC, "punc", test_comma}, {CONJ, "conj", test_cconj}, {NP2, "np2", test_uncoordinated}}, np118},
    // NP: joins NP conjuncts
    {"np119", NP, {{NP1, "np1", test_np119_np1}, {CONJ, "conj", test_cconj}, {NP2, "np2", test_uncoordinated}}, np119},
    // NP: joins NP conjuncts
    {"np130", NP, {{NP1, "np1", test_np130_np1}, {CONJ, "conj", test_np130_conj}, {NP2, "np2", test_uncoordinated}}, np130},
    // NP: joins NP conjuncts
    {"np131", NP, {{NP1, "np1", test_np110_np1}, {CONJ, "conj", test_np130_conj}, {NP2, "np2", test_np131_np2}}, np131},
    // NP: joins NP conjuncts
    {"np135", NP, {{NP1, "np1", test_np110_np1}, {PUNC, "punc", test_comma}, {NP2, "np2", test_np135_np2}}, np135},
    // NP: joins NP conjuncts
    {"np136", NP, {{NP1, "np1", test_np110_np1}, {PUNC, "punc", test_comma}, {CONJ, "conj", test_cconj}, {NP2, "np2", test_np135_np2}}, np136},
    // NP: joins NP conjuncts
    {"np138", NP, {{NP1, "np1", test_np119_np1}, {PUNC, "punc", test_comma}, {NP2, "np2", test_np138_np2}}, np138},
    // NP: joins NP conjuncts
    {"np140", NP, {{NP1, "np1", test_np119_np1}, {PUNC, "punc", test_comma}, {CONJ, "conj", test_cconj}, {NP2, "np2", test_np135_np2}}, np140},
    // NP: copy of its NP constituent 1
    {"np150", NP, {{NP, "np", test_np150_np}, {AJP, "ajp", test_np150_ajp}}, np150},
    // NP: copy of its NP constituent 1
    {"np151", NP, {{NP, "np", test_np150_np}, {AJP, "ajp", test_np151_ajp}}, np151},
    // NP: copy of its NP constituent 1
    {"np152", NP, {{NP, "np", test_np152_np}, {AJP, "ajp", test_np152_ajp}}, np152},
    // NP: keeps the category of its NP constituent
    {"np153", NP, {{NP, "np", test_np153_np}, {AJP, "ajp", test_np153_ajp}}, np153},
    // NP: keeps the category of its NP constituent
    {"np154", NP, {{NP, "np", test_np153_np}, {AJP, "ajp", test_np154_ajp}}, np154},
    // NP: keeps the category of its NP constituent
    {"np155", NP, {{NP, "np", test_np155_np}, {AJP, "ajp", test_np155_ajp}}, np155},
    // NP: keeps the category of its NP constituent
    {"np156", NP, {{NP, "np", test_np156_np}, {AJP, "ajp", test_np156_ajp}}, np156},
    // NP: copy of its NP constituent 1
    {"np158", NP, {{NP, "np", test_np158_np}, {PUNC, "punc", test_comma}, {AJP, "ajp", test_np152_ajp}}, np158},
    // NP: copy of its NP constituent 1
    {"np167", NP, {{NP, "np", test_np167_np}, {PUNC, "punc", test_comma}}, np167},
    // NP: copy of its NP constituent 1
    {"np170", NP, {{NP, "np", test_np170_np}, {AVP, "avp", test_np170_avp}}, np170},
};

inline constexpr RuleRow kRuleFile3[] = {
    // DET: the build sets CAT DET
    {"det010", DET, {{ADJ, "adj", det010_adj}}, det010},
    // AJP: the build sets CAT AJP
    {"ajp006", AJP, {{NP, "np", ajp006_np}}, ajp006},
    // AJP: CAT AJP, as ajp006
    {"ajp007", AJP, {{NP, "np", ajp007_np}}, ajp007},
    // AJP: CAT AJP, as ajp006
    {"ajp008", AJP, {{NP, "np", test_possessive}}, ajp008},
    // AJP: the build sets CAT AJP
    {"ajp009", AJP, {{PRON, "pron", test_possessive}}, ajp009},
    // AJP: the build sets CAT AJP
    {"ajp010", AJP, {{ADJ, "adj", ajp010_adj}}, ajp010},
    // AJP: the build sets CAT AJP
    {"ajp011", AJP, {{ADJ, "adj", ajp011_adj}}, ajp011},
    // NP: the build sets CAT NP
    {"ajp013", NP, {{DET, "det", test_definite}, {ADJ, "adj", ajp013_adj}}, ajp013},
    // AJP: copy of its AJP constituent 1; 2 INFCL: hangs under TOINF
    {"ajp020", AJP, {{AJP, "ajp", ajp020_ajp}, {INFCL, nullptr, nullptr}}, ajp020},
    // AJP: copy of its AJP constituent 2
    {"ajp040", AJP, {{AVP, "avp", ajp040_avp}, {AJP, "ajp", ajp040_ajp}}, ajp040},
    // AJP: copy of its AJP constituent 2
    {"ajp041", AJP, {{AVP, "avp", ajp041_avp}, {AJP, "ajp", ajp041_ajp}}, ajp041},
    // AJP: copy of its AJP constituent 2
    {"ajp042", AJP, {{AVP, "avp", ajp042_avp}, {AJP, "ajp", ajp042_ajp}}, ajp042},
    // AJP: copy of its AJP constituent 2
    {"ajp043", AJP, {{AVP, "avp", ajp043_avp}, {AJP, "ajp", ajp043_ajp}}, ajp043},
    // AJP: copy of its AJP constituent 2
    {"ajp044", AJP, {{AVP, "avp", ajp044_avp}, {AJP, "ajp", ajp043_ajp}}, ajp044},
    // AJP: copy of its AJP constituent 2
    {"ajp045", AJP, {{AVP, "avp", ajp045_avp}, {AJP, "ajp", ajp045_ajp}}, ajp045},
    // AJP: keeps the category of its AJP constituent
    {"ajp046", AJP, {{AVP, "avp", ajp046_avp}, {AJP, "ajp", ajp046_ajp}}, ajp046},
    // AJP: keeps the category of its AJP constituent
    {"ajp047", AJP, {{AVP, "avp", ajp047_avp}, {AJP, "ajp", ajp046_ajp}}, ajp047},
    // AJP: keeps the category of its AJP constituent
    {"ajp048", AJP, {{AVP, "avp", ajp048_avp}, {AJP, "ajp", ajp045_ajp}}, ajp048},
    // PRESP: copy of its PRESP constituent 2
    {"presp050", PRESP, {{AJP, "ajp", presp050_ajp}, {PRESP, "presp", presp050_presp}}, presp050},
    // PRESP: copy of its PRESP constituent 2
    {"presp051", PRESP, {{AJP, "ajp", test_any}, {PRESP, "presp", presp051_presp}}, presp051},
    // AJP1: passes its AJP through as a conjunct; AJP1 <- AJP: first conjunct pass-through
    {"ajp068", AJP1, {{AJP, nullptr, nullptr}}, ajp068},
    // AJP2: passes its AJP through as a conjunct; AJP2 <- AJP: second conjunct pass-through
    {"ajp069", AJP2, {{AJP, nullptr, nullptr}}, ajp069},
    // AJP: the build sets CAT AJP
    {"ajp070", AJP, {{AJP1, "ajp1", test_uncoordinated}, {CONJ, "conj", test_cconj}, {AJP2, "ajp2", test_uncoordinated}}, ajp070},
    // AJP: CAT AJP, as ajp070
    {"ajp075", AJP, {{AJP1, "ajp1", test_coordinated}, {CONJ, "conj", test_cconj}, {AJP2, "ajp2", test_uncoordinated}}, ajp075},
    // AJP: the build sets CAT AJP
    {"ajp077", AJP, {{AJP1, "ajp1", test_coordinated}, {PUNC, "punc", test_comma}, {CONJ, "conj", test_cconj}, {AJP2, "ajp2", test_uncoordinated}}, ajp077},
    // AJP: CAT AJP, as ajp077
    {"ajp078", AJP, {{AJP1, "ajp1", test_uncoordinated}, {PUNC, "punc", test_comma}, {CONJ, "conj", test_cconj}, {AJP2, "ajp2", test_uncoordinated}}, ajp078},
    // AJP: the build sets CAT AJP
    {"ajp080", AJP, {{AJP1, "ajp1", test_uncoordinated}, {PUNC, "punc", test_comma}, {AJP2, "ajp2", test_uncoordinated}}, ajp080},
    // AJP: the build sets CAT AJP
    {"ajp085", AJP, {{AJP1, "ajp1", ajp085_ajp1}, {PUNC, "punc", test_comma}, {AJP2, "ajp2", test_uncoordinated}}, ajp085},
    // AJP: the build sets CAT AJP
    {"ajp090", AJP, {{VERB, "verb", test_present_participle}}, ajp090},
    // AJP: the build sets CAT AJP
    {"ajp091", AJP, {{VERB, "verb", test_present_participle}}, ajp091},
    // AJP: the build sets CAT AJP
    {"ajp094", AJP, {{VERB, "verb", ajp094_verb}}, ajp094},
    // AJP: the build sets CAT AJP
    {"ajp095", AJP, {{VERB, "verb", ajp094_verb}}, ajp095},
    // AJP: the build sets CAT AJP
    {"ajp097", AJP, {{NOUN, "noun", ajp097_noun}}, ajp097},
    // AJP: the build sets CAT AJP
    {"ajp098", AJP, {{NOUN, "noun", ajp097_noun}}, ajp098},
    // AVP: the build sets CAT AVP
    {"avp010", AVP, {{ADV, "adv", avp010_adv}}, avp010},
    // AVP: the build sets CAT AVP
    {"avp011", AVP, {{ADV, "adv", avp011_adv}}, avp011},
    // AVP: the build sets CAT AVP
    {"avp012", AVP, {{ADV, "adv", avp012_adv}}, avp012},
    // AVP: copy of its AVP constituent 2
    {"avp013", AVP, {{ADV, "adv", avp013_adv}, {AVP, "avp", avp013_avp}}, avp013},
    // AVP: the build sets CAT AVP
    {"avp014", AVP, {{AVP, "avp", avp014_avp}, {ADV, "adv", avp014_adv}}, avp014},
    // AVP: copy of its AVP constituent 2; 2 AVP: the copied head after the scored comma
    {"avp015", AVP, {{PUNC, "punc", test_comma}, {AVP, nullptr, nullptr}}, avp015},
    // AVP: copy of constituent 1 with the comma scored
    {"avp016", AVP, {{VAVP, "vavp", test_prmod}, {PUNC, "punc", test_comma}}, avp016},
    // AVP: the build sets CAT AVP
    {"avp017", AVP, {{NP, "np", avp017_np}}, avp017},
    // AVP: the build sets CAT AVP
    {"avp018", AVP, {{NP, "np", avp018_np}}, avp018},
    // AVP: the build sets CAT AVP
    {"avp019", AVP, {{NP, "np", avp019_np}}, avp019},
    // AVP: the build sets CAT AVP
    {"avp020", AVP, {{NP, "np", avp020_np}}, avp020},
    // AJP: keeps the category of its constituent 2: the adjective phrase after "if" ("if necessary",
    // "if possible") that takes "if" as its function word and goes on as a fronted adverbial
    {"avp021", AJP, {{CONJ, "conj", avp021_conj}, {AJP, "ajp", test_not_determining_noun}}, avp021},
    // AVP1: passes its AVP through as a conjunct; AVP1 <- AVP: first conjunct pass-through
    {"avp022", AVP1, {{AVP, nullptr, nullptr}}, avp022},
    // AVP2: passes its AVP through as a conjunct; AVP2 <- AVP: second conjunct pass-through
    {"avp023", AVP2, {{AVP, nullptr, nullptr}}, avp023},
    // AVP: joins AVP conjuncts
    {"avp025", AVP, {{AVP1, "avp1", avp025_avp1}, {AVP2, "avp2", avp025_avp2}}, avp025},
    // AVP: the build sets CAT AVP
    {"avp026", AVP, {{AVP1, "avp1", avp025_avp2}, {PUNC, "punc", test_comma}, {AVP2, "avp2", avp025_avp2}}, avp026},
    // AVP: CAT AVP, as avp026
    {"avp027", AVP, {{AVP1, "avp1", avp027_avp1}, {PUNC, "punc", test_comma}, {AVP2, "avp2", avp025_avp2}}, avp027},
    // AVP: the build sets CAT AVP
    {"avp030", AVP, {{AVP1, "avp1", avp030_avp1}, {CONJ, "conj", test_cconj}, {AVP2, "avp2", avp025_avp2}}, avp030},
    // AVP: the build sets CAT AVP
    {"avp035", AVP, {{AVP1, "avp1", avp027_avp1}, {PUNC, "punc", test_comma}, {CONJ, "conj", test_cconj}, {AVP2, "avp2", avp025_avp2}}, avp035},
};

inline constexpr RuleRow kRuleFile4[] = {
    // PP: the preposition step sets CAT PP; 1 PREP: the preposition whose PRED becomes the FWORD
    {"pp010", PP, {{PREP, nullptr, nullptr}, {NP, "np", pp010_np}}, pp010},
    // PP: the preposition step sets CAT PP; 1 PREP: as pp010
    {"pp011", PP, {{PREP, nullptr, nullptr}, {NP, "np", pp011_np}}, pp011},
    // PP: the preposition step sets CAT PP; 1 PREP: as pp010
    {"pp012", PP, {{PREP, nullptr, nullptr}, {NP, "np", pp012_np}}, pp012},
    // PP: the preposition step sets CAT PP; 1 PREP: as pp010
    {"pp013", PP, {{PREP, nullptr, nullptr}, {NP, "np", pp013_np}}, pp013},
    // PP: the preposition step sets CAT PP; 1 PREP: as pp010
    {"pp014", PP, {{PREP, nullptr, nullptr}, {NP, "np", pp014_np}}, pp014},
    // PP: the preposition step sets CAT PP
    {"pp015", PP, {{PREP, "prep", pp015_prep}, {PRESP, "presp", pp015_presp}}, pp015},
    // PP: the preposition step sets CAT PP
    {"pp016", PP, {{PREP, "prep", pp016_prep}, {PRESP, "presp", test_coordinated}}, pp016},
    // PP: the preposition step sets CAT PP; 2 PRESP: the object of pp015, here without its test
    {"pp017", PP, {{PREP, "prep", pp017_prep}, {PRESP, nullptr, nullptr}}, pp017},
    // PP: the preposition step sets CAT PP
    {"pp018", PP, {{PREP, "prep", pp018_prep}, {RLCL, "rlcl", pp018_rlcl}}, pp018},
    // PP: the preposition step sets CAT PP
    {"pp019", PP, {{PREP, "prep", pp018_prep}, {SUBCL, "subcl", pp019_subcl}}, pp019},
    // PP: the preposition step sets CAT PP; 2 RLCL: the object of pp018, here without its test
    {"pp022", PP, {{PREP, "prep", pp022_prep}, {RLCL, nullptr, nullptr}}, pp022},
    // PP: copy of its PP constituent 2
    {"pp030", PP, {{AVP, "avp", pp030_avp}, {PP, "pp", pp030_pp}}, pp030},
    // PP: copy of its PP constituent 2
    {"pp031", PP, {{AVP, "avp", test_negation_word}, {PP, "pp", pp030_pp}}, pp031},
    // PP: copy of its PP constituent 2
    {"pp032", PP, {{AVP, "avp", pp032_avp}, {PP, "pp", pp032_pp}}, pp032},
    // PP1: passes its PP through as a conjunct; PP1 <- PP: first conjunct pass-through
    {"pp038", PP1, {{PP, nullptr, nullptr}}, pp038},
    // PP2: passes its PP through as a conjunct; PP2 <- PP: second conjunct pass-through
    {"pp039", PP2, {{PP, nullptr, nullptr}}, pp039},
    // PP: the build sets CAT PP; 3 PP2: the last conjunct under CMODS
    {"pp040", PP, {{PP1, "pp1", test_uncoordinated}, {CONJ, "conj", pp040_conj}, {PP2, nullptr, nullptr}}, pp040},
    // PP: CAT PP, as pp040; 3 PP2: the last conjunct under CMODS
    {"pp041", PP, {{PP1, "pp1", test_coordinated}, {CONJ, "conj", pp040_conj}, {PP2, nullptr, nullptr}}, pp041},
    // PP: joins PP conjuncts; 3 PP2: the last conjunct under CMODS
    {"pp042", PP, {{PP1, "pp1", test_uncoordinated}, {PUNC, "punc", test_comma}, {PP2, nullptr, nullptr}}, pp042},
    // PP: joins PP conjuncts; 3 PP2: the last conjunct under CMODS
    {"pp043", PP, {{PP1, "pp1", test_coordinated}, {PUNC, "punc", test_comma}, {PP2, nullptr, nullptr}}, pp043},
    // PP: the build sets CAT PP; 4 PP2: the last conjunct under CMODS
    {"pp044", PP, {{PP1, "pp1", test_coordinated}, {PUNC, "punc", test_comma}, {CONJ, "conj", test_cconj}, {PP2, nullptr, nullptr}}, pp044},
    // PP: CAT PP, as pp044; 4 PP2: the last conjunct under CMODS
    {"pp045", PP, {{PP1, "pp1", test_uncoordinated}, {PUNC, "punc", test_comma}, {CONJ, "conj", test_cconj}, {PP2, nullptr, nullptr}}, pp045},
    // PP: copy of its PP constituent 2; 2 PP: the copied head after the scored comma
    {"pp080", PP, {{PUNC, "punc", test_comma}, {PP, nullptr, nullptr}}, pp080},
    // INFCL: the build sets CAT INFCL
    {"infcl010", INFCL, {{PREP, "prep", test_to}, {VP, "vp", infcl010_vp}}, infcl010},
    // INFCL: the build sets CAT INFCL
    {"infcl011", INFCL, {{PREP, "prep", test_to}, {VP, "vp", infcl011_vp}}, infcl011},
    // INFCL: copy of its INFCL constituent 2
    {"infcl013", INFCL, {{PP, "pp", infcl013_pp}, {INFCL, "infcl", infcl013_infcl}}, infcl013},
    // INFCL: copy of its INFCL constituent 2; 2 INFCL: the copied head that takes NEG
    {"infcl014", INFCL, {{ADV, "adv", test_negation_word}, {INFCL, nullptr, nullptr}}, infcl014},
    // INFCL: copy of its INFCL constituent 2; 2 INFCL: the copied head, the phrase hangs under MODS
    {"infcl016", INFCL, {{PP, "pp", test_psimod}, {INFCL, nullptr, nullptr}}, infcl016},
    // INFCL: copy of its INFCL constituent 3; 1 PREP: scored, before the relative pronoun ("in which to live")
    {"infcl017", INFCL, {{PREP, nullptr, nullptr}, {PRON, "pron", infcl017_pron}, {INFCL, "infcl", test_no_prmod}}, infcl017},
    // INFCL: copy of its INFCL constituent 1
    {"infcl018", INFCL, {{INFCL, "infcl", infcl018_infcl}, {PP, "pp", test_no_commod}}, infcl018},
    // INFCL1: passes its INFCL through as a conjunct; INFCL1 <- INFCL: first conjunct pass-through
    {"infcl028", INFCL1, {{INFCL, nullptr, nullptr}}, infcl028},
    // INFCL2: passes its INFCL through as a conjunct; INFCL2 <- INFCL: second conjunct pass-through
    {"infcl029", INFCL2, {{INFCL, nullptr, nullptr}}, infcl029},
    // INFCL: the build sets CAT INFCL
    {"infcl030", INFCL, {{INFCL1, "infcl1", test_uncoordinated}, {CONJ, "conj", test_cconj}, {INFCL2, "infcl2", test_uncoordinated}}, infcl030},
    // INFCL: CAT INFCL, as infcl030
    {"infcl031", INFCL, {{INFCL1, "infcl1", test_coordinated}, {CONJ, "conj", test_cconj}, {INFCL2, "infcl2", test_uncoordinated}}, infcl031},
    // INFCL: CAT INFCL, as infcl030
    {"infcl032", INFCL, {{INFCL1, "infcl1", test_uncoordinated}, {PUNC, "punc", test_comma}, {INFCL2, "infcl2", test_uncoordinated}}, infcl032},
    // INFCL: CAT INFCL, as infcl031
    {"infcl033", INFCL, {{INFCL1, "infcl1", test_coordinated}, {PUNC, "punc", test_comma}, {INFCL2, "infcl2", test_uncoordinated}}, infcl033},
    // INFCL: the build sets CAT INFCL
    {"infcl034", INFCL, {{INFCL1, "infcl1", test_uncoordinated}, {PUNC, "punc", test_comma}, {CONJ, "conj", test_cconj}, {INFCL2, "infcl2", test_uncoordinated}}, infcl034},
    // INFCL: the build sets CAT INFCL
    {"infcl035", INFCL, {{INFCL1, "infcl1", test_coordinated}, {PUNC, "punc", test_comma}, {CONJ, "conj", test_cconj}, {INFCL2, "infcl2", test_uncoordinated}}, infcl035},
    // BINFCL: the build sets CAT BINFCL
    {"binfcl010", BINFCL, {{VP, "vp", binfcl010_vp}}, binfcl010},
    // PRESP: the build sets CAT PRESP
    {"presp010", PRESP, {{VP, "vp", presp010_vp}}, presp010},
    // PRESP: the build sets CAT PRESP
    {"presp011", PRESP, {{VP, "vp", presp011_vp}}, presp011},
    // PRESP: copy of its PRESP constituent 1
    {"presp013", PRESP, {{PRESP, "presp", presp013_presp}, {PUNC, "punc", test_comma}}, presp013},
    // PRESP: copy of its PRESP constituent 1
    {"presp016", PRESP, {{PRESP, "presp", presp016_presp}, {AJP, "ajp", test_psimod}}, presp016},
    // PRESP: copy of its PRESP constituent 2
    {"presp017", PRESP, {{AVP, "avp", presp017_avp}, {PRESP, "presp", test_coordinated}}, presp017},
    // PRESP: copy of its PRESP constituent 2; 2 PRESP: the copied head that takes NEG
    {"presp018", PRESP, {{AVP, "avp", presp018_avp}, {PRESP, nullptr, nullptr}}, presp018},
    // PRESP: copy of its PRESP constituent 2
    {"presp019", PRESP, {{NOUN, "noun", test_possessive}, {PRESP, "presp", infcl013_infcl}}, presp019},
    // PASTP: the build sets CAT PASTP
    {"pastp010", PASTP, {{VP, "vp", pastp010_vp}}, pastp010},
    // PASTP: CAT PASTP, as pastp010
    {"pastp011", PASTP, {{VP, "vp", pastp011_vp}}, pastp011},
    // PASTP: copy of its PASTP constituent 2; 2 PASTP: the copied head after the scored comma
    {"pastp012", PASTP, {{PUNC, "punc", test_comma}, {PASTP, nullptr, nullptr}}, pastp012},
    // PASTP: copy of its PASTP constituent 1
    {"pastp013", PASTP, {{PASTP, "pastp", test_prmod}, {PUNC, "punc", test_comma}}, pastp013},
    // PASTP: copy of its PASTP constituent 2; 2 PASTP: the copied head, the adverb hangs under MODS
    {"pastp014", PASTP, {{AVP, "avp", pastp014_avp}, {PASTP, nullptr, nullptr}}, pastp014},
    // PASTP: copy of its PASTP constituent 2; 2 PASTP: as pastp014
    {"pastp015", PASTP, {{AVP, "avp", pastp015_avp}, {PASTP, nullptr, nullptr}}, pastp015},
    // PASTP: copy of its PASTP constituent 2; 2 PASTP: the copied head that takes NEG
    {"pastp016", PASTP, {{AVP, "avp", presp018_avp}, {PASTP, nullptr, nullptr}}, pastp016},
    // PASTP: the build sets CAT PASTP
    {"pastp020", PASTP, {{VERB, "verb", pastp020_verb}, {NP, "np", test_no_commod}}, pastp020},
    // SUBCL: the build sets CAT SUBCL
    {"subcl010", SUBCL, {{CONJ, "conj", subcl010_conj}, {SENT, "sent", subcl010_sent}}, subcl010},
    // SUBCL: CAT SUBCL, as subcl010
    {"subcl011", SUBCL, {{CONJ, "conj", subcl010_conj}, {SENT, "sent", subcl011_sent}}, subcl011},
    // SUBCL: the build sets CAT SUBCL; 2 PRESP: the participle clause ("when saving a file") made SUBCL
    // with the conjunction as FWORD; it has no subject, so it takes no subjectless penalty
    {"subcl012", SUBCL, {{CONJ, "conj", subcl012_conj}, {PRESP, nullptr, nullptr}}, subcl012},
    // SUBCL: CAT SUBCL, as subcl012; 2 SENT: as subcl012
    {"subcl013", SUBCL, {{CONJ, "conj", subcl013_conj}, {SENT, nullptr, nullptr}}, subcl013},
    // SUBCL: copy of its SUBCL constituent 2; 2 SUBCL: the copied head keeps its category
    {"subcl014", SUBCL, {{ADV, "adv", subcl014_adv}, {SUBCL, nullptr, nullptr}}, subcl014},
    // SUBCL: the build sets CAT SUBCL; 2 PASTP: the participle made SUBCL with the conjunction as FWORD,
    // its subject and "be" understood ("if checked", "when prompted", "as shown")
    {"subcl015", SUBCL, {{CONJ, "conj", subcl015_conj}, {PASTP, nullptr, nullptr}}, subcl015},
    // SUBCL: CAT SUBCL, as subcl015; the adjective phrase likewise ("if necessary", "if TRUE")
    {"subcl016", SUBCL, {{CONJ, "conj", subcl015_conj}, {AJP, "ajp", test_not_determining_noun}}, subcl016},
    // SUBCL: the build sets CAT SUBCL; 2 INFCL: "whether" before an infinitive, the question of what to do
    // ("decide whether to keep the changes"), with FUTURE for the connective of a deed still to come
    {"subcl017", SUBCL, {{CONJ, "conj", subcl017_conj}, {INFCL, nullptr, nullptr}}, subcl017},
    // SUBCL1: passes its SUBCL through as a conjunct; SUBCL1 <- SUBCL: first conjunct pass-through
    {"subcl028", SUBCL1, {{SUBCL, nullptr, nullptr}}, subcl028},
    // SUBCL2: passes its SUBCL through as a conjunct; SUBCL2 <- SUBCL: second conjunct pass-through
    {"subcl029", SUBCL2, {{SUBCL, nullptr, nullptr}}, subcl029},
    // SUBCL: the build sets CAT SUBCL; 1 SUBCL1: the first conjunct under CMODS
    {"subcl030", SUBCL, {{SUBCL1, nullptr, nullptr}, {CONJ, "conj", test_cconj}, {SUBCL2, "subcl2", test_uncoordinated}}, subcl030},
    // SUBCL: the build sets CAT SUBCL; 1 SUBCL1: the first conjunct under CMODS
    {"subcl031", SUBCL, {{SUBCL1, nullptr, nullptr}, {PUNC, "punc", test_comma}, {CONJ, "conj", test_cconj}, {SUBCL2, "subcl2", test_uncoordinated}}, subcl031},
    // RLCL: the build sets CAT RLCL
    {"rlcl09", RLCL, {{PRON, "pron", rlcl09_pron}, {SENT, "sent", rlcl09_sent}}, rlcl09},
    // RLCL: CAT RLCL, as rlcl09
    {"rlcl010", RLCL, {{PRON, "pron", rlcl010_pron}, {SENT, "sent", rlcl010_sent}}, rlcl010},
    // RLCL: CAT RLCL, as rlcl09
    {"rlcl011", RLCL, {{PRON, "pron", rlcl09_pron}, {SENT, "sent", rlcl010_sent}}, rlcl011},
    // RLCL: the build sets CAT RLCL
    {"rlcl012", RLCL, {{PRON, "pron", rlcl012_pron}, {SENT, "sent", rlcl010_sent}}, rlcl012},
    // RLCL: the build sets CAT RLCL
    {"rlcl013", RLCL, {{ADV, "adv", rlcl013_adv}, {SENT, "sent", rlcl010_sent}}, rlcl013},
    // RLCL: the build sets CAT RLCL; 2 NP: hangs under OBJ ("whose car he bought")
    {"rlcl014", RLCL, {{ADJ, "adj", rlcl014_adj}, {NP, nullptr, nullptr}, {SENT, "sent", rlcl014_sent}}, rlcl014},
    // RLCL: the build sets CAT RLCL; 1 PREP: scored, before the relative pronoun ("in which")
    {"rlcl016", RLCL, {{PREP, nullptr, nullptr}, {PRON, "pron", rlcl016_pron}, {SENT, "sent", rlcl010_sent}}, rlcl016},
    // RLCL: CAT RLCL, as rlcl016; 1 PREP: as rlcl016 ("to whom")
    {"rlcl017", RLCL, {{PREP, nullptr, nullptr}, {PRON, "pron", rlcl017_pron}, {SENT, "sent", rlcl010_sent}}, rlcl017},
    // RLCL: the build sets CAT RLCL
    {"rlcl020", RLCL, {{PRON, "pron", rlcl020_pron}, {VP, "vp", rlcl020_vp}}, rlcl020},
    // RLCL: the build sets CAT RLCL
    {"rlcl021", RLCL, {{PRON, "pron", rlcl012_pron}, {VP, "vp", rlcl021_vp}}, rlcl021},
    // RLCL: the build sets CAT RLCL
    {"rlcl023", RLCL, {{SENT, "sent", rlcl023_sent}}, rlcl023},
    // RLCL: the build sets CAT RLCL
    {"rlcl024", RLCL, {{SENT, "sent", rlcl024_sent}}, rlcl024},
    // RLCL: CAT RLCL, as rlcl024
    {"rlcl025", RLCL, {{SENT, "sent", rlcl025_sent}}, rlcl025},
    // RLCL: the build sets CAT RLCL; 2 PREP: only scored, the stranded preposition
    {"rlcl027", RLCL, {{SENT, "sent", rlcl027_sent}, {PREP, nullptr, nullptr}}, rlcl027},
    // RLCL1: passes its RLCL through as a conjunct; RLCL1 <- RLCL: first conjunct pass-through
    {"rlcl030", RLCL1, {{RLCL, nullptr, nullptr}}, rlcl030},
    // RLCL2: passes its RLCL through as a conjunct; RLCL2 <- RLCL: second conjunct pass-through
    {"rlcl031", RLCL2, {{RLCL, nullptr, nullptr}}, rlcl031},
    // RLCL: the build sets CAT RLCL
    {"rlcl040", RLCL, {{RLCL1, "rlcl1", test_idwhcl}, {CONJ, "conj", test_cconj}, {RLCL2, "rlcl2", rlcl040_rlcl2}}, rlcl040},
    // RLCL: CAT RLCL, as rlcl040
    {"rlcl041", RLCL, {{RLCL1, "rlcl1", test_no_idwhcl}, {CONJ, "conj", test_cconj}, {RLCL2, "rlcl2", rlcl041_rlcl2}}, rlcl041},
    // RLCL: the build sets CAT RLCL; 1 RLCL1: the first conjunct under CMODS
    {"rlcl045", RLCL, {{RLCL1, nullptr, nullptr}, {PUNC, "punc", test_comma}, {CONJ, "conj", test_cconj}, {RLCL2, "rlcl2", test_uncoordinated}}, rlcl045},
};

inline constexpr RuleRow kRuleFile5[] = {
    // VP: the build sets CAT VP
    {"vp010", VP, {{VERB, "verb", vp010_verb}}, vp010},
    // VP: the build sets CAT VP
    {"vp012", VP, {{VERB, "verb", vp012_verb}}, vp012},
    // VERB: the verb with its subject, the auxiliary that the inverted rules (vp042 on) take first; its node has CAT VP
    {"vp020", VERB, {{VERB, "verb", vp020_verb}, {NP, "np", test_no_quesflag}}, vp020},
    // VERB: as vp020; 2 NP: the subject hung under SUBJ, a noun phrase as in the tested sister rule
    {"vp021", VERB, {{VERB, "verb", vp020_verb}, {NP, nullptr, nullptr}}, vp021},
    // VERB: as vp020
    {"vp025", VERB, {{VERB, "verb", vp025_verb}, {NP, "np", test_plain_subject}}, vp025},
    // VERB: as vp020; 2 NP: the subject hung under SUBJ, a noun phrase as in the tested sister rule
    {"vp026", VERB, {{VERB, "verb", vp025_verb}, {NP, nullptr, nullptr}}, vp026},
    // VERB: as vp020
    {"vp027", VERB, {{VERB, "verb", vp027_verb}, {NP, "np", test_no_quesflag}}, vp027},
    // VERB: as vp020; 2 NP: the subject hung under SUBJ, a noun phrase as in the tested sister rule
    {"vp028", VERB, {{VERB, "verb", vp027_verb}, {NP, nullptr, nullptr}}, vp028},
    // VERB: as vp020
    {"vp030", VERB, {{VERB, "verb", vp030_verb}, {NP, "np", test_plain_subject}}, vp030},
    // VERB: as vp020; 2 NP: the subject hung under SUBJ, a noun phrase as in the tested sister rule
    {"vp031", VERB, {{VERB, "verb", vp030_verb}, {NP, nullptr, nullptr}}, vp031},
    // VERB: as vp020
    {"vp035", VERB, {{VERB, "verb", vp035_verb}, {NP, "np", test_plain_subject}}, vp035},
    // VERB: as vp020; 2 NP: the subject hung under SUBJ, a noun phrase as in the tested sister rule
    {"vp036", VERB, {{VERB, "verb", vp035_verb}, {NP, nullptr, nullptr}}, vp036},
    // VP: keeps the category of its VP constituent
    {"vp040", VP, {{VERB, "verb", vp040_verb}, {VP, "vp", vp040_vp}}, vp040},
    // VP: keeps the category of its VP constituent
    {"vp041", VP, {{VERB, "verb", vp040_verb}, {VP, "vp", vp041_vp}}, vp041},
    // VP: keeps the category of its VP constituent
    {"vp042", VP, {{VERB, "verb", vp042_verb}, {VP, "vp", vp042_vp}}, vp042},
    // VP: keeps the category of its VP constituent
    {"vp043", VP, {{VERB, "verb", vp042_verb}, {VP, "vp", vp043_vp}}, vp043},
    // VP: keeps the category of its VP constituent
    {"vp044", VP, {{VERB, "verb", vp042_verb}, {VP, "vp", vp044_vp}}, vp044},
    // VP: keeps the category of its VP constituent
    {"vp045", VP, {{VERB, "verb", vp042_verb}, {VP, "vp", vp045_vp}}, vp045},
    // VP: keeps the category of its VP constituent
    {"vp046", VP, {{VERB, "verb", vp042_verb}, {VP, "vp", vp046_vp}}, vp046},
    // VP: keeps the category of its VP constituent
    {"vp047", VP, {{VERB, "verb", vp042_verb}, {VP, "vp", vp047_vp}}, vp047},
    // VP: keeps the category of its VP constituent
    {"vp048", VP, {{VERB, "verb", vp048_verb}, {VP, "vp", vp048_vp}}, vp048},
    // VP: keeps the category of its VP constituent
    {"vp049", VP, {{VERB, "verb", vp048_verb}, {VP, "vp", vp049_vp}}, vp049},
    // VP: keeps the category of its VP constituent
    {"vp050", VP, {{VERB, "verb", vp050_verb}, {VP, "vp", vp050_vp}}, vp050},
    // VP: keeps the category of its VP constituent
    {"vp051", VP, {{VERB, "verb", vp050_verb}, {VP, "vp", vp051_vp}}, vp051},
    // VP: keeps the category of its VP constituent
    {"vp052", VP, {{VERB, "verb", vp050_verb}, {VP, "vp", vp052_vp}}, vp052},
    // VP: keeps the category of its VP constituent
    {"vp053", VP, {{VERB, "verb", vp050_verb}, {VP, "vp", vp053_vp}}, vp053},
    // VP: keeps the category of its VP constituent
    {"vp054", VP, {{VERB, "verb", vp050_verb}, {VP, "vp", vp054_vp}}, vp054},
    // VP: keeps the category of its VP constituent
    {"vp055", VP, {{VERB, "verb", vp050_verb}, {VP, "vp", vp055_vp}}, vp055},
    // VP: keeps the category of its VP constituent
    {"vp056", VP, {{VERB, "verb", vp056_verb}, {VP, "vp", vp056_vp}}, vp056},
    // VP: keeps the category of its VP constituent
    {"vp057", VP, {{VERB, "verb", vp057_verb}, {VP, "vp", vp057_vp}}, vp057},
    // VP: keeps the category of its VP constituent
    {"vp058", VP, {{VERB, "verb", vp058_verb}, {VP, "vp", vp058_vp}}, vp058},
    // VP: keeps the category of its VP constituent
    {"vp059", VP, {{VERB, "verb", vp058_verb}, {VP, "vp", vp051_vp}}, vp059},
    // VP: keeps the category of its VP constituent
    {"vp060", VP, {{VERB, "verb", vp058_verb}, {VP, "vp", vp060_vp}}, vp060},
    // VP: keeps the category of its VP constituent
    {"vp061", VP, {{VERB, "verb", vp058_verb}, {VP, "vp", vp053_vp}}, vp061},
    // VP: keeps the category of its VP constituent
    {"vp062", VP, {{VERB, "verb", vp058_verb}, {VP, "vp", vp062_vp}}, vp062},
    // VP: keeps the category of its VP constituent
    {"vp063", VP, {{VERB, "verb", vp058_verb}, {VP, "vp", vp055_vp}}, vp063},
    // VP: keeps the category of its VP constituent
    {"vp064", VP, {{VERB, "verb", vp064_verb}, {VP, "vp", vp064_vp}}, vp064},
    // VP: keeps the category of its VP constituent
    {"vp065", VP, {{VERB, "verb", vp064_verb}, {VP, "vp", vp065_vp}}, vp065},
    // VP: keeps the category of its VP constituent
    {"vp066", VP, {{VERB, "verb", vp066_verb}, {VP, "vp", vp066_vp}}, vp066},
    // VP: keeps the category of its VP constituent
    {"vp067", VP, {{VERB, "verb", vp066_verb}, {VP, "vp", vp067_vp}}, vp067},
    // VP: keeps the category of its VP constituent
    {"vp068", VP, {{VERB, "verb", vp066_verb}, {VP, "vp", vp068_vp}}, vp068},
    // VP: keeps the category of its VP constituent
    {"vp069", VP, {{VERB, "verb", vp066_verb}, {VP, "vp", vp069_vp}}, vp069},
    // VP: keeps the category of its VP constituent
    {"vp070", VP, {{VERB, "verb", vp066_verb}, {VP, "vp", vp070_vp}}, vp070},
    // VP: keeps the category of its VP constituent
    {"vp071", VP, {{VERB, "verb", vp066_verb}, {VP, "vp", vp071_vp}}, vp071},
    // VP: the build sets CAT VP
    {"vp072", VP, {{VERB, "verb", vp072_verb}, {PRESP, "presp", vp072_presp}}, vp072},
    // VP: the build sets CAT VP
    {"vp073", VP, {{VERB, "verb", vp072_verb}, {PRESP, "presp", vp073_presp}}, vp073},
    // VP: the build sets CAT VP
    {"vp074", VP, {{VERB, "verb", vp074_verb}, {PRESP, "presp", vp074_presp}}, vp074},
    // VP: the build sets CAT VP
    {"vp075", VP, {{VERB, "verb", vp074_verb}, {PRESP, "presp", vp075_presp}}, vp075},
    // VP: the build sets CAT VP
    {"vp076", VP, {{VERB, "verb", vp074_verb}, {PRESP, "presp", vp076_presp}}, vp076},
    // VP: the build sets CAT VP
    {"vp077", VP, {{VERB, "verb", vp074_verb}, {PRESP, "presp", vp077_presp}}, vp077},
    // VP: the build sets CAT VP
    {"vp078", VP, {{VERB, "verb", vp074_verb}, {PRESP, "presp", vp078_presp}}, vp078},
    // VP: the build sets CAT VP
    {"vp079", VP, {{VERB, "verb", vp074_verb}, {PRESP, "presp", vp079_presp}}, vp079},
    // VP: the build sets CAT VP
    {"vp080", VP, {{VERB, "verb", vp072_verb}, {PASTP, "pastp", vp080_pastp}}, vp080},
    // VP: the build sets CAT VP
    {"vp081", VP, {{VERB, "verb", vp081_verb}, {PASTP, "pastp", vp081_pastp}}, vp081},
    // VP: the build sets CAT VP
    {"vp083", VP, {{VERB, "verb", vp074_verb}, {PASTP, "pastp", vp080_pastp}}, vp083},
    // VP: the build sets CAT VP
    {"vp086", VP, {{VERB, "verb", vp074_verb}, {PASTP, "pastp", vp081_pastp}}, vp086},
    // VERB: the negated auxiliary that vp040 to vp086 take as their verb
    {"vp100", VERB, {{VERB, "verb", vp100_verb}, {AVP, "avp", test_negation_word}}, vp100},
    // VERB: the negated auxiliary that vp040 to vp086 take as their verb
    {"vp101", VERB, {{VERB, "verb", vp101_verb}, {AVP, "avp", test_negation_word}}, vp101},
    // VERB: the negated auxiliary that vp040 to vp086 take as their verb
    {"vp102", VERB, {{VERB, "verb", vp102_verb}, {AVP, "avp", test_negation_word}}, vp102},
    // VERB: the negated auxiliary that vp040 to vp086 take as their verb
    {"vp103", VERB, {{VERB, "verb", vp102_verb}, {AVP, "avp", vp103_avp}}, vp103},
};

inline constexpr RuleRow kRuleFile6[] = {
    // VP: the participle with its object complement is a verb phrase (the build keeps the copied VERB's own CAT)
    {"vp111", VP, {{VERB, "verb", vp111_verb}, {NP, "np", vp111_np}}, vp111},
    // VP: copy of its VP constituent 2
    {"vp135", VP, {{AVP, "avp", vp135_avp}, {VP, "vp", vp135_vp}}, vp135},
    // VP: copy of its VP constituent 2
    {"vp136", VP, {{AVP, "avp", vp136_avp}, {VP, "vp", vp136_vp}}, vp136},
    // VP: copy of its VP constituent 2
    {"vp137", VP, {{AVP, "avp", vp137_avp}, {VP, "vp", vp136_vp}}, vp137},
    // VP: copy of its VP constituent 2
    {"vp138", VP, {{AVP, "avp", vp138_avp}, {VP, "vp", vp138_vp}}, vp138},
    // VP: copy of its VP constituent 2
    {"vp139", VP, {{AVP, "avp", vp139_avp}, {VP, "vp", vp136_vp}}, vp139},
    // VP: copy of its VP constituent 2
    {"vp140", VP, {{AVP, "avp", vp140_avp}, {VP, "vp", vp136_vp}}, vp140},
    // VP: copy of its VP constituent 1
    {"vp141", VP, {{VP, "vp", test_unextended}, {AVP, "avp", vp141_avp}}, vp141},
    // VP: copy of its VP constituent 1; 1 VP: the verb phrase copied and marked PSMODS, as the
    // constituent 1 of every other adverb-after rule (vp141-vp148)
    {"vp143", VP, {{VP, nullptr, nullptr}, {PUNC, "punc", vp143_punc}, {AVP, "avp", vp143_avp}}, vp143},
    // VP: copy of its VP constituent 1
    {"vp145", VP, {{VP, "vp", vp145_vp}, {AVP, "avp", vp145_avp}}, vp145},
    // VP: copy of its VP constituent 1
    {"vp147", VP, {{VP, "vp", vp145_vp}, {AVP, "avp", vp147_avp}}, vp147},
    // VVP: copy of its VVP head, which still waits for its object
    {"vp148", VVP, {{VVP, "vvp", vp148_vvp}, {AVP, "avp", vp148_avp}}, vp148},
    // VP: copy of its VP constituent 1
    {"vp149", VP, {{VP, "vp", vp149_vp}, {PREP, "prep", test_to}}, vp149},
    // VP: keeps the category of its VP constituent
    {"vp150", VP, {{VP, "vp", vp150_vp}, {NP, "np", vp150_np}}, vp150},
    // VP: keeps the category of its VP constituent
    {"vp151", VP, {{VP, "vp", vp150_vp}, {NP, "np", vp151_np}}, vp151},
    // VP: keeps the category of its VP constituent
    {"vp152", VP, {{VP, "vp", vp150_vp}, {NP, "np", vp152_np}}, vp152},
    // VP: keeps the category of its VP constituent
    {"vp153", VP, {{VP, "vp", vp153_vp}, {NP, "np", test_object_form}}, vp153},
    // VP: keeps the category of its VP constituent
    {"vp154", VP, {{VP, "vp", vp154_vp}, {NP, "np", test_object_form}}, vp154},
    // VP: keeps the category of its VP constituent
    {"vp155", VP, {{VP, "vp", vp155_vp}, {NP, "np", test_object_form}}, vp155},
    // VP: keeps the category of its VP constituent
    {"vp156", VP, {{VP, "vp", vp156_vp}, {NP, "np", test_plain_object}}, vp156},
    // VP: keeps the category of its VP constituent
    {"vp157", VP, {{VP, "vp", vp156_vp}, {RLCL, "rlcl", test_object_clause}}, vp157},
    // VP: keeps the category of its VP constituent; 2 INFCL: the verb's test asks for VFRAME 28, "Somebody
    // ----s to INFINITIVE": the to-infinitive under OBJ ("want to go")
    {"vp158", VP, {{VP, "vp", vp158_vp}, {INFCL, nullptr, nullptr}}, vp158},
    // VP: keeps the category of its VP constituent; 2 INFCL: as vp158, after a coordination of such verbs
    {"vp159", VP, {{VP, "vp", vp159_vp}, {INFCL, nullptr, nullptr}}, vp159},
    // VP: keeps the category of its VP constituent; 2 BINFCL: "help" is the verb that takes a bare
    // infinitive alone as its object ("help carry"); its noun and to-infinitive objects have the other rules
    {"vp160", VP, {{VP, "vp", vp160_vp}, {BINFCL, nullptr, nullptr}}, vp160},
    // VP: keeps the category of its VP constituent; 2 NP: an object of any form under OBJ, whose NEG comes
    // from AJPNEG and whose factor reads AMODS children, both marks of a noun phrase
    {"vp161", VP, {{VP, "vp", vp161_vp}, {NP, nullptr, nullptr}}, vp161},
    // VP: keeps the category of its VP constituent; 2 NP: as vp161
    {"vp162", VP, {{VP, "vp", vp162_vp}, {NP, nullptr, nullptr}}, vp162},
    // VP: keeps the category of its VP constituent
    {"vp163", VP, {{VP, "vp", vp163_vp}, {RLCL, "rlcl", vp163_rlcl}}, vp163},
    // VP: keeps the category of its VP constituent
    {"vp164", VP, {{VP, "vp", vp164_vp}, {RLCL, "rlcl", vp164_rlcl}}, vp164},
    // VP: keeps the category of its VP constituent
    {"vp165", VP, {{VP, "vp", vp165_vp}, {RLCL, "rlcl", test_object_clause}}, vp165},
    // VP1: vp164's constituents and build with its own constant, made directly as the first conjunct of a
    // verb-phrase coordination ("asked whether she stayed and left"); as a VP it would repeat vp164's edge
    {"vp166", VP1, {{VP, "vp", vp164_vp}, {RLCL, "rlcl", vp164_rlcl}}, vp166},
    // VP1: vp165's constituents and build, made directly as a first conjunct, as vp166 is of vp164
    {"vp167", VP1, {{VP, "vp", vp165_vp}, {RLCL, "rlcl", test_object_clause}}, vp167},
    // VVP: the build sets CAT VVP
    {"vp169", VVP, {{VP, "vp", vp169_vp}, {NP, "np", vp169_np}}, vp169},
    // VVP: the build sets CAT VVP
    {"vp170", VVP, {{VP, "vp", vp170_vp}, {NP, "np", vp170_np}}, vp170},
    // VVP: the build sets CAT VVP
    {"vp171", VVP, {{VP, "vp", vp171_vp}, {NP, "np", vp171_np}}, vp171},
    // VVP: CAT VVP, as vp171
    {"vp172", VVP, {{VP, "vp", vp172_vp}, {NP, "np", vp172_np}}, vp172},
    // VP: the build sets CAT VP
    {"vp173", VP, {{VP, "vp", vp173_vp}, {NP, "np", vp173_np}}, vp173},
    // VP: the build sets CAT VP
    {"vp174", VP, {{VP, "vp", vp174_vp}, {NP, "np", vp174_np}}, vp174},
    // VP: keeps the category of its VP constituent
    {"vp175", VP, {{VP, "vp", vp175_vp}, {NP, "np", vp175_np}}, vp175},
    // VP: keeps the category of its VP constituent
    {"vp176", VP, {{VP, "vp", vp176_vp}, {NP, "np", vp176_np}}, vp176},
    // VP: keeps the category of its VP constituent
    {"vp179", VP, {{VP, "vp", vp179_vp}, {RLCL, "rlcl", vp179_rlcl}}, vp179},
    // VP: keeps the category of its VP constituent
    {"vp180", VP, {{VP, "vp", vp180_vp}, {PRESP, "presp", test_uncoordinated}}, vp180},
    // VP: the build sets CAT VP
    {"vp181", VP, {{VVP, "vvp", vp181_vvp}, {NP, "np", vp181_np}}, vp181},
    // VP: the build sets CAT VP
    {"vp182", VP, {{VVP, "vvp", vp182_vvp}, {NP, "np", vp181_np}}, vp182},
    // VP: the build sets CAT VP
    {"vp183", VP, {{VVP, "vvp", vp183_vvp}, {RLCL, "rlcl", test_idwhcl}}, vp183},
    // VP: the build sets CAT VP
    {"vp184", VP, {{VVP, "vvp", vp184_vvp}, {RLCL, "rlcl", vp163_rlcl}}, vp184},
    // VP: keeps the category of its VP constituent
    {"vp185", VP, {{VP, "vp", vp185_vp}, {PUNC, "punc", test_comma}, {NP, "np", vp185_np}}, vp185},
    // VP: keeps the category of its VP constituent
    {"vp186", VP, {{VP, "vp", vp186_vp}, {PUNC, "punc", test_comma}, {NP, "np", vp185_np}}, vp186},
};

inline constexpr RuleRow kRuleFile7[] = {
    // VP: keeps the category of its VP constituent
    {"vp187", VP, {{VP, "vp", vp187_vp}, {NP, "np", test_plain_object}}, vp187},
    // VP: keeps the category of its VP constituent; 2 PRESP: the passive's participle complement under OCOMP
    // ("was seen leaving"): the build closes the phrase (XMOD) as vp200 does after a present participle, and
    // the adjective phrase goes to vp190/vp191
    {"vp188", VP, {{VP, "vp", vp187_vp}, {PRESP, nullptr, nullptr}}, vp188},
    // VP: keeps the category of its VP constituent; 2 AJP: the passive's adjective complement under OCOMP
    // ("was found dead"), set without XMOD as vp205/vp206 set it after an object
    {"vp190", VP, {{VP, "vp", vp190_vp}, {AJP, nullptr, nullptr}}, vp190},
    // VP: keeps the category of its VP constituent; 2 AJP: as vp190, for a verb that is no object-complement verb
    {"vp191", VP, {{VP, "vp", vp191_vp}, {AJP, nullptr, nullptr}}, vp191},
    // VP: keeps the category of its VP constituent
    {"vp195", VP, {{VP, "vp", vp195_vp}, {NP, "np", test_object_form}}, vp195},
    // VP: keeps the category of its VP constituent
    {"vp196", VP, {{VP, "vp", vp196_vp}, {NP, "np", vp196_np}}, vp196},
    // VP: keeps the category of its VP constituent
    {"vp197", VP, {{VP, "vp", vp197_vp}, {NP, "np", vp197_np}}, vp197},
    // VP: keeps the category of its VP constituent
    {"vp198", VP, {{VP, "vp", vp197_vp}, {NP, "np", vp198_np}}, vp198},
    // VP: copy of its VP constituent 2
    {"vp199", VP, {{PASTP, "pastp", vp199_pastp}, {VP, "vp", vp199_vp}}, vp199},
    // VP: keeps the category of its VP constituent
    {"vp200", VP, {{VP, "vp", vp200_vp}, {PRESP, "presp", test_uncoordinated}}, vp200},
    // VP: keeps the category of its VP constituent
    {"vp201", VP, {{VP, "vp", vp201_vp}, {PASTP, "pastp", test_uncoordinated}}, vp201},
    // VP: keeps the category of its VP constituent
    {"vp202", VP, {{VP, "vp", vp202_vp}, {PASTP, "pastp", test_uncoordinated}}, vp202},
    // VP: keeps the category of its VP constituent
    {"vp203", VP, {{VP, "vp", vp203_vp}, {NP, "np", vp203_np}, {BINFCL, "binfcl", vp203_binfcl}}, vp203},
    // VP: keeps the category of its VP constituent
    {"vp204", VP, {{VP, "vp", vp204_vp}, {NP, "np", vp204_np}, {BINFCL, "binfcl", vp203_binfcl}}, vp204},
    // VP: keeps the category of its VP constituent; 2 AJP: the adjective after the object of "make", "find",
    // "keep" under OCOMP ("made her happy"); vp206 takes it after every other verb
    {"vp205", VP, {{VP, "vp", vp205_vp}, {AJP, nullptr, nullptr}}, vp205},
    // VP: keeps the category of its VP constituent
    {"vp206", VP, {{VP, "vp", vp206_vp}, {AJP, "ajp", vp206_ajp}}, vp206},
    // VP: keeps the category of its VP constituent; 2 RLCL as the test's name says, though it hangs under TOINF
    {"vp207", VP, {{VP, "vp", vp207_vp}, {RLCL, "rlcl", test_object_form}}, vp207},
    // VP: keeps the category of its VP constituent; 2 INFCL: hangs under TOINF, where the to-infinitives of
    // vp225-vp227 hang
    {"vp208", VP, {{VP, "vp", vp207_vp}, {INFCL, nullptr, nullptr}}, vp208},
    // VP: keeps the category of its VP constituent
    {"vp209", VP, {{VP, "vp", vp209_vp}, {NP, "np", vp209_np}}, vp209},
    // VP: keeps the category of its VP constituent
    {"vp210", VP, {{VP, "vp", vp210_vp}, {NP, "np", vp210_np}}, vp210},
    // VP: keeps the category of its VP constituent; 2 PP: the place or state after "be" under SCOMP ("is in
    // the garden"); the noun, adjective and clause complements have vp209/vp210, vp222, vp215/vp216
    {"vp212", VP, {{VP, "vp", vp212_vp}, {PP, nullptr, nullptr}}, vp212},
    // VP: keeps the category of its VP constituent; 2 PRESP: the gerund after "be" under SCOMP ("the problem
    // is finding money"), which no other complement rule of "be" takes
    {"vp214", VP, {{VP, "vp", vp212_vp}, {PRESP, nullptr, nullptr}}, vp214},
    // VP: keeps the category of its VP constituent
    {"vp215", VP, {{VP, "vp", vp209_vp}, {RLCL, "rlcl", vp215_rlcl}}, vp215},
    // VP: keeps the category of its VP constituent
    {"vp216", VP, {{VP, "vp", vp209_vp}, {RLCL, "rlcl", test_object_clause}}, vp216},
    // VP: keeps the category of its VP constituent
    {"vp217", VP, {{VP, "vp", vp217_vp}, {AJP, "ajp", vp217_ajp}}, vp217},
    // VP: keeps the category of its VP constituent
    {"vp218", VP, {{VP, "vp", vp218_vp}, {AJP, "ajp", vp217_ajp}}, vp218},
    // VP: keeps the category of its VP constituent
    {"vp219", VP, {{VP, "vp", vp219_vp}, {AJP, "ajp", vp217_ajp}}, vp219},
    // VP: keeps the category of its VP constituent; 2 NP: the noun complement of a linking verb under SCOMP
    // ("became a teacher"): vp217-vp219 take its adjective phrase, and vp209/vp210 serve only "be"
    {"vp220", VP, {{VP, "vp", vp220_vp}, {NP, nullptr, nullptr}}, vp220},
    // VP: keeps the category of its VP constituent
    {"vp222", VP, {{VP, "vp", vp222_vp}, {AJP, "ajp", vp217_ajp}}, vp222},
    // VP: keeps the category of its VP constituent; 2 INFCL: the to-infinitive under TOINF
    {"vp225", VP, {{VP, "vp", vp225_vp}, {INFCL, nullptr, nullptr}}, vp225},
    // VP: keeps the category of its VP constituent; 2 INFCL: as vp225, after a coordination
    {"vp226", VP, {{VP, "vp", vp226_vp}, {INFCL, nullptr, nullptr}}, vp226},
    // VP: keeps the category of its VP constituent; 2 INFCL: as vp225, after "be" ("is happy to help")
    {"vp227", VP, {{VP, "vp", vp227_vp}, {INFCL, nullptr, nullptr}}, vp227},
    // VP: copy of its VP constituent 2; 1 PP: a prepositional phrase before the verb phrase under ADJUNCT,
    // whose AJPNEG ("in no way") the build reads, like the phrases after it (vp230-vp238)
    {"vp228", VP, {{PP, nullptr, nullptr}, {VP, "vp", vp228_vp}}, vp228},
    // VP: copy of its VP constituent 2; 1 AVP: a multiword adverb before the verb phrase under ADJUNCT ("in
    // fact"), whose PSIMOD the x9.0 rewards; the build is vp228's, so the two take different categories or
    // would only duplicate edges
    {"vp229", VP, {{AVP, nullptr, nullptr}, {VP, "vp", vp229_vp}}, vp229},
    // VP: keeps the category of its VP constituent
    {"vp230", VP, {{VP, "vp", vp230_vp}, {PP, "pp", vp230_pp}}, vp230},
    // VP: keeps the category of its VP constituent
    {"vp231", VP, {{VP, "vp", vp230_vp}, {PP, "pp", vp231_pp}}, vp231},
    // VP: keeps the category of its VP constituent
    {"vp232", VP, {{VP, "vp", vp232_vp}, {PP, "pp", vp232_pp}}, vp232},
    // VP: keeps the category of its VP constituent
    {"vp234", VP, {{VP, "vp", vp234_vp}, {PP, "pp", vp234_pp}}, vp234},
    // VP: keeps the category of its VP constituent
    {"vp235", VP, {{VP, "vp", vp235_vp}, {PP, "pp", vp234_pp}}, vp235},
    // VP: keeps the category of its VP constituent
    {"vp236", VP, {{VP, "vp", vp236_vp}, {PP, "pp", vp236_pp}}, vp236},
    // VP: keeps the category of its VP constituent
    {"vp237", VP, {{VP, "vp", test_unextended}, {PP, "pp", vp237_pp}}, vp237},
    // VVP: copy of its VVP head, which still waits for its object
    {"vp238", VVP, {{VVP, "vvp", vp230_vp}, {PP, "pp", vp230_pp}}, vp238},
    // VP: copy of its VP constituent 2; 1 SUBCL: a subordinate clause between subject and verb phrase under
    // ADJUNCT ("she, when asked, left"), taken without preference; the prepositional phrase and the adverb
    // before a verb phrase have vp228 and vp229
    {"vp239", VP, {{SUBCL, nullptr, nullptr}, {VP, "vp", vp239_vp}}, vp239},
    // VP: keeps the category of its VP constituent
    {"vp240", VP, {{VP, "vp", vp240_vp}, {PRESP, "presp", vp240_presp}}, vp240},
    // VP: keeps the category of its VP constituent
    {"vp241", VP, {{VP, "vp", vp240_vp}, {PRESP, "presp", vp241_presp}}, vp241},
    // VP: keeps the category of its VP constituent
    {"vp243", VP, {{VP, "vp", vp240_vp}, {PRESP, "presp", vp243_presp}}, vp243},
    // VP: keeps the category of its VP constituent
    {"vp245", VP, {{VP, "vp", vp245_vp}, {PRESP, "presp", vp240_presp}}, vp245},
    // VP: keeps the category of its VP constituent
    {"vp246", VP, {{VP, "vp", vp245_vp}, {PRESP, "presp", vp241_presp}}, vp246},
    // VP: keeps the category of its VP constituent
    {"vp247", VP, {{VP, "vp", vp245_vp}, {PRESP, "presp", vp243_presp}}, vp247},
    // VP: keeps the category of its VP constituent
    {"vp250", VP, {{VP, "vp", vp250_vp}, {PASTP, "pastp", vp250_pastp}}, vp250},
    // VP: keeps the category of its VP constituent
    {"vp251", VP, {{VP, "vp", vp250_vp}, {PASTP, "pastp", vp251_pastp}}, vp251},
    // VP1 <- VP: the first-conjunct category takes a verb phrase unchanged, as np108 does for noun phrases;
    // the coordinations name their first conjunct VP1
    {"vp254", VP1, {{VP, nullptr, nullptr}}, vp254},
    // VP2 <- VP: the second-conjunct category, as np109; the coordinations name their last conjunct VP2
    {"vp255", VP2, {{VP, nullptr, nullptr}}, vp255},
    // VP: keeps the category of its VP constituent; 1 VP: the copied head, the clause hangs under ADVCL
    {"vp257", VP, {{VP, nullptr, nullptr}, {SUBCL, "subcl", vp257_subcl}}, vp257},
    // VP: keeps the category of its VP constituent; 1 VP: the copied head, the clause hangs under ADVCL
    {"vp258", VP, {{VP, nullptr, nullptr}, {PUNC, "punc", test_comma}, {SUBCL, "subcl", vp258_subcl}}, vp258},
    // VP: keeps the category of its VP constituent; 1 VP: as vp257
    {"vp259", VP, {{VP, nullptr, nullptr}, {SUBCL, "subcl", vp259_subcl}}, vp259},
    // VP: keeps the category of its VP constituent; 1 VP: as vp258
    {"vp260", VP, {{VP, nullptr, nullptr}, {PUNC, "punc", test_comma}, {SUBCL, "subcl", vp260_subcl}}, vp260},
    // VP: keeps the category of its VP constituent; 1 VP: as vp257
    {"vp261", VP, {{VP, nullptr, nullptr}, {SUBCL, "subcl", test_psimod}}, vp261},
    // VP: keeps the category of its VP constituent; 1 VP: as vp258
    {"vp262", VP, {{VP, nullptr, nullptr}, {PUNC, "punc", test_comma}, {SUBCL, "subcl", test_psimod}}, vp262},
    // VP: joins VP conjuncts
    {"vp270", VP, {{VP1, "vp1", test_uncoordinated}, {CONJ, "conj", test_cconj}, {VP2, "vp2", vp270_vp2}}, vp270},
    // VP: joins VP conjuncts
    {"vp271", VP, {{VP1, "vp1", test_uncoordinated}, {CONJ, "conj", test_cconj}, {VP2, "vp2", vp271_vp2}}, vp271},
    // VP: joins VP conjuncts
    {"vp272", VP, {{VP1, "vp1", vp272_vp1}, {CONJ, "conj", test_cconj}, {VP2, "vp2", vp270_vp2}}, vp272},
    // VP: joins VP conjuncts
    {"vp274", VP,
     {{VP1, "vp1", vp274_vp1}, {PUNC, "punc", test_comma}, {CONJ, "conj", test_cconj}, {VP2, "vp2", vp270_vp2}},
     vp274},
    // VP: joins VP conjuncts
    {"vp275", VP,
     {{VP1, "vp1", vp275_vp1}, {PUNC, "punc", test_comma}, {CONJ, "conj", test_cconj}, {VP2, "vp2", vp275_vp2}},
     vp275},
    // VP: joins VP conjuncts
    {"vp276", VP, {{VP1, "vp1", test_uncoordinated}, {PUNC, "punc", test_comma}, {VP2, "vp2", vp270_vp2}}, vp276},
    // VP: joins VP conjuncts
    {"vp278", VP, {{VP1, "vp1", vp274_vp1}, {PUNC, "punc", test_comma}, {VP2, "vp2", vp270_vp2}}, vp278},
    // VP: joins VP conjuncts; 3 VP2: the last conjunct under CMODS, the second-conjunct category like the
    // tested last conjuncts of vp270-vp278
    {"vp280", VP, {{VP1, "vp1", vp280_vp1}, {CONJ, "conj", test_cconj}, {VP2, nullptr, nullptr}}, vp280},
    // VP: copy of its VP constituent 2; 1 SUBCL: a clause before the verb phrase under ADJUNCT; the factors weigh
    // its PSIMOD and COMMOD, the marks of a subordinate clause (vp261, vp258), and a PP here would only twin the
    // edges of vp228, whose build is the same
    {"vp281", VP, {{SUBCL, nullptr, nullptr}, {VP, "vp", vp281_vp}}, vp281},
    // VP: copy of its VP constituent 1
    {"vp282", VP, {{VP, "vp", vp282_vp}, {NP, "np", vp282_np}}, vp282},
};

inline constexpr RuleRow kRuleFile8[] = {
    // SENT: the build sets CAT SENT
    {"sent000", SENT, {{NP, "np", test_plain_subject}, {VP, "vp", sent000_vp}}, sent000},
    // SENT: the build sets CAT SENT
    {"sent001", SENT, {{NP, "np", test_plain_subject}, {VP, "vp", sent001_vp}}, sent001},
    // SENT: the build sets CAT SENT
    {"sent002", SENT, {{NP, "np", test_plain_subject}, {VP, "vp", sent002_vp}}, sent002},
    // SENT: the build sets CAT SENT
    {"sent003", SENT, {{NP, "np", test_plain_subject}, {VP, "vp", sent003_vp}}, sent003},
    // SENT: the build sets CAT SENT
    {"sent004", SENT, {{NP, "np", test_plain_subject}, {VP, "vp", sent004_vp}}, sent004},
    // SENT: the build sets CAT SENT
    {"sent005", SENT, {{NP, "np", test_plain_subject}, {VP, "vp", sent005_vp}}, sent005},
    // SENT: the build sets CAT SENT
    {"sent006", SENT, {{NP, "np", sent006_np}, {VP, "vp", sent006_vp}}, sent006},
    // SENT: the build sets CAT SENT
    {"sent007", SENT, {{PRESP, "presp", sent007_presp}, {VP, "vp", sent007_vp}}, sent007},
    // SENT: the build sets CAT SENT
    {"sent008", SENT, {{PRESP, "presp", sent008_presp}, {VP, "vp", sent007_vp}}, sent008},
    // SENT: the build sets CAT SENT; 1 INFCL: the infinitive subject ("To err is human"), under SUBJ; agreement
    // has a case for it, and the rule reads its AJPNEG like the other clause subjects
    {"sent009", SENT, {{INFCL, nullptr, nullptr}, {VP, "vp", sent009_vp}}, sent009},
    // SENT: the build sets CAT SENT; 1 INFCL: as sent009, before a verb phrase that is not "be"
    {"sent010", SENT, {{INFCL, nullptr, nullptr}, {VP, "vp", sent010_vp}}, sent010},
    // SENT: the build sets CAT SENT
    {"sent011", SENT, {{RLCL, "rlcl", sent011_rlcl}, {VP, "vp", sent011_vp}}, sent011},
    // SENT: the build sets CAT SENT
    {"sent012", SENT, {{NP, "np", sent012_np}, {VP, "vp", sent012_vp}}, sent012},
    // SENT: the build sets CAT SENT
    {"sent013", SENT, {{NP, "np", sent012_np}, {VP, "vp", sent013_vp}}, sent013},
    // SENT: the build sets CAT SENT
    {"sent014", SENT, {{NP, "np", sent012_np}, {VP, "vp", sent014_vp}}, sent014},
    // SENT: the build sets CAT SENT
    {"sent015", SENT, {{NP, "np", sent015_np}, {VP, "vp", sent012_vp}}, sent015},
    // SENT: the build sets CAT SENT
    {"sent016", SENT, {{NP, "np", sent015_np}, {VP, "vp", sent013_vp}}, sent016},
    // SENT: the build sets CAT SENT
    {"sent017", SENT, {{NP, "np", sent015_np}, {VP, "vp", sent014_vp}}, sent017},
    // SENT: the build sets CAT SENT; 1 PRESP: a gerund clause fronted before a passive ("Feeding the animals is
    // not allowed"), under OBJ; a noun phrase has sent012, and the rule reads AJPNEG as the clause rules do
    {"sent018", SENT, {{PRESP, nullptr, nullptr}, {VP, "vp", sent018_vp}}, sent018},
    // SENT: the build sets CAT SENT; 1 INFCL: an infinitive fronted before a passive ("To leave early is not
    // permitted"), under OBJ; not PRESP as sent018, whose test it widens, so the two make no twin edges
    {"sent019", SENT, {{INFCL, nullptr, nullptr}, {VP, "vp", sent019_vp}}, sent019},
    // SENT: the build sets CAT SENT
    {"sent020", SENT, {{VP, "vp", sent020_vp}}, sent020},
    // SENT: the build sets CAT SENT
    {"sent025", SENT, {{VP, "vp", sent025_vp}}, sent025},
    // SENT: the build sets CAT SENT
    {"sent030", SENT, {{AVP, "avp", test_quesflag}, {VP, "vp", sent030_vp}}, sent030},
    // SENT: the build sets CAT SENT
    {"sent031", SENT, {{AVP, "avp", test_quesflag}, {NP, "np", test_plain_subject}, {VP, "vp", sent031_vp}}, sent031},
    // SENT: the build sets CAT SENT
    {"sent032", SENT, {{AJP, "ajp", sent032_ajp}, {VP, "vp", sent032_vp}}, sent032},
    // SENT: the build sets CAT SENT
    {"sent033", SENT, {{NP, "np", sent033_np}, {VP, "vp", sent033_vp}}, sent033},
    // SENT: the build sets CAT SENT
    {"sent034", SENT, {{NP, "np", sent033_np}, {VP, "vp", sent034_vp}}, sent034},
    // SENT: the build sets CAT SENT
    {"sent036", SENT, {{NP, "np", sent033_np}, {VVP, "vvp", sent036_vvp}}, sent036},
    // SENT: the build sets CAT SENT
    {"sent038", SENT, {{NP, "np", sent033_np}, {VP, "vp", sent038_vp}}, sent038},
    // SENT: the build sets CAT SENT
    {"sent042", SENT, {{NP, "np", sent033_np}, {VP, "vp", sent042_vp}}, sent042},
    // SENT: the build sets CAT SENT
    {"sent043", SENT, {{NP, "np", sent033_np}, {VP, "vp", sent043_vp}, {AJP, "ajp", sent043_ajp}}, sent043},
    // SENT: the build sets CAT SENT
    {"sent046", SENT, {{NP, "np", sent046_np}, {VP, "vp", sent046_vp}}, sent046},
    // SENT: the build sets CAT SENT
    {"sent048", SENT, {{PP, "pp", test_quesflag}, {VP, "vp", sent048_vp}}, sent048},
    // SENT: the build sets CAT SENT
    {"sent050", SENT, {{PP, "pp", sent050_pp}, {VP, "vp", sent050_vp}}, sent050},
    // SENT: the build sets CAT SENT
    {"sent052", SENT, {{PP, "pp", sent052_pp}, {VP, "vp", sent050_vp}}, sent052},
    // SENT: the build sets CAT SENT; 3 PREP: the stranded preposition that becomes the FWORD of 1
    {"sent054", SENT, {{NP, "np", test_quesflag}, {VP, "vp", sent054_vp}, {PREP, nullptr, nullptr}}, sent054},
    // SENT: the build sets CAT SENT; 3 PREP: stranded, gives 1 its FWORD; 4 AVP: hangs under MODS
    {"sent055", SENT, {{NP, "np", test_quesflag}, {VP, "vp", sent055_vp}, {PREP, nullptr, nullptr}, {AVP, nullptr, nullptr}}, sent055},
    // SENT: the build sets CAT SENT
    {"sent059", SENT, {{NP, "np", sent059_np}, {VP, "vp", sent059_vp}}, sent059},
    // SENT: the build sets CAT SENT
    {"sent060", SENT, {{NP, "np", sent060_np}, {VP, "vp", sent060_vp}}, sent060},
    // SENT: the build sets CAT SENT
    {"sent061", SENT, {{NP, "np", sent060_np}, {VP, "vp", sent061_vp}}, sent061},
    // SENT: the build sets CAT SENT; 2 SENT: the copied sentence that takes FUNC IDWHCL
    {"sent062", SENT, {{AVP, "avp", test_quesflag}, {SENT, nullptr, nullptr}}, sent062},
    // SENT: the build sets CAT SENT
    {"sent065", SENT, {{AJP, "ajp", sent065_ajp}, {NP, "np", test_no_quesflag}, {VP, "vp", sent065_vp}}, sent065},
    // SENT: the build sets CAT SENT
    {"sent066", SENT, {{NP, "np", sent066_np}, {SENT, "sent", sent066_sent}}, sent066},
    // SENT: the build sets CAT SENT
    {"sent067", SENT, {{NP, "np", sent067_np}, {SENT, "sent", sent067_sent}}, sent067},
    // SENT: the build sets CAT SENT
    {"sent068", SENT, {{NP, "np", sent068_np}, {SENT, "sent", sent068_sent}}, sent068},
    // SENT: the build sets CAT SENT
    {"sent069", SENT, {{PRON, "pron", sent069_pron}, {NP, "np", test_no_quesflag}, {VP, "vp", sent069_vp}}, sent069},
    // SENT: the build sets CAT SENT
    {"sent073", SENT, {{NP, "np", sent068_np}, {SENT, "sent", sent073_sent}}, sent073},
    // SENT: the build sets CAT SENT; 4 PREP: the stranded preposition that becomes the FWORD of 1
    {"sent097", SENT, {{PRON, "pron", sent097_pron}, {NP, "np", test_plain_subject}, {VP, "vp", sent097_vp}, {PREP, nullptr, nullptr}}, sent097},
    // SENT: the build sets CAT SENT
    {"sent160", SENT, {{VP, "vp", sent160_vp}}, sent160},
    // SENT: copy of its SENT constituent 4; 3 NP: hangs under OBJ ("what a day it was")
    {"sent163", SENT, {{PRON, "pron", sent163_pron}, {DET, "det", sent163_det}, {NP, nullptr, nullptr}, {SENT, "sent", sent163_sent}}, sent163},
    // SENT: copy of its SENT constituent 4; 3 NP: hangs under SCOMP ("what a fool he is")
    {"sent164", SENT, {{PRON, "pron", sent163_pron}, {DET, "det", sent163_det}, {NP, nullptr, nullptr}, {SENT, "sent", sent164_sent}}, sent164},
    // SENT: copy of its SENT constituent 5; 2 AJP: under AMODS of 4; 4 NP: hangs under SCOMP
    {"sent165", SENT, {{ADV, "adv", sent165_adv}, {AJP, nullptr, nullptr}, {DET, "det", sent163_det}, {NP, nullptr, nullptr}, {SENT, "sent", sent164_sent}}, sent165},
    // SENT: copy of its SENT constituent 5; 2 AJP: under AMODS of 4; 4 NP: hangs under OBJ
    {"sent166", SENT, {{ADV, "adv", sent165_adv}, {AJP, nullptr, nullptr}, {DET, "det", sent163_det}, {NP, nullptr, nullptr}, {SENT, "sent", sent166_sent}}, sent166},
    // SENT: copy of its SENT constituent 3; 2 AJP: hangs under SCOMP
    {"sent167", SENT, {{ADV, "adv", sent165_adv}, {AJP, nullptr, nullptr}, {SENT, "sent", sent167_sent}}, sent167},
    // SENT: copy of its SENT constituent 2
    {"sent168", SENT, {{ADV, "adv", sent165_adv}, {SENT, "sent", sent168_sent}}, sent168},
    // SENT: the build sets CAT SENT; 3 NP: the subject after the verb phrase, under SUBJ
    {"sent169", SENT, {{ADV, "adv", sent169_adv}, {VP, "vp", sent169_vp}, {NP, nullptr, nullptr}}, sent169},
    // SENT: the build sets CAT SENT
    {"sent170", SENT, {{ADV, "adv", sent169_adv}, {VP, "vp", sent170_vp}}, sent170},
    // SENT: the build sets CAT SENT
    {"sent171", SENT, {{ADV, "adv", sent171_adv}, {VP, "vp", sent170_vp}}, sent171},
    // SENT: the build sets CAT SENT; 3 NP: the subject after the verb phrase, under SUBJ
    {"sent172", SENT, {{ADV, "adv", sent172_adv}, {VP, "vp", sent172_vp}, {NP, nullptr, nullptr}}, sent172},
    // SENT: the build sets CAT SENT; 3 NP: the subject after the verb, under SUBJ
    {"sent173", SENT, {{AJP, "ajp", sent173_ajp}, {VERB, "verb", sent173_verb}, {NP, nullptr, nullptr}}, sent173},
    // SENT: copy of its SENT constituent 2
    {"sent174", SENT, {{AJP, "ajp", test_prmod_or_psmod}, {SENT, "sent", sent174_sent}}, sent174},
    // SENT: the build sets CAT SENT
    {"sent175", SENT, {{PP, "pp", test_not_but_or_verb}, {VP, "vp", sent170_vp}}, sent175},
    // SENT: the build sets CAT SENT
    {"sent176", SENT, {{PP, "pp", test_not_but_or_verb}, {PUNC, "punc", test_comma}, {VP, "vp", sent170_vp}}, sent176},
    // SENT: the build sets CAT SENT; 3 NP: the subject after the verb phrase, under SUBJ
    {"sent177", SENT, {{PP, "pp", test_not_but_or_verb}, {VP, "vp", sent177_vp}, {NP, nullptr, nullptr}}, sent177},
    // SENT: the build sets CAT SENT; 4 NP: the subject after the verb phrase, under SUBJ
    {"sent178", SENT, {{PP, "pp", test_not_but_or_verb}, {PUNC, "punc", test_comma}, {VP, "vp", sent169_vp}, {NP, nullptr, nullptr}}, sent178},
    // SENT: the build sets CAT SENT
    {"sent179", SENT, {{PRESP, "presp", sent179_presp}, {PUNC, "punc", test_comma}, {VP, "vp", sent170_vp}}, sent179},
    // SENT: the build sets CAT SENT; 4 NP: the subject after the verb phrase, under SUBJ
    {"sent180", SENT, {{PRESP, "presp", sent179_presp}, {PUNC, "punc", test_comma}, {VP, "vp", sent169_vp}, {NP, nullptr, nullptr}}, sent180},
};

inline constexpr RuleRow kRuleFile9[] = {
    // SENT1: passes its SENT through as a first conjunct, the category every coordination of this file takes
    // first; sent187 gives SENT2, and one left side for both would only make twin edges
    {"sent186", SENT1, {{SENT, "sent", sent186_sent}}, sent186},
    // SENT2: passes its SENT through as a second conjunct (see sent186)
    {"sent187", SENT2, {{SENT, "sent", sent186_sent}}, sent187},
    // SENT: the build sets CAT SENT
    {"sent188", SENT, {{SENT1, "sent1", test_decl}, {CONJ, "conj", test_cconj}, {SENT2, "sent2", test_decl}}, sent188},
    // SENT: the build sets CAT SENT
    {"sent189", SENT, {{SENT1, "sent1", test_decl}, {PUNC, "punc", test_comma}, {SENT2, "sent2", test_decl}}, sent189},
    // SENT: the build sets CAT SENT
    {"sent190", SENT, {{SENT1, "sent1", test_decl}, {PUNC, "punc", test_comma}, {CONJ, "conj", test_cconj}, {SENT2, "sent2", sent190_sent2}}, sent190},
    // SENT: the build sets CAT SENT
    {"sent191", SENT, {{SENT1, "sent1", sent191_sent1}, {CONJ, "conj", test_cconj}, {SENT2, "sent2", sent191_sent1}}, sent191},
    // SENT: the build sets CAT SENT
    {"sent192", SENT, {{SENT1, "sent1", sent192_sent1}, {PUNC, "punc", test_comma}, {CONJ, "conj", test_cconj}, {SENT2, "sent2", sent192_sent1}}, sent192},
    // SENT: the build sets CAT SENT
    {"sent193", SENT, {{SENT1, "sent1", sent193_sent1}, {CONJ, "conj", sent193_conj}, {VP, "vp", sent193_vp}}, sent193},
    // SENT: the build sets CAT SENT
    {"sent194", SENT, {{SENT1, "sent1", sent194_sent1}, {PUNC, "punc", test_comma}, {CONJ, "conj", sent193_conj}, {VP, "vp", sent193_vp}}, sent194},
    // SENT: the build sets CAT SENT
    {"sent195", SENT, {{SENT1, "sent1", sent195_sent1}, {PUNC, "punc", test_comma}, {CONJ, "conj", test_cconj}, {SENT2, "sent2", test_idwhcl}}, sent195},
    // SENT: the build sets CAT SENT
    {"sent196", SENT, {{SENT1, "sent1", sent196_sent1}, {PUNC, "punc", test_comma}, {SENT2, "sent2", sent196_sent2}}, sent196},
    // SENT: the build sets CAT SENT
    {"sent197", SENT, {{SENT1, "sent1", sent196_sent1}, {PUNC, "punc", test_comma}, {SENT2, "sent2", sent197_sent2}}, sent197},
    // SENT: the build sets CAT SENT
    {"sent198", SENT, {{SENT1, "sent1", sent196_sent2}, {PUNC, "punc", test_comma}, {SENT2, "sent2", sent196_sent1}}, sent198},
    // SENT: the build sets CAT SENT
    {"sent199", SENT, {{SENT1, "sent1", sent196_sent2}, {PUNC, "punc", test_comma}, {SENT2, "sent2", sent199_sent2}}, sent199},
    // SENT: the build sets CAT SENT
    {"sent200", SENT, {{SENT1, "sent1", sent196_sent2}, {PUNC, "punc", test_comma}, {SENT2, "sent2", sent191_sent1}}, sent200},
    // SENT: the build sets CAT SENT
    {"sent201", SENT, {{SENT1, "sent1", sent199_sent2}, {PUNC, "punc", test_comma}, {SENT2, "sent2", sent196_sent2}}, sent201},
    // SENT: the build sets CAT SENT
    {"sent202", SENT, {{SENT1, "sent1", sent199_sent2}, {PUNC, "punc", test_comma}, {SENT2, "sent2", sent202_sent2}}, sent202},
    // SENT: joins SENT conjuncts
    {"sent203", SENT, {{SENT1, "sent1", test_idwhcl}, {PUNC, "punc", test_comma}, {SENT2, "sent2", test_idwhcl}}, sent203},
};

inline constexpr RuleRow kRuleFile10[] = {
    // SENT: copy of its SENT constituent 3; 1 INFCL: hangs under TOINF
    {"sent206", SENT, {{INFCL, nullptr, nullptr}, {PUNC, "punc", test_comma}, {SENT, "sent", sent206_sent}}, sent206},
    // SENT: copy of its SENT constituent 2
    {"sent207", SENT, {{INFCL, "infcl", sent207_infcl}, {SENT, "sent", sent207_sent}}, sent207},
    // SENT: copy of its SENT constituent 2
    {"sent208", SENT, {{INFCL, "infcl", sent208_infcl}, {SENT, "sent", sent207_sent}}, sent208},
    // SENT: copy of its SENT constituent 1; 2 INFCL: hangs under TOINF
    {"sent209", SENT, {{SENT, "sent", sent209_sent}, {INFCL, nullptr, nullptr}}, sent209},
    // SENT: copy of its SENT constituent 2
    {"sent210", SENT, {{PP, "pp", test_not_but_or_verb}, {SENT, "sent", sent210_sent}}, sent210},
    // SENT: copy of its SENT constituent 3
    {"sent211", SENT, {{PP, "pp", test_not_but_or_verb}, {PUNC, "punc", test_comma}, {SENT, "sent", sent211_sent}}, sent211},
    // SENT: copy of its SENT constituent 2
    {"sent212", SENT, {{PP, "pp", sent212_pp}, {SENT, "sent", sent212_sent}}, sent212},
    // SENT: copy of its SENT constituent 3
    {"sent213", SENT, {{PP, "pp", sent212_pp}, {PUNC, "punc", test_comma}, {SENT, "sent", sent213_sent}}, sent213},
    // SENT: copy of its SENT constituent 1; 2 PP: hangs under ADJUNCT
    {"sent214", SENT, {{SENT, "sent", sent214_sent}, {PP, nullptr, nullptr}}, sent214},
    // SENT: copy of its SENT constituent 2
    {"sent215", SENT, {{PP, "pp", sent212_pp}, {SENT, "sent", sent215_sent}}, sent215},
    // SENT: copy of its SENT constituent 2
    {"sent217", SENT, {{AVP, "avp", sent217_avp}, {SENT, "sent", sent217_sent}}, sent217},
    // SENT: copy of its SENT constituent 2
    {"sent218", SENT, {{AVP, "avp", sent218_avp}, {SENT, "sent", sent218_sent}}, sent218},
    // SENT: copy of its SENT constituent 2
    {"sent219", SENT, {{AVP, "avp", sent219_avp}, {SENT, "sent", sent219_sent}}, sent219},
    // SENT: copy of its SENT constituent 3
    {"sent220", SENT, {{AVP, "avp", sent220_avp}, {PUNC, "punc", test_comma}, {SENT, "sent", sent220_sent}}, sent220},
    // SENT: copy of its SENT constituent 3
    {"sent221", SENT, {{AVP, "avp", sent221_avp}, {PUNC, "punc", test_comma}, {SENT, "sent", sent221_sent}}, sent221},
    // SENT: copy of its SENT constituent 2
    {"sent222", SENT, {{AVP, "avp", test_not}, {SENT, "sent", sent220_sent}}, sent222},
    // SENT: copy of its SENT constituent 1
    {"sent223", SENT, {{SENT, "sent", sent223_sent}, {AVP, "avp", sent220_avp}}, sent223},
    // SENT: copy of its SENT constituent 1
    {"sent224", SENT, {{SENT, "sent", sent224_sent}, {PUNC, "punc", test_comma}, {AVP, "avp", sent220_avp}}, sent224},
    // SENT: copy of its SENT constituent 1
    {"sent225", SENT, {{SENT, "sent", sent225_sent}, {AVP, "avp", sent225_avp}}, sent225},
    // SENT: copy of its SENT constituent 3; 1 SUBCL: hangs under ADVCL
    {"sent228", SENT, {{SUBCL, nullptr, nullptr}, {PUNC, "punc", test_comma}, {SENT, "sent", sent210_sent}}, sent228},
    // SENT: copy of its SENT constituent 3; 1 SUBCL: hangs under ADVCL
    {"sent229", SENT, {{SUBCL, nullptr, nullptr}, {PUNC, "punc", test_comma}, {SENT, "sent", sent212_sent}}, sent229},
    // SENT: copy of its SENT constituent 2; 1 SUBCL: hangs under ADVCL
    {"sent230", SENT, {{SUBCL, nullptr, nullptr}, {SENT, "sent", sent230_sent}}, sent230},
    // SENT: copy of its SENT constituent 2; 1 SUBCL: hangs under ADVCL
    {"sent231", SENT, {{SUBCL, nullptr, nullptr}, {SENT, "sent", sent231_sent}}, sent231},
    // SENT: copy of its SENT constituent 1
    {"sent232", SENT, {{SENT, "sent", sent232_sent}, {SUBCL, "subcl", sent232_subcl}}, sent232},
    // SENT: copy of its SENT constituent 1
    {"sent233", SENT, {{SENT, "sent", sent232_sent}, {SUBCL, "subcl", sent233_subcl}}, sent233},
    // SENT: copy of its SENT constituent 2; 1 PRESP: hangs under PARTCL
    {"sent239", SENT, {{PRESP, nullptr, nullptr}, {SENT, "sent", sent239_sent}}, sent239},
    // SENT: copy of its SENT constituent 3; 1 PRESP: hangs under PARTCL
    {"sent240", SENT, {{PRESP, nullptr, nullptr}, {PUNC, "punc", test_comma}, {SENT, "sent", sent240_sent}}, sent240},
    // SENT: copy of its SENT constituent 4; 1 NP: under SUBJ of 2; 2 PRESP: hangs under PARTCL
    {"sent241", SENT, {{NP, nullptr, nullptr}, {PRESP, nullptr, nullptr}, {PUNC, "punc", test_comma}, {SENT, "sent", sent241_sent}}, sent241},
    // SENT: copy of its SENT constituent 5; 1 PREP: scored ("with"); 3 PRESP: under PARTCL, 2 its SUBJ
    {"sent242", SENT, {{PREP, nullptr, nullptr}, {NP, "np", sent242_np}, {PRESP, nullptr, nullptr}, {PUNC, "punc", test_comma}, {SENT, "sent", sent242_sent}}, sent242},
    // SENT: copy of its SENT constituent 1
    {"sent243", SENT, {{SENT, "sent", test_no_idwhcl}, {PUNC, "punc", test_comma}, {PRESP, "presp", test_no_commod}}, sent243},
    // SENT: copy of its SENT constituent 1
    {"sent244", SENT, {{SENT, "sent", test_no_idwhcl}, {PUNC, "punc", test_comma}, {PRESP, "presp", sent244_presp}}, sent244},
    // SENT: copy of its SENT constituent 3; 1 PRESP: hangs under PARTCL
    {"sent250", SENT, {{PRESP, nullptr, nullptr}, {PUNC, "punc", test_comma}, {SENT, "sent", sent206_sent}}, sent250},
    // SENT: copy of its SENT constituent 1; 3 PRESP: hangs under PARTCL
    {"sent251", SENT, {{SENT, "sent", test_no_idwhcl}, {PUNC, "punc", test_comma}, {PRESP, nullptr, nullptr}}, sent251},
    // SENT: copy of its SENT constituent 3
    {"sent255", SENT, {{AJP, "ajp", sent255_ajp}, {PUNC, "punc", test_comma}, {SENT, "sent", sent242_sent}}, sent255},
    // SENT: copy of its SENT constituent 3
    {"sent256", SENT, {{CONJ, "conj", test_cconj}, {PUNC, "punc", test_comma}, {SENT, "sent", sent242_sent}}, sent256},
    // SENT: copy of its SENT constituent 1; 3 PP: hangs under ADJUNCT
    {"sent257", SENT, {{SENT, "sent", test_decl}, {PUNC, "punc", test_comma}, {PP, nullptr, nullptr}}, sent257},
    // SENT: copy of its SENT constituent 1; 3 INFCL: hangs under TOINF
    {"sent258", SENT, {{SENT, "sent", test_decl}, {PUNC, "punc", test_comma}, {INFCL, nullptr, nullptr}}, sent258},
    // SENT: copy of its SENT constituent 1
    {"sent260", SENT, {{SENT, "sent", sent260_sent}, {PUNC, "punc", test_comma}, {NP, "np", sent260_np}}, sent260},
    // SENT: copy of its SENT constituent 1
    {"sent262", SENT, {{SENT, "sent", sent260_sent}, {PUNC, "punc", test_comma}, {NP, "np", sent262_np}}, sent262},
    // SENT: copy of its SENT constituent 3
    {"sent265", SENT, {{NP, "np", sent260_np}, {PUNC, "punc", test_comma}, {SENT, "sent", sent260_sent}}, sent265},
    // SENT: copy of its SENT constituent 3
    {"sent267", SENT, {{NP, "np", sent262_np}, {PUNC, "punc", test_comma}, {SENT, "sent", sent260_sent}}, sent267},
    // SENT: copy of its SENT constituent 1
    {"sent268", SENT, {{SENT, "sent", sent268_sent}, {PUNC, "punc", test_comma}, {NP, "np", sent260_np}}, sent268},
    // SENT: copy of its SENT constituent 3
    {"sent269", SENT, {{NP, "np", sent260_np}, {PUNC, "punc", test_comma}, {SENT, "sent", sent268_sent}}, sent269},
    // SENT: a new sentence node
    {"sent270", SENT, {{SENT1, "sent1", sent270_sent1}, {CONJ, "conj", sent270_conj}, {SENT2, "sent2", test_decl}}, sent270},
    // SENT: a new sentence node
    {"sent271", SENT, {{SENT1, "sent1", sent270_sent1}, {CONJ, "conj", sent271_conj}, {SENT2, "sent2", test_decl}}, sent271},
    // SENT: a new sentence node
    {"sent273", SENT, {{SENT1, "sent1", sent270_sent1}, {PUNC, "punc", test_comma}, {CONJ, "conj", sent270_conj}, {SENT2, "sent2", test_decl}}, sent273},
    // SENT: a new sentence node
    {"sent274", SENT, {{SENT1, "sent1", sent270_sent1}, {PUNC, "punc", test_comma}, {CONJ, "conj", sent271_conj}, {SENT2, "sent2", test_decl}}, sent274},
    // SENT: a new sentence node
    {"sent280", SENT, {{SENT, "sent", test_decl}, {PUNC, "punc", test_comma}, {PRON, "pron", sent280_pron}, {VP, "vp", sent280_vp}}, sent280},
    // SENT: joins SENT conjuncts; 4 VP: the second conjunct under CMODS, as in sent280
    {"sent281", SENT, {{SENT1, "sent1", test_decl}, {PUNC, "punc", test_comma}, {PRON, "pron", sent280_pron}, {VP, nullptr, nullptr}}, sent281},
    // SENT: a new sentence node
    {"sent282", SENT, {{SENT, "sent", test_decl}, {PUNC, "punc", test_comma}, {PRON, "pron", sent282_pron}, {VP, "vp", sent280_vp}}, sent282},
    // SENT: a new sentence node
    {"sent283", SENT, {{SENT, "sent", test_decl}, {PUNC, "punc", test_comma}, {RLCL, "rlcl", sent283_rlcl}}, sent283},
    // SENT: a new sentence node
    {"sent284", SENT, {{SENT, "sent", test_decl}, {PUNC, "punc", test_comma}, {RLCL, "rlcl", sent284_rlcl}}, sent284},
};
}  // namespace vorlam::rows
