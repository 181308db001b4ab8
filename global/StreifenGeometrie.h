#pragma once
// The geometry of the strip of six month pages, in twips (single precision): the one value Init
// computes from the panel's profile and hands to the calendar, which places the pages by it, and to
// motion, which moves the strip by it.
namespace pym {

// Page width, gap and blank lead-in are the panel's; the window margin that centres a page (`Rand`)
// is the window's, filled in by motion where it measures the window (0 in the panel's profile).
struct StreifenGeometrie {
  float SeitenBreite = 0, SeitenAbstand = 0, Vorlauf = 0, Rand = 0;

  float Periode() const { return SeitenBreite + SeitenAbstand; }
  // Six pages, the five gaps between them and a lead-in at each end.
  float StreifenBreite() const { return 6 * SeitenBreite + 5 * SeitenAbstand + 2 * Vorlauf; }
  // Distance of the strip from the position that centres the oldest page; grows as it moves left.
  float Strecke(float HauptPicLinks) const { return -(HauptPicLinks + Vorlauf - Rand); }
  float HauptPicLinks(float Strecke) const { return -Strecke - Vorlauf + Rand; }
  // Past the newest page (or before the oldest) the strip is on the rubber band up to half a
  // lead-in; beyond that it no longer follows the pointer.
  float FuenfSeiten() const { return 5.0F * SeitenBreite + 5.0F * SeitenAbstand; }
  float BandAnfang() const { return -0.5F * Vorlauf; }
  float BandEnde() const { return FuenfSeiten() + 0.5F * Vorlauf; }
};

}  // namespace pym
