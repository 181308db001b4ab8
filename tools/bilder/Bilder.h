#pragma once
// The six picture files of each panel resolution, as the control loads them: the two bitmaps beside
// the program, the key pictures in the picture store's "Standard" folder.
#include <vector>

#include <QByteArray>
#include <QString>

namespace pym::bilder {

struct BildDatei {
  QString pfad;  // relative to the output folder, with '/' separators
  QByteArray inhalt;
};

// All files for all resolutions, in a fixed order.
std::vector<BildDatei> alleBilder();

// Writes alleBilder() below `ordner`, creating folders as needed; throws std::runtime_error when a
// file cannot be written.
void bilderSchreiben(const QString& ordner);

}  // namespace pym::bilder
