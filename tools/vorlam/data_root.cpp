/*
 * Picks a data root from the environment value or the program's own folder, and hands the engine
 * the code pair table of a root for callers that have not started it.
 */
#include "tools/vorlam/data_root.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/config.h"
#include "engine/core/korean_code.h"

namespace vorlam_cli {

namespace {

namespace fs = std::filesystem;

// The folder of the running program; empty when the system does not say.
std::string program_dir() {
  std::error_code error;
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (error) return "";
  return self.parent_path().string();
}

bool is_data_root(const fs::path &root) {
  std::error_code error;
  return fs::is_regular_file(root / "mirvo-data" / "vl-sys.ini", error);
}

}  // namespace

std::string default_data_root_from(const std::string &dir, const char *env_value) {
  if (env_value != nullptr && *env_value != '\0') return env_value;
  fs::path here = dir.empty() ? fs::path(".") : fs::path(dir);
  fs::path beside = here / "data-root";
  // Only this place is tested; an environment value and the installed place are returned
  // unchecked. From /opt/bin the last line gives /opt/share/vorlam/data-root.
  if (is_data_root(beside)) return beside.string();
  return (here.parent_path() / "share" / "vorlam" / "data-root").lexically_normal().string();
}

std::string default_data_root() { return default_data_root_from(program_dir(), std::getenv("VORLAM_DATA")); }

int load_code_pairs(const std::string &root) {
  vorlam::prepare_engine(root);
  static std::vector<vorlam::KCodePair> table(vorlam::kCodePairCount);  // the engine keeps a pointer to it
  std::string error;
  if (!vorlam::read_code_table(vorlam::path_kg_code_tbl, table.data(), error)) {
    std::fprintf(stderr, "vorlam: %s: %s\n", vorlam::path_kg_code_tbl.c_str(), error.c_str());
    return 0;
  }
  // Set only after a successful read, so a failed load does not switch the engine to this table. A
  // second call refills the same storage.
  vorlam::kg_code_table = table.data();
  return 1;
}

}  // namespace vorlam_cli
