// vorlam: the engine's command-line program.
//
//   vorlam [--debug N]... config [ROOT]       show the configuration and data paths of a data root
//   vorlam [--debug N]... make-image [ROOT]   build every table from the text data and write the memory image
//   vorlam [--debug N]... start [ROOT]        start the engine from the memory image
//   vorlam [--debug N]... dump-lex [ROOT]     start from the image and print the lexicon index tables
//   vorlam [--debug N]... dump-tables [ROOT]  start from the image and print the conjunction,
//                                             preposition and modal tables
//   vorlam build-data SRC DST                 build a data root from the UTF-8 sources
//   vorlam convert MODE [ROOT]                convert text between UTF-8 and a Korean code
//   vorlam translate [OPTIONS] [TEXT...]      translate English text into Korean
//   vorlam translate-page [OPTIONS] FILE|URL  translate a page and write its side-by-side page
//   vorlam split-sentences [--data ROOT]      split standard input into sentences, one a line
//   vorlam [--debug N]... tokens [--data ROOT] TEXT...  print the word table of a clause
//   vorlam lookup [--data ROOT] [--category C] WORD     print a word's English-Korean dictionary entry
//   vorlam kdic [--data ROOT] [--category C] [--mode N] WORD  print a word's Korean generation dictionary entry
//   vorlam generate [--data ROOT] [--steps] FILE|-      generate the Korean of trees in the tree notation
//   vorlam number [--mode N | --clock] TEXT             print a number or a clock time in Korean
//   vorlam lattice [--data ROOT] [--field F] [--user-dic FILE] TEXT...  print a clause's word lattice
//   vorlam parse [--data ROOT] SENTENCE...             parse a sentence in one chart and print its edges and best tree
//   vorlam divide [--data ROOT] [TEXT...]  the passes before the parse and the division they propose
//   vorlam krules [--data ROOT] [GROUP]                 print the condition trees of the rule groups
//   vorlam krules --check DIR                           check the rule-language sources of DIR
//   vorlam conjugate [--data ROOT] [--rules DIR] [--trace] MORPHEME...  synthesise a Korean word list
//   vorlam syllables WORD                               print the syllables of a Korean word and their classes
//   vorlam transfer [--data ROOT] [--tree FILE] [--full] [SENTENCE...]  the transfer steps and the tree after each
//   vorlam compiled-rules [--data ROOT] [N]           print the compiled generation rules from the memory image
//   vorlam units [--data ROOT] TEXT...                  the chosen tree and the translation units it is divided into
//
// ROOT defaults to $VORLAM_DATA, else to the data root beside this program
// (see data_root.h).
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/korean_code.h"
#include "engine/driver/driver.h"
#include "engine/generation/generation.h"
#include "engine/grammar/grammar.h"
#include "engine/lexicon/hierarchy.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parse_loop.h"
#include "engine/parser/parser.h"
#include "engine/parser/pattern.h"
#include "tools/vorlam/arguments.h"
#include "tools/vorlam/data_build.h"
#include "tools/vorlam/data_root.h"
#include "tools/vorlam/divide_command.h"
#include "tools/vorlam/idioms_command.h"  // idiom recognition
#include "tools/vorlam/generation_commands.h"
#include "tools/vorlam/line_guard.h"
#include "tools/vorlam/line_io.h"
#include "tools/vorlam/page_bridge.h"
#include "tools/vorlam/parse_command.h"
#include "tools/vorlam/units_command.h"
#include "tools/vorlam/meanings_command.h"
#include "tools/vorlam/transfer_command.h"
#include "tools/vorlam/compiled_rules_command.h"  // the compiled generation rules

#ifndef VORLAM_VERSION
// A build that defines VORLAM_VERSION itself keeps its own value; without one, --version prints
// "vorlam unknown".
#define VORLAM_VERSION "unknown"
#endif

