/*
 * Wraps an engine function as a sentence translator: each sentence is guarded, translated in a
 * reused buffer, checked and restored, with "" for any refusal.
 */
#include "tools/vorlam/page_bridge.h"

#include <cstring>
#include <memory>
#include <vector>

#include "tools/vorlam/line_guard.h"

namespace vorlam {

SentenceTranslator engine_translator(LineTranslator::Engine engine) {
  // Copies of the returned function share this buffer, so their calls must not overlap.
  auto out = std::make_shared<std::vector<char>>(kEngineOutputSize);
  return [engine, out](const std::string &sentence) -> std::string {
    EngineLine line = prepare_line(sentence);
    if (!line.fits || !line.has_letters) return "";
    std::vector<char> in(line.text.begin(), line.text.end());
    in.push_back('\0');
    (*out)[0] = '\0';
    engine(in.data(), out->data(), out->size());
    std::string result(out->data(), strnlen(out->data(), out->size()));
    // A result that fills the buffer may be cut; one without Korean translated nothing.
    if (result.size() + 1 >= out->size() || !holds_translation(result)) return "";
    return restore_line(line, result);
  };
}

}  // namespace vorlam
