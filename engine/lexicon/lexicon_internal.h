// Helpers shared by the sources of the lexicon.
#pragma once

#include <cstring>

#include "engine/lexicon/lexicon.h"

namespace vorlam {

// 1 when the word's text is exactly `text`.
inline int is_text(const WordRec *w, const char *text) { return std::strcmp(w->text, text) == 0; }

}  // namespace vorlam
