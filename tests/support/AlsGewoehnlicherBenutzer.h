#pragma once
// Tests run as root, for whom no permission bit counts. While an object of this class lives, the
// thread's file-system user is an ordinary one, so the kernel checks a file's mode as it would for
// the panel's operator.
#include <sys/fsuid.h>
#include <unistd.h>

namespace pym::test {

class AlsGewoehnlicherBenutzer {
 public:
  AlsGewoehnlicherBenutzer() {
    if (::geteuid() != 0) return;
    ::setfsgid(65534);
    ::setfsuid(65534);
    gewechselt_ = ::setfsuid(65534) == 65534;  // setfsuid returns the previous value
  }
  ~AlsGewoehnlicherBenutzer() {
    if (::geteuid() != 0) return;
    ::setfsuid(0);
    ::setfsgid(0);
  }
  AlsGewoehnlicherBenutzer(const AlsGewoehnlicherBenutzer&) = delete;
  AlsGewoehnlicherBenutzer& operator=(const AlsGewoehnlicherBenutzer&) = delete;
  bool moeglich() const { return ::geteuid() != 0 || gewechselt_; }

 private:
  bool gewechselt_ = false;
};

}  // namespace pym::test
