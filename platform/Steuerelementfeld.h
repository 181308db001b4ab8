#pragma once
// A control array: elements by index, new elements loaded at run time as copies of the element with
// the lowest index. Loading an index that exists raises 360, using one that does not raises 340.
// Unloading removes a loaded element.
#include <functional>
#include <map>
#include <set>

#include "core/Int16.h"
#include "core/Laufzeitfehler.h"

namespace pym {

template <class T>
class Steuerelementfeld {
 public:
  // Wires a freshly loaded (or design-time) element's events to the array's handlers.
  std::function<void(Int16 index, T& element)> beimLaden;

  // Adds an element that exists on the form from the start.
  void entwurf(Int16 index, T& element) {
    if (elemente_.count(index.wert())) throw Laufzeitfehler::SchonGeladen();
    elemente_[index.wert()] = &element;
    entwurf_.insert(index.wert());
    if (beimLaden) beimLaden(index, element);
  }

  T& Load(Int16 index) {
    if (elemente_.count(index.wert())) throw Laufzeitfehler::SchonGeladen();
    if (elemente_.empty()) throw Laufzeitfehler::ElementFehlt(index.wert());
    T* neu = elemente_.begin()->second->klonen();
    elemente_[index.wert()] = neu;
    if (beimLaden) beimLaden(index, *neu);
    return *neu;
  }

  // Removes an element loaded at run time (a design-time one raises 362, a missing one 340).
  void Unload(Int16 index) {
    auto it = elemente_.find(index.wert());
    if (it == elemente_.end()) throw Laufzeitfehler::ElementFehlt(index.wert());
    if (entwurf_.count(index.wert())) throw Laufzeitfehler::EntwurfselementBleibt();
    T* weg = it->second;
    elemente_.erase(it);
    weg->entladen();
  }

  T& operator()(Int16 index) const {
    auto it = elemente_.find(index.wert());
    if (it == elemente_.end()) throw Laufzeitfehler::ElementFehlt(index.wert());
    return *it->second;
  }

  bool existiert(Int16 index) const { return elemente_.count(index.wert()) != 0; }

 private:
  std::map<int, T*> elemente_;
  std::set<int> entwurf_;
};

}  // namespace pym
