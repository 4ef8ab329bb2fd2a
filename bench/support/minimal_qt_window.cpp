// The yardstick of the whole-process start-up bench: the least a Qt program with a window does
// before its first view, a main window with one label. Like the program, it prints "first view"
// on its own line at the window's first paint when SUNDREL_REPORT_FIRST_VIEW is set.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <cstdio>

namespace {

class FirstView : public QObject {
 public:
  explicit FirstView(QWidget* window) : window_(window) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched == window_) {
      qApp->removeEventFilter(this);
      if (qEnvironmentVariableIsSet("SUNDREL_REPORT_FIRST_VIEW")) {
        std::fputs("first view\n", stdout);
        std::fflush(stdout);
      }
    }
    return false;
  }

 private:
  QWidget* window_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setCentralWidget(new QLabel(QStringLiteral("Sundrel")));
  window.resize(640, 480);
  const FirstView firstView(&window);
  window.show();
  return application.exec();
}
