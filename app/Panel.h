#pragma once
// The panel program from its command line to its exit status.
#include <QString>
#include <functional>
#include <memory>

namespace pym {
class TextSpeicher;
}

namespace pym::panel {

class Sitzung;

// The Qt Quick face, for the program that links Qt Quick. The Widgets program has none and hands
// `--quick` over to that program beside it, so a panel on the QWidget face never loads Qt Quick.
struct QuickGesicht {
  void (*vorbereiten)(bool headless);  // before the application object exists
  std::unique_ptr<Sitzung> (*sitzung)(TextSpeicher& texte,
                                      std::function<void(const QString&)> ergebnis);
};

// 0 done; 1 a script command could not be carried out or the sample archive could not be written;
// 2 a bad option, setting or script line (nothing has been applied then).
int panelMain(int argc, char** argv, const QuickGesicht* quick);

}  // namespace pym::panel
