// Getting a page's bytes: over http or https with libcurl (redirects
// followed, time and size bounded, nothing stored on disk), or from a local
// regular file.
#include <curl/curl.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>

#include "shell/page.h"
#include "shell/page_internal.h"

namespace vorlam {

namespace {

// State that fetch_url shares with take_body through libcurl's user pointer. The body is borrowed,
// not owned, so the string it points to must outlive the transfer.
struct Transfer {
  std::string *body;
  std::size_t max_bytes;
  // Set by take_body to tell its own refusal from other write errors, because libcurl reports both
  // as CURLE_WRITE_ERROR.
  bool too_large = false;
};

// libcurl calls this for each piece of the body as it arrives. Returning a count other than the
// bytes offered makes curl_easy_perform fail with CURLE_WRITE_ERROR.
std::size_t take_body(char *data, std::size_t size, std::size_t count, void *user) {
  Transfer *t = static_cast<Transfer *>(user);
  std::size_t n = size * count;
  // Tested before the append, so the body cannot grow past the cap; exactly max_bytes still
  // passes. This also covers answers that announce no length, which CURLOPT_MAXFILESIZE_LARGE
  // cannot refuse in advance.
  if (t->body->size() + n > t->max_bytes) {
    t->too_large = true;
    return 0;  // ends the transfer
  }
  t->body->append(data, n);
  return n;
}

std::string mebibytes(std::size_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g MiB", static_cast<double>(bytes) / (1024.0 * 1024.0));
  return text;
}

void init_curl_once() {
  // libcurl's global setup must be finished before other threads use the library, so concurrent
  // first requests wait here for a single call.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The message of a failed transfer.
std::string transfer_error(CURLcode code, const Transfer &t, const FetchLimits &limits, const char *detail) {
  switch (code) {
    case CURLE_TOO_MANY_REDIRECTS:
      return "more than " + std::to_string(limits.max_redirects) + " redirects (a redirect loop?)";
    case CURLE_OPERATION_TIMEDOUT:
      return "no complete answer within " + std::to_string(limits.total_seconds) + " seconds";
    case CURLE_FILESIZE_EXCEEDED:
      return "the page is larger than " + mebibytes(limits.max_bytes);
    case CURLE_WRITE_ERROR:
      // Only a refusal by take_body is a size problem; another write error falls through to
      // libcurl's own message.
      if (t.too_large) return "the page is larger than " + mebibytes(limits.max_bytes);
      break;
    case CURLE_UNSUPPORTED_PROTOCOL:
      return "a redirect to an address that is neither http nor https";
    default:
      break;
  }
  // libcurl does not fill the detail buffer for every failure, so the general text for the code is
  // the fallback.
  return detail[0] != '\0' ? detail : curl_easy_strerror(code);
}

// Undoes %XX once: "a%20b" gives "a b", while a "%" without two hex digits after it is copied as
// it stands.
std::string percent_decode(const std::string &text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      // Both digits were checked above, so std::stoi cannot throw here.
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

bool is_web_address(const std::string &source) {
  // Searching backwards from position 0 can match only at the start, which makes rfind a prefix
  // test.
  std::string lower = ascii_lower(source);
  return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

FetchResult fetch_url(const std::string &address, const FetchLimits &limits) {
  FetchResult result;
  if (!is_web_address(address)) {
    result.error = address + ": only http and https addresses are fetched";
    return result;
  }
  init_curl_once();
  CURL *curl = curl_easy_init();
  if (curl == nullptr) {
    result.error = "cannot start a transfer";
    return result;
  }
  // The body is collected straight into the result, so a failed transfer may leave part of a page
  // there until it is cleared below.
  Transfer t{&result.bytes, limits.max_bytes};
  // Starts empty so that transfer_error can see whether libcurl wrote anything. It must stay alive
  // as long as the handle may write to it.
  char detail[CURL_ERROR_SIZE] = "";
  curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // The check at the top sees only the first address; this keeps a redirect from leading to
  // another scheme.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  // The option call is variadic and converts nothing, so numbers must already be long, or
  // curl_off_t for the size below.
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, limits.max_redirects);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limits.connect_seconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, limits.total_seconds);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.max_bytes));
  // Keeps libcurl from using signals for its timeouts, which would disturb a program with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "vorlam");
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, take_body);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
  CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  char *type = nullptr, *final_address = nullptr;
  // Both strings belong to the handle and are copied into the result before curl_easy_cleanup
  // frees them.
  curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type);
  curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &final_address);
  if (type != nullptr) result.content_type = type;
  result.address = final_address != nullptr ? final_address : address;
  if (code != CURLE_OK) {
    result.error = address + ": " + transfer_error(code, t, limits, detail);
  } else if (status >= 400) {
    result.error = address + ": the server answered " + std::to_string(status);
  } else if (status >= 300) {
    result.error = address + ": a redirect (" + std::to_string(status) + ") without a new address";
  } else {
    result.ok = true;
  }
  // A partial body or a server's error page must not pass for the page; address and content type
  // are kept.
  if (!result.ok) result.bytes.clear();
  curl_easy_cleanup(curl);
  return result;
}

