/*
 * Computes the weekday, from 1 for Sunday to 7 for Saturday.
 */
#include "platform/Zeit.h"

namespace pym {

int Wochentag(int jahr, int monat, int tag) {
  // Sakamoto's method: 0 = Sunday.
  static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count towards the year before, so a leap day falls after them.
  if (monat < 3) jahr -= 1;
  const int w = (jahr + jahr / 4 - jahr / 100 + jahr / 400 + t[monat - 1] + tag) % 7;
  return (w + 7) % 7 + 1;
}

}  // namespace pym
