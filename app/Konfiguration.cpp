/*
 * Turns INI entries into a checked configuration, laid over the defaults, and gathers the mistakes
 * instead of stopping at the first. Each entry in a known section goes to one of two `Pruefer`
 * methods, which convert the value and either store it or report it with its line. The check that
 * depends on two settings, the language's text file, waits until the entries are through. The
 * findings are then sorted by line. The result holds a partly filled configuration even when there
 * are mistakes, so callers must look at `fehler` first.
 */
#include "app/Konfiguration.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "app/Optionen.h"
#include "global/GrossKlein.h"
#include "platform/host/Ini.h"
#include "platform/host/Lesbar.h"

namespace pym::panel {

namespace fs = std::filesystem;

namespace {

// Parses into an `int` so that 40000 is seen and refused rather than wrapped. `from_chars` takes
// no leading plus, hence its removal, and it stops at the first foreign character, so the end is
// compared too: `12px` gives none.
std::optional<std::int16_t> zahl16(std::string_view s) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int v = 0;
  const auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || fehler != std::errc() || ende != s.data() + s.size() || v < -32768 || v > 32767)
    return std::nullopt;
  return static_cast<std::int16_t>(v);
}

// None means the word is unknown, which lets the caller report it instead of taking it for false.
std::optional<bool> wahrheit(std::string_view s) {
  for (const char* w : {"true", "1", "-1", "yes", "on"})
    if (gleichOhneGrossKlein(s, w)) return true;
  for (const char* w : {"false", "0", "no", "off"})
    if (gleichOhneGrossKlein(s, w)) return false;
  return std::nullopt;
}

// The code becomes a file name in the text folder, so dots and path separators are kept out.
bool sprachcode(std::string_view s) {
  return !s.empty() && s.size() <= 16 && std::all_of(s.begin(), s.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '-' || c == '_';
         });
}

// A Windows-style path (drive letter, or a leading backslash) maps through the drive letters and
// stays as it is; so does an absolute POSIX path. Anything else is relative to the INI's folder.
bool windowsPfad(std::string_view s) {
  return (s.size() >= 2 && s[1] == ':' &&
          ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z'))) ||
         (!s.empty() && s.front() == '\\');
}

// Backslashes count as separators here: `..\bilder` with the folder `/etc/panel` gives
// `/etc/bilder`. The normalising is purely textual and does not resolve symbolic links.
fs::path relativZu(const fs::path& ordner, std::string wert) {
  std::replace(wert.begin(), wert.end(), '\\', '/');
  const fs::path p(wert);
  return p.is_absolute() ? p : (ordner / p).lexically_normal();
}

// The `error_code` overload does not throw on a failed query; a path that is missing or cannot be
// queried simply counts as no folder.
bool istOrdner(const fs::path& p) {
  std::error_code f;
  return fs::is_directory(p, f);
}

// Holds references into the result being built, so it must not outlive it. The two line numbers
// stay 0 until their setting is seen.
struct Pruefer {
  const fs::path& iniOrdner;
  Konfiguration& k;
  std::vector<Zeilenfehler>& fehler;
  int zeileSprache = 0, zeileTexte = 0;

  void melde(const IniEintrag& e, const std::string& text) {
    fehler.push_back({e.zeile, "[" + lesbar(e.abschnitt) + "] " + lesbar(e.schluessel) + ": " + text});
  }

  void steuerung(const IniEintrag& e) {
    Steuerwerte& s = k.steuerung;
    const auto is = [&](const char* n) { return gleichOhneGrossKlein(e.schluessel, n); };
    const auto zahl = [&](std::optional<std::int16_t>& ziel) {
      ziel = zahl16(e.wert);
      if (!ziel) melde(e, "'" + lesbar(e.wert) + "' is not a whole number from -32768 to 32767");
    };
    if (is("MaschinenBezeichnung")) s.MaschinenBezeichnung = e.wert;
    else if (is("ArchivAppendix")) s.ArchivAppendix = e.wert;
    else if (is("DatumStr")) s.DatumStr = e.wert;
    else if (is("ArchivDir"))
      s.ArchivDir = e.wert.empty() || windowsPfad(e.wert) ? e.wert
                                                          : relativZu(iniOrdner, e.wert).string();
    else if (is("DatumFormat")) zahl(s.DatumFormat);
    else if (is("AktuelleMaschine")) zahl(s.AktuelleMaschine);
    else
      melde(e, "unknown property (MaschinenBezeichnung, ArchivAppendix, ArchivDir, DatumFormat, "
               "AktuelleMaschine, DatumStr; Init and Start are the program's to assign)");
  }

  // `ziel` is assigned only after both tests pass, so on a mistake the earlier value remains.
  void ordner(const IniEintrag& e, fs::path& ziel) {
    if (e.wert.empty()) return melde(e, "needs a folder");
    const fs::path p = relativZu(iniOrdner, e.wert);
    if (!istOrdner(p)) return melde(e, "'" + lesbar(p.string()) + "' is not a folder");
    ziel = p;
  }

  void gast(const IniEintrag& e) {
    const auto is = [&](const char* n) { return gleichOhneGrossKlein(e.schluessel, n); };
    if (is("aufloesung")) {
      const auto v = zahl16(e.wert);
      if (!v) return melde(e, "'" + lesbar(e.wert) + "' is not a whole number of pixels (640 to 1920)");
      k.aufloesung = *v;
    } else if (is("arabisch")) {
      const auto v = wahrheit(e.wert);
      if (!v) return melde(e, "'" + lesbar(e.wert) + "' is not true or false");
      k.arabisch = *v;
    } else if (is("language")) {
      if (!sprachcode(e.wert)) return melde(e, "'" + lesbar(e.wert) + "' is not a language code (en, de, ar)");
      k.sprache = e.wert;
      zeileSprache = e.zeile;
    } else if (e.schluessel.size() == 7 && gleichOhneGrossKlein(e.schluessel.substr(0, 6), "drive.") &&
               kleinAscii(e.schluessel[6]) >= 'a' && kleinAscii(e.schluessel[6]) <= 'z') {
      // `drive.c` and `drive.C` both end up under the key 'C'.
      const char laufwerk = static_cast<char>(kleinAscii(e.schluessel[6]) - 'a' + 'A');
      // Starts empty: if `ordner` reports a mistake it stays so, and no drive entry is made.
      fs::path p;
      ordner(e, p);
      if (!p.empty()) k.laufwerke[laufwerk] = p;
    } else if (is("pictures")) {
      ordner(e, k.bilder);
    } else if (is("texts")) {
      ordner(e, k.texte);
      zeileTexte = e.zeile;
    } else if (is("errorlog")) {
      if (e.wert.empty()) return melde(e, "needs a file name");
      const fs::path p = relativZu(iniOrdner, e.wert);
      if (istOrdner(p)) return melde(e, "'" + lesbar(p.string()) + "' is a folder, not a file");
      std::error_code f;
      // `symlink_status` looks at the link itself, so a link to nowhere counts as present and is
      // refused, while a name not yet in use passes.
      if (fs::exists(fs::symlink_status(p, f)) && !fs::is_regular_file(p, f))
        return melde(e, "'" + lesbar(p.string()) + "' is not a regular file (a device, FIFO or socket)");
      if (!istOrdner(p.parent_path()))
        return melde(e, "the folder of '" + lesbar(p.string()) + "' does not exist");
      k.fehlerprotokoll = p;
    } else if (is("today")) {
      const auto d = datumLesen(e.wert);
      if (!d) return melde(e, "'" + lesbar(e.wert) + "' is not a date YYYY-MM-DD");
      k.heute = d;
    } else {
      melde(e, "unknown setting (aufloesung, arabisch, language, drive.C (any letter), pictures, "
               "texts, errorlog, today)");
    }
  }
};

}  // namespace

