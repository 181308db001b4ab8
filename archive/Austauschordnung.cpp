#include "archive/Austauschordnung.h"

#include <algorithm>
#include <numeric>

namespace pym {

// Why this gives the pass's order. Step i of the pass carries the entry at place i along a chain:
// it is exchanged with the first later entry of a smaller key, that one with the first later entry
// of a key smaller still, and so on; the last, the first entry of the smallest key left, lands at
// place i and each entry of the chain moves on to the next one's place.
//
// 1. The entries of keys <= v end in the order the pass gives them when run on those entries alone:
//    a chain reaches that set at its first member and from there follows only smaller keys, so it
//    moves that set's members exactly as the pass on the set alone does.
// 2. In a set whose largest key is v, an entry of key v moves only when it stands at place i: it
//    goes to the place of the first smaller entry after it, and place i gets a smaller entry. Which
//    places hold keys v and which smaller keys evolves the same whatever the smaller keys are, so
//    the order of the v entries is the one the pass gives a sequence of ones (the v entries) and
//    zeros (the smaller ones).
// 3. There, for each zero: a leading one moves to the first zero's place, behind the other ones
//    before it, and the zero ends at the front. The ones behave like a queue that, at each zero,
//    moves its head to its tail, and that takes in each one as it is passed.
// So the v entries end in the order of a queue into which they go one by one in table order, turned
// by one place for each smaller entry between one v entry and the next (and after the last).
// The queue is not run: its final order follows backwards from the last entry taken in (below).

namespace {

// Counts over places 0 .. n-1 (a Fenwick tree).
class Zaehlung {
 public:
  explicit Zaehlung(std::size_t n) : baum_(n + 1, 0) {}
  // Every place counts one.
  static Zaehlung voll(std::size_t n) {
    Zaehlung z(n);
    for (std::size_t i = 1; i <= n; ++i) z.baum_[i] = i & (~i + 1);
    return z;
  }
  void aendern(std::size_t platz, std::ptrdiff_t um) {
    for (std::size_t i = platz + 1; i < baum_.size(); i += i & (~i + 1)) baum_[i] += um;
  }
  // The sum over places 0 .. bis-1.
  std::size_t vor(std::size_t bis) const {
    std::ptrdiff_t s = 0;
    for (std::size_t i = bis; i > 0; i -= i & (~i + 1)) s += baum_[i];
    return static_cast<std::size_t>(s);
  }
  // The place at which the sum reaches k + 1 (all counts 0 or 1: the k-th counted place from 0).
  std::size_t kte(std::size_t k) const {
    std::size_t platz = 0, hoch = 1;
    while (hoch * 2 < baum_.size()) hoch *= 2;
    auto rest = static_cast<std::ptrdiff_t>(k);
    for (; hoch > 0; hoch /= 2) {
      if (platz + hoch < baum_.size() && baum_[platz + hoch] <= rest) {
        platz += hoch;
        rest -= baum_[platz];
      }
    }
    return platz;
  }

 private:
  std::vector<std::ptrdiff_t> baum_;
};

// The final order of one key's entries, at table places x[0] < x[1] < ... (x[j] is the (j+1)-th to
// go into the queue), given c[j], the smaller entries after x[j] (and before x[j+1]): the queue
// holds j+1 entries when it is turned c[j] times. Backwards: after the last turn the queue reads
// from slot 0; the entry taken in last stood at its tail before the turns, that is at rank
// (j - c[j]) mod (j+1) from where the queue now begins; the queue before it began right after it.
std::vector<std::size_t> schlange(const std::vector<std::size_t>& x, const std::vector<std::size_t>& c) {
  const std::size_t m = x.size();
  std::vector<std::size_t> platz(m);
  Zaehlung frei = Zaehlung::voll(m);
  std::size_t anfang = 0;  // rank among the free slots at which the queue of j + 1 entries begins
  for (std::size_t j = m; j-- > 0;) {
    const std::size_t n = j + 1;
    const std::size_t rang = (anfang + (j + n - c[j] % n) % n) % n;
    const std::size_t slot = frei.kte(rang);
    frei.aendern(slot, -1);
    platz[slot] = x[j];
    anfang = j > 0 ? rang % j : 0;
  }
  return platz;
}

}  // namespace

std::vector<std::size_t> Austauschordnung(const std::vector<std::uint64_t>& schluessel) {
  const std::size_t n = schluessel.size();
  std::vector<std::size_t> nachSchluessel(n);
  std::iota(nachSchluessel.begin(), nachSchluessel.end(), std::size_t{0});
  // Equal keys stay in table order here, which is the order they go into their queue.
  std::stable_sort(nachSchluessel.begin(), nachSchluessel.end(),
                   [&](std::size_t a, std::size_t b) { return schluessel[a] < schluessel[b]; });

  std::vector<std::size_t> ordnung;
  ordnung.reserve(n);
  Zaehlung kleiner(n);  // the places of the keys below the current one
  std::size_t anzahlKleiner = 0;
  std::vector<std::size_t> x, c;
  for (std::size_t von = 0; von < n;) {
    std::size_t bis = von;
    while (bis < n && schluessel[nachSchluessel[bis]] == schluessel[nachSchluessel[von]]) ++bis;
    x.assign(nachSchluessel.begin() + static_cast<std::ptrdiff_t>(von),
             nachSchluessel.begin() + static_cast<std::ptrdiff_t>(bis));
    c.resize(x.size());
    for (std::size_t j = 0; j < x.size(); ++j) {
      const std::size_t ende = j + 1 < x.size() ? kleiner.vor(x[j + 1]) : anzahlKleiner;
      c[j] = ende - kleiner.vor(x[j] + 1);
    }
    const std::vector<std::size_t> gruppe = schlange(x, c);
    ordnung.insert(ordnung.end(), gruppe.begin(), gruppe.end());
    for (const std::size_t p : x) kleiner.aendern(p, 1);
    anzahlKleiner += x.size();
    von = bis;
  }
  return ordnung;
}

}  // namespace pym
