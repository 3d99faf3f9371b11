// The HTML walker: one pass over a decoded document, markup copied as read
// except for the few tags whose meaning changes in the copy, the text
// between block tags collected into runs and each run written back
// sentence by sentence in Korean.
//
// A run holds decoded text; an inline tag inside it (a link, bold, a <br>
// inside a sentence) stands in the run as one plane-15 private-use
// character, which travels through the splitter and the engine and is
// restored to the tag as read. Everything else of a run is written escaped,
// so nothing the page's text or the engine's result holds becomes markup.
#include <cstdio>
#include <cstring>

#include "shell/page.h"
#include "shell/page_internal.h"

namespace vorlam {

namespace {

// Elements whose content is copied unchanged: never text to translate.
bool is_raw_text(const std::string &name) {
  static const char *const kNames[] = {"script", "style", "select", "xmp", "iframe", "noembed", "noframes"};
  for (const char *n : kNames)
    if (name == n) return true;
  return false;
}

// Tags that stay inside a sentence when written exactly so.
bool is_exact_inline(const std::string &lower) {
  static const char *const kTags[] = {
      "</a>",     "<b>",    "</b>",     "<i>",       "</i>",     "<s>",     "</s>",      "<t>",      "</t>",
      "<tt>",     "</tt>",  "<u>",      "</u>",      "<sub>",    "</sub>",  "<sup>",     "</sup>",   "<big>",
      "</big>",   "<small>", "</small>", "<em>",     "</em>",    "<strong>", "</strong>", "<cite>",   "</cite>",
      "<code>",   "</code>", "<dfn>",   "</dfn>",    "<kbd>",    "</kbd>",  "<samp>",    "</samp>",  "<var>",
      "</var>",   "</font>", "<bt>",
  };
  for (const char *t : kTags)
    if (lower == t) return true;
  return false;
}

constexpr std::size_t kReferenceWindow = 40;  // bytes after "&" that can hold a reference

bool is_standin(char32_t u) { return u >= kStandInBase && u < kStandInBase + kMaxStandIns; }

// One replacement inside a tag, in document offsets.
struct TagEdit {
  std::size_t begin, end;
  std::string text;
};

class Walker {
 public:
  Walker(const std::string &doc, const SentenceTranslator &translate, const WalkOptions &options)
      : doc_(doc), translate_(translate), options_(options), translating_(options.translate) {}

  std::string run() {
    base_ = find_base();
    std::size_t pos = 0;
    while (pos < doc_.size()) {
      if (translating_ && options_.stop != nullptr && options_.stop->load(std::memory_order_relaxed))
        translating_ = false;  // the rest goes out as the page has it
      position_ = pos;
      char c = doc_[pos];
      if (c == '<' && tag_begins(doc_, pos)) {
        HtmlTag tag;
        if (!read_tag(doc_, pos, tag)) {  // the document ends inside the tag
          write_rest(pos);
          break;
        }
        pos = handle_tag(tag);
      } else {
        pos = take_text(pos);
      }
    }
    flush_run();
    write_header();
    return out_;
  }

 private:
  struct Standin {
    std::string markup;          // the tag as read, or a character reference
    bool is_tag = false;
    bool blank_before = true;    // the page had a blank before the tag
    bool blank_after = true;     // and after it
  };

  // ---- base and header ----

  // The document's base: its own first <base href>, made absolute, else its address.
  std::string find_base() const {
    for (std::size_t pos = doc_.find('<'); pos != std::string::npos; pos = doc_.find('<', pos + 1)) {
      if (!tag_begins(doc_, pos)) continue;
      HtmlTag tag;
      if (!read_tag(doc_, pos, tag)) break;
      if (tag.kind == HtmlTag::kStart && tag.name == "base") {
        const HtmlAttribute *href = find_attribute(tag, "href");
        if (href != nullptr) return resolve_url(options_.address, decode_references(href->value));
      }
      if (tag.kind == HtmlTag::kStart && is_raw_text(tag.name)) {
        std::size_t end = find_end_tag(doc_, tag.end, tag.name);
        if (end == std::string::npos) break;
        pos = end;
        continue;
      }
      pos = tag.end - 1;
    }
    return options_.address;
  }

