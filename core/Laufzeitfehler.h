#pragma once
// The run-time failure that every procedure of the control may raise and that the error convention
// (Prozedur.h) turns into a report. The numbers and texts are the classic ones the machine's
// error-message component knows, so a report reads the same as from the panel's other software.
#include <stdexcept>
#include <string>

namespace pym {

inline constexpr const char* kFehlerQuelle = "ZelvoPYMShiftSelect";

class Laufzeitfehler : public std::runtime_error {
 public:
  Laufzeitfehler(int nummer, const std::string& beschreibung, std::string quelle = kFehlerQuelle)
      : std::runtime_error(beschreibung), nummer_(nummer), quelle_(std::move(quelle)) {}

  int nummer() const { return nummer_; }
  std::string beschreibung() const { return what(); }
  const std::string& quelle() const { return quelle_; }

  static Laufzeitfehler UngueltigerAufruf() { return {5, "Invalid procedure call or argument"}; }
  static Laufzeitfehler Ueberlauf() { return {6, "Overflow"}; }
  static Laufzeitfehler IndexAusserhalb() { return {9, "Subscript out of range"}; }
  static Laufzeitfehler DivisionDurchNull() { return {11, "Division by zero"}; }
  static Laufzeitfehler Typunvertraeglich() { return {13, "Type mismatch"}; }
  static Laufzeitfehler DateiNichtGefunden() { return {53, "File not found"}; }
  static Laufzeitfehler GeraeteFehler() { return {57, "Device I/O error"}; }
  static Laufzeitfehler ZugriffVerweigert() { return {70, "Permission denied"}; }
  static Laufzeitfehler PfadZugriff() { return {75, "Path/File access error"}; }
  static Laufzeitfehler PfadNichtGefunden() { return {76, "Path not found"}; }
  static Laufzeitfehler ObjektFehlt() { return {91, "Object variable or With block variable not set"}; }
  static Laufzeitfehler ElementFehlt(int index) {
    return {340, "Control array element '" + std::to_string(index) + "' doesn't exist"};
  }
  static Laufzeitfehler SchonGeladen() { return {360, "Object already loaded"}; }
  static Laufzeitfehler EntwurfselementBleibt() {
    return {362, "Can't unload controls created at design time"};
  }
  static Laufzeitfehler NichtUnterstuetzt() {
    return {438, "Object doesn't support this property or method"};
  }
  static Laufzeitfehler UngueltigesBild() { return {481, "Invalid picture"}; }

 private:
  int nummer_;
  std::string quelle_;
};

}  // namespace pym
