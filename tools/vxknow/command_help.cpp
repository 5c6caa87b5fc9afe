#include "vxknow/command_help.h"

#include <filesystem>
#include <string_view>

#include "velthorix_version.h"

namespace vx::tools {

std::string UsageText() {
  return "usage: vxknow build <knowledge-dir> <out-dir>\n"
         "       vxknow check <knowledge-dir>\n"
         "       vxknow check-data <data-dir>\n"
         "       vxknow show <data-dir>\n"
         "       vxknow paths <data-dir>\n"
         "       vxknow dot <data-dir> <complaint index or name>\n"
         "       vxknow pairs <knowledge-dir>\n"
         "       vxknow replay <record-file> <data-dir>\n"
         "       vxknow cases <knowledge-dir> [--record <file>]\n"
         "       vxknow --help | --version\n"
         "\n"
         "  build       check the sources and prove the rules, then write HW.TBL, Q.DAT,\n"
         "              A.DAT and M.DAT into <out-dir> (all four or none)\n"
         "  check       check the sources and prove the rules; every fault as FILE:LINE\n"
         "  check-data  check compiled data files\n"
         "  show        the tables and each tree as an outline\n"
         "  paths       every path to every diagnosis\n"
         "  dot         one tree as a Graphviz drawing\n"
         "  pairs       a pair table tuned to the texts\n"
         "  replay      recorded sessions played against the knowledge in <data-dir>\n"
         "  cases       play the case book <knowledge-dir>/cases/*.cases through the walk\n"
         "              (--record: also append each case as a session record to <file>)\n"
         "\n"
         "Exit status: 0 success; 1 faults found (or, with replay, an urgency went\n"
         "down); 2 a bad command line or, with replay, files that cannot be read.\n";
}

std::string VersionText() { return "vxknow " VX_VERSION "\n"; }

bool HoldsCompiledDataOnly(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path root(dir);
  if (fs::exists(root / "questions.txt", ec) || fs::is_directory(root / "trees", ec)) return false;
  for (const char* name : {"HW.TBL", "Q.DAT", "A.DAT", "M.DAT"}) {
    if (!fs::exists(root / name, ec)) return false;
  }
  return true;
}

}  // namespace vx::tools
