#pragma once
// Time that passes only when told to: the tick counter, today's date and every timer created here
// follow `vergehen`, so a motion replays the same to the millisecond. Pending events are handled by
// the function the owner gives (the toolkit's event processing, or nothing).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Zeit.h"

namespace pym {

class VirtuelleZeit : public Zeitquelle {
 public:
  explicit VirtuelleZeit(Datum heute = {}, std::function<void()> ereignisse = {});
  ~VirtuelleZeit() override;

  // The 32-bit counter wraps as the real one does after 49.7 days; timers run on unwrapped time.
  std::uint32_t GetTickCount() override { return static_cast<std::uint32_t>(jetzt_ + versatz_); }
  // From now on the counter reads `tick` (to start just before a wrap, say); timers keep their
  // schedule.
  void setTickCount(std::uint32_t tick) { versatz_ = tick - static_cast<std::uint32_t>(jetzt_); }
  Datum heute() override { return heute_; }
  void setHeute(const Datum& d) { heute_ = d; }
  std::unique_ptr<Zeitgeber> neuerZeitgeber() override;
  void DoEvents() override;

  // Lets `ms` milliseconds pass; each enabled timer fires at every multiple of its interval since it
  // was enabled, in time order.
  void vergehen(std::uint32_t ms);
  // Lets time pass until no timer is enabled, at most `grenzeMs`; false when one is still on.
  bool bisRuhe(std::uint32_t grenzeMs);
  bool einZeitgeberAn() const;

 private:
  class VZeitgeber;
  friend class VZeitgeber;
  std::uint64_t jetzt_ = 0;
  std::uint32_t versatz_ = 0;
  Datum heute_;
  std::function<void()> ereignisse_;
  std::vector<VZeitgeber*> zeitgeber_;
};

}  // namespace pym
