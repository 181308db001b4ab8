/*
 * Shares one Umgebung object, built on the first call.
 */
#include "platform/Umgebung.h"

namespace pym {

Umgebung& umgebung() {
  static Umgebung u;
  return u;
}

}  // namespace pym