  // The charset and base that lead the head, written once before the first
  // thing that is not a doctype, <html> or <head>.
  void write_header() {
    if (header_written_) return;
    header_written_ = true;
    out_ += "<meta charset=\"utf-8\">";
    if (!base_.empty()) out_ += "<base href=\"" + escape_attribute(base_) + "\">";
  }

  // ---- text ----

  // Takes the text character (or character reference) at `pos` into the
  // run; gives the position after it.
  std::size_t take_text(std::size_t pos) {
    char c = doc_[pos];
    if (c == '&') {
      std::size_t used = 0;
      std::string text = decode_reference(doc_.substr(pos + 1, kReferenceWindow), used);
      add_text(used > 0 ? text : "&");
      return pos + 1 + used;
    }
    if ((c == '\n' || c == '\r') && pre_depth_ > 0) {
      flush_run();  // a line of preformatted text is a run of its own
      out_ += c;
      return pos + 1;
    }
    std::size_t n;
    next_utf8(doc_, pos, n);
    add_text(doc_.substr(pos, n));
    return pos + n;
  }

  void add_text(const std::string &text) {
    for (std::size_t at = 0, n; at < text.size(); at += n) {
      char32_t u = next_utf8(text, at, n);
      if (is_standin(u)) {  // the page's own character of the stand-in range travels as one
        std::string ref = "&#x" + hex(u) + ";";
        add_standin(ref, false);
        continue;
      }
      run_.append(text, at, n);
      if (is_ascii_letter(text[at])) visible_ = true;
      if (!is_html_space(text[at])) nonblank_ = true;
    }
  }

  static std::string hex(char32_t u) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%X", static_cast<unsigned>(u));
    return buffer;
  }

  // Adds a stand-in for `markup` (a tag as read, or a character reference).
  void add_standin(const std::string &markup, bool is_tag) {
    if (standins_.size() >= kMaxStandIns) flush_run();
    Standin s;
    s.markup = markup;
    s.is_tag = is_tag;
    standins_.push_back(s);
    append_utf8(run_, kStandInBase + static_cast<char32_t>(standins_.size() - 1));
    nonblank_ = true;
  }

  // ---- tags ----

  // Handles the tag and gives the position after what it took.
  std::size_t handle_tag(const HtmlTag &tag) {
    std::string raw = doc_.substr(tag.begin, tag.end - tag.begin);
    if (tag.kind == HtmlTag::kComment || tag.kind == HtmlTag::kDeclaration) {
      bool doctype = tag.kind == HtmlTag::kDeclaration && ascii_lower(raw).rfind("<!doctype", 0) == 0;
      write_block(raw, !doctype);
      return tag.end;
    }
    if (tag.kind == HtmlTag::kStart) raw = rewrite(tag, raw);
    if (is_inline(tag, raw)) {
      bool before = run_.empty() || is_html_space(run_.back());
      bool after = tag.end < doc_.size() && is_html_space(doc_[tag.end]);
      add_standin(raw, true);
      standins_.back().blank_before = before;
      standins_.back().blank_after = after;
      return tag.end;
    }
    bool leads_head = tag.kind == HtmlTag::kStart && (tag.name == "html" || tag.name == "head");
    write_block(raw, !leads_head);
    if (tag.kind == HtmlTag::kStart && tag.name == "head") write_header();
    if (tag.name == "pre" || tag.name == "listing" || tag.name == "textarea")
      pre_depth_ = tag.kind == HtmlTag::kStart ? pre_depth_ + 1 : (pre_depth_ > 0 ? pre_depth_ - 1 : 0);
    if (tag.kind != HtmlTag::kStart) return tag.end;
    if (is_raw_text(tag.name)) return copy_raw_text(tag);
    if (tag.name == "title" || tag.name == "textarea") return read_escapable_text(tag);
    if (tag.name == "plaintext") {
      write_rest(tag.end);
      return doc_.size();
    }
    return tag.end;
  }