namespace {

// One string of joined literals, printed by --help to standard output and by usage_error to
// standard error. Nothing ties it to the command names that main compares, so a command that is
// added, renamed or given a new option there must be changed here by hand, and in the list at the
// top of the file.
const char kUsage[] =
    "usage: vorlam [--debug N]... COMMAND [ARGS]\n"
    "\n"
    "commands:\n"
    "  config [ROOT]       read the configuration of the data root ROOT and print\n"
    "                      the per-sentence pool size and the table of data paths\n"
    "  make-image [ROOT]   build every table from the text data of ROOT and write\n"
    "                      the memory image (ROOT/mirvo-data/system1.dat to system3.dat)\n"
    "  start [ROOT]        start the engine from the memory image of ROOT\n"
    "  dump-lex [ROOT]     start from the memory image and print the lexicon index\n"
    "                      tables, one line per entry\n"
    "  dump-tables [ROOT]  start from the memory image and print the conjunction,\n"
    "                      preposition, modal-meaning and word-class tables\n"
    "  build-data SRC DST  build the data root DST from the sources in SRC\n"
    "                      (SRC/manifest.txt says how each file is made)\n"
    "  convert MODE [ROOT] convert standard input to standard output between UTF-8\n"
    "                      and a Korean code: MODE is uk, uc, un, us (from UTF-8)\n"
    "                      or ku, cu, nu, su (to UTF-8); k KS C 5601, c Johab,\n"
    "                      n letter code, s working form\n"
    "  translate [--data ROOT] [--field F] [--user-dic FILE] [TEXT...]\n"
    "                      translate TEXT (the arguments, as one sentence) or else\n"
    "                      every line of standard input into Korean; text is\n"
    "                      UTF-8. F is general, politics, computer, economy,\n"
    "                      sports or a field code\n"
    "  translate-page [--data ROOT] [--field F] [--user-dic FILE] [--lower]\n"
    "                 [--out DIR] FILE|URL\n"
    "                      translate the page FILE or URL (http, https or file)\n"
    "                      with its frames; write the translation, the English\n"
    "                      copy and the side-by-side page under DIR (default\n"
    "                      $XDG_CACHE_HOME/vorlam) in tran/, orig/ and view/ and\n"
    "                      print their paths; --lower lower-cases each sentence\n"
    "                      before it is translated\n"
    "  split-sentences [--data ROOT]\n"
    "                      print standard input (UTF-8) one sentence a line\n"
    "  pattern [--mode N] TEXT...\n"
    "                      compile TEXT (the arguments as one line) as a pattern and\n"
    "                      print each element's kind, text and head mark, and the\n"
    "                      category-table row of each category name\n"
    "  hier [--data ROOT] WORD [WORD2]\n"
    "                      print the codes of WORD in the noun and verb hierarchies,\n"
    "                      or the distance of WORD and WORD2 with each pair of codes\n"
    "  prop [--data ROOT] NAME...\n"
    "                      print the classes of the name NAME (the arguments as one\n"
    "                      name) in the proper-noun dictionary and its class word\n"
    "  leaves [--data ROOT] TEXT...\n"
    "                      print the parse leaf of every reading of every word of\n"
    "                      the clause TEXT: its texts, category, probability,\n"
    "                      indicators and pattern and frame bits\n"
    "  lattice [--data ROOT] [--field F] [--user-dic FILE] TEXT...\n"
    "                      build the word lattice of the clause TEXT and print\n"
    "                      each word's candidates (category, probability, marks,\n"
    "                      dictionary result, indicators, Korean meanings), the\n"
    "                      best category of each word with the rule that chose\n"
    "                      it, and the idiom heads registered\n"
    "  parse [--data ROOT] SENTENCE...\n"
    "                      parse the sentence in one chart over all its words with\n"
    "                      the grammar (no idioms) and print every complete edge\n"
    "                      (vertices, category, origin, rule or \"word\", SCORE)\n"
    "                      and the best tree\n"
    "  divide [--data ROOT] [TEXT...]\n"
    "                      run the passes before the parse on the sentence TEXT\n"
    "                      (or each line of standard input) and print each word's\n"
    "                      best category and marks, the final mark, the comma\n"
    "                      points, the coordinator markers with the cuts they\n"
    "                      propose, and the log of the lattice's rewrites\n"
    "  idioms [--data ROOT] [--field F] TEXT...\n"
    "                      run the idiom pass over the chart of the sentence TEXT\n"
    "                      and print each idiom edge (vertices, words, category,\n"
    "                      English pattern, Korean predicate with each slot's\n"
    "                      filler, SCORE) and the ordinary edges it removed;\n"
    "                      --debug 13 adds the traces of the idiom trees\n"
    "  pp [--data ROOT] HEAD H PREP OBJ O\n"
    "                      score the attachment of the preposition PREP between\n"
    "                      HEAD (letter H: n, s or v) and OBJ (letter O: n, r or v):\n"
    "                      the deciding rule or each usage example's distance,\n"
    "                      then the score and the Korean text\n"
    "  tokens [--data ROOT] TEXT...\n"
    "                      print the word table that the tokenizer makes of the\n"
    "                      clause TEXT (the arguments as one clause, UTF-8): each\n"
    "                      word with its mark, position and readings, then the\n"
    "                      final mark; the word lists and the base dictionary\n"
    "                      come from ROOT, started from its memory image\n"
    "  grammar-files DIR   write the text rule files rfile1.txt .. rfile11.txt,\n"
    "                      rfile20.txt and nonterm.txt of the compiled grammar\n"
    "                      into DIR (data/parse/DATA holds them)\n"
    "  rules [--data ROOT] CAT|NAME|CODE\n"
    "                      from the memory image: the rules listed under the\n"
    "                      category CAT with their codes and its nonterm list, or\n"
    "                      the file, code, arity and line of a rule or test and\n"
    "                      the codes that share its function\n"
    "  lookup [--data ROOT] [--category C] WORD\n"
    "                      print the entry of WORD in the English-Korean\n"
    "                      dictionary of category C: noun (the default), verb,\n"
    "                      adj, adv, prep, pron, chr, a field dictionary by its\n"
    "                      extension (nco, vco, npo, vpo, nee, vee, nsp, nar,\n"
    "                      atm ... tel) or a category code\n"
    "  kdic [--data ROOT] [--category C] [--mode N] WORD\n"
    "                      print the entry of the Korean WORD (a stem: 돕 for\n"
    "                      돕다) in the Korean generation dictionary of category\n"
    "                      C: noun (the default), pron, verb, post, adj or adv;\n"
    "                      N is the mode of the lookup (200 to 209, default 201;\n"
    "                      200 may answer from the stem's ending alone)\n"
    "  generate [--data ROOT] [--steps] FILE|-\n"
    "                      read transferred trees in the tree notation from FILE\n"
    "                      (- for standard input), generate the Korean sentence of\n"
    "                      each root of the chain and print them on one line; with\n"
    "                      --steps also the tree and the word list after each step\n"
    "  number [--mode N] TEXT\n"
    "  number --clock TEXT print the number TEXT (digits or English number words)\n"
    "                      as a Korean numeral: N is 0 native, 1 native before a\n"
    "                      counter, 2 Sino-Korean, 3 digits, 4 digits with Korean\n"
    "                      units, 5 native with the genitive; or the clock time\n"
    "                      TEXT (\"ten thirty\", \"10:30\") in Korean\n"
    "  krules [--data ROOT] [GROUP]\n"
    "                      print the condition tree of every rule group (or of\n"
    "                      GROUP) from the memory image: each call in the wording\n"
    "                      of kg-prmtv.bnf, each action chain (=>) under its path\n"
    "  krules --check DIR  load the rule-language sources of DIR (kg-prmtv.bnf,\n"
    "                      kgen.r1 to kgen.r4, kgen.cxv, kgen.cxn, in UTF-8, with\n"
    "                      DIR/kg-code.tbl) and report the first problem as\n"
    "                      FILE:LINE: message\n"
    "  conjugate [--data ROOT] [--rules DIR] [--trace] MORPHEME...\n"
    "                      run morphological synthesis on the word list of the\n"
    "                      MORPHEMEs, each written form/tag (먹/verb 었/pf 다/fe,\n"
    "                      책/noun 이/post); a first form without tag takes its\n"
    "                      category from the generation dictionaries, a later one\n"
    "                      is an ending (fe); prints the surface form. --rules\n"
    "                      reads the rule sources of DIR (kg-prmtv.bnf, kgen.r1\n"
    "                      to kgen.r4, UTF-8) instead of the image's; --trace\n"
    "                      prints the list after each pass and every rule group\n"
    "                      that changed a word\n"
    "  syllables WORD      print each syllable of the Korean WORD and its class\n"
    "                      (0 initial and vowel, 1 initial only, 2 vowel only,\n"
    "                      4 vowel and final, 5 empty)\n"
    "  meanings [--data ROOT] (--tree FILE | --title TEXT)\n"
    "                      look up every word of the English tree in FILE (one\n"
    "                      node a line: RELATION POS WORD [FEATURE]..., two blanks\n"
    "                      of indentation a level) and print each node's meaning\n"
    "                      with the frame record and condition that chose it; or\n"
    "                      translate the title TEXT word by word\n"
    "  transfer [--data ROOT] [--tree FILE] [--full] [SENTENCE...]\n"
    "                      run the transfer steps on the SENTENCE's unit trees or\n"
    "                      on the trees of FILE (tree notation) and print each\n"
    "                      step's name and the tree after it, then the result in\n"
    "                      the tree notation; --full adds the steps' own traces\n"
    "  compiled-rules [--data ROOT] [N]\n"
    "                      print compiled generation rule N (0 to 121), or every\n"
    "                      rule, from the memory image in the rule notation\n"
    "  units [--data ROOT] TEXT...\n"
    "                      analyse the sentence TEXT and print the chosen tree,\n"
    "                      each translation unit (made nodes marked \"*\"), the\n"
    "                      division records and each chained node's link code\n"
    "  transfer --postparse SENTENCE...\n"
    "                      also print the English tree after each post-parse step\n"
    "                      and each prepositional phrase's candidates, scores and\n"
    "                      postposition\n"
    "\n"
    "ROOT defaults to $VORLAM_DATA, else to the data root beside this program\n"
    "(\"data-root\" in its folder, or \"../share/vorlam/data-root\" once installed);\n"
    "--version names the one in use\n"
    "\n"
    "options:\n"
    "  --debug N           turn on debug switch N (0 to 99); may be repeated\n"
    "  --help              show this text\n"
    "  --version           print the version and the data root in use\n";

// Prints the message, a blank line and the whole usage text, and returns 2, so a caller can end
// with "return usage_error(...)". Exit status 2 thus marks a wrong command line, while the
// commands below give 1 for work that failed. The message goes in as an argument of %s: a percent
// sign that the user typed is printed as it is.
int usage_error(const std::string &what) {
  std::fprintf(stderr, "vorlam: %s\n\n%s", what.c_str(), kUsage);
  return 2;
}

// Prints the diagnostic of a fatal start-up problem and gives its exit code.
int report(const vorlam::StartupFailure &failure) {
  // The failure itself says which stream its message belongs to. fputs rather than printf, so a
  // percent sign in a path within the message is not read as a format.
  std::fputs(failure.message.c_str(), failure.to_stderr ? stderr : stdout);
  // A null stream flushes every open output stream, so text printed before the failure comes out
  // too, whichever of the two streams the message went to.
  std::fflush(nullptr);
  return failure.exit_code;
}

// Calls prepare_engine alone and not init_engine, so the configuration and paths can be shown
// without starting the engine. The globals printed below are read after that call, since it is
// what receives the root.
int run_config(const std::string &root) {
  vorlam::prepare_engine(root);
  std::printf("data root: %s\n", vorlam::data_root.c_str());
  // The block count is the whole blocks in memory_size plus two. With a memory_size of three and a
  // half blocks the division gives 3 and the line shows 5; with 0 it shows 2. The block size is
  // cast to a signed type first, as an unsigned division would turn a negative memory_size into a
  // huge count.
  std::printf("memory: %d bytes (%d per-sentence blocks of %zu bytes)\n", vorlam::memory_size,
              static_cast<int>(vorlam::memory_size / static_cast<std::int32_t>(vorlam::kSentBlockSize)) + 2,
              vorlam::kSentBlockSize);
  // Each entry name is padded to 20 columns so that the paths line up. A longer name is not cut;
  // it only pushes its path to the right.
  for (const auto &[entry, path] : vorlam::data_path_table()) std::printf("%-20s %s\n", entry, path->c_str());
  return 0;
}

// Starts the engine; a failure prints its diagnostic and gives its exit code.
int start_engine(const std::string &root, int &status) {
  // A positive result of init_engine is a failure and also the exit status to use. Zero or below
  // counts as done, which takes in kImageWritten: a caller that goes on to use the engine has to
  // test for that value itself.
  status = vorlam::init_engine(root.c_str());
  if (status > 0) {
    // Called for its printing; the exit code it returns is dropped, because the callers return
    // `status`.
    report(vorlam::init_failure);
    return 0;
  }
  return 1;
}

int run_make_image(const std::string &root) {
  // The switch has to be on before start_engine, since the image is made inside init_engine and
  // nothing after that call would make it.
  vorlam::set_debug_flag(vorlam::kDebugMakeImage, true);
  int status;
  if (!start_engine(root, status)) return status;
  // Any status that is not a failure becomes exit status 0 here. kImageWritten, the expected
  // outcome, is a value for the callers of init_engine and must not reach the shell as it is.
  return 0;
}

// What run_start prints after a normal start.
enum class StartDump { kNone, kLex, kTables };

// Serves three commands that differ in what they print after the same start: dump-lex, dump-tables
// and plain start. A failed start returns before any printing, so a dump is never made from tables
// that were not loaded.
int run_start(const std::string &root, StartDump dump) {
  int status;
  if (!start_engine(root, status)) return status;
  if (status == vorlam::kImageWritten) return 0;  // switch 19 was on: the image was made instead
  if (dump == StartDump::kLex) {
    vorlam::dump_lex_tables(stdout);
  } else if (dump == StartDump::kTables) {
    vorlam::dump_conj_table(stdout);
    vorlam::dump_prep_tables(stdout);
    vorlam::dump_aux_tables(stdout);
  } else {
    // static_block_top is the index of the last block, counted from 0, so one is added for the
    // number of blocks: a top of 4 prints 5, and a top of -1 prints 0.
    std::printf("engine started from the memory image; static blocks restored: %d\n", vorlam::static_block_top + 1);
  }
  return 0;
}

// build_data collects its problems in `errors` instead of printing them, so one run can show
// several. They go out one a line, before the closing message. That message tells the user that
// DST is unchanged, so a change to build_data must keep this true whenever it returns false.
int run_build_data(const std::string &src, const std::string &dst) {
  std::vector<std::string> errors;
  if (vorlam::build_data(src, dst, errors)) return 0;
  for (const std::string &e : errors) std::fprintf(stderr, "%s\n", e.c_str());
  std::fprintf(stderr, "vorlam: build-data failed; %s left as it was\n", dst.c_str());
  return 1;
}

int run_convert(const std::string &mode, const std::string &root) {
  // The code pairs are loaded before any input is read. When that fails the command ends with 1
  // and adds no message of its own.
  if (!vorlam_cli::load_code_pairs(root)) return 1;
  std::string error;
  if (!vorlam::convert_stream(mode, std::cin, std::cout, error)) {
    // What was converted before the error is pushed out first; otherwise it could appear after the
    // message when both streams go to one terminal.
    std::cout.flush();
    std::fprintf(stderr, "vorlam: convert: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

// Turns a field's name or number into its code. The names are tried first, then one to three
// digits are taken as the code itself: "12" gives 12 and "007" gives 7, while "1234", "-1" and an
// empty string give -1. Digits alone can't make a negative number, so the callers can take any
// result below 0 as "unknown".
int field_of(const std::string &name) {
  static const std::pair<const char *, int> kFields[] = {
      {"general", vorlam::kFieldGeneral},   {"politics", vorlam::kFieldPolitics}, {"computer", vorlam::kFieldComputer},
      {"economy", vorlam::kFieldEconomy},   {"sports", vorlam::kFieldSports},
  };
  for (const auto &[field, code] : kFields)
    if (name == field) return code;
  // The limit of three digits keeps atoi well inside the range of int. Whether a field with that
  // number exists is not looked at here.
  if (!name.empty() && name.size() <= 3 && name.find_first_not_of("0123456789") == std::string::npos)
    return std::atoi(name.c_str());
  return -1;
}

// The settings of a command that translates: the data root, the field and
// the user dictionary, with the words after them.
struct TranslateOptions {
  // The defaults hold for each option that is not given: the default data root, no user dictionary
  // (an empty path) and the general field. read_translate_options only overwrites what it finds.
  std::string root = vorlam_cli::default_data_root();
  std::string user_dic;
  int field = vorlam::kFieldGeneral;
  std::vector<std::string> words;
};

// Reads "[--data ROOT] [--field F] [--user-dic FILE] WORD..." into o; the
// exit code of a usage error (printed), else 0.
int read_translate_options(const std::vector<std::string> &args, const char *command, TranslateOptions &o) {
  // The three known options are taken wherever they stand, even between words, and the last of a
  // repeated option wins. An unknown word that begins with "--" is an error only before the first
  // plain word; after it, it is text. So "hello --data X --foo" sets the root to X and leaves the
  // words "hello" and "--foo".
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string &a = args[i];
    if (a == "--data" || a == "--field" || a == "--user-dic") {
      if (i + 1 >= args.size()) return usage_error(a + " needs a value");
      // Moves `i` on to the value, so the loop doesn't read it again as a word. The value is taken
      // as it stands, even when it begins with "--".
      const std::string &value = args[++i];
      if (a == "--data") o.root = value;
      if (a == "--user-dic") o.user_dic = value;
      // The assignment runs only when the option is --field, because && stops at the first false
      // part. A name that field_of doesn't know leaves -1 in o.field, but the command ends at
      // once, so that value never reaches the engine.
      if (a == "--field" && (o.field = field_of(value)) < 0) return usage_error("unknown field '" + value + "'");
    } else if (a.rfind("--", 0) == 0 && o.words.empty()) {
      return usage_error("unknown option '" + a + "' of " + command);
    } else {
      o.words.push_back(a);
    }
  }
  return 0;
}

// Gives a started engine the field and the user dictionary.
void apply_translate_options(const TranslateOptions &o) {
  // Both settings go to an engine that is already started: start_translator, run_idioms and
  // run_lattice each call this after init_engine has succeeded.
  vorlam::set_field_code(o.field);
  // An empty path means that no user dictionary was asked for and is skipped without a word. One
  // that can't be opened costs a warning and not the run, since the translation can go on with the
  // other dictionaries.
  if (!o.user_dic.empty() && !vorlam::set_user_dic(o.user_dic.c_str()))
    std::fprintf(stderr, "vorlam: cannot open the user dictionary '%s'; going on without it\n", o.user_dic.c_str());
}

// Starts the engine for translating with the field and user dictionary;
// 0 with the exit status in `status` when there is nothing to translate
// with (a failed start, or the image made instead).
int start_translator(const TranslateOptions &o, int &status) {
  // `status` already holds the failure's exit status, so the callers can return it as it is.
  if (!start_engine(o.root, status)) return 0;
  if (status == vorlam::kImageWritten) {
    // kImageWritten would otherwise become the program's exit status. Making the image is a
    // success, so the callers, which return `status` when this function gives 0, end with 0.
    status = 0;
    return 0;
  }
  apply_translate_options(o);
  return 1;
}

int run_translate(const std::vector<std::string> &args) {
  TranslateOptions o;
  // The result is a usage error's exit code or 0, so this one condition both declares the code and
  // tests it.
  if (int code = read_translate_options(args, "translate", o)) return code;
  const std::vector<std::string> &words = o.words;
  int status;
  if (!start_translator(o, status)) return status;
  // A closed output is a write error to report, not a signal that ends the
  // program without a word.
  std::signal(SIGPIPE, SIG_IGN);
  // The test is on the words and not on the joined text. With one empty argument the command
  // therefore answers with an empty line; a test of the text would make it wait for standard
  // input.
  if (!words.empty()) {
    std::string text;
    for (const std::string &w : words) text += (text.empty() ? "" : " ") + w;
    return vorlam::translate_text(text, stdout, vorlam::translate_sentence_n);
  }
  // With SIGPIPE ignored, a write to a closed pipe fails with an error number. The line translator
  // keeps that failure, stops writing, and translate_stream turns it into a message and exit
  // status 1.
  return vorlam::translate_stream(STDIN_FILENO, stdout, vorlam::translate_sentence_n);
}

// Declared ahead of its definition because run_split_sentences needs it before the commands that
// stand beside the definition.
int root_and_words(const std::vector<std::string> &args, const char *command, std::string &root,
                   std::vector<std::string> &words);

// The base dictionary's words, for the sentence splitter; a warning when
// they cannot be read (every capitalised word before a name then counts as
// no sentence end).
vorlam::WordTest base_word_test(std::shared_ptr<vorlam::BaseWords> &words) {
  // The object is shared: the caller gets one reference through `words` and the returned function
  // holds another. The function therefore stays usable even after the caller's pointer is gone.
  words = std::make_shared<vorlam::BaseWords>();
  std::string error;
  // The paths belong to the data root in use, so a caller has to set the engine up on its root
  // first, as run_translate_page and run_split_sentences do. A failure to open is no error of the
  // command: the function is returned all the same.
  if (!words->open(vorlam::path_base_dic, vorlam::path_base_idx, error))
    std::fprintf(stderr, "vorlam: %s; the splitter knows no English words\n", error.c_str());
  return [words](const std::string &w) { return words->contains(w); };
}

// Translates a page with its frames and prints the paths of what was written.
int run_translate_page(const std::vector<std::string> &args) {
  std::string root = vorlam_cli::default_data_root(), user_dic, source;
  vorlam::PageRequest request;
  // Set before the arguments are read, so that --out replaces it and a run without --out still has
  // a place to write to.
  request.out_dir = vorlam::default_result_dir();
  int field = vorlam::kFieldGeneral;
  // Unlike read_translate_options, this loop refuses every unknown word that begins with "--",
  // wherever it stands, and a second plain argument too. The options may come before or after the
  // FILE or URL.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string &a = args[i];
    if (a == "--data" || a == "--field" || a == "--user-dic" || a == "--out") {
      if (i + 1 >= args.size()) return usage_error(a + " needs a value");
      const std::string &value = args[++i];
      if (a == "--data") root = value;
      if (a == "--user-dic") user_dic = value;
      if (a == "--out") request.out_dir = value;
      // As in read_translate_options, the field is assigned only for --field, and the command ends
      // before a field of -1 could be used.
      if (a == "--field" && (field = field_of(value)) < 0) return usage_error("unknown field '" + value + "'");
    } else if (a == "--lower") {
      request.lower = true;
    } else if (a.rfind("--", 0) == 0 || !source.empty()) {
      return usage_error("translate-page takes options and one FILE or URL, not '" + a + "'");
    } else {
      source = a;
    }
  }
  // Still empty when no plain argument came, or when the one that came was an empty string.
  if (source.empty()) return usage_error("translate-page needs a FILE or URL");
  request.source = source;
  // The settings are copied into a TranslateOptions so that the start, the field and the user
  // dictionary go through the same start_translator as the translate command.
  TranslateOptions o;
  o.root = root;
  o.field = field;
  o.user_dic = user_dic;
  int status;
  if (!start_translator(o, status)) return status;
  std::shared_ptr<vorlam::BaseWords> words;
  // Made after the engine's start and not before it, because base_word_test reads the dictionary
  // paths of the data root.
  vorlam::WordTest is_word = base_word_test(words);
  vorlam::PageResult result =
      vorlam::translate_page(request, vorlam::engine_translator(vorlam::translate_sentence_n), is_word);
  // Warnings are printed before the result is tested, so they are seen for a failed page too,
  // where they may help to explain the error.
  for (const std::string &w : result.warnings) std::fprintf(stderr, "vorlam: %s\n", w.c_str());
  if (!result.ok) {
    std::fprintf(stderr, "vorlam: translate-page: %s; nothing written\n", result.error.c_str());
    return 1;
  }
  // The order of the lines is fixed for whoever reads them: the translated page first, then one
  // line for each frame, then the side-by-side page. With two frames that is four lines, with none
  // two, so the first and the last line keep their meaning.
  std::printf("%s\n", result.translated.c_str());
  for (const std::string &f : result.frames) std::printf("%s\n", f.c_str());
  std::printf("%s\n", result.view.c_str());
  // Output to a file or pipe is buffered, so a failed write may show only when the buffer is
  // flushed. The flush's result therefore decides the exit status.
  return std::fflush(stdout) == 0 ? 0 : 1;
}

// Prints standard input one sentence a line.
int run_split_sentences(const std::vector<std::string> &args) {
  std::string root;
  std::vector<std::string> words;
  // root_and_words has already printed the usage error; 2 repeats the exit code that usage_error
  // would have given.
  if (!root_and_words(args, "split-sentences", root, words)) return 2;
  if (!words.empty()) return usage_error("split-sentences reads standard input and takes only --data");
  // Sets the data root up without starting the engine: the splitter uses the base dictionary,
  // which base_word_test opens itself.
  vorlam::prepare_engine(root);
  std::shared_ptr<vorlam::BaseWords> base;
  vorlam::WordTest is_word = base_word_test(base);
  // Reads standard input to its end before any work, since a sentence may run over several lines.
  // The brackets around the first iterator are needed: without them the line would declare a
  // function and not a string.
  std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  std::string lines = vorlam::split_sentences(text, is_word);
  std::size_t start = 0;
  // Cuts the result at its newlines. A last piece without a newline is taken to the end of the
  // text, and `start` is then set to the size, which ends the loop.
  while (start < lines.size()) {
    std::size_t nl = lines.find('\n', start);
    std::string line = lines.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    start = nl == std::string::npos ? lines.size() : nl + 1;
    // Blanks are cut off both ends, and a line that is empty or holds blanks alone prints nothing.
    // For " Hi. " the first other character is at 1 and the last at 3, so 3 - 1 + 1 = 3 characters
    // are printed.
    std::size_t b = line.find_first_not_of(' '), e = line.find_last_not_of(' ');
    if (b != std::string::npos) std::printf("%s\n", line.substr(b, e - b + 1).c_str());
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}

// Tokenizes one clause on a started engine and prints its word table.
int run_tokens(const std::vector<std::string> &args) {
  std::string root = vorlam_cli::default_data_root(), text;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Options count only before the first word of the clause. After it, "--data" is a word like
    // any other, so a clause can hold such words.
    if (args[i] == "--data" && text.empty()) {
      if (i + 1 >= args.size()) return usage_error("--data needs a value");
      root = args[++i];
    } else if (args[i].rfind("--", 0) == 0 && text.empty()) {
      return usage_error("unknown option '" + args[i] + "' of tokens");
    } else {
      text += (text.empty() ? "" : " ") + args[i];
    }
  }
  if (text.empty()) return usage_error("tokens needs a clause");
  // The readings need the loaded indexes and the open base dictionary.
  if (vorlam::init_engine(root.c_str()) != 0) return report(vorlam::init_failure);
  // The engine reports run-time errors by throwing EngineError, so both the tokenizer and the
  // printing stand inside the block. The prepared text is a temporary that ends with the statement
  // of the tokenize call; nothing below may keep a pointer to it.
  try {
    // The clause as the translate command gives it to the engine.
    const vorlam::WordRec *words = vorlam::tokenize(vorlam::prepare_line(text).text.c_str());
    vorlam::dump_word_list(words, stdout);
    // A clause without a final mark leaves NUL in sentence_mark. It is shown as a blank, so that
    // no NUL byte gets into the output.
    std::printf("sentence mark: '%c'\n", vorlam::sentence_mark != '\0' ? vorlam::sentence_mark : ' ');
  } catch (const vorlam::EngineError &error) {
    std::fprintf(stderr, "vorlam: run-time error %d\n", error.code);
    return 1;
  }
  // Comes after the word table has been printed, as the table is sentence data and must not be
  // read once the pool is given back.
  vorlam::release_sent_pool();
  return 0;
}

// Compiles a pattern line and prints its elements, with the category-table
// row of each name that has one.
int run_pattern(const std::vector<std::string> &args) {
  int mode = 0;
  std::string text;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // --mode is known only before the first word of the pattern. There is no test for unknown
    // options here: any other argument becomes part of the pattern, even one that begins with
    // "--".
    if (args[i] == "--mode" && text.empty()) {
      // The helper gives its complaint as a text, empty when the number was good, and gets `i` and
      // `mode` to work on.
      std::string wrong = vorlam_cli::read_mode_argument(args, i, mode);
      if (!wrong.empty()) return usage_error(wrong);
    } else {
      text += (text.empty() ? "" : " ") + args[i];
    }
  }
  // A pattern is written in ASCII and Korean, which KS C 5601 holds as it is.
  std::string engine_text, error;
  // A character that KS C 5601 doesn't hold ends the command here with exit status 1, before the
  // pool is set up.
  if (!vorlam::utf8_to_ksc(text, engine_text, error)) {
    std::fprintf(stderr, "vorlam: pattern: %s\n", error.c_str());
    return 1;
  }
  // No data root is read for this command, so there is no configured size. Zero is set by hand
  // before init_sent_pool; by the block count that run_config prints, a size of 0 still comes to
  // two blocks.
  vorlam::memory_size = 0;
  vorlam::init_sent_pool();
  // In the order of the kind numbers 0 to 3, which index it below; a change of order would give
  // the elements wrong names.
  static const char *const kKinds[] = {"word", "slot", "person slot", "marker"};
  int n = 0;
  for (const vorlam::PatternElement *e = vorlam::compile_pattern(engine_text.c_str(), mode); e != nullptr;
       e = e->next) {
    // Only the two low bits of the kind choose the name, which also keeps the index inside the
    // four entries: a kind of 6 gives 6 & 3 = 2, "person slot".
    std::printf("%d\t%s\t%s%s\n", n++, kKinds[e->kind & 3], vorlam::ksc_to_utf8(e->text).c_str(),
                e->head_mark ? "\thead" : "");
    // A feature code of 0 is an unused place and prints nothing. A sign of 1 is shown as '+', any
    // other as '-'.
    for (int k = 0; k < vorlam::kPatternFeatures; ++k)
      if (e->feature_codes[k] != 0)
        std::printf("\tfeature %c%s\n", e->feature_signs[k] == 1 ? '+' : '-', vorlam::symbol_name(e->feature_codes[k]));
    // A leading '<' is not part of the category's name, so the lookup starts one character later:
    // "<NP" is looked up as "NP". Most of the line for an element depends on the number found;
    // below 0 the name has no row and no category line is printed.
    const char *name = e->text[0] == '<' ? e->text + 1 : e->text;
    int number = vorlam::category_number(name);
    if (number >= 0)
      std::printf("\tcategory %d, slot kind %d, chart category %d%s%s\n", number, vorlam::pattern_slot_kind(name),
                  vorlam::slot_chart_category(number), vorlam::is_lexical_category_name(name) ? ", lexical" : "",
                  vorlam::is_clause_category(number) ? ", clause" : "");
  }
  vorlam::release_sent_pool();
  return 0;
}

// Letter-code (or working-form, mode "-sk") text in UTF-8.
std::string shown(const char *text, const char *mode = "-nk") { return vorlam::korean_to_utf8(text, mode); }

// An fword tree, one inode a line: ROLE: word<POS> or [META], then its copula,
// modal words, function word and indicators.
void print_tree(const vorlam::k_struct *n, int depth) {
  // Built by appending: GCC 12 warns falsely on "literal" + std::string&& at -O3.
  for (; n != nullptr; n = n->next) {
    // Two blanks a level: depth 3 starts a line with six. The line is put together whole and
    // printed once, and each part below is left out when its field is null.
    std::string line(static_cast<std::size_t>(depth) * 2, ' ');
    if (n->func != nullptr) line.append(n->func).append(": ");
    if (n->name != nullptr) line.append("[").append(n->name).append("]");
    if (n->word != nullptr) line.append(shown(n->word, "-sk"));
    if (n->pos != nullptr) line.append("<").append(n->pos).append(">");
    if (n->copula != nullptr) line.append(" copula ").append(shown(n->copula, "-sk"));
    if (n->modals != nullptr) {
      line.append(" modal");
      // Modal records of kind BLANK are passed over. The others are shown as form/kind, for
      // example a form followed by "/" and the symbol's name.
      for (const vorlam::MorphRec *m = n->modals; m != nullptr; m = m->next)
        if (m->kind != vorlam::sym::BLANK) line.append(" ").append(shown(m->form, "-sk")).append("/").append(vorlam::symbol_name(m->kind));
    }
    if (n->fword != nullptr) line.append(" /").append(shown(n->fword, "-sk"));
    if (n->fword_flag) line.append(" (no tense)");
    for (const vorlam::FwordCell *c = n->indicators; c != nullptr; c = c->next) line.append(" ").append(c->text);
    std::printf("%s\n", line.c_str());
    // Siblings are walked by the loop and children by the call, so the stack grows with the depth
    // of the tree and not with the length of a chain. A null tree prints nothing, which is why the
    // callers can pass a tree that was not filled in.
    print_tree(n->children, depth + 1);
  }
}

// Prints a chain of senses: for each one the head, its numbered items with their trees, then its
// meanings, each with its tree and its word pairs.
void print_senses(const vorlam::DictSense *s) {
  for (; s != nullptr; s = s->next) {
    std::printf("# %s :\n", shown(s->head).c_str());
    // The list of items ends at its first null text or at the size of the array, whichever comes
    // first, so a full array needs no null at its end.
    for (int i = 0; i < vorlam::kSenseItems && s->item_text[i] != nullptr; ++i) {
      std::printf("  %d) %s\n", i + 1, shown(s->item_text[i]).c_str());
      print_tree(s->item_fword[i], 3);
    }
    // All meanings of a sense share one list of pairs, in the order of the meanings, and
    // pair_count says how many belong to each. The pointer therefore has to live outside the loop
    // and keep its place: with counts 2 and 1 the first meaning takes pairs one and two, the
    // second takes pair three.
    const vorlam::DictPairLine *pair = s->pairs;
    for (int k = 0; k < s->meaning_count && k < vorlam::kSenseMeanings; ++k) {
      std::printf("  * %s\n", shown(s->meaning_text[k]).c_str());
      print_tree(s->meaning_fword[k], 3);
      // Stops at the count or at the end of the list, so a count larger than the pairs that are
      // left does no harm.
      for (int p = 0; p < s->pair_count[k] && pair != nullptr; ++p, pair = pair->next) {
        std::printf("    * %s", shown(pair->head).c_str());
        for (int g = 0; g < pair->pair_count; ++g)
          std::printf(" (%s %s)", shown(pair->english[g]).c_str(), shown(pair->korean[g]).c_str());
        std::printf("\n");
      }
    }
  }
}

void print_frames(const char *title, const vorlam::DictFrame *f) {
  for (; f != nullptr; f = f->next) {
    std::printf("%s %s", title, shown(f->head).c_str());
    for (int g = 0; g < f->pair_count; ++g)
      std::printf(f->second[g] != nullptr ? " (%s %s)" : " (%s)", shown(f->first[g]).c_str(), shown(f->second[g]).c_str());
    std::printf("\n");
  }
}

void print_prep_frames(const char *title, const vorlam::PrepFrame *f) {
  for (; f != nullptr; f = f->next) {
    // Two stars or one, by the frame's double_star mark, as the head of the line.
    std::printf("%s %s %s (", title, f->double_star ? "**" : "*", shown(f->head).c_str());
    // The blank goes in front of each word but the first: the index itself serves as the test, as
    // it is 0 only there. These words are printed directly, without the conversion that the head
    // gets.
    for (int i = 0; i < f->first_count; ++i) std::printf(i ? " %s" : "%s", f->first[i]);
    std::printf(") (");
    for (int i = 0; i < f->second_count; ++i) std::printf(i ? " %s" : "%s", f->second[i]);
    std::printf(")\n");
  }
}

// Finds a dictionary category by three kinds of name, in this order: the common names in the
// table, a number of up to four digits, and the extension of a dictionary file. The result is -1
// when none fits.
int category_of(const std::string &name) {
  static const std::pair<const char *, int> kNames[] = {
      {"noun", vorlam::sym::NOUN}, {"verb", vorlam::sym::VERB}, {"adj", vorlam::sym::ADJ},
      {"adv", vorlam::sym::ADV},   {"prep", vorlam::sym::PREP}, {"pron", vorlam::sym::PRON},
  };
  for (const auto &[n, code] : kNames)
    if (name == n) return code;
  // A number is taken only when a dictionary extension exists for it, so run_lookup can print that
  // extension. An all-digit name stops here and is not tried as an extension.
  if (!name.empty() && name.size() <= 4 && name.find_first_not_of("0123456789") == std::string::npos) {
    int code = std::atoi(name.c_str());
    return vorlam::dic_extension(code) != nullptr ? code : -1;
  }
  // Goes through the codes from 0 up and takes the first whose extension matches, so the lowest
  // code wins if two share one. The user dictionary's category is left out: its extension is not
  // accepted as a name here.
  for (int code = 0; code <= vorlam::kCharDicCategory; ++code) {
    const char *ext = vorlam::dic_extension(code);
    if (ext != nullptr && name == ext && code != vorlam::sym::USER_DIC_CATEGORY) return code;
  }
  return -1;
}

// Looks one word up on a started engine and prints its entry in UTF-8.
int run_lookup(const std::vector<std::string> &args) {
  std::string root = vorlam_cli::default_data_root(), word;
  int category = vorlam::sym::NOUN;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string &a = args[i];
    if (a == "--data" || a == "--category") {
      if (i + 1 >= args.size()) return usage_error(a + " needs a value");
      const std::string &value = args[++i];
      if (a == "--data") root = value;
      // 0 is no error value here, unlike in kgen_category_of: category_of gives -1 for an unknown
      // name, so the test is "below 0".
      if (a == "--category" && (category = category_of(value)) < 0)
        return usage_error("unknown dictionary category '" + value + "'");
    } else if (a.rfind("--", 0) == 0 || !word.empty()) {
      return usage_error("lookup takes one word and the options --data and --category");
    } else {
      word = a;
    }
  }
  if (word.empty()) return usage_error("lookup needs a word");
  int status;
  if (!start_engine(root, status)) return status;
  // The lookup gets this fresh node along with the word. The indicators printed further down are
  // read from the node and not from the entry, so it must be the same one.
  vorlam::ParseNode *node = vorlam::new_parse_node();
  const vorlam::DictEntry *e = vorlam::lookup_word_dic(word.c_str(), category, node);
  // A word that isn't found is a normal answer on standard output, but the exit status is 1, so a
  // script can tell it from a hit (0) and from a wrong command line (2).
  if (e == nullptr) {
    std::printf("\"%s\" is not in the %s dictionary\n", word.c_str(), vorlam::dic_extension(category));
    vorlam::release_sent_pool();
    return 1;
  }
  std::printf("\"%s\" (%s)\n", e->headword, vorlam::dic_extension(category));
  std::string indicators;
  // Tests the 120 codes from kIndicFirst on and lists the names of those set. When none is set,
  // the whole "%" line is left out.
  for (int code = vorlam::kIndicFirst; code < vorlam::kIndicFirst + 120; ++code)
    if (vorlam::test_indic(node, code)) indicators += std::string(" ") + vorlam::symbol_name(code);
  if (!indicators.empty()) std::printf("%%%s\n", indicators.c_str());
  // The two labels stand for the entry's first and second text: "ar" and "ap" for an adjective,
  // "vt" and "vi" for every other category.
  const char *first = category == vorlam::sym::ADJ ? "ar" : "vt", *second = category == vorlam::sym::ADJ ? "ap" : "vi";
  // Labels are needed where a word can have two texts. A noun with one text is shown as "( ... )";
  // a verb with one text still gets "vt ( ... )", and a noun entry with a second text gets both
  // labels.
  bool modes = e->text2 != nullptr || category == vorlam::sym::VERB || category == vorlam::sym::ADJ;
  if (e->text1 != nullptr) std::printf("%s%s( %s )\n", modes ? first : "", modes ? " " : "", shown(e->text1).c_str());
  print_frames("*", e->frames1);
  if (e->text2 != nullptr) std::printf("%s ( %s )\n", second, shown(e->text2).c_str());
  print_frames("*", e->frames2);
  // The preposition part is optional. Its senses are a separate chain from those of the entry
  // itself, which are printed after it.
  if (e->prep != nullptr) {
    print_prep_frames("NOUN", e->prep->noun_frames);
    print_prep_frames("VERB", e->prep->verb_frames);
    print_senses(e->prep->senses);
  }
  print_senses(e->senses);
  vorlam::release_sent_pool();
  return 0;
}

