#include "platform/qtgui/QtBmp24.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace pym {

namespace {

std::uint32_t u32(const uchar* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::int32_t i32(const uchar* p) { return static_cast<std::int32_t>(u32(p)); }
std::uint16_t u16(const uchar* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

#if defined(__x86_64__) && defined(__GNUC__)
// Four pixels a step with one byte shuffle where the processor has it (every x86-64 made since
// about 2008; the build targets the plain baseline, so it is chosen at run time). Each step loads
// 16 bytes of which it uses 12, so it stops while 6 pixels remain and leaves them to the caller.
__attribute__((target("ssse3"))) std::int32_t zeileGemischt(const uchar* q, QRgb* z,
                                                             std::int32_t breite) {
  const __m128i ordnung = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  const __m128i deckend = _mm_set1_epi32(static_cast<int>(0xFF000000U));
  std::int32_t x = 0;
  for (; x + 6 <= breite; x += 4, q += 12) {
    const __m128i bgr = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(z + x),
                     _mm_or_si128(_mm_shuffle_epi8(bgr, ordnung), deckend));
  }
  return x;
}
#endif

// One row of blue-green-red triples as opaque pixels: four at a time from three 32-bit words on a
// little-endian machine (a third of the loads and shifts of a pixel at a time), the rest singly.
void zeileLesen(const uchar* q, QRgb* z, std::int32_t breite) {
  std::int32_t x = 0;
#if defined(__x86_64__) && defined(__GNUC__)
  static const bool gemischt = __builtin_cpu_supports("ssse3");
  if (gemischt) {
    x = zeileGemischt(q, z, breite);
    q += 3 * static_cast<std::ptrdiff_t>(x);
  }
#endif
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
