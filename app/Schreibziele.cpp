/*
 * Decides whether the program's output files may be written, and writes its pictures.
 * SchreibzielePruefen holds each target against the folders from Archivordner and returns the
 * first objection; BildSchreiben saves one picture.
 */
#include "app/Schreibziele.h"

#include <QBuffer>
#include <QByteArray>

#include "platform/host/Laufwerke.h"
#include "platform/host/Lesbar.h"
#include "platform/host/Schreibziel.h"

namespace pym::panel {

namespace fs = std::filesystem;

std::vector<fs::path> Archivordner(const Konfiguration& k, const Skript& skript) {
  Laufwerke l;
  for (const auto& [buchstabe, ordner] : k.laufwerke) l.setzen(buchstabe, ordner);
  std::vector<std::string> windows;
  for (int n = 1; n <= 8; ++n) windows.push_back("C:\\ZelvoPYM\\Shift." + std::to_string(n) + "\\");
  // The closing backslash gives the value the same form as the numbered folders: `D:\Archiv`
  // becomes `D:\Archiv\`.
  const auto archivDir = [&](const std::string& wert) { windows.push_back(wert + "\\"); };
  if (k.steuerung.ArchivDir) archivDir(*k.steuerung.ArchivDir);
  // Each ArchivDir the script sets counts for the whole run: a `shot` is checked against it even
  // when its line comes before the `set`.
  for (const Befehl& b : skript.befehle)
    if (b.art == Befehlsart::Set && b.name == "ArchivDir")
      if (const auto* wert = std::get_if<std::string>(&b.wert)) archivDir(*wert);
  std::vector<fs::path> ordner;
  for (const std::string& w : windows) ordner.emplace_back(l.abbilden(w));
  return ordner;
}

std::optional<std::string> SchreibzielePruefen(const Konfiguration& k, const Skript& skript,
                                               const std::vector<fs::path>& weitere) {
  const std::vector<fs::path> archiv = Archivordner(k, skript);
  if (!k.fehlerprotokoll.empty())
    if (const auto w = SchreibenVerwehrt(k.fehlerprotokoll, archiv)) return "errorlog: " + *w;
  for (const Befehl& b : skript.befehle)
    if (b.art == Befehlsart::Shot)
      if (const auto w = SchreibenVerwehrt(b.name, archiv))
        return "script line " + std::to_string(b.zeile) + ": shot: " + *w;
  for (const fs::path& p : weitere)
    if (const auto w = SchreibenVerwehrt(p, archiv)) return *w;
  return std::nullopt;
}

bool BildSchreiben(const QImage& bild, const fs::path& ziel, std::string& warum) {
  // The PNG is encoded in memory first, so a failed encoding leaves ziel unopened and an existing
  // file untouched.
  QByteArray png;
  QBuffer puffer(&png);
  if (!puffer.open(QIODevice::WriteOnly) || !bild.save(&puffer, "PNG")) {
    warum = "the picture cannot be encoded";
    return false;
  }
  const int fd = SchreibdateiOeffnen(ziel, false, warum);
  return fd >= 0 && SchreibenUndSchliessen(fd, std::string_view(png.constData(), static_cast<std::size_t>(png.size())), warum);
}

}  // namespace pym::panel
