#pragma once
// The error convention in one place: a procedure runs its steps through this helper; a step that
// fails is reported under the procedure's name and the next step runs. Nothing escapes to the host.
#include <optional>
#include <string>
#include <utility>

#include "core/Laufzeitfehler.h"

namespace pym {

class Prozedur {
 public:
  explicit Prozedur(std::string name) : name_(std::move(name)) {}

  // Runs one step; true when it completed.
  template <class F>
  bool operator()(F&& schritt) noexcept {
    try {
      std::forward<F>(schritt)();
      return true;
    } catch (const Laufzeitfehler& f) {
      melde(f);
    } catch (const std::bad_alloc&) {
      melde(Laufzeitfehler(7, "Out of memory"));
    } catch (const std::exception& f) {
      melde(Laufzeitfehler(5, std::string("Invalid procedure call or argument: ") + f.what()));
    } catch (...) {
      melde(Laufzeitfehler::UngueltigerAufruf());
    }
    return false;
  }

  // Text appended to the procedure's name in reports (" # " + text), for a procedure that says how
  // far it got. Once set, even to an empty text, every later report carries the " # ".
  void setFortschritt(std::string text) { fortschritt_ = std::move(text); }
  const std::string& name() const { return name_; }

 private:
  // Hands the failure to the error-message service; defined there (global/ErrMessage.cpp), so this
  // header needs nothing above it.
  void melde(const Laufzeitfehler& f) noexcept;
  std::string name_;
  std::optional<std::string> fortschritt_;
};

// Runs a function whose result step may fail: the failure is reported and the result is `leer`.
template <class T, class F>
T ergebnisOder(Prozedur& p, T leer, F&& f) noexcept {
  T wert = leer;
  p([&] { wert = std::forward<F>(f)(); });
  return wert;
}

}  // namespace pym
