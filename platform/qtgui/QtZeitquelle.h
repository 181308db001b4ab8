#pragma once
// Real time: the tick counter from a steady clock, today's date from the system (or a fixed date),
// timers on QTimer, and pending events handled by Qt's event loop.
#include <optional>

#include "platform/Zeit.h"

namespace pym {

class QtZeitquelle : public Zeitquelle {
 public:
  explicit QtZeitquelle(std::optional<Datum> festesDatum = {});

  // Milliseconds of a steady clock, wrapping at 2^32 as the classic counter does.
  std::uint32_t GetTickCount() override;
  Datum heute() override;
  std::unique_ptr<Zeitgeber> neuerZeitgeber() override;
  void DoEvents() override;

 private:
  std::optional<Datum> festesDatum_;
};

}  // namespace pym