  // Writes the run, then a block tag (with the header first when `header`).
  void write_block(const std::string &raw, bool header) {
    flush_run();
    if (header) write_header();
    out_ += raw;
    if (options_.progress) options_.progress(position_, doc_.size());
  }

  // The content of a script, style and the like, unchanged up to its end tag.
  std::size_t copy_raw_text(const HtmlTag &tag) {
    std::size_t end = find_end_tag(doc_, tag.end, tag.name);
    if (end == std::string::npos) {
      write_rest(tag.end);
      return doc_.size();
    }
    out_.append(doc_, tag.end, end - tag.end);
    return end;
  }

  // The text of a title or textarea: no tags inside, references decoded.
  std::size_t read_escapable_text(const HtmlTag &tag) {
    std::size_t end = find_end_tag(doc_, tag.end, tag.name);
    if (end == std::string::npos) {
      write_rest(tag.end);
      return doc_.size();
    }
    for (std::size_t pos = tag.end; pos < end;) pos = take_text(pos);
    flush_run();
    return end;
  }

  // The document from `pos` on, unchanged: the end came inside markup.
  void write_rest(std::size_t pos) {
    flush_run();
    write_header();
    out_.append(doc_, pos, std::string::npos);
  }

  bool is_inline(const HtmlTag &tag, const std::string &raw) const {
    std::string lower = ascii_lower(raw);
    if (tag.kind == HtmlTag::kStart && tag.name == "a" && !tag.attributes.empty()) return true;
    if (tag.kind == HtmlTag::kStart && lower.rfind("<font size", 0) == 0) return true;
    if (is_exact_inline(lower)) return true;
    if (lower == "<br>" || lower == "<br/>" || lower == "<br />") return br_inside_sentence(tag.end);
    return false;
  }

  // A <br> between a letter or digit and a letter or digit (line feeds aside) joins.
  bool br_inside_sentence(std::size_t after) const {
    std::size_t e = run_.size();
    while (e > 0 && is_html_space(run_[e - 1])) --e;
    if (e == 0) return false;
    char before = run_[e - 1];
    if (!is_ascii_letter(before) && !is_ascii_digit(before)) return false;
    while (after < doc_.size() && (doc_[after] == '\n' || doc_[after] == '\r')) ++after;
    return after < doc_.size() && (is_ascii_letter(doc_[after]) || is_ascii_digit(doc_[after]));
  }

  // The start tag with its meaning in the copy kept: charset, base, frame
  // sources, font faces.
  std::string rewrite(const HtmlTag &tag, const std::string &raw) {
    std::vector<TagEdit> edits;
    auto set_value = [&](const HtmlAttribute &a, const std::string &value) {
      edits.push_back({a.begin, a.end, a.name + "=\"" + escape_attribute(value) + "\""});
    };
    if (tag.name == "meta") {
      const HtmlAttribute *equiv = find_attribute(tag, "http-equiv");
      for (const HtmlAttribute &a : tag.attributes) {
        if (a.name == "charset") set_value(a, "utf-8");
        if (a.name == "content" && equiv != nullptr && ascii_lower(equiv->value).find("content-type") != std::string::npos)
          set_value(a, "text/html; charset=utf-8");
      }
    } else if (tag.name == "base") {
      if (const HtmlAttribute *href = find_attribute(tag, "href"))
        set_value(*href, resolve_url(options_.address, decode_references(href->value)));
    } else if (tag.name == "frame" && options_.frames != nullptr) {
      if (const HtmlAttribute *src = find_attribute(tag, "src")) {
        std::string value = decode_references(src->value), address = resolve_url(base_, value);
        std::string file = options_.frames->file_for(address, value);
        set_value(*src, file.empty() ? address : percent_encode(file));
      }
    } else if (tag.name == "font" || tag.name == "basefont") {
      for (const HtmlAttribute &a : tag.attributes) {
        if (a.name != "face") continue;
        std::size_t begin = a.begin;
        while (begin > tag.begin && is_html_space(doc_[begin - 1])) --begin;
        edits.push_back({begin, a.end, ""});
      }
    }
    if (edits.empty()) return raw;
    std::string out;
    std::size_t at = tag.begin;
    for (const TagEdit &e : edits) {
      if (e.begin < at) continue;  // overlapping edits cannot arise; skip rather than repeat text
      out.append(doc_, at, e.begin - at);
      out += e.text;
      at = e.end;
    }
    out.append(doc_, at, tag.end - at);
    return out;
  }

