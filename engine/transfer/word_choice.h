// Word-specific translation choices on the English tree: the Korean
// constructions of linking and perception verbs.
//
// A linking verb ("seem", "get" + adjective) or a verb with an object and an
// object complement ("see him go", "find it easy to ...") needs a Korean
// construction that its dictionary meaning alone cannot give. The choices
// below recognise such a verb in its tree context and give it a stored
// expression (apply_expression), sometimes after moving a child: the
// infinitive takes the place of a dummy "it" subject, or the dummy subject
// is dropped. Words are compared exactly, case and all.
//
// Every choice writes one transfer trace line (debug switch 26) naming the
// rule and the expression it applied. New nodes and cells come from the
// per-sentence pool.
#pragma once

#include "engine/core/parse_node.h"
// The conjunction choice is one of these choices; callers of the post-parse
// step reach every choice through this header.
#include "engine/transfer/conj_translation.h"

namespace vorlam {

// Applies the stored expression (letter code) to the node and traces
// "<who>: <label>". An empty expression changes nothing.
void apply_choice(ParseNode *node, const char *who, const char *label, const char *expression);
// Moves the child from one relation of the node to another (FUNC and the
// ATTRS cell both change); nothing when the child is null.
void move_child_role(ParseNode *node, ParseNode *child, int from, int to);

// "seem", "appear", "look" with a complement, "get", "turn", "come" with an
// adjective phrase, "feel" with a participle, "get" with a past participle.
// Returns 1 when an expression was applied, else 0 (the node unchanged).
int choose_linking_verb(ParseNode *node);
// The node's first TOINF child, else its complement's, takes the place of
// the SUBJ child (which is removed). Nothing when there is no infinitive.
void it_seem_toinf(ParseNode *node);
// Causative and perception verbs with an object and an object complement.
// Returns 0 when the verb is none of the words handled in this situation
// (the node unchanged), else 1, also when the rule found no expression.
int choose_object_complement(ParseNode *node);

}  // namespace vorlam

namespace vorlam {

// ---- impersonal "it", the copula with a phrase, wh-words ----

// An "it" subject that stands for nothing (weather, time, distance, an
// extraposed infinitive or clause) is dropped, or the real subject takes
// its place.
void choose_it_subject(ParseNode *node);
// "It takes time": the idiom (시간이 걸리다) holds the time, and "it" stands
// for nothing; the subject is dropped. Nothing for another node.
void drop_it_of_time_idiom(ParseNode *node);
// "it takes (somebody) (time) to ...": 1 when an expression was applied.
int choose_it_take(ParseNode *node);
// "it rains", "it began to snow", "it is cold", "it is fine weather": 1 when
// the subject was dropped.
int drop_weather_it(ParseNode *node);
// "it is a long walk": 1 when the subject was dropped.
int drop_distance_it(ParseNode *node);
// "it is ... since ...": drops the subject.
void drop_since_it(ParseNode *node);
// "it is easy to ...": 1 when the subject was dropped and the expression applied.
int choose_it_adj_to(ParseNode *node);
// "it is the man that ...": the "that" clause becomes the subject.
void it_that_cleft(ParseNode *node);
// "be" with a phrase of "about", "for", "like" or none, "have been to".
void choose_be_adjunct(ParseNode *node);
// "what", "when", "why" of an embedded question or relative clause become
// the clause's complementizer and leave the tree.
void choose_wh_word(ParseNode *node);

}  // namespace vorlam

