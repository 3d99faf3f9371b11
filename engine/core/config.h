// Configuration of the engine and the table of data paths.
//
// The engine is started with a data root. Before anything is loaded it reads
// "mirvo-data/vl-sys.ini" under that root, whose only setting is the size of
// the per-sentence pool, and builds one path for every data directory and data
// file that the engine names. Every loader and reader takes its path, or the
// directory in which it forms a file name, from this table: nothing else in
// the engine knows the layout of the data root. Names are case-sensitive.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <utility>
#include <vector>

namespace vorlam {

constexpr std::int32_t kMaxMemorySize = 1 << 30;  // largest "memory" accepted, in bytes

extern std::string data_root;     // the root exactly as the caller passed it
extern std::int32_t memory_size;  // bytes of the per-sentence pool; 0 when vl-sys.ini has no "memory"

// Directories.
extern std::string dir_lex, dir_parse, dir_prep, dir_homo, dir_tmp, dir_data_system, dir_data_dic, dir_lex_load,
    dir_parse_data, dir_kgen, dir_data_kgen, dir_kgen_load, dir_data_hier, dir_prep_pinfo, dir_auxverb, dir_aux_data,
    dir_data_index;

// Files.
extern std::string path_base_dic, path_lpf_lst, path_abbr_dic, path_d_prep_dic, path_d_conj_dic, path_d_verb_dic;
extern std::string path_base_idx, path_lpf_idx;
extern std::string path_system1_dat, path_system2_dat, path_system3_dat, path_system4_dat;
extern std::string path_trans_msg, path_morph_msg, path_parse_msg, path_vorlam_msg, path_dict_msg, path_temp_file,
    path_systemp1_dat;
extern std::string path_rfile1_txt, path_rfile2_txt, path_rfile3_txt, path_rfile4_txt, path_rfile5_txt,
    path_rfile6_txt, path_rfile7_txt, path_rfile8_txt, path_rfile9_txt, path_rfile10_txt, path_rfile11_txt,
    path_rfile20_txt, path_rfile100_txt, path_nonterm_txt, path_NP_dic, path_VP_dic;
extern std::string path_dic_chr, path_dic_pn, path_dic_cnj;
extern std::string path_prop_dic;
extern std::string path_kgen_nn, path_kgen_pn, path_kgen_vb, path_kgen_pst, path_kgen_adv, path_kgen_adj;
extern std::string path_kgen_cxv, path_kgen_cxn, path_kg_code_tbl, path_kgen_r1, path_kgen_r2, path_kgen_r3,
    path_kgen_r4, path_kg_prmtv_bnf, path_kg_index_nn, path_kg_index_pn, path_kg_index_vb, path_kg_index_pst,
    path_kg_index_adv, path_kg_index_adj;

// dir + "/" + name: the one way paths are formed.
std::string join_path(const std::string &dir, const std::string &name);

// Reads the debug switches of the environment and the configuration, and
// builds the path table. A fatal problem throws StartupFailure.
void prepare_engine(const std::string &root);

// Keeps the root and reads its vl-sys.ini. An empty root or a missing
// configuration file throws StartupFailure (exit code 1) with the diagnostic
// lines; so does a "memory" value below 0 or above kMaxMemorySize.
void read_config(const std::string &root);

// One entry of an ini file: key and value, blanks around them cut.
struct IniEntry {
  std::string key;
  std::string value;
  int line = 0;  // 1-based line number of the entry
};

// Reads the next entry, skipping blank lines, comments (";" after optional
// blanks) and lines without "="; "\r\n" ends a line like "\n". Returns 0 at
// the end of the input. `line_no` counts the lines read so far.
int read_ini_line(std::istream &in, IniEntry &entry, int &line_no);

// Applies every known key of the input ("memory"); `file` names it in messages.
void read_config_entries(std::istream &in, const std::string &file);

// Builds the path table from data_root.
void make_data_paths();

// The whole table in build order, as {entry name, path}: 17 directories, then
// 59 files.
std::vector<std::pair<const char *, const std::string *>> data_path_table();

}  // namespace vorlam