  // ---- runs ----

  void flush_run() {
    if (run_.empty()) return;
    if (nonblank_) write_header();
    std::size_t b = 0, e = run_.size();
    while (b < e && is_html_space(run_[b])) ++b;
    while (e > b && is_html_space(run_[e - 1])) --e;
    out_ += run_.substr(0, b);
    std::string middle = run_.substr(b, e - b);
    if (visible_ && translating_)
      translate_run(middle);
    else
      out_ += page_text(middle);
    out_ += run_.substr(e);
    run_.clear();
    standins_.clear();
    visible_ = nonblank_ = false;
  }

  // The splitter's input: each tag's stand-in stands as a word of its own.
  std::string spaced(const std::string &text) const {
    std::string out;
    for (std::size_t at = 0, n; at < text.size(); at += n) {
      char32_t u = next_utf8(text, at, n);
      bool tag = is_standin(u) && standins_[u - kStandInBase].is_tag;
      if (tag) out += ' ';
      out.append(text, at, n);
      if (tag) out += ' ';
    }
    return out;
  }

  void translate_run(const std::string &middle) {
    std::string lines = split_sentences(spaced(middle), options_.is_word);
    std::size_t start = 0;
    bool first = true;
    while (start < lines.size()) {
      std::size_t nl = lines.find('\n', start);
      std::string line = lines.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
      start = nl == std::string::npos ? lines.size() : nl + 1;
      line = trim_blanks(line);
      if (line.empty()) continue;
      // Sentences are parted by a blank, except where the page had none before a tag.
      std::string tag = leading_tag(line);
      if (!first && (tag.empty() || standin_of(tag).blank_before)) out_ += ' ';
      first = false;
      if (translating_ && options_.stop != nullptr && options_.stop->load(std::memory_order_relaxed))
        translating_ = false;
      translate_line(line);
    }
  }

  static std::string trim_blanks(const std::string &s) {
    std::size_t b = 0, e = s.size();
    while (b < e && is_html_space(s[b])) ++b;
    while (e > b && is_html_space(s[e - 1])) --e;
    return s.substr(b, e - b);
  }

  const Standin &standin_of(const std::string &character) const {
    std::size_t n;
    return standins_[next_utf8(character, 0, n) - kStandInBase];
  }

  // The tag stand-in at the start of `s` ("" when none).
  std::string leading_tag(const std::string &s) const {
    if (s.empty()) return "";
    std::size_t n;
    char32_t u = next_utf8(s, 0, n);
    return is_standin(u) && standins_[u - kStandInBase].is_tag ? s.substr(0, n) : "";
  }

  std::string trailing_tag(const std::string &s) const {
    std::size_t at = s.size();
    while (at > 0 && (static_cast<unsigned char>(s[at - 1]) & 0xC0) == 0x80) --at;
    if (at == 0) return "";
    --at;
    std::size_t n;
    char32_t u = next_utf8(s, at, n);
    return at + n == s.size() && is_standin(u) && standins_[u - kStandInBase].is_tag ? s.substr(at) : "";
  }

  void translate_line(std::string line) {
    // Leading list dashes and tags, and trailing tags, stay out of the sentence.
    std::string lead, trail;
    bool blank_after_lead = true;  // the page had a blank after the last leading tag
    for (;;) {
      std::string tag = leading_tag(line);
      if (!tag.empty()) {
        lead += (lead.empty() ? "" : " ") + tag;
        blank_after_lead = standin_of(tag).blank_after;
      } else if (line.size() >= 2 && line[0] == '-' && is_html_space(line[1])) {
        lead += lead.empty() ? "-" : " -";
        blank_after_lead = true;
      } else {
        break;
      }
      line = trim_blanks(line.substr(tag.empty() ? 1 : tag.size()));
    }
    for (std::string tag; !(tag = trailing_tag(line)).empty();) {
      trail = tag + trail;
      line = trim_blanks(line.substr(0, line.size() - tag.size()));
    }
    bool english = false;
    for (char c : line) english = english || is_ascii_letter(c);
    std::string result;
    if (translating_ && english && line[0] != '|') result = translate_(options_.lower ? ascii_lower(line) : line);
    out_ += page_text(lead);
    if (!lead.empty() && !line.empty() && blank_after_lead) out_ += ' ';
    out_ += result.empty() ? page_text(line) : translated_text(result, line);
    if (!trail.empty()) out_ += page_text(" " + trail);
  }

