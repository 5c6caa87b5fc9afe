// The complaint lists built into the program. Entry i of each belongs to
// complaint i, the i-th row of the complaint list.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vx::knowledge {

inline constexpr int kComplaints = 11;

inline constexpr std::array<std::string_view, kComplaints> kComplaintNames = {
    "Abdominal pain",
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

// The node line at which each complaint's decision tree begins. A tree
// owns the lines from its start up to the next complaint's start (the
// last one up to line 270).
// clang-format off
inline constexpr std::array<int, kComplaints> kComplaintStart = {
    70, 1, 94, 103, 116, 134, 180, 230, 202, 165, 255};
// clang-format on

// The symptoms each complaint implies, as bits: bit n is symptom item
// letter a + n of the symptom checklist.
// clang-format off
inline constexpr std::array<std::int32_t, kComplaints> kComplaintSymptoms = {
    1 << 20,            // u  abdominal pain
    1 << 20,            // u  abdominal pain
    1 << 11,            // l  anxious or nervous
    1 << 23,            // x  depression
    0,                  //    none
    1 << 0,             // a  fever
    1 << 6,             // g  fatigue
    1 << 17,            // r  hoarseness
    1 << 10,            // k  unexplained weight loss
    (1 << 21) | 1 << 0, // v  rash, a fever
    1 << 5};            // f  sore throat
// clang-format on

// The last line before the next complaint's start line: the compiler lays
// a complaint's own nodes there first (any node may sit on any line).
int ComplaintLastLine(int complaint);

}  // namespace vx::knowledge
