/*
 * Turns the data root given at start into the engine's settings and file paths. prepare_engine
 * reads the debug switches, then has read_config store the root and scan the ini file for the pool
 * size, and last has make_data_paths fill the path strings. Results are left in namespace-level
 * variables, which loaders read directly, so they are of use only after a successful start. One
 * static table ties each path variable to its parent directory and its name there, and both the
 * building and the listing of paths walk that table.
 */
#include "engine/core/config.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "engine/core/error.h"
#include "engine/core/pool.h"

namespace vorlam {

// Set by read_config before the ini file is opened, so it holds the new root even when that file
// turns out to be missing.
std::string data_root;
std::int32_t memory_size = 0;

// Empty until make_data_paths runs. Five of these (system, dic, kgen, hier and index data)
// currently get the same path, mirvo-data under the root; each keeps its own variable so that one
// group can be moved by changing a single table row.
std::string dir_lex, dir_parse, dir_prep, dir_homo, dir_tmp, dir_data_system, dir_data_dic, dir_lex_load,
    dir_parse_data, dir_kgen, dir_data_kgen, dir_kgen_load, dir_data_hier, dir_prep_pinfo, dir_auxverb, dir_aux_data,
    dir_data_index;

std::string path_base_dic, path_lpf_lst, path_abbr_dic, path_d_prep_dic, path_d_conj_dic, path_d_verb_dic;
// These lie under lex/load, apart from the dictionaries and lists they are named after, which lie
// in mirvo-data.
std::string path_base_idx, path_lpf_idx;
std::string path_system1_dat, path_system2_dat, path_system3_dat, path_system4_dat;
std::string path_trans_msg, path_morph_msg, path_parse_msg, path_vorlam_msg, path_dict_msg, path_temp_file,
    path_systemp1_dat;
std::string path_rfile1_txt, path_rfile2_txt, path_rfile3_txt, path_rfile4_txt, path_rfile5_txt, path_rfile6_txt,
    path_rfile7_txt, path_rfile8_txt, path_rfile9_txt, path_rfile10_txt, path_rfile11_txt, path_rfile20_txt,
    path_rfile100_txt, path_nonterm_txt, path_NP_dic, path_VP_dic;
std::string path_dic_chr, path_dic_pn, path_dic_cnj;
std::string path_prop_dic;
std::string path_kgen_nn, path_kgen_pn, path_kgen_vb, path_kgen_pst, path_kgen_adv, path_kgen_adj;
// Unlike the six kgen files above, which lie in mirvo-data, these are placed in kgen/load.
std::string path_kgen_cxv, path_kgen_cxn, path_kg_code_tbl, path_kgen_r1, path_kgen_r2, path_kgen_r3, path_kgen_r4,
    path_kg_prmtv_bnf, path_kg_index_nn, path_kg_index_pn, path_kg_index_vb, path_kg_index_pst, path_kg_index_adv,
    path_kg_index_adj;

namespace {

// One entry of the path table: its variable, the entry it lies in (null for
// the root) and its name there.
struct PathEntry {
  // Label handed out by data_path_table; it plays no part in forming the path.
  const char *entry;
  std::string *var;
  // A pointer, not a copy, because the directory strings are still empty when the table is
  // initialised. The parent's text is read only when make_data_paths reaches the row, so a
  // parent's row must come before the rows that use it.
  const std::string *parent;
  const char *name;
};

// Directories first, so that every file is formed from a directory already built.
const PathEntry kPathEntries[] = {
    {"dir_lex", &dir_lex, nullptr, "lex"},
    {"dir_parse", &dir_parse, nullptr, "parse"},
    {"dir_prep", &dir_prep, nullptr, "prep"},
    {"dir_homo", &dir_homo, nullptr, "homo"},
    {"dir_tmp", &dir_tmp, nullptr, "tmp"},
    {"dir_data_system", &dir_data_system, nullptr, "mirvo-data"},
    {"dir_data_dic", &dir_data_dic, nullptr, "mirvo-data"},
    {"dir_lex_load", &dir_lex_load, &dir_lex, "load"},
    {"dir_parse_data", &dir_parse_data, &dir_parse, "DATA"},
    {"dir_kgen", &dir_kgen, nullptr, "kgen"},
    {"dir_data_kgen", &dir_data_kgen, nullptr, "mirvo-data"},
    {"dir_kgen_load", &dir_kgen_load, &dir_kgen, "load"},
    {"dir_data_hier", &dir_data_hier, nullptr, "mirvo-data"},
    {"dir_prep_pinfo", &dir_prep_pinfo, &dir_prep, "pinfo"},
    {"dir_auxverb", &dir_auxverb, nullptr, "auxverb"},
    {"dir_aux_data", &dir_aux_data, &dir_auxverb, "data"},
    {"dir_data_index", &dir_data_index, nullptr, "mirvo-data"},

    {"path_base_dic", &path_base_dic, &dir_data_dic, "base.dic"},
    {"path_lpf_lst", &path_lpf_lst, &dir_data_dic, "lpf.lst"},
    {"path_abbr_dic", &path_abbr_dic, &dir_data_dic, "abbr.dic"},
    {"path_d_prep_dic", &path_d_prep_dic, &dir_data_dic, "d_prep.dic"},
    {"path_d_conj_dic", &path_d_conj_dic, &dir_data_dic, "d_conj.dic"},
    {"path_d_verb_dic", &path_d_verb_dic, &dir_data_dic, "d_verb.dic"},
    {"path_base_idx", &path_base_idx, &dir_lex_load, "base.idx"},
    {"path_lpf_idx", &path_lpf_idx, &dir_lex_load, "lpf.idx"},
    {"path_system1_dat", &path_system1_dat, &dir_data_system, "system1.dat"},
    {"path_system2_dat", &path_system2_dat, &dir_data_system, "system2.dat"},
    {"path_system3_dat", &path_system3_dat, &dir_data_system, "system3.dat"},
    {"path_system4_dat", &path_system4_dat, &dir_data_system, "system4.dat"},
    {"path_trans_msg", &path_trans_msg, &dir_tmp, "trans.msg"},
    {"path_morph_msg", &path_morph_msg, &dir_tmp, "morph.msg"},
    {"path_parse_msg", &path_parse_msg, &dir_tmp, "parse.msg"},
    {"path_vorlam_msg", &path_vorlam_msg, &dir_tmp, "vorlam.msg"},
    {"path_dict_msg", &path_dict_msg, &dir_tmp, "dict.msg"},
    {"path_temp_file", &path_temp_file, &dir_tmp, "temp.file"},
    {"path_systemp1_dat", &path_systemp1_dat, &dir_tmp, "systemp1.dat"},
    {"path_rfile1_txt", &path_rfile1_txt, &dir_parse_data, "rfile1.txt"},
    {"path_rfile2_txt", &path_rfile2_txt, &dir_parse_data, "rfile2.txt"},
    {"path_rfile3_txt", &path_rfile3_txt, &dir_parse_data, "rfile3.txt"},
    {"path_rfile4_txt", &path_rfile4_txt, &dir_parse_data, "rfile4.txt"},
    {"path_rfile5_txt", &path_rfile5_txt, &dir_parse_data, "rfile5.txt"},
    {"path_rfile6_txt", &path_rfile6_txt, &dir_parse_data, "rfile6.txt"},
    {"path_rfile7_txt", &path_rfile7_txt, &dir_parse_data, "rfile7.txt"},
    {"path_rfile8_txt", &path_rfile8_txt, &dir_parse_data, "rfile8.txt"},
    {"path_rfile9_txt", &path_rfile9_txt, &dir_parse_data, "rfile9.txt"},
    {"path_rfile10_txt", &path_rfile10_txt, &dir_parse_data, "rfile10.txt"},
    {"path_rfile11_txt", &path_rfile11_txt, &dir_parse_data, "rfile11.txt"},
    {"path_rfile20_txt", &path_rfile20_txt, &dir_parse_data, "rfile20.txt"},
    {"path_rfile100_txt", &path_rfile100_txt, &dir_parse_data, "rfile100.txt"},
    {"path_nonterm_txt", &path_nonterm_txt, &dir_parse_data, "nonterm.txt"},
    {"path_NP_dic", &path_NP_dic, &dir_parse_data, "NP.dic"},
    {"path_VP_dic", &path_VP_dic, &dir_parse_data, "VP.dic"},
    {"path_dic_chr", &path_dic_chr, &dir_data_index, "dic.chr"},
    {"path_dic_pn", &path_dic_pn, &dir_data_index, "dic.pn"},
    {"path_dic_cnj", &path_dic_cnj, &dir_data_index, "dic.cnj"},
    {"path_prop_dic", &path_prop_dic, &dir_data_hier, "prop.dic"},
    {"path_kgen_nn", &path_kgen_nn, &dir_data_kgen, "kgen.nn"},
    {"path_kgen_pn", &path_kgen_pn, &dir_data_kgen, "kgen.pn"},
    {"path_kgen_vb", &path_kgen_vb, &dir_data_kgen, "kgen.vb"},
    {"path_kgen_pst", &path_kgen_pst, &dir_data_kgen, "kgen.pst"},
    {"path_kgen_adv", &path_kgen_adv, &dir_data_kgen, "kgen.adv"},
    {"path_kgen_adj", &path_kgen_adj, &dir_data_kgen, "kgen.adj"},
    {"path_kgen_cxv", &path_kgen_cxv, &dir_kgen_load, "kgen.cxv"},
    {"path_kgen_cxn", &path_kgen_cxn, &dir_kgen_load, "kgen.cxn"},
    {"path_kg_code_tbl", &path_kg_code_tbl, &dir_kgen_load, "kg-code.tbl"},
    {"path_kgen_r1", &path_kgen_r1, &dir_kgen_load, "kgen.r1"},
    {"path_kgen_r2", &path_kgen_r2, &dir_kgen_load, "kgen.r2"},
    {"path_kgen_r3", &path_kgen_r3, &dir_kgen_load, "kgen.r3"},
    {"path_kgen_r4", &path_kgen_r4, &dir_kgen_load, "kgen.r4"},
    {"path_kg_prmtv_bnf", &path_kg_prmtv_bnf, &dir_kgen_load, "kg-prmtv.bnf"},
    {"path_kg_index_nn", &path_kg_index_nn, &dir_kgen_load, "kg-index.nn"},
    {"path_kg_index_pn", &path_kg_index_pn, &dir_kgen_load, "kg-index.pn"},
    {"path_kg_index_vb", &path_kg_index_vb, &dir_kgen_load, "kg-index.vb"},
    {"path_kg_index_pst", &path_kg_index_pst, &dir_kgen_load, "kg-index.pst"},
    {"path_kg_index_adv", &path_kg_index_adv, &dir_kgen_load, "kg-index.adv"},
    {"path_kg_index_adj", &path_kg_index_adj, &dir_kgen_load, "kg-index.adj"},
};

// The carriage return is in the set so that a line ended by "\r\n" loses the "\r" that getline
// leaves behind.
const char *kBlanks = " \t\r\n";

std::string trimmed(const std::string &s) {
  std::size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string::npos) return "";
  // Both positions are inclusive, hence the + 1: for " a b\r" first is 1 and last is 3, giving the
  // 3 characters "a b".
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::string join_path(const std::string &dir, const std::string &name) { return dir + "/" + name; }

// The order matters: make_data_paths builds on the data_root that read_config stores. When
// read_config throws, the path table keeps whatever it held before.
void prepare_engine(const std::string &root) {
  read_debug_env();
  read_config(root);
  make_data_paths();
}

void read_config(const std::string &root) {
  if (root.empty())
    fail_startup(1,
                 "SYSDIAG: check VORLAM environment variable in your system.\n"
                 "SYSDIAG: execution aborted.\n");
  data_root = root;
  // Cleared so that a second start with an ini file lacking "memory" does not inherit the size of
  // the first.
  memory_size = 0;
  // Formed by hand because the path table is not built until the configuration has been read.
  std::string path = join_path(join_path(root, "mirvo-data"), "vl-sys.ini");
  std::ifstream in(path, std::ios::binary);
  if (!in)
    fail_startup(1, "SYSDIAG: cannot find the VORLAM configuration file '" + path +
                        "'.\nSYSDIAG: run 'config' utility first.\n");
  read_config_entries(in, path);
}

// The caller starts line_no at 0 and passes the same variable on each call, so that numbering runs
// on through the stream.
int read_ini_line(std::istream &in, IniEntry &entry, int &line_no) {
  entry = IniEntry{};
  std::string line;
  while (std::getline(in, line)) {
    // Counted before any line is skipped, so comments and blank lines are included and the number
    // matches what an editor shows.
    ++line_no;
    std::string text = trimmed(line);
    if (text.empty() || text[0] == ';') continue;
    // Only the first "=" divides the line: "a = b = c" gives key "a" and value "b = c". An empty
    // key or value still counts as an entry.
    std::size_t eq = text.find('=');
    if (eq == std::string::npos) continue;  // neither a comment nor an entry: ignored
    entry.key = trimmed(text.substr(0, eq));
    entry.value = trimmed(text.substr(eq + 1));
    entry.line = line_no;
    return 1;
  }
  return 0;
}

// Keys are compared exactly, case included, and unknown ones are passed over. When "memory" occurs
// more than once, the last numeric value wins, but an out-of-range one stops the start at once,
// even if a good one follows.
void read_config_entries(std::istream &in, const std::string &file) {
  IniEntry entry;
  int line_no = 0;
  while (read_ini_line(in, entry, line_no)) {
    if (entry.key != "memory") continue;
    const char *start = entry.value.c_str();
    char *end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so a stale ERANGE would make
    // a good value look out of range.
    errno = 0;
    // Conversion stops at the first character that is not a digit, so "4096 bytes" yields 4096.
    long value = std::strtol(start, &end, 10);
    if (end == start) continue;  // not a number: the earlier value stands
    // The upper bound is 1073741824, itself accepted; it fits in 32 bits, so the narrowing cast
    // below cannot change the value.
    if (errno == ERANGE || value < 0 || value > kMaxMemorySize)
      fail_startup(1, "SYSDIAG: " + file + ":" + std::to_string(entry.line) + ": memory '" + entry.value +
                          "' must be a number of bytes from 0 to " + std::to_string(kMaxMemorySize) + ".\n");
    memory_size = static_cast<std::int32_t>(value);
  }
}

// With root "/d", dir_lex becomes "/d/lex", then dir_lex_load "/d/lex/load", then path_base_idx
// "/d/lex/load/base.idx". Each string is overwritten whole, so a repeated call after a change of
// root leaves nothing of the old one.
void make_data_paths() {
  for (const PathEntry &e : kPathEntries) *e.var = join_path(e.parent ? *e.parent : data_root, e.name);
}

// The pairs point at the path variables themselves, so a table obtained earlier shows the new
// paths after make_data_paths runs again.
std::vector<std::pair<const char *, const std::string *>> data_path_table() {
  std::vector<std::pair<const char *, const std::string *>> table;
  for (const PathEntry &e : kPathEntries) table.emplace_back(e.entry, e.var);
  return table;
}

}  // namespace vorlam
