/*
 * Builds the XML of a Designer form around one PYMShiftSelect. FormularSchreiben walks the
 * control's meta-object, looks up each property that qualifies in the list of values and writes it
 * with the element name from Element and the content from Text. AlleEigenschaften supplies such a
 * list.
 */
#include "designer/Formular.h"

#include <QMetaProperty>
#include <QXmlStreamWriter>

#include <ShiftSelect/PYMShiftSelect.h>

namespace pym::test {

namespace {

// The element of a value Designer's property editor edits; null for a type it does not offer.
const char* Element(QMetaType typ) {
  switch (typ.id()) {
    case QMetaType::Int: return "number";
    case QMetaType::QString: return "string";
    case QMetaType::Bool: return "bool";
    default: return nullptr;
  }
}

// Goes by the type of the value, not of the property, so a list must hold real bools for bool
// properties: an int 1 would be written as 1, not true.
QString Text(const QVariant& wert) {
  if (wert.typeId() == QMetaType::Bool) return wert.toBool() ? QStringLiteral("true") : QStringLiteral("false");
  return wert.toString();
}

}  // namespace

// Init and Start stand last, so that a caller setting the properties in list order has configured
// the control before it starts. The names are literals and outlive the returned list.
Formularwerte AlleEigenschaften(const QString& archiv, const QString& preset) {
  return {{"MaschinenBezeichnung", QStringLiteral("X7")},
          {"ArchivAppendix", QStringLiteral("S")},
          {"ArchivDir", archiv},
          {"DatumFormat", 2},
          {"AktuelleMaschine", 7},
          {"DatumStr", preset},
          {"Init", true},
          {"Start", true}};
}

QByteArray FormularSchreiben(const Formularwerte& werte) {
  QByteArray ui;
  QXmlStreamWriter x(&ui);
  x.setAutoFormatting(true);
  x.writeStartDocument();
  x.writeStartElement("ui");
  x.writeAttribute("version", "4.0");
  x.writeTextElement("class", "Kalenderformular");
  x.writeStartElement("widget");
  x.writeAttribute("class", "QWidget");
  x.writeAttribute("name", "Kalenderformular");
  x.writeStartElement("layout");
  x.writeAttribute("class", "QVBoxLayout");
  x.writeAttribute("name", "spalte");
  x.writeStartElement("item");
  x.writeStartElement("widget");
  x.writeAttribute("class", "pym::PYMShiftSelect");
  x.writeAttribute("name", "kalender");
  const QMetaObject& m = PYMShiftSelect::staticMetaObject;
  // Starting at propertyOffset leaves out what the control inherits from QWidget; a value listed
  // under an inherited name is not written.
  for (int i = m.propertyOffset(); i < m.propertyCount(); ++i) {
    const QMetaProperty p = m.property(i);
    const char* element = Element(p.metaType());
    if (!p.isDesignable() || !p.isStored() || element == nullptr) continue;
    // The outer loop fixes the order in the file, whatever the order of the list. A property
    // without an entry is left out and so keeps the control's default on loading.
    for (const auto& [name, wert] : werte) {
      if (qstrcmp(name, p.name()) != 0) continue;
      x.writeStartElement("property");
      x.writeAttribute("name", name);
      x.writeTextElement(element, Text(wert));
      x.writeEndElement();
    }
  }
  x.writeEndElement();  // widget
  x.writeEndElement();  // item
  x.writeEndElement();  // layout
  x.writeEndElement();  // widget
  // From this entry uic learns the base class and the header to include for a class it does not
  // know.
  x.writeStartElement("customwidgets");
  x.writeStartElement("customwidget");
  x.writeTextElement("class", "pym::PYMShiftSelect");
  x.writeTextElement("extends", "QWidget");
  x.writeTextElement("header", "ShiftSelect/PYMShiftSelect.h");
  x.writeEndElement();
  x.writeEndElement();
  x.writeEndElement();  // ui
  x.writeEndDocument();
  return ui;
}

}  // namespace pym::test
