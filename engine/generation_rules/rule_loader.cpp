// The kgen step's loaders of the rule language: each restores its roots from
// the memory image or builds them from the files under the data root.
#include <cstdio>
#include <string>

#include "engine/core/config.h"
#include "engine/core/error.h"
#include "engine/core/image.h"
#include "engine/core/xfile.h"
#include "engine/generation/modal.h"
#include "engine/generation_rules/generation_rules.h"

namespace vorlam {

ExpEntry **exp_dic_vp = nullptr;
ExpEntry **exp_dic_np = nullptr;

namespace {

// The whole content of a file, unscrambled when `scrambled`; 0 when it
// cannot be opened.
int read_whole_file(const std::string &path, bool scrambled, std::string &text) {
  std::FILE *f = scrambled ? xfile_open(path.c_str(), "rb") : std::fopen(path.c_str(), "rb");
  if (f == nullptr) return 0;
  text.clear();
  unsigned char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
    if (scrambled) xfile_scramble(buffer, n, text.size());
    text.append(reinterpret_cast<const char *>(buffer), n);
  }
  std::fclose(f);
  return 1;
}

std::string scrambled_text(const std::string &path) {
  std::string text;
  if (!read_whole_file(path, true, text)) fail_startup(1, "'" + path + "' not found\n", true);
  return text;
}

void load_exp_dic(ExpEntry ***dic, const std::string &path) {
  if (restore_root(dic)) return;
  *dic = read_exp_dic_text(path.c_str(), scrambled_text(path));
  save_root(*dic);
}

}  // namespace

void load_kgen_bnf() {
  if (restore_root(&kgen_bnf)) return;
  std::string text;
  if (!read_whole_file(path_kg_prmtv_bnf, false, text))
    fail_startup(1, "cannot find BNF definition of Korean generation rule\n", true);
  read_kgen_templates(path_kg_prmtv_bnf.c_str(), text);
  save_root(kgen_bnf);
}

void load_exp_dics() {
  load_exp_dic(&exp_dic_vp, path_kgen_cxv);
  load_exp_dic(&exp_dic_np, path_kgen_cxn);
  exp_rule_runner = run_exp_rule;
}

void load_kgen_rules() {
  if (restore_root(&rule_set_table)) return;
  new_rule_set_table();
  for (const std::string *path : {&path_kgen_r1, &path_kgen_r2, &path_kgen_r3, &path_kgen_r4})
    read_kgen_rule_text(path->c_str(), scrambled_text(*path));
  save_root(rule_set_table);
}

}  // namespace vorlam