namespace vorlam {

// ---- the choice for one verb ----

// Runs the word-specific choices on a VERB node of the English tree, in a
// fixed order; some end the choice when they apply. Changes only the node's
// subtree (and the node's PRED, frame and features).
void choose_word_translation(ParseNode *node);
// "Not all files ...", "is not always ...", "is not necessarily ...": a
// negation of a statement (no command, no question) that denies a
// quantifier loses NEG and is marked PARTNEG, which generation says as
// ...는 것은 아니다. Nothing for any other node.
void partial_negation(ParseNode *node);
// "seldom", "rarely" and "hardly" among the MODS of a negated predicate
// say how little of it there is: their meaning becomes 거의 (거의 ... 않다,
// 거의 없다). The caller has seen the negation.
void near_negations_as_almost(ParseNode *node);
// "He worked for an hour", "Restart in a minute": a unit of time with "a"
// after "for" or "in" is a length of time, one of it in the word Korean
// counts it by (한 시간 동안, 1분 후에), as "Wait an hour" is; the bare unit
// read 시간 동안, as if no amount were said. Nothing for any other node,
// wherever the parse hung the phrase.
void indefinite_length_of_time(ParseNode *time);
// "Let's go" is read as the idiom "let A go" (release A: 놓아주다); asked of
// "us" in a command it proposes going (갑시다): "us" goes and the node is a
// proposal (M_SUGST). 1 when it changed the node.
int choose_let_us_go(ParseNode *node);
// "The list holds ten items": a thing holding others has them in it
// (목록에는 항목 10개가 들어 있다). 1 when it changed the node.
int choose_hold_contents(ParseNode *node);
// "the cell that contains a formula", "a file containing macros": "contain"
// or "include" in a present relative clause of a thing says what is in it,
// the thing held the subject of the state (수식이 포함된 셀); a statement
// or an opening clause of it says where the thing is (목록에는 파일이
// 포함되어 있다). 1 when it changed the node; 0 (nothing changed) otherwise.
int choose_contained_state(ParseNode *node);
// "Hold the key for more than two seconds": a bounded length after "for"
// is how long (2초 이상), an adverbial of the verb wherever the parse hung
// it, in or out of an idiom. 1 when it moved the phrase.
int choose_length_more_than(ParseNode *node);
// "more" ("less", "fewer") with an amount in "than" hung on it ("spans
// more than one page") is the bound of that amount, a noun after it
// (페이지 두 개 이상에).
void more_than_amount_as_bound(ParseNode *more);
// "works through the night", "runs through the year": the whole of that
// time, an adverbial in the words Korean has for it (밤새, 일 년 내내).
void through_whole_time(ParseNode *time);
// "over 100 files" as an argument ("holds over 100 files"): the amount with
// its bound after it (파일 100개 이상), as "more than 100 files" has it.
void over_amount_as_bound(ParseNode *things);
// "hundreds of files": the things counted take the place of the number,
// with the many of that order before them (수백 개의 파일).
void many_of_an_order(ParseNode *number);
// "a few hundred files": "a few" and the number of an order are the many of
// that order (수백 개의 파일).
void few_of_an_order(ParseNode *things);
// "the number of files" counts them (파일 수; 횟수 of times, 자릿수 of
// digits), "the number of the page" names it (페이지 번호), "a number of
// files" are several (여러 파일); 숫자 stays for a number as a value
// ("Enter a number"). Nothing for another node.
void number_of_things(ParseNode *number);
// "Thank you for ..." as the thanks itself; 1 when it applied.
int choose_thank_you_for(ParseNode *node);
// "used to" of a past habit (살곤 했다) and a person used to a thing (소음에
// 익숙하다). 1 when either was chosen.
int choose_used_to(ParseNode *node);
// A verb of an idiom with its object alone ("ask A", 에게 묻다) whose object
// holds a to-infinitive: the object does the infinitive ("ask him to close
// the door", 그에게 문을 닫아 달라고 요청하다), so the verb takes the
// construction of a verb with an object and its infinitive instead of the
// idiom's. 1 when it did; else 0, the node unchanged.
int choose_idiom_object_infinitive(ParseNode *node);
// "Click OK to close the dialog", "Click on the icon to open the file": an
// infinitive the parse hung under the control worked goes to the command as
// its purpose. 1 when it moved; else 0, the node unchanged.
int control_infinitive_as_purpose(ParseNode *node);

// The steps' own rules (each on the verb node).
void choose_amount_shift(ParseNode *node);
void object_to_from_phrase(int flag, ParseNode *node);
void object_to_amount_modifier(int flag, ParseNode *node);
void make_object_clause(ParseNode *node);
void choose_want_to(ParseNode *node);
void choose_have_to(ParseNode *node);
// "need" with an infinitive and no object: the obligation of "have to".
void choose_need_to(ParseNode *node);
// "begin" or "start" with an infinitive and no object: 일하기 시작하다.
void choose_begin_to(ParseNode *node);
// "want" with an infinitive and no object: 열고 싶다.
void choose_want_to_self(ParseNode *node);
// "the file you want to open": in a relative clause of the reader's present
// wish the clause is the action alone, as an infinitive after its noun (열
// 파일); "you" leaves. 1 when it chose so; 0, nothing changed, for any other
// node.
int reader_wants_in_relative(ParseNode *node);
// "Do you want to save?": the reader asked what he will do, 저장하시겠습니까;
// would_like for "would like", whose past form is no past time. 1 when it
// chose so, 0 (nothing changed) otherwise.
int reader_wish_asked(ParseNode *node, int would_like);
// "If you want to save it, ...", "if you would like to save it": the reader's
// present wish as a condition is the aim (저장하려면), and a negated one the
// aim of not doing it (저장하지 않으려면). 1 when it chose so, 0 (nothing
// changed) otherwise.
int reader_wish_as_condition(ParseNode *node, int would_like);
// "If you want the text to wrap", "if you want a link", "If you want, you
// can ...": the reader's present wish under "if" or "when" for a thing's
// action is the aim (텍스트가 줄 바꿈되도록 하려면; a thing to be acted on
// becomes the action's object, 머리글을 인쇄하려면), a thing alone is what
// he needs (링크가 필요하면) and the wish alone the case (원하는 경우). 1
// when it chose so, 0 (nothing changed) otherwise.
int reader_wish_for_thing(ParseNode *node);
// "The proxy requires a password", "you need a license": a thing named by a
// noun phrase and needed is said as needed (암호가 필요합니다), the verb's
// subject beside it. 1 when it chose so, 0 (nothing changed) otherwise.
int thing_needed(ParseNode *node);
// "Are you sure you want to quit?": the wish takes the root's place and is
// asked as "Do you want to quit?" is. 1 when it did.
int confirmation_as_wish(ParseNode *node);
void choose_going_to(ParseNode *node);
// "take" whose object is a time (not a person): the time is what is taken
// (두 시간이 걸리다); an infinitive subject is the action it takes (거기 가는
// 데 두 시간이 걸리다). Nothing for another object.
void choose_take_time(ParseNode *node);
void choose_able_to(int flag, ParseNode *node);
// "He is only able to swim": the "only" of the node goes into the verb
// phrase of its able-to infinitive (수영만 할 수 있다, 읽기만 할 수 있다).
void only_on_able_to(ParseNode *node, ParseNode *toinf);
// "might be able to move": 이동할 수도 있다, the modal taken off; 1 when it did.
int guess_on_able_to(ParseNode *node, ParseNode *toinf);
// "only" on a noun phrase, or on the object or adjunct its verb governs,
// becomes the particle 만 of that phrase (루트만, 시트만, 폴더에만).
void only_as_particle(ParseNode *node);
void choose_adj_to(ParseNode *node);
// 1 when the infinitive moved to OCOMP.
int toinf_to_ocomp(ParseNode *node);
// 1 when "come" with a time subject and an infinitive ends the choice.
int come_time_to(ParseNode *node);
void it_object_toinf(ParseNode *node);
// 1 when "little" or "few" before the object became the adverb 거의.
int split_have_little(ParseNode *node);
// A new word node (one PRED cell holding the text) attached to the parent
// with the role, at the parent's own position. Returns it.
ParseNode *add_word_child(ParseNode *parent, const char *text, int role, int pos, int cat);
// A new adverb of the Korean text under the parent, its meaning settled,
// standing for the English word epred (dictionary form dict) it says.
// Returns it.
ParseNode *add_adverb_for(ParseNode *parent, const char *text, const char *epred, const char *dict);
void choose_find_ocomp(ParseNode *node);
// "remain" or "stay" with an object, a past participle or "the same": the
// lasting state (교사로 남다, 정렬된 상태로 유지되다, 그대로 유지되다).
void choose_remain_object(ParseNode *node);
void choose_listed_object_verb(ParseNode *node);
void choose_in_adjunct(ParseNode *node);

}  // namespace vorlam

