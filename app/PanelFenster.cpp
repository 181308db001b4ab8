/*
 * Builds the QWidget window around the control: a place for it at the left and, beside it, the
 * language box, the last result and the button that opens the calendar again. Choices leave the
 * window as the signals spracheGewaehlt and neuOeffnen; new labels come in through the callback
 * registered with the text store, which runs beschriften.
 */
#include "app/PanelFenster.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <ShiftSelect/PYMShiftSelect.h>
#include "app/Panelwoerter.h"
#include "platform/Host.h"

namespace pym::panel {

PanelFenster::PanelFenster(TextSpeicher& texte)
    : texte_(texte),
      spracheLabel_(new QLabel(this)),
      ergebnisLabel_(new QLabel(this)),
      halter_(new QWidget(this)),
      sprache_(new QComboBox(this)),
      ergebnis_(new QLabel(this)),
      oeffnen_(new QPushButton(this)) {
  const std::string sprache = texte.sprache();
  sprache_->addItem(QStringLiteral("English"), QStringLiteral("en"));
  sprache_->addItem(QStringLiteral("Deutsch"), QStringLiteral("de"));
  sprache_->addItem(QStringLiteral("\u0627\u0644\u0639\u0631\u0628\u064A\u0629"), QStringLiteral("ar"));
  // findData gives -1 for a language outside the list, and the box then stays on its first entry.
  // The selection is set before the connect below, so it does not emit spracheGewaehlt.
  if (const int i = sprache_->findData(QString::fromStdString(sprache)); i >= 0)
    sprache_->setCurrentIndex(i);
  ergebnis_->setMinimumWidth(220);
  beschriften();
  anmeldung_ = texte_.beiSprachwechsel([this] { beschriften(); });

  auto* seite = new QVBoxLayout;
  seite->addWidget(spracheLabel_);
  seite->addWidget(sprache_);
  seite->addSpacing(16);
  seite->addWidget(ergebnisLabel_);
  seite->addWidget(ergebnis_);
  seite->addSpacing(16);
  seite->addWidget(oeffnen_);
  seite->addStretch();

  auto* zeile = new QHBoxLayout(this);
  // The control sits in the window's top-left corner, as on the panel's screen, so a point of the
  // control is the same point of the window.
  zeile->setContentsMargins(0, 0, 12, 12);
  zeile->addWidget(halter_, 0, Qt::AlignTop | Qt::AlignLeft);
  zeile->addLayout(seite);

  connect(sprache_, &QComboBox::currentIndexChanged, this,
          [this](int i) { emit spracheGewaehlt(sprache_->itemData(i).toString()); });
  connect(oeffnen_, &QPushButton::clicked, this, &PanelFenster::neuOeffnen);
}

void PanelFenster::anpassen(const PYMShiftSelect& steuerelement) {
  // No layout is set on halter_ here, so this fixed size is what reserves the control's room
  // beside the column.
  halter_->setFixedSize(steuerelement.size());
}

void PanelFenster::zeigeErgebnis(const QString& text) {
  // From here on beschriften leaves the result line alone, so a language change cannot put the
  // placeholder over a result.
  hatErgebnis_ = true;
  ergebnis_->setText(ErgebnisZeile(texte_, text));
}

void PanelFenster::beschriften() {
  setWindowTitle(PanelText(texte_, Panelwort::Titel));
  spracheLabel_->setText(PanelText(texte_, Panelwort::Sprache));
  ergebnisLabel_->setText(PanelText(texte_, Panelwort::Ergebnis));
  oeffnen_->setText(PanelText(texte_, Panelwort::Oeffnen));
  if (!hatErgebnis_) ergebnis_->setText(ErgebnisZeile(texte_, {}));
}

}  // namespace pym::panel
