// Small hand-made knowledge for tests of the interrogation screens.
#pragma once

#include "program.h"

namespace vx::test {

// The eleven complaint names of the complaint list, in order.
inline void FillComplaintNames(Program& p) {
  p.Knowledge.ComplaintNames = {"Abdominal pain",
                                "Abdominal pain/recurrent",
                                "Anxiety",
                                "Depression",
                                "Difficulty in sleeping",
                                "Fever",
                                "General fatigue and malaise",
                                "Hoarseness",
                                "Loss of weight/unexplained",
                                "Rash with fever",
                                "Sore throat"};
}

}  // namespace vx::test
