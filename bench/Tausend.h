#pragma once
// The archive the panel benchmarks run on: 1000 shifts of machine X7 (appendix S) over the six
// months that end on 20 May 2024, nine shifts a day on 111 days and one on a 112th, the newest
// eight in the numbered folders Shift.1 .. Shift.8 and the rest in the archive folder. Nine a day
// fills every entry of the day list, so a first tap reads nine time spans.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Zeit.h"

namespace pym::bench {

inline constexpr Datum kHeute{2024, 5, 20};

struct Tag {
  int seite;  // 1 (the current month) .. 6
  int taste;  // 1 .. 42, the day key of the date on its page
  int schichten;
};

struct TausendSchichten {
  std::vector<Tag> tage;  // by date, oldest first
};

// Writes the archive under `wurzel` (which stands for drive C:): the numbered folders in
// wurzel/ZelvoPYM/Shift.n, the archive folder wurzel/Archiv.
TausendSchichten tausendSchichtenSchreiben(const std::filesystem::path& wurzel);

}  // namespace pym::bench
