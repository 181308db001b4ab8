/*
 * Runs timers on a simulated clock that moves only inside vergehen. Each timer enters itself in
 * the clock's list and holds its own due time; vergehen picks the earliest, sets the clock to it
 * and calls the handler.
 */
#include "platform/virtuell/VirtuelleZeit.h"

#include <algorithm>
#include <limits>

namespace pym {

class VirtuelleZeit::VZeitgeber : public Zeitgeber {
 public:
  explicit VZeitgeber(VirtuelleZeit& z) : zeit_(&z) { z.zeitgeber_.push_back(this); }
  // The caller owns the timer, so either side may go first: a timer leaves the list, and a dying
  // clock clears the timers' pointer to it.
  ~VZeitgeber() override {
    if (zeit_) std::erase(zeit_->zeitgeber_, this);
  }
  void setInterval(int ms) override { intervall_ = std::max(1, ms); }
  int interval() const override { return intervall_; }
  void setEnabled(bool an) override {
    // Enabling a timer that is already on keeps its due time.
    if (an && !an_ && zeit_) faellig_ = zeit_->jetzt_ + static_cast<std::uint64_t>(intervall_);
    an_ = an;
  }
  bool enabled() const override { return an_; }

  VirtuelleZeit* zeit_;
  int intervall_ = 1000;
  bool an_ = false;
  std::uint64_t faellig_ = 0;
};

VirtuelleZeit::VirtuelleZeit(Datum heute, std::function<void()> ereignisse)
    : heute_(heute), ereignisse_(std::move(ereignisse)) {}

VirtuelleZeit::~VirtuelleZeit() {
  for (auto* z : zeitgeber_) z->zeit_ = nullptr;
}

std::unique_ptr<Zeitgeber> VirtuelleZeit::neuerZeitgeber() {
  return std::make_unique<VZeitgeber>(*this);
}

void VirtuelleZeit::DoEvents() {
  if (ereignisse_) ereignisse_();
}

void VirtuelleZeit::vergehen(std::uint32_t ms) {
  const std::uint64_t ende = jetzt_ + ms;
  for (;;) {
    // The earliest due timer fires next; a timer enabled or disabled by a tick is seen at once.
    VZeitgeber* naechster = nullptr;
    // On equal due times the strict comparison keeps the timer created first.
    for (auto* z : zeitgeber_)
      if (z->an_ && z->faellig_ <= ende && (!naechster || z->faellig_ < naechster->faellig_))
        naechster = z;
    if (!naechster) break;
    jetzt_ = naechster->faellig_;
    // Moved on before the handler runs, so a handler that switches the timer off and on again sets
    // the due time afresh. With interval 20, enabled at 0, vergehen(50) fires at 20 and 40 and
    // leaves 60 due.
    naechster->faellig_ += naechster->intervall_;
    if (naechster->Timer) naechster->Timer();
  }
  jetzt_ = ende;
}

bool VirtuelleZeit::einZeitgeberAn() const {
  return std::any_of(zeitgeber_.begin(), zeitgeber_.end(), [](auto* z) { return z->an_; });
}

bool VirtuelleZeit::bisRuhe(std::uint32_t grenzeMs) {
  std::uint32_t vergangen = 0;
  while (einZeitgeberAn() && vergangen < grenzeMs) {
    // Single milliseconds, so that time stops in the one in which the last timer goes off.
    vergehen(1);
    ++vergangen;
  }
  return !einZeitgeberAn();
}

}  // namespace pym
