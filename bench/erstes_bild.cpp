// Loaded into a Qt widget or Qt Quick program with LD_PRELOAD, so that the program itself stays as
// it is: when a window has painted and flushed its first frame, prints one line
//   erstes-bild ns=<CLOCK_MONOTONIC> size=<w>x<h> vmhwm_kib=<peak resident size>
// on standard output and ends the process at once. start_bench starts the programs with it.
#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <unistd.h>

#include "support/Spitze.h"

namespace {

class Beobachter : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* ziel, QEvent* e) override {
    if (e->type() == QEvent::Paint && ziel->isWidgetType()) gemalt_ = true;
    if (!ziel->isWindowType() || (e->type() != QEvent::Expose && e->type() != QEvent::UpdateRequest))
      return false;
    // A widget window paints its widgets into the backing store and flushes it while it handles
    // these two events; a Qt Quick window on the software scene graph renders its scene and
    // flushes it there too, and then says so (connected by name: the probe links no Qt Quick, so
    // it loads none into a widget program). Deliver it here so that the frame is complete when
    // the line is written.
    if (ziel->inherits("QQuickWindow"))
      connect(ziel, SIGNAL(frameSwapped()), this, SLOT(gerendert()),
              static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::UniqueConnection));
    gemalt_ = false;
    ziel->event(e);
    if (gemalt_) melden(*static_cast<QWindow*>(ziel));
    return true;
  }

 private slots:
  void gerendert() { gemalt_ = true; }

 private:
  static void melden(const QWindow& fenster) {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    std::printf("erstes-bild ns=%lld size=%dx%d vmhwm_kib=%ld\n",
                static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec, fenster.width(),
                fenster.height(), pym::test::spitzeKiB());
    std::fflush(stdout);
    _exit(0);
  }
  bool gemalt_ = false;
};

void installieren() {
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(new Beobachter(app));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installieren)

#include "erstes_bild.moc"
