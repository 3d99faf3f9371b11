#include "tools/vorlam/generation_commands.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "engine/core/core.h"
#include "engine/driver/driver.h"
#include "engine/generation/generation.h"
#include "engine/generation/modal.h"
#include "engine/generation_rules/generation_driver.h"
#include "engine/generation_rules/generation_rules.h"
#include "tools/vorlam/data_build.h"
#include "tools/vorlam/arguments.h"
#include "tools/vorlam/data_root.h"

namespace vorlam_cli {

namespace {

int argument_error(const std::string &what) {
  std::fprintf(stderr, "vorlam: %s (see vorlam --help)\n", what.c_str());
  return 2;
}

std::string word_list_dump(const vorlam::MorphRec *list) {
  char *buffer = nullptr;
  std::size_t size = 0;
  std::FILE *f = open_memstream(&buffer, &size);
  if (f == nullptr) return "";
  vorlam::write_word_list(f, list);
  std::fclose(f);
  std::string dump = vorlam::ksc_to_utf8(std::string(buffer, size));
  std::free(buffer);
  return dump;
}

// The text of the word list: its forms joined, without the blanks at either end.
// The forms are joined before the conversion: synthesis may leave a letter of
// a syllable in the word before it (사 + ㅂ니다 reads 삽니다).
std::string word_list_text(const vorlam::MorphRec *list) {
  std::string letters;
  for (const vorlam::MorphRec *m = list; m != nullptr; m = m->next) letters += m->form;
  std::string text = vorlam::korean_to_utf8(letters.c_str(), "-sk");
  std::size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// What a step of the driver left: the tree of the sentence root, its ranks
// after an order, the word list, and after the second pass what the modal
// meanings chose for each predicate (key, pattern, handler, meaning, Korean).
void show_step(const vorlam::DriverStep &step, vorlam::treenode *) {
  std::printf("== after %s\n", step.name);
  // Only this root: the notation of the chain would print the roots after it too.
  vorlam::treenode *next = vorlam::sentence_list->next;
  vorlam::sentence_list->next = nullptr;
  std::printf("%s%s", vorlam::tree_text(vorlam::sentence_list).c_str(),
              vorlam::treenode_dump_utf8(vorlam::sentence_list).c_str());
  vorlam::sentence_list->next = next;
  if (step.run == vorlam::order_first_step || step.run == vorlam::order_second_step)
    std::printf("ranks:\n%s", vorlam::ranked_order_text(vorlam::sentence_list).c_str());
  std::printf("%s", word_list_dump(vorlam::word_list_head).c_str());
  if (step.run == vorlam::generate_pass2) std::printf("%s", vorlam::ksc_to_utf8(vorlam::modal_report).c_str());
}

// Starts the engine from the memory image of root; a failure prints its
// diagnostic and gives its exit code in `status`.
int started(const std::string &root, int &status) {
  status = vorlam::init_engine(root.c_str());
  if (status > 0) {
    const vorlam::StartupFailure &failure = vorlam::init_failure;
    std::fputs(failure.message.c_str(), failure.to_stderr ? stderr : stdout);
    return 0;
  }
  return 1;
}

}  // namespace

int run_generate(const std::vector<std::string> &args) {
  std::string root = default_data_root(), file;
  bool steps = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--data") {
      if (i + 1 >= args.size()) return argument_error("--data needs a value");
      root = args[++i];
    } else if (args[i] == "--steps") {
      steps = true;
    } else if (args[i].rfind("--", 0) == 0 || !file.empty()) {
      return argument_error("generate takes the options --data and --steps and one FILE or -");
    } else {
      file = args[i];
    }
  }
  if (file.empty()) return argument_error("generate needs a file of trees (or - for standard input)");
  std::string text;
  if (file == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "vorlam: cannot read '%s'\n", file.c_str());
      return 1;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  int status;
  if (!started(root, status)) return status;
  int line = 0;
  std::string error;
  vorlam::treenode *first = vorlam::read_tree_text(text, line, error);
  if (first == nullptr) {
    std::fprintf(stderr, "%s:%d: %s\n", file == "-" ? "<stdin>" : file.c_str(), line, error.c_str());
    vorlam::release_sent_pool();
    return 1;
  }
  // The Korean of the chain, as the clause pipeline outputs it; with --steps
  // every step of the driver shows its tree first.
  if (steps) vorlam::driver_step_observer = show_step;
  static char out[4 * vorlam::kGenerationSize];
  vorlam::sentence_list = first;
  vorlam::make_output(out, sizeof out);
  vorlam::driver_step_observer = nullptr;
  std::printf("%s\n", vorlam::ksc_to_utf8(out).c_str());
  vorlam::release_sent_pool();
  return 0;
}

