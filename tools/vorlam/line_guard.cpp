#include "tools/vorlam/line_guard.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <iterator>

#include "engine/core/text.h"
#include "engine/core/utf8_text.h"

namespace vorlam {

namespace {

// A placeholder's number n is written as the cell n % 94 of row 0xC9, after
// the cell n / 94 - 1 of row 0xFE when n is 94 or more.
constexpr unsigned char kPlaceholderRow = 0xC9;
constexpr unsigned char kPlaceholderHighRow = 0xFE;
constexpr unsigned char kFirstCell = 0xA1;
constexpr int kCells = 94;  // cells 0xA1..0xFE of a row
constexpr int kMaxPlaceholders = kCells * (kCells + 1);
// A line that fits kMaxSentence has fewer placeholders than that.
static_assert(kMaxSentence / 2 < kMaxPlaceholders);

struct StandIn {
  char32_t code;
  const char *ascii;
};

// Sorted by code. Every Unicode dash reads as '-', the long ones as "--" (so
// that "word—word" divides as "word--word" does); every Unicode space, the
// line and paragraph separators and a tab read as ' '.
constexpr StandIn kStandIns[] = {
    {0x0009, " "},   {0x00A0, " "},   {0x00AB, "\""},  {0x00AD, ""},    {0x00BB, "\""},  {0x058A, "-"},
    {0x05BE, "-"},   {0x1400, "-"},   {0x1680, " "},   {0x1806, "-"},   {0x2000, " "},   {0x2001, " "},
    {0x2002, " "},   {0x2003, " "},   {0x2004, " "},   {0x2005, " "},   {0x2006, " "},   {0x2007, " "},
    {0x2008, " "},   {0x2009, " "},   {0x200A, " "},   {0x200B, ""},    {0x200C, ""},    {0x200D, ""},
    {0x2010, "-"},   {0x2011, "-"},   {0x2012, "-"},   {0x2013, "-"},   {0x2014, "--"},  {0x2015, "--"},
    {0x2018, "'"},   {0x2019, "'"},   {0x201A, "'"},   {0x201B, "'"},   {0x201C, "\""},  {0x201D, "\""},
    {0x201E, "\""},  {0x201F, "\""},  {0x2026, "..."}, {0x2028, " "},   {0x2029, " "},   {0x202F, " "},
    {0x2039, "'"},   {0x203A, "'"},   {0x205F, " "},   {0x2060, ""},    {0x2212, "-"},   {0x2E17, "-"},
    {0x2E1A, "-"},   {0x2E3A, "--"},  {0x2E3B, "--"},  {0x2E40, "-"},   {0x2E5D, "-"},   {0x3000, " "},
    {0x301C, "-"},   {0x3030, "-"},   {0x30A0, "-"},   {0xFE31, "--"},  {0xFE32, "-"},   {0xFE58, "--"},
    {0xFE63, "-"},   {0xFEFF, ""},    {0xFF0D, "-"},   {0x10EAD, "-"},
};
static_assert(std::is_sorted(std::begin(kStandIns), std::end(kStandIns),
                             [](const StandIn &a, const StandIn &b) { return a.code < b.code; }));

int is_ascii_letter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
int is_printable_ascii(unsigned char c) { return c >= 0x20 && c < 0x7F; }

void append_placeholder(std::string &text, int number) {
  if (number >= kCells) {
    text += static_cast<char>(kPlaceholderHighRow);
    text += static_cast<char>(kFirstCell + number / kCells - 1);
  }
  text += static_cast<char>(kPlaceholderRow);
  text += static_cast<char>(kFirstCell + number % kCells);
}

// Takes one character that the engine must not see out of the line.
// `in_run` says whether the character before it went under a placeholder.
void guard_char(EngineLine &e, const char *bytes, std::size_t size, const char *ascii, bool &in_run) {
  // An invisible character after a placeholder joins it (a joiner or a
  // variation selector inside an emoji), as does any character without a
  // stand-in: one placeholder holds the whole run.
  if (in_run && (ascii == nullptr || *ascii == '\0')) {
    e.pieces.back().original.append(bytes, size);
    return;
  }
  GuardedPiece piece{std::string(bytes, size), e.text.size(), 0, -1};
  if (ascii != nullptr) {
    e.text += ascii;
    in_run = false;
  } else {
    piece.placeholder = static_cast<int>(e.placeholders.size());
    assert(piece.placeholder < kMaxPlaceholders);
    append_placeholder(e.text, piece.placeholder);
    e.placeholders.push_back(static_cast<int>(e.pieces.size()));
    in_run = true;
  }
  piece.length = e.text.size() - piece.at;
  e.pieces.push_back(std::move(piece));
}

// ---- the alignment of the engine's text with its result ----

// One character of either: an ASCII byte, a KS C 5601 pair or a whole
// placeholder.
struct Unit {
  std::size_t at;
  std::size_t size;
  int placeholder;     // its number, or -1
  std::uint32_t key;   // equal for equal units: the byte, the pair, or the placeholder's number
};

int cell_of(std::uint32_t c) { return c >= kFirstCell && c < kFirstCell + kCells ? static_cast<int>(c - kFirstCell) : -1; }

std::vector<Unit> units_of(const std::string &text) {
  auto byte = [&](std::size_t i) -> std::uint32_t { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
  std::vector<Unit> units;
  for (std::size_t at = 0; at < text.size();) {
    Unit u{at, byte(at) >= 0x80 && at + 1 < text.size() ? std::size_t{2} : std::size_t{1}, -1, byte(at)};
    if (u.size == 2) u.key = 0x10000u | (byte(at) << 8) | byte(at + 1);
    if (u.size == 2 && cell_of(byte(at + 1)) >= 0) {
      if (byte(at) == kPlaceholderRow) {
        u.placeholder = cell_of(byte(at + 1));
      } else if (byte(at) == kPlaceholderHighRow && byte(at + 2) == kPlaceholderRow && cell_of(byte(at + 3)) >= 0) {
        u.placeholder = (cell_of(byte(at + 1)) + 1) * kCells + cell_of(byte(at + 3));
        u.size = 4;
        u.key = 0x1000000u | static_cast<std::uint32_t>(u.placeholder);
      }
    }
    units.push_back(u);
    at += u.size;
  }
  return units;
}

// How a unit of the engine's text meets the result: kept, or a stand-in the
// engine wrote another ASCII mark for (a quote it blanked), or dropped; kAdd
// is a unit of the result that the engine made.
enum class Step : unsigned char { kKeep, kSwap, kDrop, kAdd };

struct Move {
  Step step;
  int e;  // unit of the engine's text (kKeep, kSwap, kDrop)
  int o;  // unit of the result (kKeep, kSwap, kAdd)
};

// Cells of one alignment table; a longer changed middle counts as replaced
// whole, its guarded pieces put back at its edges.
constexpr std::size_t kMaxAlignCells = std::size_t{1} << 22;

class Restorer {
 public:
  Restorer(const EngineLine &line, const std::string &output)
      : line_(line), output_(output), e_units_(units_of(line.text)), o_units_(units_of(output)) {
    owner_.assign(e_units_.size(), -1);
    empties_.resize(e_units_.size() + 1);
    std::vector<int> unit_at(line.text.size() + 1, -1);
    for (std::size_t u = 0; u < e_units_.size(); ++u) unit_at[e_units_[u].at] = static_cast<int>(u);
    unit_at[line.text.size()] = static_cast<int>(e_units_.size());
    first_unit_.assign(line.pieces.size(), 0);
    end_unit_.assign(line.pieces.size(), 0);
    for (std::size_t p = 0; p < line.pieces.size(); ++p) {
      const GuardedPiece &piece = line.pieces[p];
      int first = unit_at[piece.at];
      int end = unit_at[piece.at + piece.length];
      assert(first >= 0 && end >= first);
      first_unit_[p] = first;
      end_unit_[p] = end;
      if (piece.length == 0) empties_[static_cast<std::size_t>(first)].push_back(static_cast<int>(p));
      for (int u = first; u < end; ++u) owner_[static_cast<std::size_t>(u)] = static_cast<int>(p);
    }
    stand_in_mark_.assign(e_units_.size(), 0);
    for (std::size_t u = 0; u < e_units_.size(); ++u)
      if (owner_[u] >= 0 && line.pieces[owner_[u]].placeholder < 0) stand_in_mark_[u] = line.text[e_units_[u].at];
    found_.assign(line.placeholders.size(), 0);
    for (const Unit &u : o_units_)
      if (u.placeholder >= 0 && u.placeholder < static_cast<int>(found_.size())) found_[u.placeholder] = 1;
  }

  std::string run() {
    align();
    aligned_.assign(line_.pieces.size(), 0);
    dropped_.assign(e_units_.size(), 0);
    emitted_.assign(line_.pieces.size(), 0);
    for (const Move &m : moves_) {
      if (m.step == Step::kDrop) dropped_[m.e] = 1;
      if ((m.step == Step::kKeep || m.step == Step::kSwap) && owner_[m.e] >= 0) aligned_[owner_[m.e]] = 1;
    }
    for (std::size_t k = 0; k < moves_.size();) {
      if (moves_[k].step == Step::kKeep || moves_[k].step == Step::kSwap) {
        put_kept(moves_[k]);
        ++k;
        continue;
      }
      std::size_t end = k;
      while (end < moves_.size() && (moves_[end].step == Step::kDrop || moves_[end].step == Step::kAdd)) ++end;
      put_gap(k, end, k > 0 ? kept_mark(moves_[k - 1]) : 0, end < moves_.size() ? kept_mark(moves_[end]) : 0);
      k = end;
    }
    for (int p : empties_.back()) put_back(p);
    flush();
    return out_;
  }

 private:
  bool same(int e, int o) const { return e_units_[e].key == o_units_[o].key; }
  // A stand-in may meet a blank (the engine blanked a quote or a dash) or
  // the other quote (it made a single quotation double).
  bool swappable(int e, int o) const {
    char s = stand_in_mark_[e];
    std::uint32_t c = o_units_[o].key;
    return s != 0 && (c == ' ' || ((c == '"' || c == '\'') && (s == '"' || s == '\'')));
  }

  // Dropping a guarded unit costs more than dropping a plain one, so that
  // the guarded units meet their own characters in the result rather than a
  // blank or a quote that happens to stand nearer.
  int drop_cost(int e) const { return owner_[e] >= 0 ? 2 * kIndelCost : kIndelCost; }

  // Fills moves_: the common head and tail as kept, the middle by the least
  // edits. A swap costs less than dropping the stand-in and adding the
  // blank, so that a blanked quote is one swap, but more than keeping one
  // more plain unit saves (a drop and an add): a stand-in meets its own mark
  // where the result holds it, not a blank that lets more blanks line up
  // (the dash of "Tools - Save As" the hyphen of 도구 - 다른 이름으로 저장,
  // not the blank after 다른).
  static constexpr int kIndelCost = 2;
  static constexpr int kSwapCost = 2 * kIndelCost + 1;
  void align() {
    int n = static_cast<int>(e_units_.size()), m = static_cast<int>(o_units_.size());
    int head = 0;
    while (head < n && head < m && same(head, head)) moves_.push_back({Step::kKeep, head, head}), ++head;
    int tail = 0;
    while (tail < n - head && tail < m - head && same(n - 1 - tail, m - 1 - tail)) ++tail;
    int rows = n - head - tail, cols = m - head - tail;
    if (static_cast<std::size_t>(rows + 1) * static_cast<std::size_t>(cols + 1) > kMaxAlignCells) {
      for (int e = head; e < head + rows; ++e) moves_.push_back({Step::kDrop, e, -1});
      for (int o = head; o < head + cols; ++o) moves_.push_back({Step::kAdd, -1, o});
    } else {
      align_middle(head, rows, cols);
    }
    for (int k = tail; k > 0; --k) moves_.push_back({Step::kKeep, n - k, m - k});
  }

  void align_middle(int head, int rows, int cols) {
    const std::size_t width = static_cast<std::size_t>(cols) + 1;
    std::vector<Step> from(static_cast<std::size_t>(rows + 1) * width, Step::kKeep);
    std::vector<int> prev(width), cur(width);
    for (int j = 0; j <= cols; ++j) prev[j] = j * kIndelCost, from[j] = Step::kAdd;
    for (int i = 1; i <= rows; ++i) {
      const int e = head + i - 1, drop = drop_cost(e);
      cur[0] = prev[0] + drop;
      from[i * width] = Step::kDrop;
      for (int j = 1; j <= cols; ++j) {
        const int o = head + j - 1;
        int best = prev[j] + drop;
        Step step = Step::kDrop;
        if (cur[j - 1] + kIndelCost < best) best = cur[j - 1] + kIndelCost, step = Step::kAdd;
        if (same(e, o) && prev[j - 1] <= best) {
          best = prev[j - 1], step = Step::kKeep;
        } else if (swappable(e, o) && prev[j - 1] + kSwapCost <= best) {
          best = prev[j - 1] + kSwapCost, step = Step::kSwap;
        }
        cur[j] = best;
        from[i * width + j] = step;
      }
      std::swap(prev, cur);
    }
    std::vector<Move> middle;
    for (int i = rows, j = cols; i > 0 || j > 0;) {
      Step step = from[i * width + j];
      int e = head + i - 1, o = head + j - 1;
      if (step == Step::kDrop) {
        middle.push_back({step, e, -1}), --i;
      } else if (step == Step::kAdd) {
        middle.push_back({step, -1, o}), --j;
      } else {
        middle.push_back({step, e, o}), --i, --j;
      }
    }
    moves_.insert(moves_.end(), middle.rbegin(), middle.rend());
  }

  // A piece whose stand-in or placeholder left no trace in the result goes
  // back in, unless it was a stand-in inside an English word that the
  // engine translated (both neighbours letters, one of them gone).
  bool needs_putting_back(int p) const {
    const GuardedPiece &piece = line_.pieces[p];
    if (piece.placeholder >= 0) return !found_[piece.placeholder];
    if (aligned_[p]) return false;
    int before = first_unit_[p] - 1, after = end_unit_[p];
    if (before < 0 || after >= static_cast<int>(e_units_.size())) return true;
    auto letter = [&](int u) {
      return e_units_[u].size == 1 && is_ascii_letter(static_cast<unsigned char>(line_.text[e_units_[u].at]));
    };
    return !(letter(before) && letter(after) && (dropped_[before] || dropped_[after]));
  }

  // A stand-in that reads as a blank or as nothing.
  bool is_blank_stand_in(int p) const {
    const GuardedPiece &piece = line_.pieces[p];
    return piece.placeholder < 0 && (piece.length == 0 || line_.text[piece.at] == ' ');
  }

  void put_back(int p) {
    if (emitted_[p] || !needs_putting_back(p)) return;
    put_original(p);
  }

  void put_original(int p) {
    flush();
    emitted_[p] = 1;
    out_ += line_.pieces[p].original;
  }

  // A unit of the result: a placeholder gives its piece (every time the
  // engine wrote it), anything else its own bytes.
  void put_result_unit(int o) {
    const Unit &u = o_units_[o];
    if (u.placeholder >= 0 && u.placeholder < static_cast<int>(line_.placeholders.size())) {
      flush();
      out_ += line_.pieces[line_.placeholders[u.placeholder]].original;
      return;
    }
    pending_.append(output_, u.at, u.size);
  }

  // A unit of the result that is a KS C 5601 pair (Korean the engine wrote).
  bool is_korean(int o) const {
    return o >= 0 && o < static_cast<int>(o_units_.size()) && o_units_[o].size == 2 && o_units_[o].placeholder < 0;
  }

  // The engine's own "-" between Korean words ("삽입 - 그림", a menu path
  // whose labels an en dash divided): Korean menus write the hyphen, so the
  // engine's mark stays. A label after the dash begins with a capital; a
  // dash before a clause in lower case ("full – delete some files") gets
  // its original back, as does one the engine wrote "--".
  bool keeps_engine_hyphen(const Move &m, int p) const {
    const GuardedPiece &piece = line_.pieces[p];
    const bool en_dash = piece.original == "\xE2\x80\x93";
    if (!en_dash || m.o < 2 || m.o + 2 >= static_cast<int>(o_units_.size())) return false;
    std::size_t next = piece.at + piece.length;
    while (next < line_.text.size() && line_.text[next] == ' ') ++next;
    if (next < line_.text.size() && line_.text[next] >= 'a' && line_.text[next] <= 'z') return false;
    return is_mark(m.o, '-') && is_mark(m.o - 1, ' ') && is_mark(m.o + 1, ' ') &&
           (is_korean(m.o - 2) || is_korean(m.o + 2));
  }

  void put_kept(const Move &m) {
    for (int p : empties_[m.e]) put_back(p);
    int p = owner_[m.e];
    if (p >= 0 && line_.pieces[p].placeholder < 0 && m.step == Step::kKeep && keeps_engine_hyphen(m, p)) {
      emitted_[p] = 1;
      put_result_unit(m.o);
      return;
    }
    if (p >= 0 && line_.pieces[p].placeholder < 0) {
      if (!emitted_[p]) put_original(p);  // a stand-in of several units is written once
      return;
    }
    put_result_unit(m.o);
  }

  // The mark of a kept unit of a stand-in other than a blank, else 0.
  char kept_mark(const Move &m) const {
    if (m.step != Step::kKeep || owner_[m.e] < 0 || line_.pieces[owner_[m.e]].placeholder >= 0) return 0;
    char c = line_.text[e_units_[m.e].at];
    return c == ' ' ? 0 : c;
  }

  bool is_mark(int o, char mark) const { return o_units_[o].size == 1 && output_[o_units_[o].at] == mark; }

  // What a gap of the alignment dropped, in the order of the line: pieces,
  // and plain units of the engine's text.
  struct Dropped {
    int piece;  // or -1
    int unit;   // when piece is -1
  };

  bool is_content(const Dropped &d) const {
    if (d.piece >= 0) return false;
    unsigned char c = static_cast<unsigned char>(line_.text[e_units_[d.unit].at]);
    return is_ascii_letter(c) || (c >= '0' && c <= '9');
  }

  // Moves [begin, end) are drops and adds only: the engine wrote the adds in
  // place of the drops. A piece to put back that stood before the dropped
  // words goes before the adds, one that stood after them after the adds,
  // each with the marks and blanks that stood between it and the words (the
  // "; " of "Home; 가" when the engine dropped the part after it); a piece
  // among the words goes after the adds, but a space or an invisible
  // character between translated words goes with them, as a blank does.
  void put_gap(std::size_t begin, std::size_t end, char mark_before, char mark_after) {
    std::vector<Dropped> dropped;
    std::vector<int> adds;
    for (std::size_t k = begin; k < end; ++k) {
      const Move &m = moves_[k];
      if (m.step == Step::kAdd) {
        adds.push_back(m.o);
        continue;
      }
      for (int p : empties_[m.e]) dropped.push_back({p, -1});
      int p = owner_[m.e];
      if (p < 0) {
        dropped.push_back({-1, m.e});
      } else if (dropped.empty() || dropped.back().piece != p) {  // a piece of several units
        dropped.push_back({p, -1});
      }
    }
    std::size_t words_begin = dropped.size(), words_end = dropped.size();
    for (std::size_t k = 0; k < dropped.size(); ++k) {
      if (!is_content(dropped[k])) continue;
      if (words_begin == dropped.size()) words_begin = k;
      words_end = k + 1;
    }
    bool has_words = words_begin < dropped.size();
    // The engine wrote a kept dash of the line longer (" -- " for " - "):
    // the original stands for all of it.
    std::size_t adds_begin = 0, adds_end = adds.size();
    while (adds_begin < adds_end && mark_before != 0 && is_mark(adds[adds_begin], mark_before)) ++adds_begin;
    while (adds_end > adds_begin && mark_after != 0 && is_mark(adds[adds_end - 1], mark_after)) --adds_end;
    // Without words, the engine dropped a stretch of marks and pieces: the
    // stretch comes back whole with its pieces.
    put_edge(dropped, 0, words_begin, !has_words, true);
    for (std::size_t k = adds_begin; k < adds_end; ++k) put_result_unit(adds[k]);
    for (std::size_t k = words_begin; k < words_end; ++k)
      if (dropped[k].piece >= 0 && !is_blank_stand_in(dropped[k].piece)) put_back(dropped[k].piece);
    if (has_words) put_edge(dropped, words_end, dropped.size(), true, false);
  }

  // Puts back the pieces of dropped[from, to) that need it, with the plain
  // units between them; the units before the first such piece only with
  // `marks_before`, those after the last only with `marks_after`.
  void put_edge(const std::vector<Dropped> &dropped, std::size_t from, std::size_t to, bool marks_before,
                bool marks_after) {
    std::size_t first = to, last = to;
    for (std::size_t k = from; k < to; ++k) {
      int p = dropped[k].piece;
      if (p < 0 || emitted_[p] || !needs_putting_back(p)) continue;
      if (first == to) first = k;
      last = k;
    }
    if (first == to) return;
    std::size_t a = marks_before ? from : first, b = marks_after ? to : last + 1;
    for (std::size_t k = a; k < b; ++k) {
      if (dropped[k].piece >= 0) {
        put_back(dropped[k].piece);
      } else {
        const Unit &u = e_units_[dropped[k].unit];
        pending_.append(line_.text, u.at, u.size);
      }
    }
  }

  // Writes the result's pending bytes in UTF-8.
  void flush() {
    if (pending_.empty()) return;
    bool ascii = std::all_of(pending_.begin(), pending_.end(), [](char c) { return (c & 0x80) == 0; });
    out_ += ascii ? pending_ : ksc_to_utf8(pending_);
    pending_.clear();
  }

  const EngineLine &line_;
  const std::string &output_;
  std::vector<Unit> e_units_, o_units_;
  std::vector<int> owner_;                // unit of the engine's text -> its piece, or -1
  std::vector<char> stand_in_mark_;       // unit of the engine's text -> its stand-in's byte, or 0
  std::vector<std::vector<int>> empties_;  // unit -> the invisible pieces just before it
  std::vector<int> first_unit_, end_unit_;  // piece -> its units [first, end)
  std::vector<char> found_;               // placeholder number -> in the result
  std::vector<Move> moves_;
  std::vector<char> aligned_;  // piece -> a unit of it kept or swapped
  std::vector<char> dropped_;  // unit of the engine's text -> dropped
  std::vector<char> emitted_;  // piece -> written
  std::string out_, pending_;
};

}  // namespace

const char *stand_in_of(char32_t u) {
  const StandIn *at = std::lower_bound(std::begin(kStandIns), std::end(kStandIns), u,
                                       [](const StandIn &s, char32_t code) { return s.code < code; });
  return at != std::end(kStandIns) && at->code == u ? at->ascii : nullptr;
}

EngineLine prepare_line(const std::string &line) {
  EngineLine e;
  bool in_run = false;
  for (std::size_t at = 0; at < line.size();) {
    unsigned char b = static_cast<unsigned char>(line[at]);
    char32_t u = b;
    std::size_t size = is_printable_ascii(b) ? 1 : decode_utf8(line, at, u);
    if (size == 0) {  // not UTF-8: the byte goes under a placeholder by itself
      size = 1;
      e.invalid_utf8 = true;
    }
    if (!e.fits) {  // over the limit: only looking for bytes that are not UTF-8
    } else if (is_printable_ascii(b)) {
      e.text += static_cast<char>(b);
      e.has_letters = e.has_letters || is_ascii_letter(b);
      in_run = false;
    } else {
      const char *ascii = size == 1 && b >= 0x80 ? nullptr : stand_in_of(u);
      guard_char(e, line.data() + at, size, ascii, in_run);
    }
    if (e.text.size() > static_cast<std::size_t>(kMaxSentence)) e.fits = false;
    at += size;
  }
  return e;
}

bool holds_translation(const std::string &engine_output) {
  for (const Unit &u : units_of(engine_output))
    if (u.size > 1 && u.placeholder < 0) return true;
  return false;
}

std::string restore_line(const EngineLine &line, const std::string &engine_output) {
  return Restorer(line, engine_output).run();
}

}  // namespace vorlam
