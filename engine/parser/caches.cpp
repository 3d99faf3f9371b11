#include "engine/parser/parser.h"

namespace vorlam {

MeaningCacheRecord meaning_cache[kMeaningCacheSize];
int meaning_cache_count = 0;
IdiomHead idiom_heads[kIdiomHeadSize];
int idiom_head_count = 0;
int idiom_head_last = -1;

void clear_sentence_caches() {
  meaning_cache_count = 0;
  idiom_head_count = 0;
  reset_sentence_caches();
}

void reset_sentence_caches() {
  for (MeaningCacheRecord &r : meaning_cache) {
    r.free = 1;
    r.entry = nullptr;
  }
  for (IdiomHead &h : idiom_heads) {
    h.free = 1;
    h.lists = nullptr;
  }
}

}  // namespace vorlam