// The category of a Korean generation dictionary by name; 0 for none.
int kgen_category_of(const std::string &name) {
  // Names alone are accepted, no numbers and no extensions. The caller takes 0 as "unknown", so no
  // category in this table may have the code 0.
  static const struct {
    const char *name;
    int code;
  } kNames[] = {{"noun", vorlam::sym::NOUN}, {"pron", vorlam::sym::PRON}, {"verb", vorlam::sym::VERB},
                {"post", vorlam::sym::POST}, {"adj", vorlam::sym::ADJ},   {"adv", vorlam::sym::ADV}};
  for (const auto &n : kNames)
    if (name == n.name) return n.code;
  return 0;
}

// Looks a Korean stem up in the generation dictionaries of a started engine
// and prints the entry in UTF-8.
int run_kdic(const std::vector<std::string> &args) {
  std::string root = vorlam_cli::default_data_root(), word;
  int category = vorlam::sym::NOUN, mode = vorlam::kDicModeDerived;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string &a = args[i];
    if (a == "--data" || a == "--category" || a == "--mode") {
      if (i + 1 >= args.size()) return usage_error(a + " needs a value");
      const std::string &value = args[++i];
      if (a == "--data") root = value;
      if (a == "--category" && (category = kgen_category_of(value)) == 0)
        return usage_error("unknown generation dictionary '" + value + "' (noun, pron, verb, post, adj or adv)");
      if (a == "--mode") {
        // strtol leaves `end` at the first character it couldn't read, so "201x" is refused by the
        // test of *end. A number too large for long comes back as the largest long and fails the
        // range test. That test is made on the long, before the cast to int could cut it.
        char *end = nullptr;
        long n = std::strtol(value.c_str(), &end, 10);
        if (value.empty() || *end != '\0' || n < 200 || n > 209) return usage_error("--mode takes a number from 200 to 209");
        mode = static_cast<int>(n);
      }
    } else if (a.rfind("--", 0) == 0 || !word.empty()) {
      return usage_error("kdic takes one word and the options --data, --category and --mode");
    } else {
      word = a;
    }
  }
  if (word.empty()) return usage_error("kdic needs a word");
  for (char &c : word)
    if (c == '_') c = ' ';  // as the dictionaries write a blank inside a key
  // The word is converted before the engine starts, so a word that KS C 5601 can't hold is refused
  // at once, as a usage error.
  std::string ksc, error;
  if (!vorlam::utf8_to_ksc(word, ksc, error)) return usage_error("'" + word + "': " + error);
  int status;
  if (!start_engine(root, status)) return status;
  char key[4 * vorlam::kKgenKeySize];
  vorlam::kcode_ks(ksc.c_str(), key);
  // In this mode a verb or adjective stem can be answered from its ending. Such an answer counts
  // as a success even when the entry is not marked as found, and the note printed below tells the
  // user where it came from.
  bool by_ending = mode == vorlam::kDicModeIrregular && vorlam::verb_root_class(key) != nullptr &&
                   (category == vorlam::sym::VERB || category == vorlam::sym::ADJ);
  const vorlam::KgenDicEntry *e = vorlam::GET_DIC_INFO(key, category, mode);
  char *text = nullptr;
  std::size_t size = 0;
  // The entry is written into memory and not straight to standard output, because print_kgen_entry
  // writes KS C 5601 and the user gets UTF-8. Collecting it first lets the whole text be converted
  // in one call.
  std::FILE *out = open_memstream(&text, &size);
  vorlam::print_kgen_entry(out, e);
  // The stream has to be closed before `text` and `size` are used: open_memstream sets them for
  // certain only on a flush or close.
  std::fclose(out);
  std::printf("%s\n", vorlam::ksc_to_utf8(std::string(text, size)).c_str());
  // The buffer was allocated by open_memstream and belongs to the caller once the stream is
  // closed.
  std::free(text);
  if (by_ending) std::printf("(answered from the stem's ending, without the dictionary)\n");
  vorlam::release_sent_pool();
  return e->found || by_ending ? 0 : 1;
}

