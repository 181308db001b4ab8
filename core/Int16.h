#pragma once
// A 16-bit signed value whose arithmetic and conversions detect overflow: the control's counters,
// indices and grid metrics are 16-bit, and a value that leaves −32768..32767 must become the run-time
// failure "Overflow" instead of wrapping silently.
#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>

#include "core/Laufzeitfehler.h"

namespace pym {

class Int16 {
 public:
  constexpr Int16() = default;
  // Implicit from any integer, checked, so that `Int16 n = 42;` and `n + 1` read naturally.
  template <class I, class = std::enable_if_t<std::is_integral_v<I>>>
  constexpr Int16(I v) : v_(pruefe(static_cast<long long>(v))) {}  // NOLINT(google-explicit-constructor)

  // Conversion from a floating value: halves go to the even neighbour.
  static Int16 gerundet(double v) {
    if (!std::isfinite(v)) throw Laufzeitfehler::Ueberlauf();
    const double r = std::nearbyint(v);  // default rounding mode: to nearest, ties to even
    if (r < -32768.0 || r > 32767.0) throw Laufzeitfehler::Ueberlauf();
    return Int16(static_cast<int>(r));
  }
  // int(): rounds towards minus infinity.
  static Int16 abgerundet(double v) {
    if (!std::isfinite(v)) throw Laufzeitfehler::Ueberlauf();
    return gerundet(std::floor(v));
  }

  constexpr int wert() const { return v_; }
  constexpr explicit operator int() const { return v_; }

  friend constexpr Int16 operator+(Int16 a, Int16 b) { return Int16(a.v_ + b.v_); }
  friend constexpr Int16 operator-(Int16 a, Int16 b) { return Int16(a.v_ - b.v_); }
  friend constexpr Int16 operator*(Int16 a, Int16 b) { return Int16(a.v_ * b.v_); }
  constexpr Int16 operator-() const { return Int16(-v_); }
  // Integer division (VB's backslash): by zero is its own failure.
  friend constexpr Int16 operator/(Int16 a, Int16 b) {
    if (b.v_ == 0) throw Laufzeitfehler::DivisionDurchNull();
    return Int16(a.v_ / b.v_);
  }
  constexpr Int16& operator+=(Int16 b) { return *this = *this + b; }
  constexpr Int16& operator-=(Int16 b) { return *this = *this - b; }
  constexpr Int16& operator++() { return *this += 1; }

  friend constexpr bool operator==(Int16 a, Int16 b) = default;
  friend constexpr auto operator<=>(Int16 a, Int16 b) = default;

 private:
  static constexpr int16_t pruefe(long long v) {
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
      throw Laufzeitfehler::Ueberlauf();
    return static_cast<int16_t>(v);
  }
  int16_t v_ = 0;
};

// The value in single precision, in which lengths are computed (the classic CSng); exact for every
// 16-bit value.
constexpr float CSng(Int16 v) { return static_cast<float>(v.wert()); }

}  // namespace pym
