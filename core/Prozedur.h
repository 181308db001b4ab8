#pragma once
// The error convention in one place: a procedure runs its steps through this helper; a step that
// fails is reported under the procedure's name and the next step runs. Nothing escapes to the host.
#include <optional>
#include <string>
#include <utility>

#include "core/Laufzeitfehler.h"

namespace pym {

// Where a failed step is reported, under the procedure's name as the report carries it. Declared
// here so that this header needs nothing above it; the control's environment implements it
// (platform/Umgebung.h), and each procedure is handed the one of the control it runs for.
class Meldeweg {
 public:
  virtual void melde(const Laufzeitfehler& f, const std::string& prozedur) = 0;

 protected:
  Meldeweg() = default;
  Meldeweg(const Meldeweg&) = default;
  Meldeweg& operator=(const Meldeweg&) = default;
  ~Meldeweg() = default;
};

class Prozedur {
 public:
  Prozedur(Meldeweg& weg, std::string name) : weg_(weg), name_(std::move(name)) {}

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

  // Runs one step that computes a value and returns it; when the step fails, `leer`.
  //   const Int16 nr = p.wert(Int16(0), [&] { return ...; });
  template <class T, class F>
  T wert(T leer, F&& schritt) noexcept {
    T ergebnis = std::move(leer);
    (*this)([&] { ergebnis = std::forward<F>(schritt)(); });
    return ergebnis;
  }

  // Text appended to the procedure's name in reports (" # " + text), for a procedure that says how
  // far it got. Once set, even to an empty text, every later report carries the " # ".
  void setFortschritt(std::string text) { fortschritt_ = std::move(text); }
  const std::string& name() const { return name_; }

 private:
  void melde(const Laufzeitfehler& f) noexcept {
    try {
      weg_.melde(f, fortschritt_ ? name_ + " # " + *fortschritt_ : name_);
    } catch (...) {
    }
  }
  Meldeweg& weg_;
  std::string name_;
  std::optional<std::string> fortschritt_;
};

}  // namespace pym