// Reads "[--data ROOT] WORD..." into root and words; 0 after a usage error.
int root_and_words(const std::vector<std::string> &args, const char *command, std::string &root,
                   std::vector<std::string> &words) {
  // Set first, so that `root` holds a usable value when there is no --data.
  root = vorlam_cli::default_data_root();
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Options count only before the first word, as in run_tokens. After it, everything is a word,
    // so a sentence may contain "--data".
    if (args[i] == "--data" && words.empty()) {
      // The comma operator prints the usage error, drops its 2 and returns 0. The result here says
      // "go on" or "stop" and is no exit status; the callers return 2 themselves.
      if (i + 1 >= args.size()) return usage_error("--data needs a value"), 0;
      root = args[++i];
    } else if (args[i].rfind("--", 0) == 0 && words.empty()) {
      return usage_error("unknown option '" + args[i] + "' of " + command), 0;
    } else {
      words.push_back(args[i]);
    }
  }
  // An empty list of words is no error at this point, because split-sentences wants just that.
  // Each command checks the number of words it needs.
  return 1;
}

// Prints a word's codes in both hierarchies, or the distance of two words in
// each hierarchy that knows both, with the distance of every pair of codes.
int run_hier(const std::vector<std::string> &args) {
  std::string root;
  std::vector<std::string> words;
  if (!root_and_words(args, "hier", root, words)) return 2;
  if (words.empty() || words.size() > 2) return usage_error("hier takes one word or two");
  if (vorlam::init_engine(root.c_str()) != 0) return report(vorlam::init_failure);
  // The letter chooses the hierarchy: 'n' for nouns, 'v' for verbs. Both are always shown, so a
  // word that can be either gets an answer in each.
  for (char letter : {'n', 'v'}) {
    const char *name = letter == 'n' ? "hier.nn" : "hier.vb";
    const vorlam::HierCell *a = vorlam::lookup_hier(words[0].c_str(), letter);
    if (words.size() == 1) {
      // A word that the hierarchy doesn't hold has an empty chain, so its line ends after the
      // colon.
      std::printf("%s:", name);
      for (; a != nullptr; a = a->next) std::printf(" %s", a->code);
      std::printf("\n");
      continue;
    }
    const vorlam::HierCell *b = vorlam::lookup_hier(words[1].c_str(), letter);
    // A distance needs codes for both words. When one is missing, the line says which, and the
    // loop goes on, as the other hierarchy may still know both. The exit status stays 0.
    if (a == nullptr || b == nullptr) {
      std::printf("%s: %s\n", name, a == nullptr && b == nullptr ? "neither word" : a == nullptr ? "no first word" : "no second word");
      continue;
    }
    // Every code of the first word is paired with every code of the second: two codes and three
    // give six lines. The distance of the words as a whole follows on its own line.
    for (const vorlam::HierCell *x = a; x != nullptr; x = x->next)
      for (const vorlam::HierCell *y = b; y != nullptr; y = y->next)
        std::printf("%s: %s %s %g\n", name, x->code, y->code, vorlam::hier_code_distance(x->code, y->code));
    std::printf("%s: distance %g\n", name, vorlam::hier_distance(words[0].c_str(), a, words[1].c_str(), b));
  }
  vorlam::release_sent_pool();
  return 0;
}

