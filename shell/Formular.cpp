/*
 * Creates the control's child objects through the factory, places them in twips and leaves
 * pointers to them in o for the other code. The month page sits in the strip and the strip in the
 * window; the date list, the two keys and the tuning fields sit directly in the control. While
 * building, merken records placements, which entwurfWiederherstellen later replays. The first
 * elements of the control arrays wait in private pointers until eintragen hands them over.
 */
#include "shell/Formular.h"

#include "global/Umgebung.h"

namespace pym {

namespace {

// Returns the object it was given, so a helper can create, place and return in one expression.
template <class T>
T& platziert(T& objekt, float left, float top, float width, float height) {
  objekt.setLeftTwips(left);
  objekt.setTopTwips(top);
  objekt.setWidthTwips(width);
  objekt.setHeightTwips(height);
  return objekt;
}

Bildfeld& bildfeld(Fabrik& fabrik, Bildfeld& eltern, float l, float t, float w, float h) {
  Bildfeld& b = fabrik.bildfeld(eltern);
  b.setBackColor(kHellgrau);
  return platziert(b, l, t, w, h);
}

VWSIndex& beschriftung(Fabrik& fabrik, Bildfeld& eltern, float l, float t, float w, float h,
                       float punkte) {
  VWSIndex& v = fabrik.vwsIndex(eltern);
  v.setFontSize(punkte);
  v.setAlignment(2);
  return platziert(v, l, t, w, h);
}

Taste& taste(Fabrik& fabrik, Bildfeld& eltern, float l, float t, float w, float h) {
  return platziert(fabrik.taste(eltern), l, t, w, h);
}

}  // namespace

Formular::Formular(const Dienste& dienste, Fabrik& fabrik, Bildfeld& steuerelement) {
  o.UserControl = &steuerelement;
  seiteAnlegen(fabrik, steuerelement);
  listeAnlegen(fabrik, steuerelement);

  auto& ok = taste(fabrik, steuerelement, 9450, 6315, 960, 960);
  ok.setEnabled(false);
  auto& esc = taste(fabrik, steuerelement, 10455, 6315, 960, 960);
  o.TasteOK = &ok;
  o.TasteEsc = &esc;
  merken(esc, 0);
  merken(ok, 0);

  timer_ = dienste.zeit->neuerZeitgeber();
  timer_->setInterval(20);
  // The timer is handed over switched off; nothing ticks until other code enables it.
  timer_->setEnabled(false);
  o.TimerBewegung = timer_.get();

  abstimmungAnlegen(fabrik, steuerelement);
  langSelect_ = std::make_unique<VWSLangSelect>(dienste);
  o.LangSelect = langSelect_.get();
}

void Formular::seiteAnlegen(Fabrik& fabrik, Bildfeld& steuerelement) {
  auto& fenster = bildfeld(fabrik, steuerelement, 105, 105, 7080, 7215);
  // The strip is wider than the window that holds it, 15000 against 7080 twips, so moving its left
  // edge changes which part shows.
  auto& strip = bildfeld(fabrik, fenster, 0, 0, 15000, 7275);
  auto& seite = bildfeld(fabrik, strip, 45, 45, 6990, 7125);
  seite.setVisible(false);
  seite.setForeColor(kGrau);
  seite.setFontBold(true);
  seite.setFontSize(18);
  o.FensterPic = &fenster;
  o.HauptPic = &strip;
  kalenderPic0_ = &seite;
  merken(fenster, 0);
  merken(strip, 0);
  merken(seite, 0);

  // The row fills the page's 6990 twips: the left key ends at 1440, the caption runs from 1485 to
  // 5490, and the right key from 5550 to 6990.
  tasteZurueck0_ = &taste(fabrik, seite, 0, 0, 1440, 660);
  textMonat0_ = &beschriftung(fabrik, seite, 1485, 0, 4005, 660, 18);
  tasteVor0_ = &taste(fabrik, seite, 5550, 0, 1440, 660);
  // The keys' 8.25 points are only recorded here; they reach the key when the design is restored.
  merken(*tasteZurueck0_, 8.25F);
  merken(*textMonat0_, 18);
  merken(*tasteVor0_, 8.25F);
  for (int i = 0; i < 7; ++i) {
    // Each column is 960 wide with a gap of 45, so the seventh starts at 6030 and ends at 6990,
    // the page's right edge.
    woTage_[i] = &beschriftung(fabrik, seite, 1005.0F * static_cast<float>(i), 810, 960, 300, 12);
    merken(*woTage_[i], 12);
  }
}

void Formular::listeAnlegen(Fabrik& fabrik, Bildfeld& steuerelement) {
  auto& datum = beschriftung(fabrik, steuerelement, 7290, 210, 4170, 480, 18);
  o.DatumInd = &datum;
  merken(datum, 18);
  for (int i = 0; i < 9; ++i) {
    // Step and height are both 525, so the entries touch: the ninth starts at 5445 and ends at
    // 5970, above the keys at 6315.
    zeitInd_[i] = &beschriftung(fabrik, steuerelement, 7290,
                                1245.0F + 525.0F * static_cast<float>(i), 4170, 525, 18);
    zeitInd_[i]->setVisible(false);
    zeitInd_[i]->setBackColor(kHellgrau);
    merken(*zeitInd_[i], 18);
  }
}

// The tuning fields and their captions exist for the panel's engineers and stay hidden.
void Formular::abstimmungAnlegen(Fabrik& fabrik, Bildfeld& steuerelement) {
  struct Feldlage {
    float l, t, w, h;
  };
  const Feldlage felder[3] = {{9675, 5940, 1320, 330}, {7230, 6495, 1350, 330},
                              {7230, 7050, 1350, 330}};
  const Feldlage labels[3] = {{7215, 5970, 2400, 285}, {7230, 6285, 2160, 240},
                              {7215, 6825, 2160, 240}};
  const char* const texte[3] = {"Grenzwert scrollen/fliessen", "Beschleunigung loslassen",
                                "Verhältnis Pixel Maus"};
  // Addresses of the members of o, so that one loop can create each pair and store it under its
  // own name.
  Textfeld** feldZiel[3] = {&o.Text1, &o.Text2, &o.Text3};
  Beschriftung** labelZiel[3] = {&o.Label1, &o.Label2, &o.Label3};
  for (int i = 0; i < 3; ++i) {
    // Neither the fields nor their captions go through merken, so restoring the design leaves them
    // as they are.
    Textfeld& f = fabrik.textfeld(steuerelement);
    platziert(f, felder[i].l, felder[i].t, felder[i].w, felder[i].h);
    f.setVisible(false);
    *feldZiel[i] = &f;
    Beschriftung& b = fabrik.beschriftung(steuerelement);
    platziert(b, labels[i].l, labels[i].t, labels[i].w, labels[i].h);
    b.setCaption(texte[i]);
    b.setVisible(false);
    *labelZiel[i] = &b;
  }
}

Formular::~Formular() = default;

void Formular::eintragen() {
  o.KalenderPic.entwurf(0, *kalenderPic0_);
  o.TasteZurueck.entwurf(0, *tasteZurueck0_);
  o.TextMonat.entwurf(0, *textMonat0_);
  o.TasteVor.entwurf(0, *tasteVor0_);
  for (int i = 0; i < 7; ++i) o.WoTage.entwurf(i, *woTage_[i]);
  // The pointers count from 0 but the control array from 1: zeitInd_[8] becomes element 9.
  for (int i = 0; i < 9; ++i) o.ZeitInd.entwurf(i + 1, *zeitInd_[i]);
}

// Reads the position and size back from the object, so call it only after the object is placed.
void Formular::merken(Objekt& objekt, float schrift) {
  entwurf_.push_back(
      {&objekt, objekt.leftTwips(), objekt.topTwips(), objekt.widthTwips(), objekt.heightTwips(), schrift});
}

void Formular::entwurfWiederherstellen() {
  for (const Entwurf& e : entwurf_) {
    platziert(*e.objekt, e.left, e.top, e.width, e.height);
    if (e.schrift > 0) e.objekt->setFontSize(e.schrift);
  }
}

}  // namespace pym
