#pragma once
// The POSIX file system as a test watches it: listed ahead on a worker or not, as the test
// chooses; failing the listing of the folders whose path ends in a given text; counting, per
// folder, the listings on the test's thread and on others, and letting the test wait until a
// folder has been listed.
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "core/Laufzeitfehler.h"
#include "platform/posix/PosixDateisystem.h"

namespace pym::test {

class ZaehlendesDateisystem : public PosixDateisystem {
 public:
  struct Listungen {
    int hier = 0;     // on the thread that made this file system
    int anderswo = 0;  // on a worker
  };

  bool vorab = true;       // whether it may be listed ahead on a worker
  std::string scheitert;   // a listing of a folder ending in it fails (empty: none)

  bool nebenlaeufig() const override { return vorab; }
  void regulaereDateien(const std::string& ordner, JeDatei je) override {
    const bool fehler = !scheitert.empty() && ordner.ends_with(scheitert);
    if (!fehler) PosixDateisystem::regulaereDateien(ordner, je);
    {
      const std::lock_guard<std::mutex> sperre(m_);
      Listungen& l = listungen_[ordner];
      (std::this_thread::get_id() == eigener_ ? l.hier : l.anderswo) += 1;
    }
    geaendert_.notify_all();
    if (fehler) throw Laufzeitfehler::GeraeteFehler();
  }

  // The listings so far of the folder ending in `ende` (all such folders together).
  Listungen listungen(const std::string& ende) {
    const std::lock_guard<std::mutex> sperre(m_);
    return zaehlen(ende);
  }
  // Waits until a folder ending in `ende` has been listed `n` times in all.
  void warten(const std::string& ende, int n) {
    std::unique_lock<std::mutex> sperre(m_);
    geaendert_.wait(sperre, [&] {
      const Listungen l = zaehlen(ende);
      return l.hier + l.anderswo >= n;
    });
  }

 private:
  Listungen zaehlen(const std::string& ende) const {
    Listungen summe;
    for (const auto& [ordner, l] : listungen_)
      if (ordner.ends_with(ende)) summe.hier += l.hier, summe.anderswo += l.anderswo;
    return summe;
  }

  const std::thread::id eigener_ = std::this_thread::get_id();
  std::mutex m_;
  std::condition_variable geaendert_;
  std::map<std::string, Listungen> listungen_;
};

}  // namespace pym::test
