// The Korean morphology of the data root that the build makes: the
// conjugation and particle tables that a grammar gives, the classes that a
// stem's ending decides against the dictionaries, and a sweep of every stem
// of the dictionaries through the common endings, whose forms must keep no
// mark and no stray letter and must pass hunspell's Korean dictionary.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/driver/driver.h"
#include "engine/generation/generation.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "tools/vorlam/data_build.h"
#include "tools/vorlam/generation_commands.h"

namespace {

using Strings = std::vector<std::string>;

Strings split(const std::string &s, char sep) {
  Strings out;
  std::stringstream in(s);
  std::string piece;
  while (std::getline(in, piece, sep))
    if (!piece.empty()) out.push_back(piece);
  return out;
}

// The morphemes of a table cell: blank-separated, "_" standing for the blank
// word between two words of a list.
Strings morphemes_of(const std::string &cell) {
  Strings out;
  for (std::string m : split(cell, ' ')) out.push_back(m[0] == '_' ? " " + m.substr(1) : m);
  return out;
}

struct TableCase {
  std::string where, stem, ending, expect;
};

// The cases of a table file: after each header row ("stem", then the
// endings), a row per stem with one form per ending ("—": none).
std::vector<TableCase> read_table(const std::string &path) {
  std::vector<TableCase> cases;
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::string line;
  Strings header;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    Strings cells = split(line, '\t');
    if (cells[0] == "stem") {
      header = cells;
      continue;
    }
    EXPECT_EQ(cells.size(), header.size()) << path << ":" << n;
    for (std::size_t i = 1; i < cells.size() && i < header.size(); ++i)
      if (cells[i] != "—") cases.push_back({path + ":" + std::to_string(n), cells[0], header[i], cells[i]});
  }
  return cases;
}

class KoreanMorphologyTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    started_ = vorlam::init_engine(VORLAM_BINARY_DIR "/data-root") == 0;
  }
  void SetUp() override { ASSERT_TRUE(started_) << vorlam::init_failure.message; }
  void TearDown() override { vorlam::release_sent_pool(); }

  static std::string conjugate(const Strings &morphemes) {
    std::string problem, form = vorlam_cli::conjugated(morphemes, problem);
    vorlam::release_sent_pool();
    return problem.empty() ? form : "(" + problem + ")";
  }
  static void check_table(const std::string &name) {
    std::vector<TableCase> cases = read_table(VORLAM_SOURCE_DIR "/tests/tools/" + name);
    EXPECT_GT(cases.size(), 100u);
    for (const TableCase &c : cases) {
      Strings m = morphemes_of(c.stem);
      for (const std::string &e : morphemes_of(c.ending)) m.push_back(e);
      EXPECT_EQ(conjugate(m), c.expect) << c.where << ": " << c.stem << " + " << c.ending;
    }
  }
  static bool started_;
};
bool KoreanMorphologyTest::started_ = false;

TEST_F(KoreanMorphologyTest, ConjugationTable) { check_table("conjugation_table.tsv"); }

TEST_F(KoreanMorphologyTest, ParticleTable) { check_table("particle_table.tsv"); }

// The working form of a UTF-8 text ("" when it has no KS C 5601 code).
std::string working(const std::string &utf8) {
  std::string ksc, error;
  if (!vorlam::utf8_to_ksc(utf8, ksc, error)) return "";
  std::vector<char> out(ksc.size() * 4 + 8);
  vorlam::kcode_ks(ksc.c_str(), out.data(), out.size());
  return out.data();
}

// A stem of a generation dictionary and its conjugation class (IT).
struct DicStem {
  std::string key, irregular;
};
std::vector<DicStem> dictionary_stems(const char *name) {
  std::vector<DicStem> stems;
  std::ifstream in(std::string(VORLAM_SOURCE_DIR "/data/mirvo-data/") + name);
  EXPECT_TRUE(in) << name;
  std::string line;
  while (std::getline(in, line)) {
    Strings tokens = split(line, ' ');
    if (tokens.empty()) continue;
    DicStem s{tokens[0], ""};
    for (char &c : s.key)
      if (c == '_') c = ' ';
    for (const std::string &t : tokens)
      if (t.rfind("IT:", 0) == 0) s.irregular = t.substr(3);
    stems.push_back(s);
  }
  return stems;
}

// The class that a stem's ending gives is the class its dictionary entry
// names: an ending shared by stems of two classes would conjugate one of them
// wrongly without the dictionary ever being read.
TEST_F(KoreanMorphologyTest, ClassByEndingAgreesWithTheDictionaries) {
  int classed = 0;
  for (const char *name : {"kgen.vb", "kgen.adj"}) {
    for (const DicStem &s : dictionary_stems(name)) {
      const char *by_ending = vorlam::verb_root_class(working(s.key).c_str());
      if (by_ending == nullptr) continue;
      ++classed;
      EXPECT_EQ(by_ending, s.irregular) << name << ": " << s.key;
    }
  }
  // The endings decide for most stems (하다 alone for thousands).
  EXPECT_GT(classed, 7000);
}

