// Exits 1 when the compiler drops a local's initial store because the only later store is the
// result of a call that throws: a step that fails must leave its target as it was.
#include <stdexcept>

namespace {

struct Wert {
  short v = 0;
};

template <class F>
bool schritt(F&& f) noexcept {
  try {
    f();
    return true;
  } catch (const std::exception&) {
  }
  return false;
}

[[gnu::noinline]] Wert wirft(Wert a) {
  if (a.v > 100) throw std::runtime_error("overflow");
  return Wert{static_cast<short>(a.v * 300)};
}

[[gnu::noinline]] Wert zweiSchritte(Wert a) {
  Wert ziel, summe;
  schritt([&] { ziel = wirft(a); });
  schritt([&] { summe = Wert{static_cast<short>(ziel.v + 1)}; });
  return summe;
}

}  // namespace

int main() { return zweiSchritte(Wert{20000}).v == 1 ? 0 : 1; }
