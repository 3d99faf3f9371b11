// The page library: a web page or local file in, its Korean counterpart out.
//
// A request fetches a page (http or https, or a local file), decodes it to
// UTF-8 as a browser would, walks its HTML once and writes three files under
// a result folder: the translated page in tran/, a copy of the English page
// in orig/ and the side-by-side page in view/ that frames the two; frames of
// the page (nine at most, nested framesets too) are fetched and translated in
// turn. The engine is a parameter (SentenceTranslator), so the library runs
// with the real engine or a stand-in.
//
// Invariant of every page written: it is UTF-8 and says so in its first
// 1,024 bytes; once the page's text is decoded, the walker alone decides
// what is markup: text (the engine's results among it) is written escaped,
// and only the page's own tags, the inline tags carried through a sentence
// as stand-ins, and the few tags the walker writes itself are markup.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vorlam {

// ---- decoding ----

// What a fetched document is.
enum class PageKind { kHtml, kPlainText, kRefused };

// The document's kind from its content type (may be empty) and its bytes:
// text/html and XHTML are HTML, text/plain is plain text; images, PDF, audio,
// video and other binary data are refused, as are bytes that look binary
// when the type says nothing.
PageKind page_kind(const std::string &content_type, const std::string &bytes);

// The encoding a label names, as browsers read labels ("euc-kr" and
// "ks_c_5601-1987" are CP949, "iso-8859-1" and "ascii" windows-1252), in
// lower case; "" for a label no browser knows.
std::string encoding_of_label(const std::string &label);

// The charset parameter of a content type ("" when none).
std::string content_type_charset(const std::string &content_type);

// The encoding a meta element declares in the first 1,024 bytes ("" when none
// or unknown); a declared UTF-16 is read as UTF-8, as browsers do.
std::string prescan_encoding(const std::string &bytes);

// The encoding of a document: its byte-order mark, the content type's
// charset, the prescan, then UTF-8 when the bytes are valid UTF-8, else
// windows-1252.
std::string sniff_encoding(const std::string &bytes, const std::string &content_type);

// The bytes in UTF-8, without a byte-order mark. A byte that the encoding
// cannot read becomes U+FFFD and decoding goes on; the "replacement"
// encoding (iso-2022-kr and its kin) gives one U+FFFD for the whole input.
std::string decode_to_utf8(const std::string &bytes, const std::string &encoding);

// ---- markup helpers ----

// Text for an HTML text node: "&", "<" and ">" escaped.
std::string escape_text(const std::string &text);
// Text for a double-quoted attribute value: also the double quote.
std::string escape_attribute(const std::string &text);
// A file name for a URL path: every byte but letters, digits, "-._~" as %XX.
std::string percent_encode(const std::string &text);
// The address `ref` read against the absolute address `base` (the URL
// standard's relative resolution for http, https and file addresses).
std::string resolve_url(const std::string &base, const std::string &ref);
// The characters of a character reference (`name` is what follows "&", up to
// and including the ";" when there is one), in UTF-8, and in `used` how many
// bytes of `name` it took; "" and 0 when `name` begins no reference.
std::string decode_reference(const std::string &name, std::size_t &used);

// ---- sentence splitting ----

// Whether a word is an English dictionary word.
using WordTest = std::function<bool(const std::string &word)>;

// Whether `word` is one of the abbreviations that end no sentence ("Mr.", "U.S.").
bool is_abbreviation(const std::string &word);

// The text with a line end after each sentence: words are written each
// followed by one blank, quotation marks written with two backquotes or two
// apostrophes become double quotes, and a "|" between words goes on a line
// of its own. `is_word` decides, for a capitalised word ending in ".",
// whether the word after it starts a new sentence. No limit on the text or
// its words.
std::string split_sentences(const std::string &text, const WordTest &is_word);

// The words of the data root's base dictionary ("base.dic", found through
// "base.idx"); the word test of the splitter.
class BaseWords {
 public:
  // Reads the index; false, with the reason in `error`, when a file cannot
  // be read. A failed open leaves a list that holds no word.
  bool open(const std::string &dic_path, const std::string &idx_path, std::string &error);
  bool contains(const std::string &word) const;

 private:
  std::string dic_path_;
  std::vector<std::pair<std::string, long>> index_;  // word, byte offset into base.dic; sorted
};

// ---- file names ----

