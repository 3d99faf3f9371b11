// The condition trees as text, in the wording of the templates.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/korean_code.h"
#include "engine/core/utf8_text.h"
#include "engine/generation_rules/generation_rules.h"

namespace vorlam {

namespace {

// GCC 12 at -O3 warns falsely on operator+(const char *, std::string &&);
// the texts are built by appending.
std::string quoted(const char *working) {
  std::string s = "\"";
  // Without a loaded code table the working bytes go out unconverted, so the text can still be
  // built.
  s.append(kg_code_table != nullptr ? korean_to_utf8(working, "-sk") : std::string(working));
  return s.append("\"");
}

// Nested calls recurse through rule_call_text, which calls back here for each argument it prints;
// the parentheses keep the inner call's words apart from the outer's.
std::string arg_text(const KgenArg *a) {
  switch (a->kind) {
    case kArgString: return quoted(a->text);
    case kArgNested: {
      std::string s = "(";
      return s.append(rule_call_text(a->nested)).append(")");
    }
    case kArgNumber: {
      char number[32];
      std::snprintf(number, sizeof number, "%g", static_cast<double>(a->number));
      return number;
    }
    default: return a->text;
  }
}

std::string chain_text(const KgenCall *c) {
  std::string s;
  for (; c != nullptr; c = c->next) s.append(s.empty() ? "" : ", ").append(rule_call_text(c));
  return s;
}

// Walks depth first: a vertex's actions come before its conditions, siblings share one indent, and
// a condition's subtree follows it two spaces deeper.
void vertex_text(const KgenRuleSet *v, int depth, std::string &out) {
  std::string indent(2 * depth, ' ');
  if (v->actions != nullptr) out.append(indent).append("=> ").append(chain_text(v->actions)).append("\n");
  for (const KgenCall *c = v->children; c != nullptr; c = c->sibling) {
    out.append(indent).append(rule_call_text(c)).append("\n");
    if (c->child != nullptr) vertex_text(c->child, depth + 1, out);
  }
}

}  // namespace

std::string rule_call_text(const KgenCall *call) {
  if (call == nullptr) return "";
  const PrimitiveTemplate *t = nullptr;
  // An index outside the table leaves t null and takes the "#" form below, e.g. "not #7 x 3" for a
  // negated primitive 7.
  if (kgen_bnf != nullptr && call->primitive >= 0 && call->primitive < kTemplateSlots) t = kgen_bnf[call->primitive];
  std::string s = call->negated ? "not" : "";
  const KgenArg *a = call->args;
  auto word = [&](const std::string &w) { s.append(s.empty() ? "" : " ").append(w); };
  if (t == nullptr) {
    word(std::string("#").append(std::to_string(call->primitive)));
    for (; a != nullptr; a = a->next) word(arg_text(a));
    return s;
  }
  for (int i = 0; i < t->word_count; ++i) {
    const char *w = t->words[i];
    // A placeholder with no argument left is printed as it stands.
    if (w[0] != '<' || a == nullptr) {
      word(w);
    } else if (std::strcmp(w, "<string-list>") == 0) {
      // An argument with empty text ends the list. With x, y, "" and z, this prints x and y, and
      // the next placeholder gets z.
      for (; a != nullptr && a->text[0] != 0; a = a->next) word(arg_text(a));
      if (a != nullptr) a = a->next;  // the list's end
    } else {
      word(arg_text(a));
      a = a->next;
    }
  }
  return s;
}

std::string rule_tree_text(const KgenRuleSet *root) {
  std::string out;
  // Depth 1 indents the top level by two spaces; a null root gives an empty string.
  if (root != nullptr) vertex_text(root, 1, out);
  return out;
}

}  // namespace vorlam
