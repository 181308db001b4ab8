// The 16-bit properties as a host reaches them through Qt's property system on either face: any
// int arrives at the control, which stores one within 16 bits and reports one outside as Overflow
// under the setter's name, keeping what it held.
#include <gtest/gtest.h>

#include <QQuickWindow>

#include "shell/quick/QuickShiftSelect.h"
#include "support/Panel.h"

namespace pym {
namespace {

struct Fall {
  const char* eigenschaft;  // the widget's name; the QML name begins in lower case
  const char* prozedur;
  int wert;
  bool ueberlauf;
};

const Fall kFaelle[] = {
    {"DatumFormat", "DatumFormatLet", 70000, true},
    {"DatumFormat", "DatumFormatLet", 32768, true},
    {"DatumFormat", "DatumFormatLet", -32769, true},
    {"DatumFormat", "DatumFormatLet", 32767, false},
    {"DatumFormat", "DatumFormatLet", -32768, false},
    {"AktuelleMaschine", "AktuelleMaschineLet", 2147483647, true},
    {"AktuelleMaschine", "AktuelleMaschineLet", -65536, true},
    {"AktuelleMaschine", "AktuelleMaschineLet", 32767, false},
    {"AktuelleMaschine", "AktuelleMaschineLet", -32768, false},
};

QByteArray qmlName(const char* name) {
  QByteArray n(name);
  n[0] = static_cast<char>(QChar::toLower(static_cast<char16_t>(n[0])));
  return n;
}

class SechzehnBitEigenschaften : public ::testing::TestWithParam<Fall> {
 protected:
  // Sets `vorher`, then the case's value, on `objekt`; returns the value read back and leaves the
  // reports of the second assignment alone in p.berichte.
  int setzen(QObject& objekt, const QByteArray& name) {
    EXPECT_TRUE(objekt.setProperty(name, 3));
    p.berichte.clear();
    objekt.setProperty(name, GetParam().wert);
    return objekt.property(name).toInt();
  }

  void pruefen(int gelesen) {
    const Fall& f = GetParam();
    if (!f.ueberlauf) {
      EXPECT_EQ(gelesen, f.wert);
      EXPECT_TRUE(p.berichte.empty());
      return;
    }
    EXPECT_EQ(gelesen, 3);
    ASSERT_EQ(p.berichte.size(), 1U);
    EXPECT_EQ(p.berichte[0].nummer, 6);
    EXPECT_EQ(p.berichte[0].beschreibung, "Overflow");
    EXPECT_EQ(p.berichte[0].prozedur, f.prozedur);
  }

  test::Panel p;
};

TEST_P(SechzehnBitEigenschaften, TheWidgetStoresAValueWithinSixteenBitsAndReportsOneOutside) {
  pruefen(setzen(p.s(), GetParam().eigenschaft));
}

TEST_P(SechzehnBitEigenschaften, TheQtQuickItemFollowsTheSameRule) {
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  QQuickWindow fenster;
  auto* quick = new QuickShiftSelect(fenster.contentItem());
  pruefen(setzen(*quick, qmlName(GetParam().eigenschaft)));
}

INSTANTIATE_TEST_SUITE_P(Faelle, SechzehnBitEigenschaften, ::testing::ValuesIn(kFaelle));

}  // namespace
}  // namespace pym