// The name the page translator gives an address's last path component
// ("news.html" for .../news.html with digit "0", "newsf2.html" with "2",
// "q.htm" for .../q.cgi?x=1); `digit` is "0" for a main page, "1" to "9"
// for a frame.
std::string page_file_name(const std::string &address, const std::string &digit);
// The same for a frame tag's lower-cased src value.
std::string frame_tag_file_name(const std::string &src, const std::string &digit);
// A stored name: the name with a short hash of the full address in front of
// its extension, so that two sites' index.html never share a file.
std::string stored_file_name(const std::string &name, const std::string &address);

// The frames of one request, keyed by their resolved address: the first nine
// get a file each; later ones are left to load the live page.
struct FrameRegistry {
  static constexpr int kMaxFrames = 9;  // frames translated per request
  std::vector<std::string> addresses;   // resolved, in the order of their tags
  std::vector<std::string> files;       // stored file name of each

  // The stored file name of a frame at `address` (resolved) whose src was
  // `src`: its earlier name, or a new one while there is room; "" when full.
  std::string file_for(const std::string &address, const std::string &src);
};

// ---- the walker ----

// The engine for one sentence in UTF-8, in which each private-use character
// of plane 15 (U+F0000 on) stands for an inline tag and must come back in
// the result; returns the translation in UTF-8, or "" when it translated
// nothing (the page's own text is then kept).
using SentenceTranslator = std::function<std::string(const std::string &sentence)>;

struct WalkOptions {
  std::string address;             // the document's address after redirects, for its base
  bool translate = true;           // false: the English copy (base and charset treatment only)
  bool lower = false;              // lower-case each sentence before the engine sees it
  const std::atomic<bool> *stop = nullptr;  // set by another thread: the rest is copied untranslated
  std::function<void(std::uint64_t done, std::uint64_t total)> progress;  // after each block tag, in bytes
  FrameRegistry *frames = nullptr;  // frame sources become stored names; null: left as they are
  WordTest is_word;                 // the splitter's dictionary test; empty: no word is known
};

// The document (UTF-8) as a page: with `translate`, every sentence of its
// text translated; always with <meta charset="utf-8"> and the document's
// base (absolute) first in its head, its own charset declarations saying
// UTF-8, its own base made absolute, font faces dropped and frame sources
// rewritten through the registry. A tag, comment or raw-text element that
// the document's end cuts off is written unchanged.
std::string walk_html(const std::string &document, const SentenceTranslator &translate, const WalkOptions &options);

// Plain text as an HTML document for the walker: escaped, its line ends kept.
std::string plain_text_page(const std::string &text);

// ---- the side-by-side page ----

// The page that frames the English copy (left, 47%) and the translation
// (right, 53%) of the stored name `name`, as it lies in view/ beside orig/
// and tran/.
std::string side_by_side_page(const std::string &name);

// ---- fetching ----

struct FetchLimits {
  long connect_seconds = 10;              // to open the connection
  long total_seconds = 60;                // for the whole transfer
  std::size_t max_bytes = 8 * 1024 * 1024;  // body size cap
  long max_redirects = 5;
};

struct FetchResult {
  bool ok = false;
  std::string bytes;         // the body
  std::string content_type;  // "" for a local file
  std::string address;       // after redirects; file:// for a local file
  std::string error;         // why not ok, for the user
};

// Fetches an http or https address; any other scheme is refused.
FetchResult fetch_url(const std::string &address, const FetchLimits &limits);
// Reads a local page: a path or a file:// address (percent-decoded);
// regular files only, at most limits.max_bytes.
FetchResult read_local_document(const std::string &source, const FetchLimits &limits);
// Whether `source` is a web address (http or https, any case).
bool is_web_address(const std::string &source);

// ---- a request ----

struct PageRequest {
  std::string source;            // a URL or a local file
  std::string out_dir;           // the result folder (tran/, orig/, view/ go under it)
  bool lower = false;
  FetchLimits limits;
  const std::atomic<bool> *stop = nullptr;
  std::function<void(std::uint64_t, std::uint64_t)> progress;
};

struct PageResult {
  bool ok = false;                    // at least the page and its side-by-side page were written
  std::string error;                  // why nothing was written
  std::vector<std::string> warnings;  // frames that could not be fetched, and the like
  std::string translated, english, view;  // the main page's three files
  std::vector<std::string> frames;    // the frames' translated files
};

// Fetches, translates and writes a page with its frames. Nothing is written
// when the page itself cannot be fetched or is refused.
PageResult translate_page(const PageRequest &request, const SentenceTranslator &translate, const WordTest &is_word);

// The result folder when none is given: $XDG_CACHE_HOME/vorlam, else
// $HOME/.cache/vorlam.
std::string default_result_dir();

}  // namespace vorlam
