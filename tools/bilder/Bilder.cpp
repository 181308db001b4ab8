/*
 * Draws the pictures for each resolution in kAufloesungen, encodes them in memory and then writes
 * them out as files. alleBilder draws and encodes, using bmp for the two bitmaps and gifKodieren
 * for the key pictures; bilderSchreiben puts the results on disk. The whole list exists before the
 * first file is opened, so a failed encoding leaves the output folder untouched.
 */
#include "tools/bilder/Bilder.h"

#include <stdexcept>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "tools/bilder/GifSchreiber.h"
#include "platform/bilder/Masse.h"
#include "platform/bilder/Seitenbild.h"
#include "platform/bilder/Steuerelementbild.h"
#include "platform/bilder/Tastenbilder.h"

namespace pym::bilder {

namespace {

QByteArray bmp(const QImage& bild) {
  QByteArray inhalt;
  QBuffer puffer(&inhalt);
  puffer.open(QIODevice::WriteOnly);
  if (!bild.save(&puffer, "BMP")) throw std::runtime_error("BMP encoding failed");
  return inhalt;
}

}  // namespace

std::vector<BildDatei> alleBilder() {
  std::vector<BildDatei> dateien;
  for (const int aufloesung : kAufloesungen) {
    const Skala s = skala(aufloesung);
    const QString r = QString::number(aufloesung);
    dateien.push_back({"ZelvoPYMShiftSelect_" + r + ".bmp", bmp(steuerelementbild(s))});
    dateien.push_back({"ZelvoPYMShiftSelectDetail_" + r + ".bmp", bmp(seitenbild(s))});
    dateien.push_back({"Standard/Left_" + r + ".gif", gifKodieren(pfeilLinks(s), kMaske)});
    dateien.push_back({"Standard/Right_" + r + ".gif", gifKodieren(pfeilRechts(s), kMaske)});
    dateien.push_back({"Standard/ESC_Small_" + r + ".gif", gifKodieren(kreuzEsc(s), kMaske)});
    dateien.push_back({"Standard/OK_Small_" + r + ".gif", gifKodieren(hakenOk(s), kMaske)});
  }
  return dateien;
}

void bilderSchreiben(const QString& ordner) {
  for (const BildDatei& datei : alleBilder()) {
    const QString pfad = QDir(ordner).filePath(datei.pfad);
    // A relative path can hold a subfolder, such as "Standard", so the parent of each file is
    // made, not just `ordner`. mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(QFileInfo(pfad).path())) {
      throw std::runtime_error("cannot create the folder of " + pfad.toStdString());
    }
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(datei.inhalt) != datei.inhalt.size()) {
      throw std::runtime_error("cannot write " + pfad.toStdString());
    }
  }
}

}  // namespace pym::bilder