int run_number(const std::vector<std::string> &args) {
  int mode = 0;
  bool clock = false;
  std::string text;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--mode" && text.empty()) {
      std::string wrong = read_mode_argument(args, i, mode);
      if (!wrong.empty()) return argument_error(wrong);
    } else if (args[i] == "--clock" && text.empty()) {
      clock = true;
    } else {
      text += (text.empty() ? "" : " ") + args[i];
    }
  }
  if (text.empty()) return argument_error("number needs a text");
  // Only the code pair table is needed, not a started engine.
  if (!load_code_pairs(default_data_root())) return 1;
  char out[1024];
  if (!clock) {
    std::printf("%s\n", vorlam::korean_to_utf8(vorlam::korean_number_text(out, text.c_str(), mode), "-sk").c_str());
    return 0;
  }
  // "10:30" is read as the two numbers "10 30".
  vorlam::ClockTime digits;
  if (vorlam::parse_clock_time(text.c_str(), digits)) text = std::string(digits.hour).append(" ").append(digits.minute);
  if (!vorlam::korean_clock_time(out, sizeof out, text.c_str())) {
    std::fprintf(stderr, "vorlam: '%s' is no clock time (hour 1 to 12, minute 0 to 59)\n", text.c_str());
    return 1;
  }
  std::printf("%s\n", vorlam::korean_to_utf8(out, "-sk").c_str());
  return 0;
}

}  // namespace vorlam_cli

namespace vorlam_cli {

namespace {

// A rule source of the check: read as UTF-8 and converted line by line into
// the letter code, as the data build writes it. Returns "" or the problem.
std::string letters_of_source(const std::string &path, std::string &letters) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return path + ": cannot be read";
  std::string line, converted, error;
  letters.clear();
  for (long n = 1; std::getline(in, line); ++n) {
    if (!vorlam::utf8_to_letters(line, converted, error)) return path + ":" + std::to_string(n) + ": " + error;
    letters += converted + "\n";
  }
  return "";
}

// Reads the templates and the four rule files of dir (UTF-8 sources) in place
// of the image's groups. Returns "" or the first problem as FILE:LINE: message.
std::string load_rule_sources(const std::string &dir) {
  std::string error, text;
  try {
    std::string path = dir + "/kg-prmtv.bnf";
    if (!(error = letters_of_source(path, text)).empty()) return error;
    vorlam::read_kgen_templates(path.c_str(), text);
    vorlam::new_rule_set_table();
    for (const char *name : {"kgen.r1", "kgen.r2", "kgen.r3", "kgen.r4"}) {
      path = dir + "/" + name;
      if (!(error = letters_of_source(path, text)).empty()) return error;
      vorlam::read_kgen_rule_text(path.c_str(), text);
    }
  } catch (const vorlam::StartupFailure &failure) {
    return failure.message.substr(0, failure.message.find('\n'));
  }
  return "";
}

// Loads the sources of dir as the image-making loaders would; the first
// problem, as FILE:LINE: message, or "".
std::string check_rule_sources(const std::string &dir) {
  static std::vector<vorlam::KCodePair> table(vorlam::kCodePairCount);
  std::string error, text;
  if (!vorlam::read_code_table(dir + "/kg-code.tbl", table.data(), error)) return dir + "/kg-code.tbl: " + error;
  vorlam::kg_code_table = table.data();
  vorlam::init_static_pool();
  if (!(error = load_rule_sources(dir)).empty()) return error;
  try {
    for (const char *name : {"kgen.cxv", "kgen.cxn"}) {
      std::string path = dir + "/" + name;
      if (!(error = letters_of_source(path, text)).empty()) return error;
      vorlam::read_exp_dic_text(path.c_str(), text);
    }
  } catch (const vorlam::StartupFailure &failure) {
    return failure.message.substr(0, failure.message.find('\n'));
  }
  return "";
}

}  // namespace

int run_krules(const std::vector<std::string> &args) {
  std::string root = default_data_root(), group, check;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--data" || args[i] == "--check") {
      if (i + 1 >= args.size()) return argument_error(args[i] + " needs a value");
      (args[i] == "--data" ? root : check) = args[i + 1];
      ++i;
    } else if (args[i].rfind("--", 0) == 0 || !group.empty()) {
      return argument_error("krules takes the options --data and --check and one GROUP");
    } else {
      group = args[i];
    }
  }
  if (!check.empty()) {
    std::string problem = check_rule_sources(check);
    if (problem.empty()) return 0;
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 1;
  }
  int code = 0;
  if (!group.empty()) {
    code = vorlam::symbol_code(group.c_str());
    if (code < vorlam::kRuleGroupFirst || code > vorlam::kRuleGroupLast)
      return argument_error("'" + group + "' is no rule group (KR_Aspect ... KR_PronounAlternation)");
  }
  int status = 0;
  if (!started(root, status)) return status;
  for (int c = vorlam::kRuleGroupFirst; c <= vorlam::kRuleGroupLast; ++c) {
    if (code != 0 && c != code) continue;
    std::printf("%s:\n%s", vorlam::symbol_name(c), vorlam::rule_tree_text(vorlam::rule_group_root(c)).c_str());
  }
  return 0;
}

}  // namespace vorlam_cli

