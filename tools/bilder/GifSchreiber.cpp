#include "tools/bilder/GifSchreiber.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace pym::bilder {

namespace {

constexpr int kMaxCodeBits = 12;
constexpr int kMaxCodes = 1 << kMaxCodeBits;

void schreibe16(QByteArray& aus, int wert) {
  aus.append(static_cast<char>(wert & 0xFF));
  aus.append(static_cast<char>((wert >> 8) & 0xFF));
}

// Codes are packed least significant bit first and cut into data sub-blocks of at most 255 bytes.
class CodeStrom {
 public:
  void schreiben(int code, int bits) {
    puffer_ |= static_cast<std::uint32_t>(code) << belegt_;
    belegt_ += bits;
    while (belegt_ >= 8) {
      bytes_.push_back(static_cast<char>(puffer_ & 0xFF));
      puffer_ >>= 8;
      belegt_ -= 8;
    }
  }
  void abschliessen(QByteArray& aus) {
    if (belegt_ > 0) bytes_.push_back(static_cast<char>(puffer_ & 0xFF));
    for (std::size_t i = 0; i < bytes_.size(); i += 255) {
      const std::size_t n = std::min<std::size_t>(255, bytes_.size() - i);
      aus.append(static_cast<char>(n));
      aus.append(bytes_.data() + i, static_cast<qsizetype>(n));
    }
    aus.append('\0');
  }

 private:
  std::uint32_t puffer_ = 0;
  int belegt_ = 0;
  std::vector<char> bytes_;
};

// Variable-length LZW as GIF defines it. The table is restarted with a clear code as soon as it is
// full, so no code is ever wider than 12 bits.
void lzw(const std::vector<std::uint8_t>& indizes, int minCodeBits, QByteArray& aus) {
  const int clear = 1 << minCodeBits;
  const int ende = clear + 1;
  std::unordered_map<std::uint32_t, int> tabelle;
  int naechster = 0;
  int bits = 0;
  const auto neuStart = [&] {
    tabelle.clear();
    naechster = clear + 2;
    bits = minCodeBits + 1;
  };

  CodeStrom strom;
  neuStart();
  strom.schreiben(clear, bits);
  int praefix = indizes.front();
  for (std::size_t i = 1; i < indizes.size(); ++i) {
    const std::uint32_t schluessel = static_cast<std::uint32_t>(praefix) << 8 | indizes[i];
    if (const auto it = tabelle.find(schluessel); it != tabelle.end()) {
      praefix = it->second;
      continue;
    }
    strom.schreiben(praefix, bits);
    tabelle.emplace(schluessel, naechster);
    // The reader adds each entry one code later than the writer, so the width grows once the entry
    // just made no longer fits the current width.
    if (naechster >= (1 << bits) && bits < kMaxCodeBits) ++bits;
    ++naechster;
    if (naechster == kMaxCodes) {
      strom.schreiben(clear, bits);
      neuStart();
    }
    praefix = indizes[i];
  }
  strom.schreiben(praefix, bits);
  // Reading that last code makes the reader add the entry of the code before it; if that fills the
  // current width, the reader expects the end code one bit wider.
  if (naechster >= (1 << bits) && bits < kMaxCodeBits) ++bits;
  strom.schreiben(ende, bits);
  strom.abschliessen(aus);
}

}  // namespace

QByteArray gifKodieren(const QImage& bild, QRgb maske) {
  if (bild.isNull()) throw std::invalid_argument("empty picture");
  const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);

  std::vector<QRgb> palette{maske | 0xFF000000U};
  std::unordered_map<QRgb, std::uint8_t> index{{palette.front(), 0}};
  std::vector<std::uint8_t> indizes;
  indizes.reserve(static_cast<std::size_t>(rgb.width()) * static_cast<std::size_t>(rgb.height()));
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* zeile = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb farbe = zeile[x] | 0xFF000000U;
      auto it = index.find(farbe);
      if (it == index.end()) {
        if (palette.size() == 256) throw std::invalid_argument("more than 256 colours");
        it = index.emplace(farbe, static_cast<std::uint8_t>(palette.size())).first;
        palette.push_back(farbe);
      }
      indizes.push_back(it->second);
    }
  }

  int tabellenBits = 1;  // the colour table holds 2^tabellenBits entries
  while ((std::size_t{1} << tabellenBits) < palette.size()) ++tabellenBits;
  const int minCodeBits = std::max(2, tabellenBits);

  QByteArray aus("GIF89a");
  schreibe16(aus, rgb.width());
  schreibe16(aus, rgb.height());
  // Global colour table present, 8 bits per primary, not sorted, its size; background entry 0;
  // square pixels.
  aus.append(static_cast<char>(0x80 | 0x70 | (tabellenBits - 1)));
  aus.append('\0');
  aus.append('\0');
  for (int i = 0; i < (1 << tabellenBits); ++i) {
    const QRgb farbe = i < static_cast<int>(palette.size()) ? palette[static_cast<std::size_t>(i)] : 0;
    aus.append(static_cast<char>(qRed(farbe)));
    aus.append(static_cast<char>(qGreen(farbe)));
    aus.append(static_cast<char>(qBlue(farbe)));
  }
  // Image descriptor: the whole screen, no local table, not interlaced.
  aus.append(',');
  schreibe16(aus, 0);
  schreibe16(aus, 0);
  schreibe16(aus, rgb.width());
  schreibe16(aus, rgb.height());
  aus.append('\0');
  aus.append(static_cast<char>(minCodeBits));
  lzw(indizes, minCodeBits, aus);
  aus.append(';');
  return aus;
}

}  // namespace pym::bilder