// Prints the classes of a name in the proper-noun dictionary and its class word.
int run_prop(const std::vector<std::string> &args) {
  std::string root;
  std::vector<std::string> words;
  if (!root_and_words(args, "prop", root, words)) return 2;
  if (words.empty()) return usage_error("prop needs a name");
  std::string name;
  // The arguments form one name, so "prop New York" looks up "New York" and needs no quotes.
  for (const std::string &w : words) name += (name.empty() ? "" : " ") + w;
  if (vorlam::init_engine(root.c_str()) != 0) return report(vorlam::init_failure);
  int bits = vorlam::lookup_prop_dic(name.c_str());
  std::printf("%s: %d", name.c_str(), bits);
  // The place in this table is the bit number: entry i names bit 1 << i. A value of 5 is bits 0
  // and 2 and prints HUMAN and MALE. A new class must be added at the end, with the bound of the
  // loop below raised.
  static const char *const kNames[] = {"HUMAN", "ANIMAL", "MALE",    "FEMALE", "CITY",  "NATION",
                                       "MOUNT", "RIVER",  "GEONAME", "ORGNZ",  "EVENT", "BUILDING"};
  for (int i = 0; i < 12; ++i)
    if (bits & (1 << i)) std::printf(" %s", kNames[i]);
  // Chosen from the whole set of bits. Null means that no class word fits, and "(none)" is printed
  // in its place.
  const char *word = vorlam::prop_class_text(bits);
  std::printf("\nclass word: %s\n", word != nullptr ? word : "(none)");
  return 0;
}

