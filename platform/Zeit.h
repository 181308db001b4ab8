#pragma once
// Time as the control sees it: a periodic timer it can switch on and off (also from its own tick),
// a 32-bit millisecond tick counter, today's date, and processing of pending events from inside a
// handler. The panel uses the real clock and event loop; tests and the headless panel put virtual
// time in their place, so every motion can be replayed exactly.
#include <cstdint>
#include <functional>
#include <memory>

namespace pym {

class Zeitgeber {
 public:
  virtual ~Zeitgeber() = default;
  virtual void setInterval(int ms) = 0;
  virtual int interval() const = 0;
  virtual void setEnabled(bool an) = 0;
  virtual bool enabled() const = 0;
  std::function<void()> Timer;
};

struct Datum {
  int jahr = 2000;
  int monat = 1;
  int tag = 1;
  friend bool operator==(const Datum&, const Datum&) = default;
};

class Zeitquelle {
 public:
  virtual ~Zeitquelle() = default;
  virtual std::uint32_t GetTickCount() = 0;
  virtual Datum heute() = 0;
  virtual std::unique_ptr<Zeitgeber> neuerZeitgeber() = 0;
  // Lets the toolkit handle what is pending (DoEvents).
  virtual void DoEvents() = 0;
};

// Weekday of a date, Sunday 1 … Saturday 7 (proleptic Gregorian).
int Wochentag(int jahr, int monat, int tag);

// Days of a month, 28 to 31 (proleptic Gregorian).
int TageImMonat(int jahr, int monat);

}  // namespace pym
