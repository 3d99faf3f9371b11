// Every sentence of the long-sentence corpus through the passes before the
// parse, with the real tagger and dictionaries: nothing crashes, a second run
// prints the same, and no word of the tokenizer's list is lost without a
// line in the rewrite log.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/pool.h"
#include "engine/driver/engine.h"
#include "engine/lexicon/lexicon.h"
#include "tools/vorlam/divide_command.h"
#include "tools/vorlam/line_guard.h"

namespace {

std::string divided(const std::string &line) {
  char *buffer = nullptr;
  std::size_t size = 0;
  std::FILE *out = open_memstream(&buffer, &size);
  vorlam_cli::divide_line(line, out);
  std::fclose(out);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

std::vector<std::string> tokens_of(const std::string &line) {
  std::vector<std::string> words;
  std::string clause = vorlam::prepare_line(line).text;
  for (const vorlam::WordRec *w = vorlam::tokenize(clause.c_str()); w != nullptr; w = w->next) words.push_back(w->text);
  vorlam::release_sent_pool();
  return words;
}

std::string lower(std::string s) {
  for (char &c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The words the output accounts for: each position's word and each word
// named in the log, by count.
std::map<std::string, int> accounted_words(const std::string &out) {
  std::map<std::string, int> words;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    std::string text;
    std::size_t marks = line.rfind(" marks ");
    if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])) && marks != std::string::npos) {
      // "P WORD CATEGORY marks ...": the word may hold blanks
      std::size_t word = line.find(' ') + 1, category = line.rfind(' ', marks - 1);
      if (category > word) text = line.substr(word, category - word);
    } else if (line.rfind("  ", 0) == 0 && line.find(" -> ") != std::string::npos) {
      text = line.substr(2, line.find(" -> ") - 2);  // "  WORDS -> RESULT (REASON)"
    }
    std::istringstream parts(text);
    for (std::string w; parts >> w;) words[w.rfind("VOF_PRNOUN", 0) == 0 ? "vof_prnoun" : lower(w)]++;
  }
  return words;
}

TEST(LongSentencesTest, EveryLineDividesTheSameTwiceAndKeepsEveryWord) {
  ASSERT_EQ(vorlam::init_engine(VORLAM_BINARY_DIR "/data-root"), 0) << vorlam::init_failure.message;
  std::ifstream corpus(VORLAM_SOURCE_DIR "/tests/fixtures/long_sentences.txt");
  ASSERT_TRUE(corpus.is_open());
  int sentences = 0;
  for (std::string line; std::getline(corpus, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::string sentence = line.substr(line.find('\t') + 1);
    SCOPED_TRACE(sentence);
    std::vector<std::string> tokens = tokens_of(sentence);
    ASSERT_LE(tokens.size(), 70u) << "the corpus holds only sentences that fit the lattice";
    std::string first = divided(sentence);
    EXPECT_EQ(divided(sentence), first);
    EXPECT_NE(first.find("\naccounting: ok\n"), std::string::npos) << first;
    std::map<std::string, int> words = accounted_words(first);
    for (const std::string &token : tokens) {
      // A name too long for a leaf's word stands in the lattice as a placeholder.
      if (token.size() >= 31 && words["vof_prnoun"] > 0) {
        words["vof_prnoun"]--;
        continue;
      }
      std::istringstream parts(token);  // a joined name holds blanks
      for (std::string t; parts >> t;) {
        int &left = words[lower(t)];
        EXPECT_GT(left, 0) << "word lost: " << t << "\n" << first;
        left--;
      }
    }
    sentences++;
  }
  EXPECT_GE(sentences, 170);
}

}  // namespace
