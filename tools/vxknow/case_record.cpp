#include "vxknow/case_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "knowledge/facts.h"
#include "knowledge/subject.h"
#include "os/descriptor_write.h"
#include "record/describe_session.h"

namespace vx::tools {

namespace {

namespace in = vx::knowledge;

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
  throw std::runtime_error(path + ": " + what);
}

// Whole inches and pounds that the edition's weight table classes as the
// case's weight: the middle height of the table, and the middle of its
// normal range, or 20 pounds beyond the range's end.
void HeightAndWeight(const in::KnowledgeBase& kb, const Case& c, in::SubjectProfile& s) {
  const int sex = static_cast<int>(s.Sex);
  std::vector<int> heights, normal;
  for (int h = 1; h <= 120; ++h) {
    if (in::WeightClass(kb, sex, h, 1) != 0) heights.push_back(h);
  }
  if (heights.empty()) return;
  s.HeightInches = heights[heights.size() / 2];
  for (int w = 1; w <= 1000; ++w) {
    if (in::WeightClass(kb, sex, s.HeightInches, w) == 1) normal.push_back(w);
  }
  if (normal.empty()) return;
  s.WeightPounds = c.weight_class == 2    ? normal.back() + 20
                   : c.weight_class == -1 ? std::max(1, normal.front() - 20)
                                          : normal[normal.size() / 2];
}

}  // namespace

record::SessionRecord CaseSession(const in::KnowledgeBase& kb, const std::string& edition,
                                  const Case& c, const CaseResult& r) {
  in::SubjectProfile s;
  s.Sex = c.male ? in::Sex::Male : in::Sex::Female;
  s.BirthYear = kCaseSessionYear - c.age;
  s.Age = in::FactAge(c.age);
  HeightAndWeight(kb, c, s);
  // The checklists as the operator left them: the complaint's own ticks
  // are on the symptom list.
  s.HistoryFlags = c.history_bits;
  s.SymptomFlags = static_cast<std::uint32_t>(kb.ComplaintSymptoms[c.complaint]) | c.symptom_bits;
  record::SessionRecord session = record::DescribeSession(kb, {.date = kCaseSessionDate,
                                                               .edition = edition,
                                                               .subject = &s,
                                                               .units = in::UnitSystem::English,
                                                               .complaint = c.complaint,
                                                               .history_taken = true,
                                                               .symptoms_taken = true,
                                                               .walk = &r.walk});
  session.subject.name = c.title;
  return session;
}

CaseRecorder::CaseRecorder(const std::string& path, const in::KnowledgeBase& kb,
                           std::string edition)
    : path_(path) {
  // Not blocking, so that a FIFO named as the file cannot hang the run
  // before it is refused.
  fd_.reset(open(path.c_str(),
                 O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                 0600));
  // ENXIO: a FIFO no one reads.
  if (fd_.get() < 0 && errno == ENXIO) Fail(path, "is not a regular file");
  if (fd_.get() < 0)
    Fail(path, errno == ELOOP ? "is a symbolic link: not followed" : std::strerror(errno));
  struct stat st {};
  if (fstat(fd_.get(), &st) != 0) Fail(path, std::strerror(errno));
  if (!S_ISREG(st.st_mode)) Fail(path, "is not a regular file");
  kb_ = kb;
  edition_ = std::move(edition);
}

void CaseRecorder::operator()(const Case& c, const CaseResult& r) {
  if (r.walk.end != in::WalkEnd::Leaf) return;
  const std::string line = record::ToJsonLine(CaseSession(kb_, edition_, c, r));
  errno = 0;
  if (!os::WriteFully(fd_.get(), line)) {
    Fail(path_, errno != 0 ? std::strerror(errno) : "nothing written");
  }
  ++written_;
}

void CaseRecorder::Finish() {
  if (fsync(fd_.get()) != 0) Fail(path_, std::strerror(errno));
  if (close(fd_.release()) != 0 && errno != EINTR) Fail(path_, std::strerror(errno));
}

}  // namespace vx::tools