// ---- the sweep ----

// A form of the sweep: the stem's citation form and the conjugated form.
struct SweptForm {
  std::string citation, form;
  bool judged = true;  // false: a function word that synthesis left as the data wrote it
};

// Every function word that the data can ask for (tools/extract_function_words.py)
// after a noun or a stem, and every stem of the verb and adjective
// dictionaries with the common endings: 어요, 었다, the adnominal 는 (verbs)
// or 은 (adjectives), 으면, 습니다 and, for verbs, 으세요.
const std::vector<SweptForm> &swept_forms() {
  static std::vector<SweptForm> forms;
  if (!forms.empty()) return forms;
  const struct {
    const char *dictionary, *tag;
    Strings endings;
  } sweeps[] = {
      {"kgen.vb", "/verb", {"어요", "었/pf 다", "는", "으면", "습니다", "으세요"}},
      {"kgen.adj", "/adj", {"어요", "었/pf 다", "은", "으면", "습니다"}},
  };
  // The function words of the data, after a host that ends in a consonant
  // and one that ends in a vowel; a tense ends its predicate with 다.
  std::FILE *p = popen("python3 " VORLAM_SOURCE_DIR "/tools/extract_function_words.py", "r");
  EXPECT_NE(p, nullptr);
  char line[512];
  int function_words = 0;
  while (p != nullptr && std::fgets(line, sizeof line, p) != nullptr) {
    Strings kind_text = split(std::string(line, std::strcspn(line, "\n")), '\t');
    if (kind_text.size() != 2) continue;
    ++function_words;
    const std::string &kind = kind_text[0], &text = kind_text[1];
    Strings hosts = kind == "post" ? Strings{"책/noun", "나무/noun"} : Strings{"먹/verb", "가/verb"};
    for (const std::string &host : hosts) {
      Strings m{host, text + "/" + kind};
      if (kind == "pf") m.push_back("다/fe");
      std::string problem, form = vorlam_cli::conjugated(m, problem);
      vorlam::release_sent_pool();
      // Only the forms that synthesis changed say something about it: a
      // positional noun that the data writes attached (근처에) is the
      // data's spelling, not a conjugation.
      std::string host_text = host.substr(0, host.find('/'));
      bool changed = form != host_text + text + (kind == "pf" ? "다" : "");
      forms.push_back({host_text + (kind == "post" ? "" : "다"), problem.empty() ? form : "(" + problem + ")",
                       changed});
    }
  }
  if (p != nullptr) {
    EXPECT_EQ(pclose(p), 0);
  }
  EXPECT_GT(function_words, 300);
  for (const auto &sweep : sweeps) {
    for (const DicStem &s : dictionary_stems(sweep.dictionary)) {
      for (const std::string &ending : sweep.endings) {
        Strings m{s.key + sweep.tag};
        for (const std::string &e : split(ending, ' ')) m.push_back(e);
        std::string problem, form = vorlam_cli::conjugated(m, problem);
        vorlam::release_sent_pool();
        forms.push_back({s.key + "다", problem.empty() ? form : "(" + problem + ")"});
      }
    }
  }
  return forms;
}

// Whether the UTF-8 text holds a Hangul letter outside a syllable (U+3131 to
// U+318E): a letter that the synthesis left alone, which the sentence
// string would drop.
bool has_stray_letter(const std::string &t) {
  for (std::size_t i = 0; i + 2 < t.size(); ++i) {
    unsigned char a = t[i], b = t[i + 1], c = t[i + 2];
    if (a != 0xE3) continue;
    unsigned code = ((a & 0x0Fu) << 12) | ((b & 0x3Fu) << 6) | (c & 0x3Fu);
    if (code >= 0x3131 && code <= 0x318E) return true;
  }
  return false;
}

TEST_F(KoreanMorphologyTest, SweptFormsKeepNoMarkAndNoStrayLetter) {
  const std::vector<SweptForm> &forms = swept_forms();
  EXPECT_GT(forms.size(), 70000u);
  int faults = 0;
  for (const SweptForm &f : forms) {
    bool bad = has_stray_letter(f.form) || f.form.empty() || f.form[0] == '(';
    for (const char *mark : {"+", "@@@", "///", "_"}) bad = bad || f.form.find(mark) != std::string::npos;
    if (bad && ++faults <= 20) ADD_FAILURE() << f.citation << ": '" << f.form << "'";
  }
  EXPECT_EQ(faults, 0);
}

