// Where the program's data files lie. A directory chosen with the
// --data-dir option (else with the VELTHORIX_DATA environment variable)
// must hold them all. Without such a choice, the data directory is the
// first of these that holds them: the directory the program was started
// in, and share/velthorix beside the installed executable
// (<exe>/../share/velthorix), so that the program finds its files under
// whatever prefix it is installed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx::os {

// The places to look besides the start directory; each may be missing.
struct DataDirSources {
  std::optional<std::string> option;       // --data-dir
  std::optional<std::string> environment;  // VELTHORIX_DATA
  std::optional<std::string> installed;    // <exe>/../share/velthorix
};

// The sources of this process: `option` as given, VELTHORIX_DATA when set
// and not empty, and the share directory found through /proc/self/exe.
DataDirSources DataDirSourcesOfProcess(std::optional<std::string> option);

struct DataDirCandidate {
  std::string directory;  // absolute
  std::string source;     // how it was found, for the report
  // Named with --data-dir or VELTHORIX_DATA: it must hold the files, or
  // the search ends there.
  bool explicit_choice = false;
};

// The directories to search, in order; relative ones are taken from
// `start_dir` (the directory the program was started in).
std::vector<DataDirCandidate> DataDirCandidates(const DataDirSources& sources,
                                                const std::string& start_dir);

// The data files a directory lacks: HW.TBL, Q.DAT, A.DAT and M.DAT, and a
// file matching VX*.* (named as the help file VX100D.HLP, which is one).
// Empty when the directory holds them all.
std::vector<std::string> MissingDataFiles(const std::string& directory);

// The first candidate that holds the data files. A directory chosen with
// --data-dir or VELTHORIX_DATA that lacks any raises DeviceError 53 naming
// it and the files it lacks; the search goes no further. When no
// candidate holds them, the text names every directory searched and the
// files missing from each.
std::string FindDataDir(const std::vector<DataDirCandidate>& candidates);

// The path of a data file: `name` in `data_dir`, or the bare name (the
// current directory) when no data directory has been chosen.
std::string DataFilePath(const std::string& data_dir, std::string_view name);

}  // namespace vx::os
