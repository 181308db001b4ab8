#pragma once
// A fixed array whose index is checked: the shift table, the month table and their cells are fixed
// arrays, and an index outside them must become "Subscript out of range", never a stray access.
#include <array>
#include <cstddef>

#include "core/Int16.h"

namespace pym {

template <class T, std::size_t N>
class Feld {
 public:
  T& operator[](long long i) { return d_[pruefe(i)]; }
  const T& operator[](long long i) const { return d_[pruefe(i)]; }
  T& operator[](Int16 i) { return (*this)[static_cast<long long>(i.wert())]; }
  const T& operator[](Int16 i) const { return (*this)[static_cast<long long>(i.wert())]; }

  static constexpr std::size_t size() { return N; }
  auto begin() { return d_.begin(); }
  auto end() { return d_.end(); }
  auto begin() const { return d_.begin(); }
  auto end() const { return d_.end(); }

 private:
  static std::size_t pruefe(long long i) {
    if (i < 0 || i >= static_cast<long long>(N)) throw Laufzeitfehler::IndexAusserhalb();
    return static_cast<std::size_t>(i);
  }
  std::array<T, N> d_{};
};

}  // namespace pym