namespace vorlam_cli {

namespace {

// The working form of a UTF-8 text; "" with `error` set when it has a
// character without a KS C 5601 code.
std::string working_form(const std::string &utf8, std::string &error) {
  std::string ksc;
  if (!vorlam::utf8_to_ksc(utf8, ksc, error)) return "";
  std::vector<char> working(ksc.size() * 4 + 8);
  vorlam::kcode_ks(ksc.c_str(), working.data(), working.size());
  return working.data();
}

// The category of a stem written without a tag: the first dictionary, of
// verbs, adjectives, nouns, pronouns, adverbs and particles, that holds it.
int dictionary_category(const char *stem) {
  for (int category : {vorlam::sym::VERB, vorlam::sym::ADJ, vorlam::sym::NOUN, vorlam::sym::PRON, vorlam::sym::ADV,
                       vorlam::sym::POST})
    if (vorlam::GET_DIC_INFO(stem, category, vorlam::kDicModePresence)->found) return category;
  return 0;
}

}  // namespace

int build_morpheme_list(const std::vector<std::string> &morphemes, std::string &problem) {
  vorlam::init_word_list();
  for (std::size_t i = 0; i < morphemes.size(); ++i) {
    const std::string &m = morphemes[i];
    std::size_t slash = m.rfind('/');
    std::string error, form = working_form(m.substr(0, slash), error);
    if (!error.empty() || form.empty()) {
      problem = "'" + m + "': " + (error.empty() ? "no form" : error);
      return 0;
    }
    int kind = vorlam::sym::FE;  // a bare ending after the stem
    if (slash != std::string::npos) {
      kind = vorlam::symbol_code(m.substr(slash + 1).c_str());
      if (kind == 0) {
        problem = "'" + m + "': '" + m.substr(slash + 1) + "' is no category (verb, adj, noun, post, pf, fe ...)";
        return 0;
      }
    } else if (i == 0 && (kind = dictionary_category(form.c_str())) == 0) {
      problem = "'" + m + "' is in no dictionary: give its category (form/tag)";
      return 0;
    }
    vorlam::word_list_append(form.c_str(), kind, 0);
  }
  return 1;
}

std::string conjugated(const std::vector<std::string> &morphemes, std::string &problem) {
  if (!build_morpheme_list(morphemes, problem)) return "";
  return word_list_text(vorlam::morphological_synthesis(vorlam::word_list_head));
}

int run_conjugate(const std::vector<std::string> &args) {
  std::string root = default_data_root(), rules;
  bool trace = false;
  std::vector<std::string> morphemes;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--data" || args[i] == "--rules") {
      if (i + 1 >= args.size()) return argument_error(args[i] + " needs a value");
      (args[i] == "--data" ? root : rules) = args[i + 1];
      ++i;
    } else if (args[i] == "--trace") {
      trace = true;
    } else if (args[i].rfind("--", 0) == 0) {
      return argument_error("conjugate takes the options --data, --rules and --trace and MORPHEME...");
    } else {
      morphemes.push_back(args[i]);
    }
  }
  if (morphemes.empty()) return argument_error("conjugate needs morphemes (form/tag, such as 먹/verb 었/pf 다/fe)");
  int status = 0;
  if (!started(root, status)) return status;
  if (!rules.empty()) {
    std::string problem = load_rule_sources(rules);
    if (!problem.empty()) {
      std::fprintf(stderr, "%s\n", problem.c_str());
      return 1;
    }
  }
  std::string problem;
  if (!build_morpheme_list(morphemes, problem)) {
    vorlam::release_sent_pool();
    return argument_error(problem);
  }
  char *buffer = nullptr;
  std::size_t size = 0;
  std::FILE *trace_stream = trace ? open_memstream(&buffer, &size) : nullptr;
  if (trace_stream != nullptr) {
    vorlam::generation_trace = trace_stream;
    vorlam::gen_trace_on = 1;
  }
  vorlam::MorphRec *first = vorlam::morphological_synthesis(vorlam::word_list_head);
  if (trace_stream != nullptr) {
    vorlam::gen_trace_on = 0;
    vorlam::generation_trace = nullptr;
    std::fclose(trace_stream);
    std::printf("%s", vorlam::ksc_to_utf8(std::string(buffer, size)).c_str());
    std::free(buffer);
  }
  std::printf("%s\n", word_list_text(first).c_str());
  vorlam::release_sent_pool();
  return 0;
}

int run_syllables(const std::vector<std::string> &args) {
  if (args.size() != 1 || args[0].rfind("--", 0) == 0) return argument_error("syllables takes one WORD");
  // The code pair table and the per-sentence pool of a started engine.
  int status = 0;
  if (!started(default_data_root(), status)) return status;
  std::string error, word = working_form(args[0], error);
  if (!error.empty()) return argument_error("'" + args[0] + "': " + error);
  for (const vorlam::SyllableRec *s = vorlam::classify_korean_syllables(word.c_str()); s != nullptr; s = s->next)
    std::printf("%s\t%d\n", vorlam::korean_to_utf8(s->text, "-sk").c_str(), s->syllable_class);
  vorlam::release_sent_pool();
  return 0;
}

}  // namespace vorlam_cli
