// Feeds arbitrary bytes to the sentence translator: the engine is started
// once on a data root (VORLAM_FUZZ_ROOT, else the data root of this build)
// and every input, cut to 2,000 bytes and ended by a zero, is translated into
// a buffer of the size the page translator passes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/driver/engine.h"
#include "tests/fuzz/fuzz_engine.h"

namespace {

constexpr std::size_t kMaxInput = 2000;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  vorlam_fuzz::start_engine("translate_fuzz");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  if (size > kMaxInput) size = kMaxInput;
  // Buffers of the exact sizes, so that a read past the input's end or a
  // write past the output's falls into the sanitizer's red zone.
  std::unique_ptr<char[]> in(new char[size + 1]);
  std::unique_ptr<char[]> out(new char[vorlam::kOutputSize]);
  std::memcpy(in.get(), data, size);
  in[size] = '\0';
  vorlam::translate_sentence(in.get(), out.get());
  // The result must be a string that ends inside the buffer.
  if (std::memchr(out.get(), '\0', vorlam::kOutputSize) == nullptr) std::abort();
  return 0;
}
