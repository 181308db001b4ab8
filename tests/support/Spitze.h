#pragma once
// The process's peak resident size (VmHWM) in KiB, -1 where the system does not say: for the
// checks and figures that memory stays flat.
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pym::test {

inline long spitzeKiB() {
  long kib = -1;
  if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
    char zeile[256];
    while (std::fgets(zeile, sizeof zeile, f))
      if (std::strncmp(zeile, "VmHWM:", 6) == 0) kib = std::atol(zeile + 6);
    std::fclose(f);
  }
  return kib;
}

}  // namespace pym::test
