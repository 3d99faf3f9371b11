// The idiom check: every idiom sense ('#' line) of the dictionary sources,
// with the condition and pair lines under it, compiled as the idiom
// registration compiles it, with the engine's own pattern compiler, fword
// reader and word analysis. What the registration would cut, fold wrongly,
// read as a word or never match is refused as "FILE:LINE: reason":
//
//   - a pattern or target that the compiler cuts (511 bytes of a line, 63 of
//     a token), a tab inside a pattern;
//   - a feature part that is unclosed, not a token of its own, or names an
//     unknown feature; an upper-case name that is no category (GERUND);
//     a category tail with an unknown name;
//   - words that the word analysis joins but the pattern keeps apart, or the
//     other way round ("depend on" is read as "depend_on");
//   - a head that is no word of the pattern as the analysis leaves it, that
//     stands too far after the first element, or a '^' on another word;
//   - more than five targets; a structured target that does not parse; a slot
//     of a target that the pattern lacks, or a pattern slot that a target does
//     not hold exactly once as a token; a particle after a slot in its
//     after-vowel shape; a plain target past 63 bytes in the letter code; a
//     verb target without -다, an adjective target without one of the
//     attributive endings 한, 인, 은, 는, 운;
//   - a first '*' line that reads as a pair line, more than ten conditions, a
//     condition without a pair line, a pair line that does not read, whose
//     head is no slot of the pattern, or whose features are unknown.
//
// Needs the engine started (init_engine): the word analysis, the fword reader
// and the symbol table. Uses the per-sentence pool and releases it.
#pragma once

#include <string>
#include <vector>

namespace vorlam {

// Checks the sources under dict_dir (one folder per category: nn, vb, adj,
// adv, prp, ...) and the '#' lines of the conjunction dictionary conj_file
// (UTF-8 source; "" for none). Adds one "FILE:LINE: reason" per fault to
// errors and the number of '#' lines read to *senses. Returns 1 when nothing
// was refused.
int check_idiom_sources(const std::string &dict_dir, const std::string &conj_file, std::vector<std::string> &errors,
                        int *senses);

}  // namespace vorlam