KonfigErgebnis konfigurationPruefen(const Ini& ini, const fs::path& iniOrdner,
                                    Konfiguration vorgaben) {
  KonfigErgebnis ergebnis{std::move(vorgaben), {}};
  for (const IniFehler& f : ini.fehler()) ergebnis.fehler.push_back({f.zeile, f.grund});
  Pruefer p{iniOrdner, ergebnis.konfiguration, ergebnis.fehler};
  for (const IniEintrag& e : ini.alleEintraege()) {
    if (gleichOhneGrossKlein(e.abschnitt, "control")) p.steuerung(e);
    else if (gleichOhneGrossKlein(e.abschnitt, "host")) p.gast(e);
    else if (e.abschnitt.empty())
      ergebnis.fehler.push_back(
          {e.zeile, lesbar(e.schluessel) + ": outside a section ([control] or [host])"});
    else
      ergebnis.fehler.push_back({e.zeile, "[" + lesbar(e.abschnitt) + "] " + lesbar(e.schluessel) +
                                              ": unknown section (control, host)"});
  }
  // Done after the loop because `texts` and `language` may come in either order, and either may be
  // a default.
  const Konfiguration& k = ergebnis.konfiguration;
  const fs::path textdatei = k.texte / (k.sprache + ".txt");
  std::error_code f;
  // The finding points at the language line, else at the texts line; 0 if both are defaults.
  if (!k.texte.empty() && !fs::is_regular_file(textdatei, f))
    ergebnis.fehler.push_back({p.zeileSprache ? p.zeileSprache : p.zeileTexte,
                               "[host] language: " +
                                   (fs::exists(textdatei, f)
                                        ? "'" + lesbar(textdatei.string()) + "' is not a regular file"
                                        : "no text file " + lesbar(textdatei.string()))});
  // INI errors went in first and the language finding last, so line order is restored here; stable
  // sorting keeps the order of findings on the same line.
  std::stable_sort(ergebnis.fehler.begin(), ergebnis.fehler.end(),
                   [](const Zeilenfehler& a, const Zeilenfehler& b) { return a.zeile < b.zeile; });
  return ergebnis;
}

}  // namespace pym::panel
