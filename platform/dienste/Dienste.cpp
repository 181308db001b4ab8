/*
 * Shares one service table, built on the first call.
 */
#include "platform/Dienste.h"

namespace pym {

Dienste& dienste() {
  static Dienste d;
  return d;
}

}  // namespace pym
