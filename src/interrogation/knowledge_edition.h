// The edition of the knowledge: a digest of the four data files, so that a
// recorded interrogation says which knowledge it walked.
#pragma once

#include <string>

namespace vx::interrogation {

// The SHA-256 of HW.TBL, Q.DAT, A.DAT and M.DAT in `dir`, in that order,
// each preceded by its name and size, as 64 hexadecimal digits; "" when a
// file cannot be read.
std::string KnowledgeEdition(const std::string& dir);

}  // namespace vx::interrogation