namespace vorlam {

// ---- clause-level choices called by the post-parse step ----

// Meanings of "be" (the copula with its complement, the existential "there
// is"), the object of "become", and "not" on the predicate above it.
void choose_copula_meaning(ParseNode *node);
// A passive state (설치되어 있다) in a clause opened by after, before, until
// or once becomes the change (설치되다); other meanings stay.
void state_to_change(const ParseNode *node, char *meaning, std::size_t size);
// The predicate an adjective's attributive meaning (letter code) says after
// "be": X된 → X되어 있다, X한 → X하다, X적인 → X적 (the copula says it);
// 1 when it changed the meaning, 0 (nothing changed) for other endings or an
// ending that is the whole meaning.
int attributive_to_predicate(char *meaning, std::size_t size);
// "Is the printer connected?": a present passive question without an agent
// asks after the state the participle's adjective says (연결되어 있습니까),
// as the statement does; the verb takes that predicate. 1 when it did.
int passive_question_as_state(ParseNode *node);
// An adjective idiom that is the whole sentence ("Unable to connect."):
// its Korean word (letter code) becomes the predicative citation form; a
// negated existence becomes 없다. Nothing for any other node.
void idiom_as_sentence_predicate(ParseNode *node);
// "There is a book", "here is the book": the complement becomes the subject
// of the existence verb; 1 when it inverted, else 0 (nothing changed).
int invert_there_here(ParseNode *node);
void choose_become_object(ParseNode *node);
void negate_governing_predicate(ParseNode *node);

// A proper noun that is a date ("January 5"): its PRED becomes the Korean
// date (1월 5일) and its meaning is final. Nothing when the first word is no
// month, there is no day number after it, or the text would not fit a PRED
// cell.
void date_pred(ParseNode *node);

// "tell", "agree", "suggest" (on the verb node): an "if"/"whether" clause
// after the verb, with only adjuncts between (or under the verb's parent),
// becomes the verb's object with the Korean connective of an embedded
// question (of a proposal after "suggest"); else a "that" clause parsed as a
// relative clause inside a following adjunct becomes the object. Nothing for
// other verbs or when no case fits.
void object_clause_of_tell(ParseNode *node);
// An "if" clause after a verb of asking, knowing or checking ("ask him if
// he is ready") is a question, not a condition: it gets QUESFLAG, which the
// conjunction's conditions read (준비되었는지). Nothing for any other clause.
void mark_embedded_question(ParseNode *clause);
// After the connective of an embedded question ("if" with QUESFLAG, or
// "whether") is chosen: "will" or "shall" leaves the clause, whose future
// the connective carries (비가 올지, never 올 것일지).
// The infinitive of "whether to V" (FUTURE without "will") loses FUTURE
// likewise, and such a clause standing alone names the matter in question.
void drop_future_of_question(ParseNode *clause);
// "will" of a statement about what a program or a thing does (the file
// will be deleted, a default will be used) says what happens, and Korean
// says it in the present (삭제됩니다, never 삭제될 것입니다): "will" leaves
// the clause. It stays for a time to come that the clause names
// (tomorrow, next week), the outcome of a command, the weather, a state to
// come, the will of a person, what befalls the reader, "would", "will
// have", a question, a relative or wh- clause (삭제될 파일), and outside
// the computer field. Call after the clauses under it took their connectives.
// 1 when it left.
int will_states_what_happens(ParseNode *clause);
// "Supported and unsupported formats": a past participle joined by "and" or
// "or" before the noun says what is done to the thing, as it does alone
// (지원되는 형식), not what the thing did (지원하고 ...). It becomes the
// passive of the present; 1 when it did.
int coordinated_participle_as_passive(ParseNode *verb);
// "whether to show or hide it", "whether he comes or stays": the question
// offers its verbs as alternatives, each asked with the clause's connective
// (보여 줄지 숨길지, 오는지 머무르는지), not joined by 거나 into one deed
// asked once (보여 주거나 숨기는지). Call after the connective is chosen
// and before a clause standing alone is named (보여 줄지 숨길지 여부);
// nothing for any other clause.
void whether_alternatives(ParseNode *clause);
// "I remember a day when it rained": "when" after a noun of time that the
// verb's object or complement ends in says which day it is, as "that" or
// "on which" would (비가 온 날), not when the verb happens (비가 왔을 때 날을
// 기억하다). The noun stands bare with its determiner: an amount of time
// ("takes a long time when ...") is how long the verb lasts. The clause
// becomes the noun's relative clause, without a connective; 1 when it moved.
int when_clause_of_time_noun(ParseNode *clause);
// A "whether" clause that is the whole text, an option's description
// ("Whether to wrap the license text."), is the noun phrase 을지 여부: whether
// or not it is done (줄 바꿈할지 여부). Nothing changes for a clause inside a
// sentence.
void name_whether_fragment(ParseNode *clause);
// A "whether" clause after a verb that sets something (specify, define)
// names the matter the setting decides, 을지 여부 with its object
// particle (표시할지 여부를 지정합니다), not a question asked (표시되는지);
// about what a thing is, 는지 여부 (숫자인지 여부를 지정합니다).
// Call after drop_future_of_question; nothing for any other clause.
void name_whether_setting(ParseNode *clause);
// 1 when the clause is joined with another clause after it ("that A, and
// that B", "whether A or if B"): the pair is one noun clause, whose ending
// and noun the coordination gives (있고 ... 있는 것을); 0 otherwise.
int joins_another_clause(const ParseNode *clause);
// A clause after a verb introduced by "how" becomes the verb's object, the
// way something is done (연결이 모아지는 방법을 설명하다); a person the verb
// had as its object becomes OBJ2. 1 when it moved; 0 (nothing changed) for
// another clause, one before the verb, a clause asking "how many" or "how
// much" (a number, not a way), or an object place that stays taken.
int how_clause_to_object(ParseNode *clause);
// "how" (a MODS child of a verb, after it) with a to-infinitive: the
// infinitive becomes the verb's object clause (사용하는 방법을 배우다) and
// "how" leaves the tree. 1 when it did; 0 changes nothing.
int how_to_object(ParseNode *how);
// "what", "which", "who", "when" or "where" after a verb, with a
// to-infinitive (its TOINF child, or the verb's TOINF child right after it:
// ask where to go): the infinitive becomes the verb's embedded question in
// 을지 and the wh-word its object (무엇을 할지 모르다) or its adverb (언제
// 시작할지). 1 when it did; 0 changes nothing (another word, one before the
// verb, no infinitive, or an infinitive that has its object already).
int wh_to_question(ParseNode *wh);
// "decide which data to include": the object noun that "which" opens and a
// to-infinitive follows is the thing the infinitive picks out; the
// infinitive before the noun says it (포함할 데이터를 결정하다) and "which"
// leaves. 1 when it did; 0 changes nothing (a question, no infinitive, a
// noun that is no verb's object after it).
int which_noun_of_infinitive(ParseNode *noun);
// "The dialog opens when you click the button": a "when" clause that the
// parse made the object question of a verb with its subject, a verb that
// neither says nor asks nor settles anything, is the time of the verb's deed
// (버튼을 클릭하면 대화 상자가 열립니다): it becomes the verb's ADVCL with the
// connective "when". 1 when it did; 0 changes nothing.
int when_question_to_time_clause(ParseNode *clause);
// "Place the cursor where you want to type": a "where" clause on the object
// of a verb that puts the object somewhere is the place it goes, the verb's
// ADVCL (입력할 곳에 커서를 놓다), not a clause saying which object. 1 when
// it moved the clause; 0 changes nothing.
int where_clause_of_placing(ParseNode *verb);
// "in which case": the case is the one the sentence before names, 이 경우에;
// "which" takes that meaning for good. 1 when it did; 0 changes nothing.
int which_case(ParseNode *noun);
// 1 when every child of the node between the node's own position and the
// child (the child not included) is an ADJUNCT or MODS child; also 1 when
// the child is not found after the node. 0 at the first other relation.
int only_adjuncts_between(const ParseNode *node, const ParseNode *child);
// "tell the man that ...": a relative clause of the object after the verb
// is the verb's object clause, and the old object becomes OBJ2.
void tell_relcl_to_object(ParseNode *node);
// The node is a to-infinitive: after a plan noun ("the plan to go", "I plan
// to go") or an adjective ("easy to read") its FWORD and EFWORD become the
// Korean connective. Nothing in any other place.
void toinf_connective(ParseNode *node);

}  // namespace vorlam
