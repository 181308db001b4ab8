/*
 * Supplies tick count, date and timers; a fixed date replaces only the calendar, while ticks and
 * timers run on.
 */
#include "platform/qtgui/QtZeitquelle.h"

#include <QCoreApplication>
#include <QDate>
#include <chrono>

#include "platform/qtgui/QtZeitgeber.h"

namespace pym {

QtZeitquelle::QtZeitquelle(std::optional<Datum> festesDatum) : festesDatum_(festesDatum) {}

std::uint32_t QtZeitquelle::GetTickCount() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  // Keeps the low 32 bits, so the count wraps to 0 after about 49.7 days.
  return static_cast<std::uint32_t>(ms.count());
}

Datum QtZeitquelle::heute() {
  if (festesDatum_) return *festesDatum_;
  const QDate d = QDate::currentDate();
  return {d.year(), d.month(), d.day()};
}

std::unique_ptr<Zeitgeber> QtZeitquelle::neuerZeitgeber() { return std::make_unique<QtZeitgeber>(); }

// Timer ticks and input handlers can run inside this call.
void QtZeitquelle::DoEvents() { QCoreApplication::processEvents(); }

}  // namespace pym
