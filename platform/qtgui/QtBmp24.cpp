#include "platform/qtgui/QtBmp24.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace pym {

namespace {

std::uint32_t u32(const uchar* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::int32_t i32(const uchar* p) { return static_cast<std::int32_t>(u32(p)); }
std::uint16_t u16(const uchar* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// One row of blue-green-red triples as opaque pixels: four at a time from three 32-bit words on a
// little-endian machine (a third of the loads and shifts of a pixel at a time), the rest singly.
void zeileLesen(const uchar* q, QRgb* z, std::int32_t breite) {
  std::int32_t x = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; x + 4 <= breite; x += 4, q += 12) {
      std::uint32_t a, b, c;  // B0 G0 R0 B1 | G1 R1 B2 G2 | R2 B3 G3 R3, lowest byte first
      std::memcpy(&a, q, 4);
      std::memcpy(&b, q + 4, 4);
      std::memcpy(&c, q + 8, 4);
      z[x] = 0xFF000000U | (a & 0xFFFFFFU);
      z[x + 1] = 0xFF000000U | a >> 24 | (b & 0xFFFFU) << 8;
      z[x + 2] = 0xFF000000U | b >> 16 | (c & 0xFFU) << 16;
      z[x + 3] = 0xFF000000U | c >> 8;
    }
  }
  for (; x < breite; ++x, q += 3) z[x] = qRgb(q[2], q[1], q[0]);
}

}  // namespace

QImage bmp24Lesen(const QByteArray& datei) {
  constexpr qsizetype kKopf = 14 + 40;
  if (datei.size() < kKopf || !datei.startsWith("BM")) return {};
  const auto* d = reinterpret_cast<const uchar*>(datei.constData());
  const std::uint32_t daten = u32(d + 10);
  const std::int32_t breite = i32(d + 18), hoehe = i32(d + 22);
  if (u32(d + 14) != 40 || u16(d + 26) != 1 || u16(d + 28) != 24 || u32(d + 30) != 0) return {};
  // Bounds that keep every size below in range; the control's pictures are far smaller.
  constexpr std::int32_t kGrenze = 1 << 15;
  if (breite <= 0 || breite > kGrenze || hoehe == 0 || hoehe > kGrenze || hoehe < -kGrenze)
    return {};
  const qsizetype zeilen = std::abs(hoehe);
  const qsizetype zeile = (static_cast<qsizetype>(breite) * 3 + 3) / 4 * 4;  // rows pad to 4 bytes
  if (daten < kKopf || static_cast<qsizetype>(daten) + zeile * zeilen > datei.size()) return {};

  QImage bild(breite, static_cast<int>(zeilen), QImage::Format_RGB32);
  if (bild.isNull()) return {};
  // A positive height stores the bottom row first.
  const bool untenZuerst = hoehe > 0;
  for (qsizetype y = 0; y < zeilen; ++y) {
    const uchar* q = d + daten + (untenZuerst ? zeilen - 1 - y : y) * zeile;
    zeileLesen(q, reinterpret_cast<QRgb*>(bild.scanLine(static_cast<int>(y))), breite);
  }
  bild.setDotsPerMeterX(i32(d + 38));
  bild.setDotsPerMeterY(i32(d + 42));
  return bild;
}

}  // namespace pym
