#pragma once
// The order in which one exchange pass ("for i, for j from i: if key(i) > key(j), exchange entries
// i and j") leaves a table, found in O(n log n) instead of by its n²/2 comparisons. The pass sorts
// by key but not stably, and later steps take the first of two equal shifts, so the order it gives
// equal keys is what has to be reproduced.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pym {

// For the keys of a table's entries in table order: entry k of the result is the index (into
// `schluessel`) of the entry that the exchange pass leaves at place k.
std::vector<std::size_t> Austauschordnung(const std::vector<std::uint64_t>& schluessel);

}  // namespace pym
