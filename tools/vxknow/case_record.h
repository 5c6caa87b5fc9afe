// The case book's walks kept as session records: one line a case, in the
// program's own record format and built by the program's own
// DescribeSession from the walk as it was walked, so that `vxknow replay` can play the case book of
// one edition against the data files of the next.
//
// The subject of a case's record is named by the case's title; the date
// is fixed (kCaseSessionDate) and the year of birth is its year less the
// case's age. Units are inches and pounds: the height is the middle of the
// edition's weight table for the subject's sex and the weight one that
// table classes as the case's weight (within, above or below the range).
#pragma once

#include <string>

#include "knowledge/knowledge_base.h"
#include "os/unique_fd.h"
#include "record/session_record.h"
#include "vxknow/case_book.h"

namespace vx::tools {

inline constexpr const char* kCaseSessionDate = "2026-01-01T12:00:00+00:00";
inline constexpr int kCaseSessionYear = 2026;

// The record the program would keep of the case's walk over `kb`, whose
// edition is `edition`.
record::SessionRecord CaseSession(const knowledge::KnowledgeBase& kb, const std::string& edition,
                                  const Case& c, const CaseResult& r);

// Appends one session record for every case played whose walk reached a
// diagnosis. The file is created readable and writable by its owner only;
// an existing file is appended to only if it is a regular file (a
// symbolic link is refused, never followed).
class CaseRecorder {
 public:
  // Throws std::runtime_error naming the file when it cannot be opened.
  CaseRecorder(const std::string& path, const knowledge::KnowledgeBase& kb, std::string edition);

  // Throws std::runtime_error naming the file when a record cannot be
  // written. A walk that reached no diagnosis is not recorded.
  void operator()(const Case& c, const CaseResult& r);

  // Puts the records on the disk; throws as above.
  void Finish();

  int written() const { return written_; }

 private:
  std::string path_;
  os::UniqueFd fd_;
  knowledge::KnowledgeBase kb_;
  std::string edition_;
  int written_ = 0;
};

}  // namespace vx::tools