  // Text of the page's own as it reads: stand-ins back to their markup, the
  // blanks put around a tag for the splitter taken away where the page had none.
  std::string page_text(const std::string &text) const {
    std::string out;
    for (std::size_t at = 0, n; at < text.size(); at += n) {
      char32_t u = next_utf8(text, at, n);
      if (is_standin(u) && u - kStandInBase < standins_.size()) {
        const Standin &s = standins_[u - kStandInBase];
        if (s.is_tag && !s.blank_before && !out.empty() && out.back() == ' ') out.pop_back();
        out += s.markup;
        if (s.is_tag && !s.blank_after && at + n < text.size() && text[at + n] == ' ') ++n;
        continue;
      }
      out += escape_text(text.substr(at, n));
    }
    return out;
  }

  // The engine's result: its text escaped with the doubled "," and "-" of
  // its joins made single; each tag of the sentence once, a lost one after the text.
  std::string translated_text(const std::string &result, const std::string &sentence) const {
    std::vector<bool> written(standins_.size(), false);
    std::string out;
    for (std::size_t at = 0, n; at < result.size(); at += n) {
      char32_t u = next_utf8(result, at, n);
      if (is_standin(u) && u - kStandInBase < standins_.size()) {
        if (!written[u - kStandInBase]) out += standins_[u - kStandInBase].markup;
        written[u - kStandInBase] = true;
        continue;
      }
      char c = result[at];
      if ((c == ',' || c == '-') && !out.empty() && out.back() == c) continue;
      out += escape_text(result.substr(at, n));
    }
    for (std::size_t at = 0, n; at < sentence.size(); at += n) {
      char32_t u = next_utf8(sentence, at, n);
      if (is_standin(u) && u - kStandInBase < standins_.size() && !written[u - kStandInBase]) {
        out += standins_[u - kStandInBase].markup;
        written[u - kStandInBase] = true;
      }
    }
    return out;
  }

  const std::string &doc_;
  const SentenceTranslator &translate_;
  const WalkOptions &options_;
  bool translating_;            // sentences go to the engine (false after a stop)
  std::string base_;            // absolute base of the document
  std::string out_;
  bool header_written_ = false;  // the charset and base are out
  int pre_depth_ = 0;            // open <pre>, <listing> and <textarea> elements
  std::uint64_t position_ = 0;   // for the progress
  std::string run_;              // decoded text since the last block tag, with stand-ins
  std::vector<Standin> standins_;  // of the run, by number
  bool visible_ = false;         // the run holds an ASCII letter
  bool nonblank_ = false;        // the run holds something other than blanks
};

}  // namespace

std::string walk_html(const std::string &document, const SentenceTranslator &translate, const WalkOptions &options) {
  return Walker(document, translate, options).run();
}

std::string plain_text_page(const std::string &text) {
  return "<!DOCTYPE html>\n<html><head></head><body><pre style=\"white-space: pre-wrap\">" + escape_text(text) +
         "</pre></body></html>\n";
}

std::string side_by_side_page(const std::string &name) {
  std::string file = escape_attribute(percent_encode(name));
  return "<!DOCTYPE html>\n"
         "<html>\n"
         "<head>\n"
         "<meta charset=\"utf-8\">\n"
         "<title>vorlam - 번역 페이지</title>\n"
         "</head>\n"
         "<frameset cols=\"47%,53%\">\n"
         "<frame src=\"../orig/" + file + "\">\n"
         "<frame src=\"../tran/" + file + "\">\n"
         "</frameset>\n"
         "</html>\n";
}

}  // namespace vorlam