// The output code is KS C 5601, which writes "?" for a syllable it lacks: a
// form holding one reaches the reader broken. The rules write the full form
// where Korean has one (꾀었다 for 꽸다); the forms that have no other
// spelling are listed in ksc5601_gaps.txt ("FORM  reason"), and a listed form
// that the sweep no longer makes goes out of the file.
TEST_F(KoreanMorphologyTest, SweptFormsFitKsc5601) {
  std::map<std::string, std::string> gaps;  // the form as converted ('?' for the syllable) -> its citation
  std::ifstream in(VORLAM_SOURCE_DIR "/tests/tools/ksc5601_gaps.txt");
  ASSERT_TRUE(in);
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') gaps[line.substr(0, line.find(' '))] = "";
  std::set<std::string> used;
  int faults = 0;
  for (const SweptForm &f : swept_forms()) {
    if (f.form.find('?') == std::string::npos) continue;
    std::string listed = f.citation + ":" + f.form;
    if (gaps.count(listed) != 0) {
      used.insert(listed);
      continue;
    }
    if (++faults <= 40) ADD_FAILURE() << f.citation << ": '" << f.form << "' has a syllable KS C 5601 lacks";
  }
  EXPECT_EQ(faults, 0);
  for (const auto &g : gaps) EXPECT_EQ(used.count(g.first), 1u) << "unused gap " << g.first;
}

// The words of the reviewed exceptions file: "WORD  reason" lines.
std::set<std::string> spelling_exceptions() {
  std::set<std::string> words;
  std::ifstream in(VORLAM_SOURCE_DIR "/tests/tools/conjugation_spelling_exceptions.txt");
  EXPECT_TRUE(in);
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') words.insert(line.substr(0, line.find(' ')));
  return words;
}

// The words hunspell's Korean dictionary rejects among `words`.
std::set<std::string> hunspell_rejects(const std::set<std::string> &words) {
  vorlam_test::TempDir dir;
  std::string in = dir.path() + "/words", out = dir.path() + "/rejected";
  {
    std::ofstream f(in);
    for (const std::string &w : words) f << w << "\n";
  }
  std::string command = "hunspell -d ko -l < " + in + " > " + out;
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::set<std::string> rejected;
  std::ifstream f(out);
  std::string w;
  while (std::getline(f, w)) rejected.insert(w);
  return rejected;
}

// hunspell and its Korean dictionary (Debian's hunspell and hunspell-ko, which
// tools/setup.sh installs) judge every swept form whose citation form they
// know; a stem they lack says nothing about the conjugation. The test is
// skipped where they are missing.
TEST_F(KoreanMorphologyTest, SweptFormsPassHunspell) {
  if (std::system("command -v hunspell > /dev/null 2>&1") != 0 ||
      !std::ifstream("/usr/share/hunspell/ko.dic"))
    GTEST_SKIP() << "hunspell or its Korean dictionary (hunspell-ko) is not installed";
  const std::vector<SweptForm> &forms = swept_forms();
  std::set<std::string> words;
  for (const SweptForm &f : forms) {
    for (const std::string &w : split(f.citation, ' ')) words.insert(w);
    for (const std::string &w : split(f.form, ' ')) words.insert(w);
  }
  std::set<std::string> rejected = hunspell_rejects(words), exceptions = spelling_exceptions();
  auto known = [&](const std::string &text) {
    for (const std::string &w : split(text, ' '))
      if (rejected.count(w) != 0) return false;
    return true;
  };
  int checked = 0, faults = 0;
  std::set<std::string> used;
  for (const SweptForm &f : forms) {
    if (!f.judged || !known(f.citation)) continue;
    ++checked;
    for (const std::string &w : split(f.form, ' ')) {
      if (rejected.count(w) == 0) continue;
      if (exceptions.count(w) != 0) {
        used.insert(w);
        continue;
      }
      if (++faults <= 400) ADD_FAILURE() << f.citation << ": hunspell rejects '" << w << "'";
    }
  }
  EXPECT_EQ(faults, 0);
  std::printf("swept %zu forms, %d of them of stems hunspell knows; it rejects %zu words, %zu of them reviewed exceptions\n",
              forms.size(), checked, rejected.size(), used.size());
  // An exception that no form needs any more goes out of the file.
  for (const std::string &w : exceptions) EXPECT_EQ(used.count(w), 1u) << "unused exception " << w;
}

// The program prints the same forms from its own image.
TEST(ConjugateOnTheDataRoot, PrintsTheSurfaceForm) {
  struct Case {
    const char *args, *out;
  };
  const Case cases[] = {{"돕/verb 었/pf 다/fe", "도왔다\n"}, {"살 습니다", "삽니다\n"}, {"나/pron 이/post", "내가\n"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.args);
    int code = -1;
    EXPECT_EQ(vorlam_test::run_program(std::string("conjugate ") + c.args, code), c.out);
    EXPECT_EQ(code, 0);
  }
}

}  // namespace
