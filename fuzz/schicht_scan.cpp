// The archive scan over folders the input describes, built for each input in a file system in memory
// (Umgebung::imSpeicher): creating real files cost several times the scan. Input lines: the options,
// the machine name, the appendix, then one line per folder entry: a byte choosing the folder
// (Shift.1..8 or the archive folder), a byte choosing what to create, and the entry's name (raw bytes,
// so names need not be UTF-8). The option bytes (missing ones count as 0):
//   0 the letter case of the folders (Umgebung::leeren)
//   1 how ArchivDir names the archive folder: its POSIX path, "C:\Archiv", "c:\archiv\" or
//     "C:\aRcHiV" (drive letter and backslashes, in any letter case)
//   2 how many shift files more: below 224 up to 31, from 224 on 1000 to 1992 (so the table's 1000
//     entries overflow), named by the pattern from generated keys (so keys repeat); byte 3 chooses
//     the first folder, byte 4 the step to the next folder, byte 5 seeds the keys, byte 6 says
//     whether every other name is in lower case
// The entry kinds:
//   0 a regular file              1 a folder of that name        2 a link to a regular file
//   3 a link to itself (a loop)   4 a link that leads nowhere    5 a regular file, with copies of
//   the same name beside the archive folders (which a name reaching out of its folder would find)
//   6 the numbered folder itself replaced by a file
//
// After the scan the table holds only regular files (and links to them) whose names the reference
// accepts, each at most once per folder it lies in, with the right OrdnerNr, Datum and Nummer from its
// name, a path inside its folder, an empty Zeit, and the table sorted. Up to 1000 such files it holds
// all of them; beyond, its keys are the 1000 greatest of a sort of all the keys written. Names of the
// pattern whose date is no day are never listed. One report says how many shifts were left out (9)
// and how many names with an impossible date (13 when it is only those); with neither, none.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "archive/SchichtTabelle.h"
#include "fuzz/Muster.h"
#include "fuzz/Umgebung.h"

namespace fs = std::filesystem;
using namespace pym::fuzz;

