#include "os/data_dir.h"

#include <dirent.h>
#include <unistd.h>
#include "os/data_file_names.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "os/device_error.h"
#include "os/system.h"

namespace vx::os {

namespace fs = std::filesystem;

namespace {

// Start-up accepts a directory with any file of this pattern in place of
// the help file; a missing help file is then reported when it is opened.
constexpr const char* kHelpPattern = "VX*.*";

struct DirCloser {
  void operator()(DIR* d) const { closedir(d); }
};

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

}  // namespace

DataDirSources DataDirSourcesOfProcess(std::optional<std::string> option) {
  DataDirSources s;
  s.option = std::move(option);
  if (const char* env = std::getenv("VELTHORIX_DATA"); env != nullptr && *env != '\0') {
    s.environment = env;
  }
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (!error && exe.is_absolute()) {
    s.installed = (exe.parent_path().parent_path() / "share" / "velthorix").string();
  }
  return s;
}

std::vector<DataDirCandidate> DataDirCandidates(const DataDirSources& sources,
                                                const std::string& start_dir) {
  std::vector<DataDirCandidate> out;
  auto add = [&](const std::optional<std::string>& dir, const char* source, bool explicit_choice) {
    if (!dir) return;
    const fs::path path = fs::path(start_dir) / *dir;  // an absolute dir stays as it is
    out.push_back({path.lexically_normal().string(), source, explicit_choice});
  };
  add(sources.option, "--data-dir", true);
  // The option, when given, is the choice; the variable is the next one.
  if (!sources.option) add(sources.environment, "VELTHORIX_DATA", true);
  add(start_dir, "current directory", false);
  add(sources.installed, "installed", false);
  return out;
}

std::vector<std::string> MissingDataFiles(const std::string& directory) {
  std::vector<std::string> missing;
  for (const char* name : kKnowledgeFiles) {
    std::error_code error;
    // A file there that is no regular file (a FIFO, a device) still makes
    // this the data directory: opening it then says what is wrong with it,
    // instead of the search passing it by in silence. A directory is no file.
    const fs::file_status status = fs::status(fs::path(directory) / name, error);
    if (!fs::exists(status) || fs::is_directory(status)) missing.emplace_back(name);
  }
  bool help = false;
  if (std::unique_ptr<DIR, DirCloser> dir(opendir(directory.c_str())); dir) {
    while (const dirent* entry = readdir(dir.get())) {
      const std::string_view name = entry->d_name;
      if (name != "." && name != ".." && MatchesFilePattern(kHelpPattern, name)) {
        help = true;
        break;
      }
    }
  }
  if (!help) missing.emplace_back(kHelpFile);
  return missing;
}

std::string FindDataDir(const std::vector<DataDirCandidate>& candidates) {
  std::string report = "data files not found; searched:";
  for (const auto& c : candidates) {
    const std::vector<std::string> missing = MissingDataFiles(c.directory);
    if (missing.empty()) return c.directory;
    std::error_code error;
    const std::string why =
        fs::is_directory(c.directory, error) ? "missing " + Joined(missing) : "no such directory";
    const std::string place = c.directory + " (" + c.source + "): " + why;
    // A directory named on purpose is the one meant: falling through to
    // another would show an author the old edition in place of the new.
    if (c.explicit_choice)
      throw DeviceError(err::FileNotFound, {}, {}, "data files not found in " + place);
    report += "\n  " + place;
  }
  throw DeviceError(err::FileNotFound, {}, {}, report);
}

std::string DataFilePath(const std::string& data_dir, std::string_view name) {
  if (data_dir.empty()) return std::string(name);
  return (fs::path(data_dir) / name).string();
}

}  // namespace vx::os