// ---- parse leaves and preposition attachment ----

using vorlam_cli::indicator_names;

// Lists the numbers of the set bits with a blank between them: bits 0 and 3 give "0 3". An empty
// set gives "-", so the label before it in the output always has a value after it.
std::string bit_numbers(const vorlam::PatternBits &bits) {
  std::string numbers;
  for (int i = 0; i < vorlam::PatternBits::kBits; ++i)
    if (bits.test(i)) numbers.append(numbers.empty() ? "" : " ").append(std::to_string(i));
  return numbers.empty() ? "-" : numbers;
}

// Tokenizes one clause and prints the leaf of each reading of each word.
int run_leaves(const std::vector<std::string> &args) {
  std::string root;
  std::vector<std::string> words;
  if (!root_and_words(args, "leaves", root, words)) return 2;
  if (words.empty()) return usage_error("leaves needs a clause");
  std::string text;
  for (const std::string &w : words) text += (text.empty() ? "" : " ") + w;
  if (vorlam::init_engine(root.c_str()) != 0) return report(vorlam::init_failure);
  try {
    // A count that the engine keeps in a global. It is put back to 0 before the clause is
    // tokenized and its leaves are made.
    vorlam::prnoun_count = 0;
    for (const vorlam::WordRec *w = vorlam::tokenize(vorlam::prepare_line(text).text.c_str()); w != nullptr; w = w->next) {
      for (const vorlam::RootNode *r = w->readings; r != nullptr; r = r->next) {
        // Each reading gets a leaf of its own, made from the reading's part of speech and the text
        // of the word, so a word with three readings prints three lines.
        const vorlam::ParseNode *leaf = vorlam::make_leaf_node(vorlam::category_of_pos(r->pos), r, w->text);
        // Seventeen significant digits are enough to give back a double exactly, so even the
        // smallest change of a probability or score shows when two outputs are compared.
        std::printf("%s: %s DICT %s EPRED %s PROB %.17g SCORE %.17g INDIC %s PATTERN %s VFRAME %s\n",
                    vorlam::ksc_to_utf8(w->text).c_str(), vorlam::symbol_name(leaf->POS),
                    vorlam::ksc_to_utf8(leaf->DICT).c_str(), vorlam::ksc_to_utf8(leaf->EPRED).c_str(), leaf->PROB,
                    leaf->SCORE, indicator_names(leaf).c_str(), bit_numbers(leaf->PATTERN).c_str(),
                    bit_numbers(leaf->VFRAME).c_str());
      }
    }
  } catch (const vorlam::EngineError &error) {
    std::fprintf(stderr, "vorlam: run-time error %d\n", error.code);
    return 1;
  }
  vorlam::release_sent_pool();
  return 0;
}

// ---- the word lattice ----

// The entry the meaning cache holds for a leaf, under the keys the dictionary
// step looks it up with.
const vorlam::DictEntry *leaf_entry(vorlam::ParseNode *leaf) {
  // A determiner is looked up under the adjective category; every other leaf under its own.
  int category = leaf->POS == vorlam::sym::DET ? vorlam::sym::ADJ : leaf->POS;
  char last[vorlam::kDictSize];
  vorlam::last_pattern_word(last, sizeof last, leaf->DICT);
  // The keys are tried in this order and the first hit is the answer: the English predicate text,
  // the dictionary form, the predicate's text if there is one, and the last word of the dictionary
  // form. The order matters when more than one of them is in the cache.
  const char *keys[] = {leaf->EPRED, leaf->DICT, leaf->PRED != nullptr ? leaf->PRED->text : "", last};
  for (const char *key : keys)
    if (const vorlam::DictEntry *e = vorlam::find_cached_meaning(key, category, 0)) return e;
  return nullptr;
}

