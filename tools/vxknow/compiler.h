// The knowledge compiler: checks the parsed sources and lays out the data
// files the program reads (the four of os/data_file_names.h, CR LF line ends).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "knowledge/knowledge_base.h"
#include "os/data_file_names.h"
#include "vxknow/diagnostics.h"
#include "vxknow/sources.h"

namespace vx::tools {

struct DataFiles {
  std::string hw_tbl, q_dat, a_dat, m_dat;
  std::vector<int> free_lines;  // M.DAT lines no walk reaches
};

// The four files with their names, in the order the program loads them.
inline std::array<std::pair<const char*, const std::string*>, 4> NamedFiles(
    const DataFiles& files) {
  return {{{vx::os::kHeightWeightFile, &files.hw_tbl},
           {vx::os::kQuestionFile, &files.q_dat},
           {vx::os::kDiagnosisFile, &files.a_dat},
           {vx::os::kNodeFile, &files.m_dat}}};
}

// How much the pair packing saved: the question and diagnosis texts
// (without their prefix fields) before and after packing.
struct PackingStats {
  std::size_t plain_bytes = 0, packed_bytes = 0;
  double ratio() const { return plain_bytes ? double(packed_bytes) / double(plain_bytes) : 1.0; }
};

// Checks everything the data files must keep to and lays them out; nothing
// when any error was found. The trees and the shared chains make one graph
// without cycles: each complaint's root sits on its start line, every
// other node and one leaf per diagnosis on any line. Each complaint keeps
// the lines up to the next start for its own nodes and for the shared
// nodes and leaves it reaches first; the rest goes to the first free
// lines. A free line holds a leaf that no walk reaches.
std::optional<DataFiles> Compile(const Sources& src, Diagnostics& diags,
                                 const knowledge::PairTableEntries& pairs,
                                 PackingStats* stats = nullptr);

// Writes the four files into a directory, all or none (safe_write.h).
bool WriteDataFiles(const DataFiles& files, const std::string& dir, Diagnostics& diags);

// The checks of one question or diagnosis text (a known prefix code with a
// blank after it, plain printable ASCII, wrappable on the screen); returns
// the packed line.
std::string CheckAndPackText(const std::string& file, int line, const std::string& text,
                             const knowledge::PairTableEntries& pairs, Diagnostics& diags,
                             PackingStats* stats = nullptr);

// Three upper-case hexadecimal digits.
std::string Hex3(int value);

}  // namespace vx::tools
