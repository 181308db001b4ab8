#pragma once
// The panel's real file system on POSIX: folders are listed with getdents64, so names stay the bytes
// the disk holds, and a shift file is opened without blocking and refused unless it is a
// regular file, so that nothing in the archive can stall the user-interface thread.
#include <chrono>
#include <functional>

#include "platform/Dateisystem.h"

namespace pym {

class PosixDateisystem : public Dateisystem {
 public:
  // The clock that bounds a read in time; a test may step it.
  using Uhr = std::function<std::chrono::steady_clock::time_point()>;
  explicit PosixDateisystem(Uhr uhr = [] { return std::chrono::steady_clock::now(); });

  void regulaereDateien(const std::string& ordner, JeDatei je) override;
  std::optional<std::string> zeile(const std::string& pfad, int nummer,
                                   const Lesegrenze& grenze) override;

 private:
  Uhr uhr_;
};

}  // namespace pym
