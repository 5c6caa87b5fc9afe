#include "interrogation/session_keeping.h"

#include "os/device_error.h"
#include "os/record_append.h"

namespace vx::interrogation {

int KeepRecord(const knowledge::KnowledgeState& ks, const record::SessionRecord& r) {
  if (!ks.Record) return 0;
  try {
    ks.Record->Append(record::ToJsonLine(r));
  } catch (const os::DeviceError& e) {
    return e.number();
  }
  return 0;
}

}  // namespace vx::interrogation