std::string leaf_meanings(vorlam::ParseNode *leaf) {
  const vorlam::DictEntry *e = leaf_entry(leaf);
  // Two cases are kept apart in the output: "-" for a leaf without an entry in the cache, "(no
  // text)" for an entry whose two texts are both missing or empty. Otherwise the texts are shown
  // with " | " between them.
  if (e == nullptr) return "-";
  std::string out;
  for (const char *text : {e->text1, e->text2})
    if (text != nullptr && *text != '\0') out.append(out.empty() ? "" : " | ").append(shown(text));
  return out.empty() ? "(no text)" : out;
}

// ---- idiom recognition ----

// vorlam idioms [--data ROOT] [--field F] TEXT...: the idiom edges the pass
// makes over the sentence's chart and the edges it removed.
int run_idioms(const std::vector<std::string> &args) {
  TranslateOptions o;
  if (int code = read_translate_options(args, "idioms", o)) return code;
  std::string text;
  for (const std::string &w : o.words) text += (text.empty() ? "" : " ") + w;
  if (text.empty()) return usage_error("idioms needs a sentence");
  if (vorlam::init_engine(o.root.c_str()) != 0) return report(vorlam::init_failure);
  apply_translate_options(o);
  // Holds the exit status so that the normal end and a run-time error both pass the release of the
  // sentence pool below.
  int code = 0;
  try {
    vorlam::start_sentence();
    // Kept in a variable because its characters are passed on as a pointer, which has to stay
    // valid until print_idioms is done.
    std::string sentence = vorlam::prepare_line(text).text;
    code = vorlam_cli::print_idioms(sentence.c_str(), stdout);
  } catch (const vorlam::EngineError &error) {
    std::fprintf(stderr, "vorlam: run-time error %d\n", error.code);
    code = 1;
  }
  vorlam::release_sent_pool();
  return code;
}

// Builds the lattice of one clause as a sentence's analysis does and prints
// each position's candidates, the best category with its rule, and the idiom
// heads registered.
int run_lattice(const std::vector<std::string> &args) {
  TranslateOptions o;
  if (int code = read_translate_options(args, "lattice", o)) return code;
  std::string text;
  for (const std::string &w : o.words) text += (text.empty() ? "" : " ") + w;
  if (text.empty()) return usage_error("lattice needs a clause");
  if (vorlam::init_engine(o.root.c_str()) != 0) return report(vorlam::init_failure);
  apply_translate_options(o);
  try {
    vorlam::start_sentence();
    // The same text goes to the tokenizer and to the lattice builder, so it is stored once and
    // outlives both calls.
    std::string clause = vorlam::prepare_line(text).text;
    // Runs after start_sentence and before the lattice is built, so that nothing from before is
    // left in the state that the build works on.
    vorlam::reset_preparse_state();
    if (!vorlam::build_word_lattice(vorlam::tokenize(clause.c_str()), clause.c_str())) {
      // The lattice has a fixed number of positions. A longer clause is answered with this line
      // and exit status 1, not with a part of its lattice.
      std::printf("more than %d word positions: no lattice\n", vorlam::kLatticeSlots);
      vorlam::release_sent_pool();
      return 1;
    }
    for (int p = 0; p < vorlam::lattice_size; ++p) {
      vorlam::WordCandidate *first = vorlam::word_lattice[p];
      // The word's text comes from the leaf of its first candidate. A position without candidates,
      // or whose first candidate has no leaf, is headed "?" and keeps its number.
      std::printf("%d %s\n", p, first != nullptr && first->leaf != nullptr ? vorlam::ksc_to_utf8(first->leaf->DICT).c_str() : "?");
      for (vorlam::WordCandidate *c = first; c != nullptr; c = c->next) {
        int marks[vorlam::kMarkListSlots];
        // The call gets the size of `marks` and gives back how many numbers it stored. They are
        // then joined with commas: 3 and 7 become "3,7".
        int n = vorlam::candidate_marks(marks, vorlam::kMarkListSlots, c);
        std::string mark_text;
        for (int i = 0; i < n; ++i) mark_text.append(i ? "," : "").append(std::to_string(marks[i]));
        // A candidate without a leaf has no dictionary result, indicators or meanings to show. It
        // prints the part it has and must skip the line below, which reads the leaf.
        if (c->leaf == nullptr) {
          std::printf("  %s prob %.3f marks %s (no leaf)\n", vorlam::symbol_name(c->category), c->prob, mark_text.c_str());
          continue;
        }
        std::printf("  %s prob %.3f marks %s dic %d indic %s meanings %s\n", vorlam::symbol_name(c->category), c->prob,
                    mark_text.c_str(), c->leaf->user_mark, indicator_names(c->leaf).c_str(),
                    leaf_meanings(c->leaf).c_str());
      }
    }
    std::printf("best:\n");
    for (int p = 0; p < vorlam::lattice_size; ++p)
      std::printf("%d %s (%s)\n", p, vorlam::symbol_name(vorlam::lattice_best_category(p)), vorlam::lattice_best_rule(p));
    // The list is bounded both by the count and by the size of the array, and an entry whose
    // `free` is not 0 is passed over, as it holds no head at present.
    std::printf("idiom heads:");
    for (int i = 0; i < vorlam::idiom_head_count && i < vorlam::kIdiomHeadSize; ++i)
      if (vorlam::idiom_heads[i].free == 0)
        std::printf(" %s/%s", vorlam::ksc_to_utf8(vorlam::idiom_heads[i].word).c_str(),
                    vorlam::symbol_name(vorlam::idiom_heads[i].category));
    std::printf("\n");
  } catch (const vorlam::EngineError &error) {
    std::fprintf(stderr, "vorlam: run-time error %d\n", error.code);
    return 1;
  }
  vorlam::release_sent_pool();
  return 0;
}

// A text of the preposition data (letter code) in UTF-8.
std::string prep_text(const char *letters) {
  // The text goes from the letter code to KS C 5601 in this buffer, and from there to UTF-8.
  char ksc[1024];
  vorlam::convert_korean_code(ksc, "-nk", letters);
  return vorlam::ksc_to_utf8(ksc);
}

// Scores one attachment and shows what decided it.
int run_pp(const std::vector<std::string> &args) {
  std::string root;
  std::vector<std::string> w;
  if (!root_and_words(args, "pp", root, w)) return 2;
  // Five words, with the second and the fifth a single letter, as in "eat v with fork n". Which
  // letters make a pair is decided below by letter_pair_slot.
  if (w.size() != 5 || w[1].size() != 1 || w[4].size() != 1) return usage_error("pp takes HEAD H PREP OBJ O");
  if (vorlam::init_engine(root.c_str()) != 0) return report(vorlam::init_failure);
  const char *h = w[0].c_str(), *p = w[2].c_str(), *o = w[3].c_str();
  char hl = w[1][0], ol = w[4][0];
  // Either number is below 0 when the preposition, or the pair of letters, has no place in the
  // table of usage examples. Both are tested before they are used as indexes.
  int index = vorlam::prep_index(p), slot = vorlam::letter_pair_slot(hl, ol);
  // A rule decides ahead of the examples: when one matches, it alone is printed and the examples
  // are not listed.
  if (const vorlam::PrepRule *r = vorlam::find_prep_rule(h, hl, p, o, ol)) {
    std::printf("rule: %s(%c) %s %s(%c) (%s)\n", r->first_word, r->first_letter, p, r->second_word,
                r->second_letter, prep_text(r->text).c_str());
  } else if (index >= 0 && slot >= 0) {
    // The codes of the user's two words are looked up once and used for every example. The number
    // beside an example is the sum of two distances, head to head and object to object: 0.25 and
    // 0.5 give 0.75.
    const vorlam::HierCell *head_codes = vorlam::lookup_hier(h, hl), *object_codes = vorlam::lookup_hier(o, ol);
    for (const vorlam::PrepUsage *x = vorlam::prep_ue_table[index].pair[slot]; x != nullptr; x = x->next)
      std::printf("example: %s %s (%s) %g\n", x->first_word, x->second_word, prep_text(x->text).c_str(),
                  vorlam::hier_distance(h, head_codes, x->first_word, x->first_hier) +
                      vorlam::hier_distance(o, object_codes, x->second_word, x->second_hier));
  }
  // Starts as an empty string, so the last line is well formed even when the scoring leaves no
  // text. One byte more than the longest line makes room for the closing NUL.
  char text[vorlam::kPrepLineMax + 1] = "";
  // Runs for every case above, so the score shown is the engine's own and is not worked out from
  // the printed lines.
  double score = vorlam::pp_attachment_score(h, hl, p, o, ol, text);
  std::printf("score: %g\ntext: %s\n", score, prep_text(text).c_str());
  vorlam::release_sent_pool();
  return 0;
}

// A rule as its file writes it, with codes for names: "NP(np010) -> NOUN(np010-noun)".
std::string rule_text(const vorlam::RuleRecord *r) {
  auto name = [](int code) {
    // A code below 0 stands for no name and leaves the brackets empty; a code without a name is
    // shown as its number.
    const char *n = vorlam::rule_name_of_code(code);
    return code < 0 ? std::string() : n != nullptr ? std::string(n) : std::to_string(code);
  };
  std::string text = std::string(vorlam::symbol_name(r->left_category)) + "(" + name(r->rule_code) + ") ->";
  for (const vorlam::DaughterCell *d = r->daughters; d != nullptr; d = d->next) {
    // Built by appending: GCC 12 warns falsely on "literal" + std::string&& at -O3.
    text += ' ';
    text += vorlam::symbol_name(d->category);
    text += '(';
    text += name(d->test_code);
    text += ')';
  }
  return text;
}

