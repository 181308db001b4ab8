#pragma once
// What motion sees of the strip and its window: the strip's Left, which it moves, the window's
// width, and where each page lies on the strip and how wide it is. Motion needs nothing else of
// the picture boxes, so its tests stand in for these five alone.
#include "calendar/Oberflaeche.h"
#include "core/Int16.h"

namespace pym {

class Streifenlage {
 public:
  virtual ~Streifenlage() = default;
  virtual float left() const = 0;  // the strip's Left in the window, twips
  virtual void setLeft(float links) = 0;
  virtual float fensterBreite() const = 0;
  virtual float seitenLeft(Int16 Index) const = 0;  // page Index (100..600) on the strip
  virtual float seitenBreite(Int16 Index) const = 0;
};

// The control's own child objects, looked up afresh at each call: a missing one fails the step
// that needs it (91, or 340 for a page).
class OberflaechenStreifen final : public Streifenlage {
 public:
  explicit OberflaechenStreifen(const Oberflaeche& o) : o_(o) {}
  float left() const override { return vorhanden(o_.HauptPic).left(); }
  void setLeft(float links) override { vorhanden(o_.HauptPic).setLeft(links); }
  float fensterBreite() const override { return vorhanden(o_.FensterPic).width(); }
  float seitenLeft(Int16 Index) const override { return o_.KalenderPic(Index).left(); }
  float seitenBreite(Int16 Index) const override { return o_.KalenderPic(Index).width(); }

 private:
  const Oberflaeche& o_;
};

}  // namespace pym
