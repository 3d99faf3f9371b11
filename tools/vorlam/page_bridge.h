// The engine as the page library's sentence translator: a sentence in UTF-8
// (with the walker's tag stand-ins) guarded as the translate command guards
// a line, translated, and restored to UTF-8 with every guarded character
// (the stand-ins among them) in the result.
#pragma once

#include <string>

#include "shell/page.h"
#include "tools/vorlam/line_io.h"

namespace vorlam {

// The translator over `engine` (translate_sentence_n, or a stand-in): ""
// when the engine translated nothing, cut its result, or the sentence is
// longer than the engine takes (the page then keeps its own text).
SentenceTranslator engine_translator(LineTranslator::Engine engine);

}  // namespace vorlam
