// Reads HW.TBL, Q.DAT, A.DAT and M.DAT from the data directory, fills
// the built-in lists and checks the node table.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "knowledge/knowledge_base.h"
#include "os/text_file.h"

namespace vx::knowledge {

// Start-up's load. A missing file, a short file or a data fault ends the
// program: it raises a DeviceError naming the file and, where it applies,
// the line ("Input past end of file: Q.DAT (line 52)").
// The files are read from `data_dir`, "" being the current directory.
// Each file is read once, through the checked read of the data files;
// returns the knowledge edition of the bytes read.
std::string LoadKnowledgeBase(KnowledgeBase& kb, const std::string& data_dir = {});

// Opens a data file by its bare name.
using FileOpener = std::function<os::TextFile(const std::string& name)>;

// The four steps of the load that read the data files, in their order.
// Raises DeviceError as LoadKnowledgeBase does (a byte 255 in a question
// or diagnosis line included); the node table is not checked here.
void ReadKnowledgeFiles(KnowledgeBase& kb, const FileOpener& open);
// Fills the complaint lists, the help topic offsets and the pair table.
void FillBuiltInLists(KnowledgeBase& kb);

// A fault of the node table that would make the walk fail: the M.DAT line
// and what is wrong with it.
struct NodeFault {
  int line;
  std::string message;
};
// Every field a walk reads must be three upper-case hexadecimal digits in
// range (a fact 1-188, a next line 1-270, a diagnosis 1-75), and no chain
// of next lines may lead back to a line it has passed.
std::vector<NodeFault> FindNodeFaults(const KnowledgeBase& kb);

// The decimal value a HW.TBL field begins with (0 when it begins with no
// number), as a real.
double FieldValue(std::string_view field);
// Rounds to the nearest integer, halves to the even neighbour.
double RoundHalfEven(double v);

}  // namespace vx::knowledge
