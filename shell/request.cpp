// A page request: the page fetched, decoded and walked twice (the
// translation, and the English copy that the side-by-side page frames),
// then each frame it registered, and the side-by-side page last.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "shell/page.h"
#include "shell/page_internal.h"

namespace vorlam {

namespace {

namespace fs = std::filesystem;

// The document of a fetched page in UTF-8, or "" with `error` set when it is refused.
bool document_of(const FetchResult &page, std::string &document, std::string &error) {
  PageKind kind = page_kind(page.content_type, page.bytes);
  if (kind == PageKind::kRefused) {
    std::string type = page.content_type.empty() ? "binary data" : page.content_type;
    error = page.address + ": " + type + " is no text to translate";
    return false;
  }
  std::string text = decode_to_utf8(page.bytes, sniff_encoding(page.bytes, page.content_type));
  document = kind == PageKind::kPlainText ? plain_text_page(text) : text;
  return true;
}

FetchResult get_page(const std::string &source, const FetchLimits &limits) {
  // An address of another scheme goes to the fetch, which refuses it by name.
  bool other_scheme = source.find("://") != std::string::npos && ascii_lower(source).rfind("file:", 0) != 0;
  return is_web_address(source) || other_scheme ? fetch_url(source, limits) : read_local_document(source, limits);
}

bool write_file(const std::string &path, const std::string &text, std::string &error) {
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    error = path + ": cannot be written";
    return false;
  }
  return true;
}

// What a frame that could not be translated shows: why, and the live page.
std::string frame_failure_page(const std::string &address, const std::string &why) {
  return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body><p>"
         "이 프레임을 번역하지 못했습니다: " + escape_text(why) + "</p><p><a href=\"" + escape_attribute(address) +
         "\">" + escape_text(address) + "</a></p></body></html>\n";
}

}  // namespace

std::string default_result_dir() {
  const char *cache = std::getenv("XDG_CACHE_HOME");
  if (cache != nullptr && cache[0] == '/') return std::string(cache) + "/vorlam";
  const char *home = std::getenv("HOME");
  return std::string(home != nullptr ? home : ".") + "/.cache/vorlam";
}

PageResult translate_page(const PageRequest &request, const SentenceTranslator &translate, const WordTest &is_word) {
  PageResult result;
  FetchResult page = get_page(request.source, request.limits);
  std::string document;
  if (!page.ok) {
    result.error = page.error;
    return result;
  }
  if (!document_of(page, document, result.error)) return result;

  // The name comes from the address without its fragment.
  std::string address = page.address.substr(0, page.address.find('#'));
  std::string name = stored_file_name(page_file_name(address, "0"), address);
  FrameRegistry frames;
  WalkOptions options;
  options.address = page.address;
  options.lower = request.lower;
  options.stop = request.stop;
  options.progress = request.progress;
  options.frames = &frames;
  options.is_word = is_word;
  std::string translated = walk_html(document, translate, options);
  WalkOptions english = options;
  english.translate = false;
  english.frames = nullptr;
  english.progress = nullptr;
  std::string copy = walk_html(document, translate, english);

  fs::path root(request.out_dir);
  result.translated = (root / "tran" / name).string();
  result.english = (root / "orig" / name).string();
  result.view = (root / "view" / name).string();
  if (!write_file(result.translated, translated, result.error) || !write_file(result.english, copy, result.error)) {
    result.translated = result.english = result.view = "";
    return result;
  }
  // Frames, in the order they were registered; a frame page may register more.
  for (std::size_t i = 0; i < frames.addresses.size(); ++i) {
    std::string frame_address = frames.addresses[i], file = (root / "tran" / frames.files[i]).string();
    // A web page's frames are web pages: no address of a page reads a local file.
    FetchResult frame;
    if (is_web_address(page.address) && !is_web_address(frame_address))
      frame.error = frame_address + ": a web page's frame that is no web address";
    else
      frame = get_page(frame_address, request.limits);
    std::string frame_document, why = frame.error, error;
    std::string text;
    if (frame.ok && document_of(frame, frame_document, why)) {
      WalkOptions frame_options = options;
      frame_options.address = frame.address;
      text = walk_html(frame_document, translate, frame_options);
    } else {
      result.warnings.push_back(why);
      text = frame_failure_page(frame_address, why);
    }
    if (write_file(file, text, error))
      result.frames.push_back(file);
    else
      result.warnings.push_back(error);
  }
  if (!write_file(result.view, side_by_side_page(name), result.error)) {
    result.view = "";
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace vorlam