namespace {

std::vector<std::string> zeilen(const std::uint8_t* daten, std::size_t groesse) {
  std::vector<std::string> z(1);
  for (std::size_t i = 0; i < groesse; ++i) {
    if (daten[i] == '\n') z.emplace_back();
    else z.back() += static_cast<char>(daten[i]);
  }
  return z;
}

bool anlegbar(const std::string& name) {
  return !name.empty() && name.size() <= 255 && name != "." && name != ".." &&
         name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

bool datei(Speicherdateisystem& s, const std::string& p) { return s.dateiAnlegen(p, "x\r\n"); }

unsigned char option(const std::string& optionen, std::size_t i) {
  return i < optionen.size() ? static_cast<unsigned char>(optionen[i]) : 0;
}

std::string zweistellig(unsigned v) { return std::string(1, char('0' + v / 10)) + char('0' + v % 10); }

std::string archivDir(unsigned char art, const fs::path& archiv) {
  switch (art % 4) {
    case 1: return "C:\\Archiv";
    case 2: return "c:\\archiv\\";
    case 3: return "C:\\aRcHiV";
    default: return archiv.string();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::vector<std::string> z = zeilen(daten, groesse);
  if (z.size() < 3) return 0;
  const std::string& o = z[0];
  const std::string& m = z[1];
  const std::string& a = z[2];
  Umgebung& u = Umgebung::imSpeicher();
  u.leeren(option(o, 0));
  Speicherdateisystem& s = *u.speicher;
  std::string ordner[9];  // each OrdnerNr's folder, made once per input as thousands of files name one
  for (int n = 0; n < 9; ++n) ordner[n] = u.ordner(n).string();

  // Expected OrdnerNr and name (one key: the digit, then the name) → how often (a name is created once
  // per folder), and its key. Hashed, as thousands of names share a long prefix.
  struct Erwartet {
    int anzahl = 0;
    std::pair<std::string, std::string> schluessel;
  };
  const auto wo = [](int n, const std::string& name) { return static_cast<char>('0' + n) + name; };
  std::unordered_map<std::string, Erwartet> erwartet;
  const auto erwarten = [&](int n, const std::string& name) {
    if (auto k = musterSchluessel(name, m, a)) {
      Erwartet& w = erwartet[wo(n, name)];
      ++w.anzahl;
      w.schluessel = std::move(*k);
    }
  };
  std::unordered_set<std::string> angelegt;
  std::set<int> ersetzt;  // numbered folders that are a file
  std::size_t unmoeglich = 0;  // files of the pattern with an impossible date
  const std::string ziel = (u.wurzel / "ziel.CSV").string();
  datei(s, ziel);
  for (std::size_t k = 3; k < z.size() && k < 67; ++k) {
    if (z[k].size() < 2) continue;
    const int n = static_cast<unsigned char>(z[k][0]) % 9;
    const int art = static_cast<unsigned char>(z[k][1]) % 7;
    const std::string name = z[k].substr(2);
    if (art == 6) {
      if (n != 0 && s.ordnerAnlegen(u.ordner(n).parent_path().string()) && datei(s, ordner[n]))
        ersetzt.insert(n);
      continue;
    }
    if (!anlegbar(name) || ersetzt.count(n) || !angelegt.insert(wo(n, name)).second) continue;
    if (!s.ordnerAnlegen(ordner[n])) continue;
    const std::string p = ordner[n] + "/" + name;
    bool regulaer = false;  // created, and a regular file or a link to one
    switch (art) {
      case 0: regulaer = datei(s, p); break;
      case 1: s.ordnerAnlegen(p); break;
      case 2: regulaer = s.verweisAnlegen(p, ziel); break;
      case 3: s.verweisAnlegen(p, p); break;
      case 4: s.verweisAnlegen(p, (u.wurzel / "fehlt").string()); break;
      case 5:
        regulaer = datei(s, p);
        for (const fs::path& daneben : {u.wurzel, u.wurzel / "ZelvoPYM"}) datei(s, (daneben / name).string());
        break;
    }
    if (regulaer) {
      erwarten(n, name);
      if (musterUnmoeglich(name, m, a)) ++unmoeglich;
    }
  }

  // The generated shift files, from a small linear congruential sequence.
  std::uint32_t x = option(o, 5);
  const auto naechste = [&x](unsigned bis) {
    x = x * 1103515245U + 12345U;
    return (x >> 16) % bis;
  };
  const unsigned viele = option(o, 2) < 224 ? option(o, 2) % 32U : 1000U + (option(o, 2) - 224U) * 32U;
  for (unsigned k = 0; k < viele; ++k) {
    const int n = static_cast<int>((option(o, 3) + k * option(o, 4)) % 9);
    if (ersetzt.count(n)) continue;
    const std::string datum = zweistellig(naechste(100)) + zweistellig(1 + naechste(12)) +
                              zweistellig(1 + naechste(28));
    std::string name = musterName(m, a, datum, zweistellig(naechste(100)));
    if ((option(o, 6) & 1) && k % 2 == 1)
      for (char& c : name) c = kleinAscii(c);
    if (!anlegbar(name) || !angelegt.insert(wo(n, name)).second) continue;
    if (!s.ordnerAnlegen(ordner[n]) || !datei(s, ordner[n] + "/" + name)) continue;
    erwarten(n, name);
  }

  pym::SchichtTabelle t;
  t.SchichtenErfassen(pym::StandardUmgebung(), {m, a, archivDir(option(o, 1), u.archiv)});

  std::vector<std::pair<std::string, std::string>> alleSchluessel;
  for (const auto& [schluessel, w] : erwartet)
    for (int i = 0; i < w.anzahl; ++i) alleSchluessel.push_back(w.schluessel);
  const std::size_t gesamt = alleSchluessel.size();
  const std::size_t behalten = std::min<std::size_t>(gesamt, 1000);
  if (gesamt <= 1000 && unmoeglich == 0 && !u.berichte.empty())
    verletzt("report from the scan: " + u.berichte[0].beschreibung);
  if (gesamt > 1000 || unmoeglich > 0) {
    const auto sagt = [&](const std::string& text) {
      return u.berichte[0].beschreibung.find(text) != std::string::npos;
    };
    if (u.berichte.size() != 1 || u.berichte[0].nummer != (gesamt > 1000 ? 9 : 13) ||
        (gesamt > 1000) != sagt(" " + std::to_string(gesamt - 1000) + " older shift files") ||
        (unmoeglich > 0) != sagt(std::to_string(unmoeglich) + " files with an impossible date"))
      verletzt("not one report of the " + std::to_string(gesamt > 1000 ? gesamt - 1000 : 0) +
               " shifts and " + std::to_string(unmoeglich) + " impossible dates left out");
  }
  if (static_cast<std::size_t>(t.SchichtAnzahl.wert()) != behalten)
    verletzt("SchichtAnzahl " + std::to_string(t.SchichtAnzahl.wert()) + ", expected " +
             std::to_string(behalten));
  // The newest 1000: the greatest keys of a sort of everything written, compared with the table's.
  std::sort(alleSchluessel.begin(), alleSchluessel.end(), std::greater<>());
  alleSchluessel.resize(behalten);
  std::vector<std::pair<std::string, std::string>> tabelle;
  for (int i = 0; i < t.SchichtAnzahl.wert(); ++i) tabelle.emplace_back(t.Schichten[i].Datum, t.Schichten[i].Nummer);
  std::sort(tabelle.begin(), tabelle.end(), std::greater<>());
  if (tabelle != alleSchluessel) verletzt("the table does not hold the newest shifts");
  for (int i = 0; i < t.SchichtAnzahl.wert(); ++i) {
    const pym::SchichtInfo& e = t.Schichten[i];
    if (i > 0) {
      const pym::SchichtInfo& v = t.Schichten[i - 1];
      if (std::tie(v.Datum, v.Nummer) > std::tie(e.Datum, e.Nummer)) verletzt("table not sorted");
    }
    int n = 0;
    if (!e.OrdnerNr.empty()) {
      if (e.OrdnerNr.size() != 1 || e.OrdnerNr[0] < '1' || e.OrdnerNr[0] > '8') verletzt("bad OrdnerNr");
      n = e.OrdnerNr[0] - '0';
    }
    const std::string drin = ordner[n] + "/";
    if (e.Datei.compare(0, drin.size(), drin) != 0) verletzt("entry outside its folder: " + e.Datei);
    const std::string name = e.Datei.substr(drin.size());
    const auto it = erwartet.find(wo(n, name));
    if (it == erwartet.end() || it->second.anzahl == 0) verletzt("entry not expected: " + e.Datei);
    --it->second.anzahl;
    if (e.Datum != it->second.schluessel.first || e.Nummer != it->second.schluessel.second) verletzt("Datum/Nummer not from the name");
    if (!e.Zeit.empty()) verletzt("Zeit filled by the scan");
  }
  return 0;
}