// The codes served by the same function as `code`.
std::string sharing_codes(int code) {
  const vorlam::DispatchEntry *entry = vorlam::grammar_entry(code);
  std::string out;
  // An entry with neither function has nothing to share, so the search is skipped.
  if (entry == nullptr || (entry->test == nullptr && entry->build == nullptr)) return out;
  for (int file = 1; file <= vorlam::kRuleFileCount; ++file) {
    for (int i = 0; i < vorlam::grammar_name_count(file); ++i) {
      // Files are counted from 1 but the table of bases from 0, hence file - 1. The codes of a
      // file follow each other from its base: with a base of 40, the name at place 3 has the code
      // 43.
      int other = vorlam::rule_code_base[file - 1] + i;
      const vorlam::DispatchEntry *e = vorlam::grammar_entry(other);
      if (other == code || e == nullptr) continue;
      // The test for null comes first, because two entries that both lack a test (or a build
      // function) would otherwise compare as equal. Sharing either of the two functions is enough.
      if ((entry->test != nullptr && e->test == entry->test) || (entry->build != nullptr && e->build == entry->build)) {
        out += ' ';
        out += std::to_string(other);
      }
    }
  }
  return out;
}

// The rules listed under a category, or where a rule or test stands.
int run_rules(const std::vector<std::string> &args) {
  std::string root;
  std::vector<std::string> w;
  if (!root_and_words(args, "rules", root, w)) return 2;
  if (w.size() != 1) return usage_error("rules takes one category, name or code");
  if (vorlam::init_engine(root.c_str()) != 0) return report(vorlam::init_failure);
  const std::string &what = w[0];
  int category = vorlam::symbol_code(what.c_str());
  // The argument counts as a category only if its code leads back to exactly the same name.
  // Anything else goes on to be read as a rule, a test or a code.
  if (vorlam::is_category_code(category) && std::string(vorlam::symbol_name(category)) == what) {
    // The lists are kept from category code 300 on, so code 305 is at index 5; the nonterm table
    // below is indexed the same way.
    for (const vorlam::RuleRecord *r = vorlam::rule_lists_by_cat[category - 300]; r != nullptr; r = r->next)
      std::printf("%s  code %d\n", rule_text(r).c_str(), r->rule_code);
    std::printf("nonterm %s:", what.c_str());
    for (const vorlam::CategoryCell *c = vorlam::nonterm_table[category - 300]; c != nullptr; c = c->next)
      std::printf(" %s", vorlam::symbol_name(c->category));
    std::printf("\n");
    return 0;
  }
  // An argument of digits and minus signs alone is read as a code, so "-5" asks for code -5; any
  // other is looked up as a name. Whether the code exists is settled by the name lookup that
  // follows.
  int code = what.find_first_not_of("0123456789-") == std::string::npos && !what.empty()
                 ? std::atoi(what.c_str())
                 : vorlam::rule_code_of_name(1, what.c_str());
  const char *name = vorlam::rule_name_of_code(code);
  if (name == nullptr) {
    std::fprintf(stderr, "vorlam: no rule, test or category '%s'\n", what.c_str());
    return 1;
  }
  std::printf("%s: rule file %d, code %d, arity %d\n", name, vorlam::rule_file_of_code(code), code,
              vorlam::rule_arity_hint(code));
  // There is no index from a test to the rules that use it, so every list is searched. A rule is
  // printed when the code is its own or that of one of its daughters' tests.
  for (int slot = 0; slot < vorlam::kRuleListSlots; ++slot) {
    for (const vorlam::RuleRecord *r = vorlam::rule_lists_by_cat[slot]; r != nullptr; r = r->next) {
      // Once this is true the walk over the daughters stops, so a rule that uses the same test for
      // two daughters is printed once.
      bool mentions = r->rule_code == code;
      for (const vorlam::DaughterCell *d = r->daughters; d != nullptr && !mentions; d = d->next)
        mentions = d->test_code == code;
      if (mentions) std::printf("rfile%d.txt:%d: %s\n", r->file, r->line, rule_text(r).c_str());
    }
  }
  // The list begins with a blank when it isn't empty, which is why the format has none after the
  // colon and " none" brings its own.
  std::string sharing = sharing_codes(code);
  std::printf("shares its function with:%s\n", sharing.empty() ? " none" : sharing.c_str());
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::size_t at = 0;
  // Reads the options that stand before the command. The first word without "--" ends the loop,
  // and what follows belongs to the command: "--debug 13 idioms ..." sets the switch, while
  // "idioms --debug 13" is refused by idioms as an unknown option. --help and --version answer at
  // once and ignore the rest.
  while (at < args.size() && args[at].rfind("--", 0) == 0) {
    if (args[at] == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (args[at] == "--version") {
      std::printf("vorlam %s\ndata root: %s\n", VORLAM_VERSION, vorlam_cli::default_data_root().c_str());
      return 0;
    }
    if (args[at] == "--debug") {
      if (at + 1 >= args.size()) return usage_error("--debug needs a switch number");
      const std::string &n = args[at + 1];
      // One or two digits can only give 0 to 99, so this one test checks the form and the range.
      if (n.empty() || n.size() > 2 || n.find_first_not_of("0123456789") != std::string::npos)
        return usage_error("--debug takes a number from 0 to 99, not '" + n + "'");
      // Set before any command runs, so the switches are already on while the engine starts.
      vorlam::set_debug_flag(std::atoi(n.c_str()), true);
      // Skips the option and its number together.
      at += 2;
      continue;
    }
    return usage_error("unknown option '" + args[at] + "'");
  }
  if (at >= args.size()) return usage_error("no command given");
  // Taken as a copy, with `at` moved on, so that `rest` begins right after the command's name.
  const std::string command = args[at++];
  std::vector<std::string> rest(args.begin() + static_cast<long>(at), args.end());
  try {
    // The last argument is taken as the data root for the commands whose one optional argument is
    // ROOT: config, make-image, start and the two dumps. They refuse a second argument before they
    // use it. For any other command this value may be an ordinary word, and it must not be used
    // there.
    const std::string root = rest.empty() ? vorlam_cli::default_data_root() : rest.back();
    if (command == "config") {
      if (rest.size() > 1) return usage_error("config takes one data root");
      return run_config(root);
    }
    if (command == "make-image") {
      if (rest.size() > 1) return usage_error("make-image takes one data root");
      return run_make_image(root);
    }
    if (command == "start" || command == "dump-lex" || command == "dump-tables") {
      if (rest.size() > 1) return usage_error(command + " takes one data root");
      // "start" itself falls through both comparisons to kNone, which prints the one line about
      // the start.
      return run_start(root, command == "dump-lex"      ? StartDump::kLex
                             : command == "dump-tables" ? StartDump::kTables
                                                        : StartDump::kNone);
    }
    if (command == "build-data") {
      if (rest.size() != 2) return usage_error("build-data takes a source directory and a data root");
      return run_build_data(rest[0], rest[1]);
    }
    // Each command reads its own options from `rest`, and what it returns is the exit status of
    // the program.
    if (command == "translate") return run_translate(rest);
    if (command == "translate-page") return run_translate_page(rest);
    if (command == "split-sentences") return run_split_sentences(rest);
    if (command == "tokens") return run_tokens(rest);
    if (command == "pattern") return run_pattern(rest);
    if (command == "hier") return run_hier(rest);
    if (command == "prop") return run_prop(rest);
    if (command == "leaves") return run_leaves(rest);
    if (command == "lattice") return run_lattice(rest);
    if (command == "parse") return vorlam_cli::run_parse(rest);
    if (command == "divide") return vorlam_cli::run_divide(rest);
    if (command == "idioms") return run_idioms(rest);  // idiom recognition
    if (command == "pp") return run_pp(rest);
    if (command == "lookup") return run_lookup(rest);
    if (command == "kdic") return run_kdic(rest);
    if (command == "generate") return vorlam_cli::run_generate(rest);
    if (command == "number") return vorlam_cli::run_number(rest);
    if (command == "rules") return run_rules(rest);
    if (command == "grammar-files") {
      if (rest.size() != 1) return usage_error("grammar-files takes one directory");
      // The rule files are written from the grammar compiled into the program, so no data root is
      // read and no engine started. The function's true or false is turned into exit status 0 or
      // 1.
      return vorlam::write_grammar_files(rest[0]) ? 0 : 1;
    }
    if (command == "krules") return vorlam_cli::run_krules(rest);
    if (command == "conjugate") return vorlam_cli::run_conjugate(rest);
    if (command == "syllables") return vorlam_cli::run_syllables(rest);
    if (command == "meanings") return vorlam_cli::run_meanings(rest);
    if (command == "transfer") return vorlam_cli::run_transfer(rest);
    if (command == "compiled-rules") return vorlam_cli::run_compiled_rules(rest);
    if (command == "units") return vorlam_cli::run_units(rest);
    if (command == "convert") {
      if (rest.empty() || rest.size() > 2) return usage_error("convert takes a mode and an optional data root");
      // `root` can't be used here: with "convert uk" the last argument is the mode, so `root`
      // would be "uk". The second argument is taken if there is one, else the default.
      return run_convert(rest[0], rest.size() > 1 ? rest[1] : vorlam_cli::default_data_root());
    }
  } catch (const vorlam::StartupFailure &failure) {
    // A start-up failure that is thrown anywhere inside a command ends here, and gets the same
    // printing and exit code as one that init_engine leaves in init_failure.
    return report(failure);
  }
  // Each branch above returns, so this is reached only when no command has that name.
  return usage_error("unknown command '" + command + "'");
}
