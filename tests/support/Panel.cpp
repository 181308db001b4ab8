/*
 * Runs a real control on fake services and a temporary archive folder, and turns a test's wishes
 * into files, property assignments and pointer events. The constructor installs the services in
 * the process-wide environment before it creates and shows the control; the destructor puts the
 * earlier services back. A test writes its shift files, calls init and then start, takes a key's
 * or shift's centre and passes that point to the pointer calls. Since the environment is shared,
 * panels whose lifetimes overlap would disturb each other.
 */
#include "support/Panel.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <fstream>

#include "app/Zeigerereignis.h"
#include "calendar/Kalender.h"
#include "global/MGlobal.h"
#include "motion/Mittig.h"
#include "platform/posix/PosixDateisystem.h"
#include "platform/host/Laufwerke.h"
#include "platform/qtgui/QtBildLader.h"

namespace pym::test {

namespace {

// The tests mix the script's pointer events with QTest's: one clock and one set of held buttons.
[[maybe_unused]] const bool kUhrGeteilt =
    (panel::ZeigeruhrTeilen(QTest::lastMouseTimestamp, QTestPrivate::qtestMouseButtons), true);

// Each call makes a new folder: mkdtemp replaces the six X in place, so afterwards muster holds
// the real path.
std::filesystem::path neuerOrdner() {
  std::string muster = (std::filesystem::temp_directory_path() / "ss-panel-XXXXXX").string();
  if (!mkdtemp(muster.data())) throw std::runtime_error("mkdtemp failed");
  return muster;
}

// One static instance serves all panels, because the services hold only a pointer to it.
PosixDateisystem& dateisystem() {
  static PosixDateisystem fs;
  return fs;
}

QtBildLader& bildLader() {
  static QtBildLader lader;
  return lader;
}

}  // namespace

std::string bilderOrdner() { return std::string(SHIFTSELECT_SOURCE_DIR) + "/assets/pictures"; }

// zeit must be declared before optionen, because it reads o.heute and optionen then moves o away.
Panel::Panel(PanelOptionen o)
    : wurzel(neuerOrdner()),
      zeit(o.heute, [] { QCoreApplication::processEvents(); }),
      optionen(std::move(o)),
      vorher_(StandardUmgebung().dienste) {
  variablen.werte["parameter<.aufloesung>"] = std::to_string(optionen.aufloesung);
  variablen.werte["Ch-1.param_client<.arabisch>"] = optionen.arabisch ? "1" : "0";
  dateinamen.wurzel = bilderOrdner();
  Dienste& d = StandardUmgebung().dienste;
  d.variablen = &variablen;
  d.dateinamen = &dateinamen;
  d.texte = &texte;
  d.meldung = &meldungen;
  d.bildLader = &bildLader();
  d.dateisystem = &dateisystem();
  d.zeit = &zeit;
  d.twipsProPixelX = 15;
  d.twipsProPixelY = 15;
  d.programmOrdner = bilderOrdner();
  Laufwerke laufwerke;
  // Paths on drive C are mapped into this panel's temporary folder.
  laufwerke.setzen('C', wurzel);
  // Captures a copy, as the local laufwerke is gone when the constructor returns.
  d.pfadAbbilden = [laufwerke](const std::string& pfad) { return laufwerke.abbilden(pfad); };
  d.errKomponente = [this] { return std::make_unique<AufzeichnendeErrKomponente>(berichte); };
  // Starts from fresh global state, so nothing an earlier panel left there reaches this control.
  StandardUmgebung().global = {};
  std::filesystem::create_directories(wurzel / "Archiv");

  steuerelement_ = new PYMShiftSelect;
  QObject::connect(steuerelement_, &PYMShiftSelect::Ergebnis, steuerelement_,
                   [this](QString& s) { ergebnisse.push_back(s); }, Qt::DirectConnection);
  steuerelement_->show();
}

// The control goes first, while the services it was given still exist. The folder is removed last,
// with an error code so that a failed removal does not throw out of the destructor.
Panel::~Panel() {
  delete steuerelement_.data();
  StandardUmgebung().global = {};
  StandardUmgebung().dienste = vorher_;
  std::error_code fehler;
  std::filesystem::remove_all(wurzel, fehler);
}

// Folder 0 is the archive itself, and folder 3 would be ZelvoPYM/Shift.3. With machine M1,
// appendix A, date 050324 and number 02 the file is HM1A050324_02.CSV.
std::filesystem::path Panel::schicht(int ordner, const std::string& ddmmyy, const std::string& nn,
                                     const std::string& zeile8) {
  const std::filesystem::path dir =
      ordner == 0 ? wurzel / "Archiv" : wurzel / "ZelvoPYM" / ("Shift." + std::to_string(ordner));
  const auto pfad = dir / ("H" + optionen.maschine + optionen.appendix + ddmmyy + "_" + nn + ".CSV");
  schichtSchreiben(pfad, zeile8);
  return pfad;
}

// Seven filler lines put zeile8 on the eighth line. Binary mode keeps the line ends as written,
// and an existing file is replaced.
void Panel::schichtSchreiben(const std::filesystem::path& pfad, const std::string& zeile8) {
  std::filesystem::create_directories(pfad.parent_path());
  std::ofstream f(pfad, std::ios::binary);
  for (int i = 1; i <= 7; ++i) f << "Zeile " << i << ";a;b\r\n";
  f << zeile8 << "\r\n";
}

// The properties are assigned before Init, which comes last.
void Panel::init() {
  s().setMaschinenBezeichnung(QString::fromStdString(optionen.maschine));
  s().setArchivAppendix(QString::fromStdString(optionen.appendix));
  s().setArchivDir(QString::fromStdString((wurzel / "Archiv").string()));
  s().setDatumFormat(1);
  s().setInit(true);
}

// An empty preset leaves DatumStr as it was, so Start then runs with the earlier value.
void Panel::start(const std::string& preset) {
  if (!preset.empty()) s().setDatumStr(QString::fromStdString(preset));
  s().setStart(true);
  // The pages out of view, as the control builds them once the host's event loop is idle.
  Innen::kern(s()).SeitenVollenden();
}

// Adds up the left and top offsets of the nested pictures and the key's centre within its page,
// all in twips, then converts to pixels: a sum of 1230 twips at 15 per pixel gives 82. The point
// holds only for the strip's position at the time of the call, so ask again after a motion.
QPoint Panel::tastenMitte(int seite, int taste) const {
  const Oberflaeche& o = Innen::oberflaeche(*steuerelement_);
  const TastenRechteck r = Innen::kalender(*steuerelement_).raster.rechteck(taste);
  const Bildfeld& page = o.KalenderPic(seite * 100);
  // The cast comes before the division, so edges that add up to an odd number keep their half
  // twip.
  const float x = o.FensterPic->leftTwips() + o.HauptPic->leftTwips() + page.leftTwips() +
                  static_cast<float>(r.x1.wert() + r.x2.wert()) / 2;
  const float y = o.FensterPic->topTwips() + o.HauptPic->topTwips() + page.topTwips() +
                  static_cast<float>(r.y1.wert() + r.y2.wert()) / 2;
  return {static_cast<int>(std::lround(x / StandardUmgebung().dienste.twipsProPixelX)),
          static_cast<int>(std::lround(y / StandardUmgebung().dienste.twipsProPixelY))};
}

// Unlike a day key, a shift entry needs no parent offsets added; its own position is enough.
QPoint Panel::schichtMitte(int n) const {
  const VWSIndex& z = Innen::oberflaeche(*steuerelement_).ZeitInd(n);
  return {static_cast<int>(std::lround((z.leftTwips() + z.widthTwips() / 2) / StandardUmgebung().dienste.twipsProPixelX)),
          static_cast<int>(std::lround((z.topTwips() + z.heightTwips() / 2) / StandardUmgebung().dienste.twipsProPixelY))};
}

// Judged from the motion's own position, with the scale from the control's environment.
bool Panel::zentriert(int seite) const { 
  const Steuerelement& k = Innen::kern(*steuerelement_);
  return Mittig(k.b.lage(), seite, k.umgebung.dienste.twipsProPixelX);
}

int Panel::mittigeSeite() const { 
  const Steuerelement& k = Innen::kern(*steuerelement_);
  return MittigeSeite(k.b.lage(), k.umgebung.dienste.twipsProPixelX);
}

// The point is in the control's coordinates and is mapped to its window, where the event is
// delivered. The window handle exists only once the control has been shown, which the constructor
// does.
void Panel::druecken(QPoint p) {
  panel::Zeigerereignis(s().windowHandle(), QEvent::MouseButtonPress, s().mapTo(s().window(), p));
}

void Panel::bewegen(QPoint p) {
  panel::Zeigerereignis(s().windowHandle(), QEvent::MouseMove, s().mapTo(s().window(), p));
}

void Panel::loslassen(QPoint p) {
  panel::Zeigerereignis(s().windowHandle(), QEvent::MouseButtonRelease, s().mapTo(s().window(), p));
}

// Press and release come at the same point with no move between them, so the tap itself covers no
// drag distance.
void Panel::tippen(QPoint p) {
  druecken(p);
  loslassen(p);
}

}  // namespace pym::test