FetchResult read_local_document(const std::string &source, const FetchLimits &limits) {
  FetchResult result;
  std::string path = source;
  // Only an address with the "file:" scheme is taken apart and decoded; a plain path keeps any
  // "%", "?" or "#" as part of its name.
  if (ascii_lower(source).rfind("file:", 0) == 0) {
    std::string rest = source.substr(5);
    if (rest.rfind("//", 0) == 0) {
      // For "//localhost/tmp/a.html" the slash is at 11, the host is "localhost" and the rest
      // becomes "/tmp/a.html". With "///tmp/a.html" the slash is at 2 and the host is empty.
      std::size_t slash = rest.find('/', 2);
      std::string host = rest.substr(2, slash == std::string::npos ? std::string::npos : slash - 2);
      if (!host.empty() && ascii_lower(host) != "localhost") {
        result.error = source + ": a file on another host";
        return result;
      }
      rest = slash == std::string::npos ? "/" : rest.substr(slash);
    }
    // Query and fragment are cut before decoding, so an encoded "#" survives: "/a%23b.html#top"
    // names the file "/a#b.html".
    path = percent_decode(rest.substr(0, rest.find_first_of("?#")));
  }
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    result.error = path + ": no such file";
    return result;
  }
  // Decided before the file is opened, since opening a pipe could block. stat follows symbolic
  // links, so a link to a regular file is accepted.
  if (!S_ISREG(st.st_mode)) {
    result.error = path + ": not a regular file";
    return result;
  }
  if (static_cast<unsigned long long>(st.st_size) > limits.max_bytes) {
    result.error = path + ": the page is larger than " + mebibytes(limits.max_bytes);
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    result.error = path + ": cannot be read";
    return result;
  }
  result.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  std::string lower = ascii_lower(path);
  auto ends = [&](const char *tail) {
    std::string t = tail;
    return lower.size() >= t.size() && lower.compare(lower.size() - t.size(), t.size(), t) == 0;
  };
  // Any other ending leaves the content type empty, which leaves page_kind to judge by the bytes.
  if (ends(".html") || ends(".htm") || ends(".xhtml")) result.content_type = "text/html";
  if (ends(".txt")) result.content_type = "text/plain";
  // With a null buffer realpath allocates the result, which is freed below. If it fails, the path
  // is used as given, and freeing null does nothing.
  char *absolute = realpath(path.c_str(), nullptr);
  std::string full = absolute != nullptr ? absolute : path;
  std::free(absolute);
  std::string address = "file://";
  for (char c : full) address += (c == '/' || is_ascii_letter(c) || is_ascii_digit(c) || c == '-' || c == '.' || c == '_' || c == '~')
                                      ? std::string(1, c)
                                      : percent_encode(std::string(1, c));
  result.address = address;
  result.ok = true;
  return result;
}

}  // namespace vorlam
