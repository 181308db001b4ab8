/*
 * Gets the month's length from its last calendar day: 2024, 2 gives 29.
 */
#include <chrono>

#include "platform/Zeit.h"

namespace pym {

int TageImMonat(int jahr, int monat) {
  using namespace std::chrono;
  return static_cast<int>(unsigned((year(jahr) / month(static_cast<unsigned>(monat)) / last).day()));
}

}  // namespace pym
