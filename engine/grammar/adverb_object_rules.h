// Rule file 6: the verb phrase with its adverbs and its objects. An adverb
// phrase before a verb phrase ("then left", "seldom eats", "never lies") or
// after it ("spoke slowly", "left, yesterday", "gave him only"), a verb
// with "to" and nothing after it ("want to"), a participle naming a proper
// noun ("a daughter named Mary"); and the complements a verb takes as its
// objects: a noun phrase ("read books", "have money", "play tennis"), a
// clause ("think that he is right", "know what he wants"), a to-infinitive
// ("want to go"), a bare infinitive after "help", a first object of two
// ("gave the boy", "told me"), the object of a passive ("was given a
// book"), the second object after the first ("told me the truth") and a
// quotation after a verb of saying and a comma.
//
// Tests only read their tree. Builds copy their head and change only that
// copy and the per-call copies of the other constituents they receive: the
// one build that touches a constituent, vp176, clears SUBJP on the object it
// is handed (the last constituent, a deep copy for the call).
#pragma once

#include "engine/core/parse_node.h"

namespace vorlam {

// ---- word lists the tests compare with ----

// The participles that take a proper noun as their object complement
// (DICT text: "a dog called Rex").
inline constexpr const char *kNamingParticiples[] = {"named", "called", "marked"};
// Words that vp135 leaves to the rules made for them or that modify no verb
// phrase before it (PRED text).
inline constexpr const char *kNotPlainPreverbAdverbs[] = {"and", "or",  "but",    "not",
                                                           "never", "no", "abroad", "then"};
// The same for a coordinated adverb phrase before a verb phrase (vp136).
inline constexpr const char *kNotCoordinatedPreverbAdverbs[] = {"not", "abroad", "never", "then"};
// Adverbs before a verb phrase that negate it while they stay its modifier
// (DICT text).
inline constexpr const char *kPreverbNearNegations[] = {"seldom", "hardly", "rarely"};
// Words that vp141 leaves to the rules made for them or that modify no verb
// phrase after it (PRED text): negations, conjunctions and focus words.
inline constexpr const char *kNotPlainPostverbAdverbs[] = {"but", "not",  "never", "or",
                                                            "only", "also", "even", "about"};
// Focus adverbs after a verb phrase (vp145, PRED text).
inline constexpr const char *kPostverbFocusAdverbs[] = {"only", "also"};
// Adverbs after a verb phrase that negate it (vp147, DICT text: "cared little").
inline constexpr const char *kPostverbNearNegations[] = {"little", "hardly"};

// Verbs whose object has rules of its own (PRED text): "have" (vp153) and the
// game and vehicle verbs (vp154); the plain object rules (vp150-vp152) leave
// them out.
inline constexpr const char *kHaveVerbs[] = {"have"};
inline constexpr const char *kGameVerbs[] = {"play", "ride"};
inline constexpr const char *kOwnObjectVerbs[] = {"have", "play", "ride"};
// The verb that takes a bare infinitive as its object ("help carry").
inline constexpr const char *kBareInfinitiveObjectVerbs[] = {"help"};

// Verbs giving something to someone: the first object is a proper noun
// (vp170, PRED text).
inline constexpr const char *kGivingVerbs[] = {"give", "tell", "buy", "teach", "ask", "show", "advise"};
// Verbs whose first object is a pronoun, "it" too (vp171, EPRED text).
inline constexpr const char *kPronounObjectVerbs[] = {"give", "tell", "buy", "teach", "serve", "ask", "show", "warn"};
// Verbs that the second pronoun rule (vp172) leaves to vp171 or that take
// no pronoun as first object (PRED text).
inline constexpr const char *kNotPlainPronounObjectVerbs[] = {"give", "tell",  "buy",  "teach", "serve",
                                                               "ask",  "show", "warn", "write"};
// Verbs whose first object is a person or an animal (vp173, PRED text).
inline constexpr const char *kPersonObjectVerbs[] = {"tell", "ask", "advise", "give", "pay", "show", "write"};
// Verbs whose first object is a proper noun with the verb phrase complete
// (vp174, PRED text).
inline constexpr const char *kNamedPersonObjectVerbs[] = {"tell", "ask", "advise", "give", "show"};
// Verbs whose second object is a wh-clause (vp183, vp184, PRED text).
inline constexpr const char *kTellingVerbs[] = {"tell", "ask", "show", "explain"};
inline constexpr const char *kWarningVerbs[] = {"tell", "ask", "show", "explain", "warn"};
// Verbs whose two objects are no plain pair of objects ("do him a favour",
// "make him a cake", "leave him a note"): vp182 and not vp181 (EPRED text).
inline constexpr const char *kDoMakeLeave[] = {"do", "make", "leave"};
// Verbs of saying, whose object may be a quotation after a comma (EPRED text).
inline constexpr const char *kQuotingVerbs[] = {"say", "shout", "reply", "tell", "answer", "whisper"};

// ---- tests: adverbs ----

ParseNode *vp111_verb(ParseNode *tree);
ParseNode *vp111_np(ParseNode *tree);
ParseNode *vp135_avp(ParseNode *tree);
ParseNode *vp135_vp(ParseNode *tree);
ParseNode *vp136_avp(ParseNode *tree);
ParseNode *vp136_vp(ParseNode *tree);  // also vp137-vp, vp139-vp, vp140-vp
ParseNode *vp137_avp(ParseNode *tree);
ParseNode *vp138_avp(ParseNode *tree);
ParseNode *vp138_vp(ParseNode *tree);
ParseNode *vp139_avp(ParseNode *tree);
ParseNode *vp140_avp(ParseNode *tree);
ParseNode *vp141_avp(ParseNode *tree);
ParseNode *vp143_punc(ParseNode *tree);  // EPRED ",": not the shared comma test, which reads PRED
ParseNode *vp143_avp(ParseNode *tree);
ParseNode *vp145_vp(ParseNode *tree);  // also vp147-vp
ParseNode *vp145_avp(ParseNode *tree);
ParseNode *vp147_avp(ParseNode *tree);
ParseNode *vp148_vvp(ParseNode *tree);
ParseNode *vp148_avp(ParseNode *tree);
ParseNode *vp149_vp(ParseNode *tree);

// ---- tests: objects ----

ParseNode *vp150_vp(ParseNode *tree);  // also vp151-vp, vp152-vp
ParseNode *vp150_np(ParseNode *tree);
ParseNode *vp151_np(ParseNode *tree);
ParseNode *vp152_np(ParseNode *tree);
ParseNode *vp153_vp(ParseNode *tree);
ParseNode *vp154_vp(ParseNode *tree);
ParseNode *vp155_vp(ParseNode *tree);
ParseNode *vp156_vp(ParseNode *tree);  // also vp157-vp
ParseNode *vp158_vp(ParseNode *tree);
ParseNode *vp159_vp(ParseNode *tree);
ParseNode *vp160_vp(ParseNode *tree);
ParseNode *vp161_vp(ParseNode *tree);
ParseNode *vp162_vp(ParseNode *tree);
ParseNode *vp163_vp(ParseNode *tree);
ParseNode *vp163_rlcl(ParseNode *tree);  // also vp184-rlcl
ParseNode *vp164_vp(ParseNode *tree);    // also vp166-vp
ParseNode *vp164_rlcl(ParseNode *tree);  // also vp166-rlcl
ParseNode *vp165_vp(ParseNode *tree);    // also vp167-vp
ParseNode *vp169_vp(ParseNode *tree);
ParseNode *vp169_np(ParseNode *tree);
ParseNode *vp170_vp(ParseNode *tree);
ParseNode *vp170_np(ParseNode *tree);
ParseNode *vp171_vp(ParseNode *tree);
ParseNode *vp171_np(ParseNode *tree);
ParseNode *vp172_vp(ParseNode *tree);
ParseNode *vp172_np(ParseNode *tree);
ParseNode *vp173_vp(ParseNode *tree);
ParseNode *vp173_np(ParseNode *tree);
ParseNode *vp174_vp(ParseNode *tree);
ParseNode *vp174_np(ParseNode *tree);
ParseNode *vp175_vp(ParseNode *tree);
ParseNode *vp175_np(ParseNode *tree);
ParseNode *vp176_vp(ParseNode *tree);
ParseNode *vp176_np(ParseNode *tree);
ParseNode *vp179_vp(ParseNode *tree);
ParseNode *vp179_rlcl(ParseNode *tree);
ParseNode *vp180_vp(ParseNode *tree);
ParseNode *vp181_vvp(ParseNode *tree);
ParseNode *vp181_np(ParseNode *tree);  // also vp182-np
ParseNode *vp182_vvp(ParseNode *tree);
ParseNode *vp183_vvp(ParseNode *tree);
ParseNode *vp184_vvp(ParseNode *tree);
ParseNode *vp185_vp(ParseNode *tree);
ParseNode *vp185_np(ParseNode *tree);  // also vp186-np
ParseNode *vp186_vp(ParseNode *tree);

// ---- builds ----

ParseNode *vp111(ParseNode *const *c);
ParseNode *vp135(ParseNode *const *c);
ParseNode *vp136(ParseNode *const *c);
ParseNode *vp137(ParseNode *const *c);
ParseNode *vp138(ParseNode *const *c);
ParseNode *vp139(ParseNode *const *c);
ParseNode *vp140(ParseNode *const *c);
ParseNode *vp141(ParseNode *const *c);
ParseNode *vp143(ParseNode *const *c);
ParseNode *vp145(ParseNode *const *c);
ParseNode *vp147(ParseNode *const *c);
ParseNode *vp148(ParseNode *const *c);
ParseNode *vp149(ParseNode *const *c);
ParseNode *vp150(ParseNode *const *c);
ParseNode *vp151(ParseNode *const *c);
ParseNode *vp152(ParseNode *const *c);
ParseNode *vp153(ParseNode *const *c);
ParseNode *vp154(ParseNode *const *c);
ParseNode *vp155(ParseNode *const *c);
ParseNode *vp156(ParseNode *const *c);
ParseNode *vp157(ParseNode *const *c);
ParseNode *vp158(ParseNode *const *c);
ParseNode *vp159(ParseNode *const *c);
ParseNode *vp160(ParseNode *const *c);
ParseNode *vp161(ParseNode *const *c);
ParseNode *vp162(ParseNode *const *c);
ParseNode *vp163(ParseNode *const *c);
ParseNode *vp164(ParseNode *const *c);
ParseNode *vp165(ParseNode *const *c);
ParseNode *vp166(ParseNode *const *c);
ParseNode *vp167(ParseNode *const *c);
ParseNode *vp169(ParseNode *const *c);
ParseNode *vp170(ParseNode *const *c);
ParseNode *vp171(ParseNode *const *c);
ParseNode *vp172(ParseNode *const *c);
ParseNode *vp173(ParseNode *const *c);
ParseNode *vp174(ParseNode *const *c);
ParseNode *vp175(ParseNode *const *c);
ParseNode *vp176(ParseNode *const *c);
ParseNode *vp179(ParseNode *const *c);
ParseNode *vp180(ParseNode *const *c);
ParseNode *vp181(ParseNode *const *c);
ParseNode *vp182(ParseNode *const *c);
ParseNode *vp183(ParseNode *const *c);
ParseNode *vp184(ParseNode *const *c);
ParseNode *vp185(ParseNode *const *c);
ParseNode *vp186(ParseNode *const *c);

}  // namespace vorlam
