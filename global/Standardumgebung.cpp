/*
 * Builds the environment on the first call; later calls return the same object.
 */
#include "global/Umgebung.h"

namespace pym {

Umgebung& StandardUmgebung() {
  static Umgebung u;
  return u;
}

}  // namespace pym
