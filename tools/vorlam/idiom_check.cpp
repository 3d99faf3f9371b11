/*
 * Checks the idiom senses of the dictionary sources and appends a message with file and line for a
 * problem it finds. The entry function at the end walks the category folders and then the
 * conjunction file; the two readers turn source lines into logical lines in the letter code and
 * pass them to one IdiomChecker. For a '#' line the checker compiles the pattern, compares it with
 * what the word analysis makes of it, and then holds the targets against the slots it collected.
 * Later '*' lines are judged against that same state, so a '#' line must come before them and
 * finish_sense after them.
 */
#include "tools/vorlam/idiom_check.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/korean_code.h"
#include "engine/core/node_utils.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/pattern.h"
#include "tools/vorlam/data_build.h"

namespace fs = std::filesystem;

namespace vorlam {

namespace {

constexpr int kPlainTargetMax = kPatternTextSize - 1;  // bytes of a target that one element holds
constexpr int kHeadReach = 8;          // words from the first element to a later head
constexpr int kHeadReachWithSlots = 4;  // the same in a pattern with slots
constexpr int kMaxTailResults = 3, kMaxTailReals = 2;  // categories before and after "->" of a tail
constexpr char kSlotWord[] = "zzslot";  // stands for a slot's filler: no list joins it with a neighbour

// Strips blanks and tabs only. Text of nothing but blanks gives "", and testing `a` is enough
// because both searches fail together.
std::string trim(const std::string &s) {
  std::size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// Letter-code text in UTF-8, for messages and the ending tests.
std::string utf8_of(const char *letters) {
  // Four bytes for each byte of letter code plus eight, so even an empty text gets a real buffer.
  // The conversion goes through the KS code first and from there to UTF-8.
  std::vector<char> ksc(4 * std::strlen(letters) + 8);
  return ksc_to_utf8(convert_korean_code(ksc.data(), ksc.size(), "-nk", letters));
}

// Drops the result and the message of the conversion, so it suits fixed text such as the particles
// of kAfterVowel. Source lines call utf8_to_letters themselves, because there a failure must skip
// the line.
std::string letters_of(const std::string &utf8) {
  std::string letters, error;
  utf8_to_letters(utf8, letters, error);
  return letters;
}

// The size test comes first because the subtraction would wrap around for an ending longer than
// the text. Comparing bytes is enough for Korean: a UTF-8 character cannot match from the middle
// of another one.
int ends_with(const std::string &s, const std::string &end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Changes ASCII capitals only, whatever the locale, so bytes of other characters pass unchanged.
std::string lower(std::string s) {
  for (char &c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Gives at least one part, and empty parts are kept: "in/at" gives "in" and "at", "a//b" gives an
// empty part in the middle, and "" gives one empty part. Callers must cope with empty parts.
std::vector<std::string> split(const std::string &s, char separator) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  for (;;) {
    std::size_t end = s.find(separator, at);
    parts.push_back(s.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) return parts;
    at = end + 1;
  }
}

// A folder name not listed here counts as a noun. A new folder for verbs or adjectives therefore
// needs its name added, or check_target will not apply their ending rules to it.
int category_of_folder(const std::string &name) {
  if (name == "vb" || name == "vco" || name == "vpo" || name == "vee") return sym::VERB;
  if (name == "adj") return sym::ADJ;
  if (name == "adv") return sym::ADV;
  if (name == "prp") return sym::PREP;
  if (name == "prn") return sym::PRON;
  return sym::NOUN;
}

// One word of the pattern as the word analysis should leave it.
struct PatternWord {
  std::string text;        // the word as written ('_' joins kept), or kSlotWord
  std::vector<std::string> alternatives;  // "in/at": each way it may be written
  // Not owned: it points into the compiled pattern and is used only while check_head runs.
  const PatternElement *element;
};

// What a sense's condition and pair lines are checked against.
struct Sense {
  std::vector<std::string> slots;     // slot texts of the pattern (kind 1)
  std::vector<std::string> persons;   // person slots (kind 2)
  // take_tail leaves at least one entry here, which check_target relies on when it indexes from
  // the end.
  std::vector<int> categories;        // the result category of each target
  int conditions = 0;                 // '*' condition lines so far
  std::string condition_where;        // the last condition line
  int condition_pairs = 0;            // pair lines after it
};

// Judges one sense at a time and keeps what it learned of the pattern in sense_ until the next
// one. The expected order is check_sense, the '*' lines of that sense, then finish_sense. Both the
// error list and the counter belong to the caller and must outlive the checker.
class IdiomChecker {
 public:
  IdiomChecker(std::vector<std::string> &errors, int *senses) : errors_(errors), senses_(senses) {
    // The particles are turned into the letter code once, since check_particle compares them with
    // compiled text, which is in that code. The shape for the message stays in UTF-8.
    for (const char *const *p = kAfterVowel; *p != nullptr; p += 2) after_vowel_.push_back({letters_of(p[0]), p[1]});
  }

  // A '#' line of `key`'s entry in `category`; conj: from the conjunction dictionary.
  void check_sense(const std::string &where, const std::string &key, int category, const std::string &line) {
    // Must run before sense_ is reset: it reports a last condition without pair lines from the
    // counts of the old sense.
    finish_sense();
    // Frees what the previous sense took from the pool. sense_ keeps its slot names as strings of
    // its own, so nothing in it depends on the pool.
    release_sent_pool();
    // Counted before any check, so a sense that fails is in the total too.
    ++*senses_;
    sense_ = Sense{};
    in_sense_ = 0;  // a pattern that fails leaves its '*' lines unchecked
    // A line of exactly kDicLineSize bytes is refused as well, because the buffer below also needs
    // the closing zero.
    if (line.size() >= static_cast<std::size_t>(kDicLineSize))
      return fail(where, "logical line of " + std::to_string(line.size()) + " bytes in the letter code; the reader holds " +
                             std::to_string(kDicLineSize - 1));
    char buffer[kDicLineSize];
    copy_field(buffer, line.c_str());
    DictSense *s = parse_sense_line(buffer);
    if (s == nullptr) return fail(where, "'#' line without ':'");
    if (!check_pattern(where, key, category, s->head)) return;
    // Set before the targets are checked, so a bad target does not keep the '*' lines from being
    // checked. They need only the slots of the pattern.
    in_sense_ = 1;
    char head_part[kDicLineSize], items[kDicLineSize];
    split_sense_line(buffer, head_part, sizeof head_part, items, sizeof items);
    check_targets(where, items);
  }

  // A '*' line under the current '#' line.
  void check_star_line(const std::string &where, const std::string &line) {
    if (!in_sense_) return;
    // The first '*' line is taken as a condition whatever it looks like, with a message if it
    // reads as a pair line. After that, kind 2 opens a further condition and anything else is a
    // pair line of the current one.
    if (sense_.conditions == 0 || star_line_kind(line.c_str()) == 2) {
      if (sense_.conditions == 0 && star_line_kind(line.c_str()) == 1)
        fail(where, "the first '*' line under a '#' line is a condition, and this one reads as a pair line");
      check_condition(where, line);
      return;
    }
    check_pair(where, line);
  }

  // Ends the current sense (at a new entry, a new '#' line, the end of a file).
  void finish_sense() {
    // Calling this twice does no harm: in_sense_ is 0 after the first call, so an unpaired
    // condition is reported once.
    if (in_sense_) finish_condition();
    in_sense_ = 0;
  }

 private:
  // Only records the message; control goes on. A caller that must stop writes `return fail(...)`.
  void fail(const std::string &where, const std::string &why) { errors_.push_back(where + ": " + why); }

  // ---- the pattern ----

  int check_pattern(const std::string &where, const std::string &key, int category, const std::string &text) {
    // The list may already hold messages of other senses, so success is judged by growth from this
    // size. That lets several checks run and report together instead of stopping at the first
    // problem.
    std::size_t before = errors_.size();
    if (text.size() > static_cast<std::size_t>(kPatternLineMax))
      fail(where, "pattern of " + std::to_string(text.size()) + " bytes; the compiler reads " +
                      std::to_string(kPatternLineMax));
    if (text.find('\t') != std::string::npos) fail(where, "a tab in the pattern: tokens are separated by blanks");
    // Two blanks in a row give an empty token here, which passes the size test.
    for (const std::string &token : split(text, ' '))
      if (token.size() >= static_cast<std::size_t>(kPatternTextSize))
        fail(where, "token '" + utf8_of(token.c_str()) + "' is cut to " + std::to_string(kPatternTextSize - 1) +
                        " bytes");
    PatternElement *p = compile_pattern(text.c_str(), 2);  // as the registration: capitalised runs joined
    if (std::strcmp(p->text, "'") == 0 && p->next != nullptr) p = p->next;  // the literal mark
    // The order matters. The tail goes first, so that its category names are not taken for words
    // of the pattern; the feature parts are folded next, so that check_names does not meet them as
    // capitalised names.
    p = take_tail(where, p, category);
    p = fold_features(where, p);
    check_names(where, p);
    // The slots are collected and the word analysis asked only for a pattern that has passed so
    // far; otherwise one mistake would bring follow-up messages.
    if (errors_.size() != before) return 0;
    for (const PatternElement *e = p; e != nullptr; e = e->next) {
      if (e->kind == kElementSlot) {
        // A slot must be unique because check_target wants it exactly once in each target. Person
        // slots have no such rule: they may repeat, and a target may leave them out.
        if (std::find(sense_.slots.begin(), sense_.slots.end(), e->text) != sense_.slots.end())
          fail(where, std::string("slot ") + e->text + " twice in the pattern");
        sense_.slots.push_back(e->text);
      } else if (e->kind == kElementPerson) {
        sense_.persons.push_back(e->text);
      }
    }
    check_head(where, key, p);
    return errors_.size() == before;
  }

  // The category tail "(CATS -> REAL)": cut off the pattern; sets the
  // targets' result categories.
  PatternElement *take_tail(const std::string &where, PatternElement *p, int category) {
    // The first element beginning with '(' opens the tail, and everything after it belongs to the
    // tail. `before` ends up on the last element of the pattern proper.
    PatternElement *open = p, *before = nullptr;
    while (open != nullptr && open->text[0] != '(') before = open, open = open->next;
    // For the elements "(X", "Y", "->" and "Z)" the loop strips the brackets and counts two
    // results, X and Y, and one real category, Z.
    int results = 0, reals = 0, second = 0;
    for (PatternElement *e = open; e != nullptr; e = e->next) {
      std::string name = e->text;
      if (e == open) name.erase(0, 1);
      if (!name.empty() && name.back() == ')') name.pop_back();
      if (name == "->") {
        second = 1;
        continue;
      }
      char upper[kPatternTextSize];
      copy_field(upper, name.c_str());
      str_upper(upper);
      // A bracket standing alone leaves an empty name, which is no error.
      if (name.empty()) continue;
      int number = category_number(upper);
      if (number < 0) {
        fail(where, "category tail: '" + name + "' is no category name");
        continue;
      }
      // Names after the arrow are checked and counted but not kept; only those before it decide
      // what the targets must look like.
      if (second) {
        ++reals;
      } else {
        ++results;
        sense_.categories.push_back(number);
      }
    }
    if (results > kMaxTailResults || reals > kMaxTailReals)
      fail(where, "category tail of more than " + std::to_string(kMaxTailResults) + " result or " +
                      std::to_string(kMaxTailReals) + " real categories");
    // Without a tail, or with nothing valid before the arrow, the targets take the category of the
    // entry.
    if (sense_.categories.empty()) sense_.categories.push_back(category);
    if (open == nullptr) return p;
    if (before == nullptr) {
      fail(where, "a category tail without a pattern before it");
      return p;
    }
    // Cuts the list in place, so the later steps that start from p never see the tail.
    before->next = nullptr;
    return p;
  }

  // Each feature part "{+F, -G}" goes into the element before it.
  PatternElement *fold_features(const std::string &where, PatternElement *p) {
    // The last element that stays in the list, which is the one a following feature part belongs
    // to.
    PatternElement *previous = nullptr;
    for (PatternElement *e = p; e != nullptr; e = e->next) {
      const char *open = std::strchr(e->text, '{');
      if (open == nullptr) {
        previous = e;
        continue;
      }
      if (std::strchr(open, '}') == nullptr) {
        fail(where, std::string("'{' that nothing closes: '") + e->text + "'");
      } else if (open != e->text) {
        fail(where, std::string("feature part inside '") + e->text + "': write it as a token after its element");
      } else if (previous == nullptr) {
        fail(where, std::string("feature part '") + e->text + "' before any element");
      } else {
        const char *why = "";
        if (!parse_feature_list(e->text, previous->feature_codes, previous->feature_signs, &why))
          fail(where, std::string("feature part '") + e->text + "': " + why);
        // The part is unlinked even when it did not parse. `previous` stays where it is, so a
        // second feature part right behind goes to the same element.
        previous->next = e->next;
        continue;
      }
      previous = e;
    }
    return p;
  }

  // Looks for capitalised names that the compiler did not recognise as slots and left as plain
  // words. "in" passes for its small letters and "24" for having no capital, while "GERUND" is
  // reported.
  void check_names(const std::string &where, const PatternElement *p) {
    int marks = 0;
    for (const PatternElement *e = p; e != nullptr; e = e->next) {
      marks += e->head_mark;
      if (e->kind != kElementWord || e->text[0] == kRunOpen || has_lowercase(e->text)) continue;
      int capital = 0;
      for (const char *c = e->text; *c != '\0'; ++c) capital |= *c >= 'A' && *c <= 'Z';
      if (!capital) continue;  // a number or a mark
      if (std::strcmp(e->text, "GERUND") == 0)
        fail(where, "GERUND compiles as a word: a gerund slot is PRESP");
      else
        fail(where, std::string("unknown name '") + e->text + "': no slot, and no word of a sentence");
    }
    if (marks > 1) fail(where, "more than one '^' in the pattern");
  }

  // ---- the pattern against the word analysis ----

  void check_head(const std::string &where, const std::string &key, const PatternElement *p) {
    std::vector<PatternWord> words;
    std::size_t most = 1;
    for (const PatternElement *e = p; e != nullptr; e = e->next) {
      // Markers take no place in the sentence, so they are left out of the word positions that the
      // head's distance is counted in.
      if (e->kind == kElementMarker) continue;
      PatternWord w{kSlotWord, {}, e};
      if (e->kind == kElementPerson) {
        w.text = std::strcmp(e->text, "ONE_S") == 0 ? "his" : std::strcmp(e->text, "ONESELF") == 0 ? "himself" : "him";
      } else if (e->kind == kElementWord && e->text[0] != kRunOpen) {
        w.text = e->text;
      }
      for (const std::string &a : split(w.text, '/'))
        if (!a.empty()) w.alternatives.push_back(a);
      // A text made only of slashes would leave the list empty. The `size() - 1` below needs at
      // least one alternative.
      if (w.alternatives.empty()) w.alternatives.push_back(w.text);
      most = std::max(most, w.alternatives.size());
      words.push_back(w);
    }
    // Every way of writing the alternatives must come out of the analysis as written.
    std::vector<std::vector<const WordRec *>> analysed;
    // The alternatives advance side by side and are not combined; a word that runs out repeats its
    // last one. With "in/at" and "a/b/c" in one pattern the rounds are "in a", "at b" and "at c".
    for (std::size_t a = 0; a < most; ++a) {
      std::string surface, expect;
      for (const PatternWord &w : words) {
        std::string one = w.alternatives[std::min(a, w.alternatives.size() - 1)];
        expect += (expect.empty() ? "" : " ") + one;
        // The sentence gets blanks for the joins while the expected text keeps them: "run_for"
        // goes in as "run for" and must come back from the analysis as the one word "run_for".
        std::replace(one.begin(), one.end(), '_', ' ');
        surface += one + " ";
      }
      std::vector<const WordRec *> got;
      std::string read;
      for (const WordRec *r = tokenize((surface + ".").c_str()); r != nullptr; r = r->next) {
        // Drops the full stop that was added to end the sentence, and only in last place, so a
        // mark inside the pattern still counts as a word.
        if (r->next == nullptr && std::strcmp(r->text, ".") == 0) break;
        std::string text = r->text;
        // For the message only; reads_as_written compares the record's own text.
        std::replace(text.begin(), text.end(), ' ', '_');
        read += (read.empty() ? "" : " ") + text;
        got.push_back(r);
      }
      if (!reads_as_written(got, words, a)) {
        fail(where, "the word analysis reads '" + with_slot_names(expect, words) + "' as '" +
                        with_slot_names(read, words) + "': write the pattern as it reads");
        return;
      }
      // The word records of every round are needed again for the head search, so nothing in this
      // loop may release them.
      analysed.push_back(got);
    }
    // Slots shorten the reach from 8 words to 4.
    int reach = pattern_has_no_slot(p) ? kHeadReach : kHeadReachWithSlots;
    int head = -1, marked = -1;
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (words[i].element->head_mark) marked = static_cast<int>(i);
      if (head < 0 && is_head_word(analysed, i, key)) head = static_cast<int>(i);
    }
    // The first matching word is the head unless the mark stands on another match. For the key
    // "time" in "from time to time" the search finds position 1; a '^' on the last word moves the
    // head to position 3.
    if (marked >= 0 && is_head_word(analysed, marked, key)) head = marked;
    if (head < 0) {
      fail(where, "the head '" + key + "' is no word of the pattern as the word analysis reads it");
      return;
    }
    if (marked >= 0 && marked != head)
      fail(where, "'^' stands on '" + words[marked].text + "', not on the head '" + key + "'");
    // Positions start at 0, so the index is also the number of words after the first element.
    if (head > reach)
      fail(where, "the head '" + key + "' stands " + std::to_string(head) + " words after the first element; at most " +
                      std::to_string(reach) + (reach == kHeadReach ? "" : " in a pattern with slots"));
  }

  // The words with the slots' names in place of the word that stood for them.
  static std::string with_slot_names(const std::string &text, const std::vector<PatternWord> &words) {
    std::vector<std::string> names;
    for (const PatternWord &w : words)
      if (w.text == kSlotWord) names.push_back(w.element->text);
    std::string out;
    std::size_t next = 0;
    for (const std::string &word : split(text, ' '))
      out += (out.empty() ? "" : " ") + (word == kSlotWord && next < names.size() ? names[next++] : word);
    return out;
  }

  // 1 when the analysis gave the words of alternative a as written (the
  // first word's case aside: the sentence start decides it).
  static int reads_as_written(const std::vector<const WordRec *> &got, const std::vector<PatternWord> &words,
                              std::size_t a) {
    // A word that the analysis joined or split changes the count, so this catches it before
    // positions are compared.
    if (got.size() != words.size()) return 0;
    for (std::size_t i = 0; i < got.size(); ++i) {
      const std::string &one = words[i].alternatives[std::min(a, words[i].alternatives.size() - 1)];
      if (i == 0 ? lower(one) != lower(got[i]->text) : one != got[i]->text) return 0;
    }
    return 1;
  }

  // 1 when the word at i is `key` in every way of writing it: as written or
  // as the lemma of one of its readings.
  static int is_head_word(const std::vector<std::vector<const WordRec *>> &analysed, std::size_t i,
                          const std::string &key) {
    // One round without the key is enough to refuse the position: "in/at" is no head for the key
    // "in", because the second round reads "at" there.
    for (const auto &got : analysed) {
      if (i >= got.size()) return 0;
      const WordRec *w = got[i];
      int found = key == w->text || (i == 0 && lower(key) == lower(w->text));
      for (const RootNode *r = w->readings; r != nullptr && !found; r = r->next) found = key == r->lemma;
      if (!found) return 0;
    }
    return 1;
  }

  // ---- targets ----

  void check_targets(const std::string &where, const char *items) {
    char list[kDicLineSize], item[kDicLineSize];
    copy_field(list, items);
    int count = 0;
    for (;;) {
      // Takes the next item off `list` on each call. A target without a number is the only or last
      // one and ends the loop.
      int numbered = split_numbered_item(list, item);
      if (item[0] == '\0') break;
      ++count;
      // Items beyond the limit are counted but not checked, so the message below can give the full
      // number.
      if (count <= kSenseItems) check_target(where, "target " + std::to_string(count), count - 1, item);
      if (!numbered) break;
    }
    if (count == 0) fail(where, "no target after ':'");
    if (count > kSenseItems)
      fail(where, std::to_string(count) + " targets; at most " + std::to_string(kSenseItems));
  }

  // Serves both the targets of a '#' line and the Korean of a condition line, which comes with
  // index 0 and so is held to the first result category.
  void check_target(const std::string &where, const std::string &label, int index, const char *text) {
    char target[kDicLineSize];
    copy_field(target, text);
    trim_blanks(target);
    if (target[0] == '\0') return fail(where, label + " is empty");
    std::string shown = trim(utf8_of(target));
    if ((target[0] == '(' || target[0] == '[') && parse_fword(target) == nullptr)
      return fail(where, label + " '" + shown + "': the structured target does not parse");
    std::string normal = trim(utf8_of(target));
    // The indicators the target gives its node ({+IRRINF}: the second sense
    // of a stem whose senses conjugate apart) follow the word they mark.
    if (!normal.empty() && normal.back() == '}') {
      // "가다 {+IRRINF}" becomes "가다", so that the ending test below sees the verb's own ending and
      // not the bracket.
      std::size_t open = normal.rfind('{');
      if (open != std::string::npos) normal = trim(normal.substr(0, open));
    }
    if (std::strlen(target) > static_cast<std::size_t>(kPatternLineMax))
      return fail(where, label + " of " + std::to_string(std::strlen(target)) + " bytes in the letter code; the compiler reads " +
                             std::to_string(kPatternLineMax));
    const PatternElement *t = compile_pattern(target, 0);
    // The size of one element limits a target only when the pattern has no slots; with slots the
    // target is used token by token, and the loop below checks each token.
    if (sense_.slots.empty()) {
      if (std::strlen(target) > static_cast<std::size_t>(kPlainTargetMax))
        fail(where, label + " '" + shown + "' is " + std::to_string(std::strlen(target)) +
                        " bytes in the letter code; a plain target holds " + std::to_string(kPlainTargetMax));
    }
    for (const PatternElement *e = t; e != nullptr; e = e->next) {
      // The text has already been cut by the compiler, so a token that exactly fills the field
      // cannot be told from a longer one and is reported too.
      if (std::strlen(e->text) >= static_cast<std::size_t>(kPatternTextSize - 1))
        fail(where, label + ": token '" + utf8_of(e->text) + "' is cut to " + std::to_string(kPatternTextSize - 1) +
                        " bytes");
      if (e->kind != kElementSlot && e->kind != kElementPerson) continue;
      const std::vector<std::string> &known = e->kind == kElementSlot ? sense_.slots : sense_.persons;
      if (std::find(known.begin(), known.end(), e->text) == known.end())
        fail(where, label + ": slot " + e->text + " is not in the pattern");
      // The test for a next element must stay: check_particle reads its text without looking.
      if (e->kind == kElementSlot && e->next != nullptr && is_noun_slot(e->text)) check_particle(where, label, e);
    }
    for (const std::string &slot : sense_.slots) {
      int n = 0;
      // A slot name written together with Korean letters does not compile as a slot, so it counts
      // as 0 here, and the message asks for a token of its own.
      for (const PatternElement *e = t; e != nullptr; e = e->next) n += e->kind == kElementSlot && slot == e->text;
      if (n != 1)
        fail(where, label + " '" + shown + "' holds slot " + slot + " " + std::to_string(n) +
                        " times; once, as a token of its own");
    }
    const PatternElement *last = t;
    while (last->next != nullptr) last = last->next;
    if (last->kind == kElementSlot) return;  // the filler's own form ends the target
    // A target beyond the listed categories takes the last one: with two categories, the third
    // target (index 2) uses the second.
    int category = sense_.categories[std::min<std::size_t>(index, sense_.categories.size() - 1)];
    if (category == sym::VERB && !ends_with(normal, "다"))
      fail(where, label + " '" + shown + "' of a verb does not end in -다");
    if (category == sym::ADJ && !(ends_with(normal, "한") || ends_with(normal, "인") || ends_with(normal, "은") ||
                                   ends_with(normal, "는") || ends_with(normal, "운")))
      fail(where, label + " '" + shown + "' of an adjective does not end in 한, 인, 은, 는 or 운");
  }

  // A slot that a noun phrase fills: a particle follows it (other slots are
  // followed by endings, as "PRESP 는 데").
  static int is_noun_slot(const char *name) {
    static const char *const kNounSlots[] = {"A", "B", "C", "NOUN", "NOUN1", "PRON", "PRNOUN", "NUM1", "NUM2"};
    return word_in_table(name, kNounSlots, static_cast<int>(std::size(kNounSlots)));
  }

  // Compares the whole token after the slot: "A 를" is reported with 을 as the shape to write, and
  // "A 을" passes. The caller makes sure that a next element exists.
  void check_particle(const std::string &where, const std::string &label, const PatternElement *slot) {
    for (const auto &[letters, shape] : after_vowel_)
      if (letters == slot->next->text)
        fail(where, label + ": the particle after " + slot->text + " is written as after a consonant: " + shape);
  }

  // ---- condition and pair lines ----

  void check_condition(const std::string &where, const std::string &line) {
    // Closes the condition before this one; it needs the old line reference and pair count, which
    // are overwritten just below.
    finish_condition();
    ++sense_.conditions;
    sense_.condition_where = where;
    sense_.condition_pairs = 0;
    if (sense_.conditions > kSenseMeanings)
      return fail(where, "more than " + std::to_string(kSenseMeanings) + " conditions under one '#' line");
    char rest[kDicLineSize], star[kDicLineSize];
    copy_field(rest, line.c_str());
    // Takes the star word off the front, so that `rest` holds only the Korean to be checked as a
    // target.
    take_first_word(rest, star, sizeof star);
    check_target(where, "condition", 0, rest);
  }

  void finish_condition() {
    // Reported at the condition's own line, since this is noticed only when the next condition or
    // the end of the sense arrives.
    if (sense_.conditions > 0 && sense_.condition_pairs == 0)
      fail(sense_.condition_where, "a condition without a pair line is never chosen");
  }

  void check_pair(const std::string &where, const std::string &line) {
    // Counted before the line is parsed, so that an unreadable pair line does not also bring the
    // message about a condition without pairs.
    ++sense_.condition_pairs;
    const DictPairLine *pair = parse_pair_line(line.c_str());
    if (pair == nullptr)
      return fail(where, "the pair line does not read: a head of at most " + std::to_string(kPairHeadSize - 1) +
                             " characters, then at most " + std::to_string(kFrameGroups) + " groups");
    const std::vector<std::string> &slots = sense_.slots;
    if (std::find(slots.begin(), slots.end(), pair->head) == slots.end() &&
        std::find(sense_.persons.begin(), sense_.persons.end(), pair->head) == sense_.persons.end())
      fail(where, std::string("the pair head '") + pair->head + "' is no slot of the pattern");
    for (int i = 0; i < pair->pair_count; ++i) {
      const char *korean = pair->korean[i] != nullptr ? pair->korean[i] : "";
      // A group whose English side is "~" carries a feature list in place of Korean. The list is
      // parsed only to see that it reads; its codes are thrown away.
      if (pair->english[i] != nullptr && std::strcmp(pair->english[i], "~") == 0) {
        int codes[kNotationItems], signs[kNotationItems];
        const char *why = "";
        if (korean[0] != '{' || !parse_feature_list(korean, codes, signs, &why))
          fail(where, std::string("the group '~ ") + utf8_of(korean) + "' names no feature: " + why);
      } else if (korean[0] == '\0') {
        fail(where, std::string("the group of '") + (pair->english[i] ? pair->english[i] : "") +
                        "' gives no Korean");
      }
    }
  }

  // Pairs of the shape after a vowel and the shape after a consonant. The constructor reads two at
  // a time up to the null, so a new particle must be added as a whole pair before it.
  static constexpr const char *kAfterVowel[] = {"를", "을", "가", "이", "는", "은", "와", "과", "로", "으로", nullptr};

  std::vector<std::string> &errors_;
  int *senses_;
  std::vector<std::pair<std::string, const char *>> after_vowel_;  // letter code, the shape to write
  Sense sense_;
  // 1 from a pattern that passed until finish_sense. While it is 0, '*' lines are skipped without
  // a message.
  int in_sense_ = 0;
};

// Gives the zero character for a blank line, which matches none of the marks a caller tests for.
char first_visible(const std::string &s) {
  std::size_t a = s.find_first_not_of(" \t");
  return a == std::string::npos ? '\0' : s[a];
}

// 1 for a meaning, mode or indicator line, which belongs before the senses.
int is_entry_line(const std::string &text) {
  static const char *const kModes[] = {"vt", "vi", "ar", "ap"};
  if (text.empty()) return 0;
  if (text[0] == '(' || text[0] == '%') return 1;
  // The mode must end there or be followed by a blank or '(': "vt" and "ar (" are entry lines,
  // "art" is not.
  for (const char *mode : kModes)
    if (text.compare(0, 2, mode) == 0 && (text.size() == 2 || text[2] == ' ' || text[2] == '(')) return 1;
  return 0;
}

// The dictionary sources of one category folder, each line in the letter
// code, '#' lines joined with their continuation lines as the reader does.
void check_folder(const fs::path &dir, IdiomChecker &checker, std::vector<std::string> &errors) {
  std::vector<fs::path> files;
  for (const auto &e : fs::directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ".dic") files.push_back(e.path());
  // Directory order is not defined, so sorting keeps the messages in the same order from run to
  // run.
  std::sort(files.begin(), files.end());
  int category = category_of_folder(dir.filename().string());
  // A field's patterns are read with that field in use, as when translating:
  // the word analysis joins a phrasal verb that only the field's verb
  // dictionary gives Korean ("run_for A" of politics) in that field alone.
  const int field_before = field_code;
  // This is a global setting, so the loop below must leave a bad file with `continue` and not with
  // a return, or the field would stay set for the next folder.
  field_code = field_of_dic_extension(dir.filename().string().c_str());
  for (const fs::path &file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      errors.push_back(file.string() + ": cannot open");
      continue;
    }
    struct Logical {
      std::string text, where;
    };
    std::vector<Logical> lines;
    std::string key;
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
      ++number;
      // Files with Windows line ends would otherwise carry a carriage return into the logical
      // lines.
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      if (raw.rfind("//", 0) == 0) continue;
      std::string letters, error;
      if (!utf8_to_letters(raw, letters, error)) continue;  // the data build reports it
      char c = first_visible(letters);
      // Under a '#' line, whatever does not begin with one of these marks continues it, a blank
      // line included, which adds only blanks. An indented comment begins with '/', so it starts a
      // line of its own and is emptied in the second pass.
      if (!lines.empty() && lines.back().text[0] == '#' && c != '"' && c != '#' && c != '*' && c != '/') {
        if (is_entry_line(trim(letters)))
          errors.push_back(file.string() + ":" + std::to_string(number) +
                           ": this line is read as part of the '#' line above it: put it before the first '#' line");
        lines.back().text += " " + letters;
        continue;
      }
      // `where` keeps the number of the first physical line, so messages about a joined line point
      // to its '#'.
      lines.push_back({trim(letters), file.string() + ":" + std::to_string(number)});
    }
    for (Logical &l : lines) {
      std::size_t cut = l.text.find("//");
      if (cut != std::string::npos) l.text.erase(cut);
      // Passes over blank lines, lines that held only a comment, and a mark with nothing after it.
      if (l.text.size() < 2) continue;
      if (l.text[0] == '"') {
        checker.finish_sense();
        // For a line beginning "run" in quotes the closing quote is at 4, so three characters from
        // position 1 are taken. Without a closing quote the rest of the line becomes the key.
        key = l.text.substr(1, l.text.find('"', 1) - 1);
      } else if (l.text[0] == '#') {
        checker.check_sense(l.where, key, category, l.text);
      } else if (l.text[0] == '*') {
        checker.check_star_line(l.where, l.text);
      }
    }
    // Without this, a condition left open at the end of one file would be reported only when the
    // next file begins.
    checker.finish_sense();
  }
  field_code = field_before;
}

// The '#' lines of the conjunction dictionary, with the numbered items that
// continue them.
void check_conj_file(const std::string &path, IdiomChecker &checker, std::vector<std::string> &errors) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.push_back(path + ": cannot open");
    return;
  }
  std::vector<std::pair<std::string, std::string>> lines;  // where, letter code
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++number;
    std::string letters, error;
    if (!utf8_to_letters(raw, letters, error)) continue;  // the data build reports it
    lines.push_back({path + ":" + std::to_string(number), letters});
  }
  std::string key;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Lines are not trimmed here, so the mark must stand in the first column.
    const std::string &text = lines[i].second;
    if (!text.empty() && text[0] == '"') {
      key = text.substr(1, text.find('"', 1) - 1);
    } else if (!text.empty() && text[0] == '#') {
      std::string joined = text, where = lines[i].first;
      while (i + 1 < lines.size() && is_numbered_item(lines[i + 1].second.c_str())) joined += " " + lines[++i].second;
      checker.check_sense(where, key, sym::CONJ, joined);
      // Closed at once, since '*' lines are not read from this file.
      checker.finish_sense();
    }
  }
}

}  // namespace

// Returns 1 when this run added no message, even if `errors` held some before. `senses` is counted
// up and not reset, so the caller must set its start value.
int check_idiom_sources(const std::string &dict_dir, const std::string &conj_file, std::vector<std::string> &errors,
                        int *senses) {
  std::size_t before = errors.size();
  IdiomChecker checker(errors, senses);
  std::vector<fs::path> dirs;
  // With an error code, a missing or unreadable folder ends the listing without an exception; it
  // is reported below, and the folders found until then are still checked.
  std::error_code ec;
  for (auto it = fs::directory_iterator(dict_dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->is_directory()) dirs.push_back(it->path());
  if (ec) errors.push_back(dict_dir + ": cannot list: " + ec.message());
  std::sort(dirs.begin(), dirs.end());
  for (const fs::path &d : dirs) check_folder(d, checker, errors);
  if (!conj_file.empty()) check_conj_file(conj_file, checker, errors);
  // check_sense releases the pool only when it starts, so what the last sense used is released
  // here.
  release_sent_pool();
  return errors.size() == before ? 1 : 0;
}

}  // namespace vorlam
