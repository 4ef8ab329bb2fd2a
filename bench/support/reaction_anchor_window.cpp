// The yardstick of the reaction bench: the least a Qt program does to answer an input on its
// window. One window with one label: a key changes the label's text, a click changes it too, and a
// click in the box at the window's top-right corner (the width of kMaximiseBox, the height of
// kMaximiseBox) lays the window over the work area or back to where it was, as the program's own
// maximise does (an ordinary window placed and sized, not the window system's maximised state).
// It stands where its arguments say: x y width height.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr int kMaximiseBox = 40;

class AnchorWindow : public QWidget {
 public:
  AnchorWindow() {
    setWindowTitle(QStringLiteral("reaction anchor"));
    auto* layout = new QVBoxLayout(this);
    label_ = new QLabel(QStringLiteral("0"), this);
    QFont font = label_->font();
    font.setPointSize(20);
    label_->setFont(font);
    layout->addWidget(label_);
  }

 protected:
  void keyPressEvent(QKeyEvent*) override { Step(); }
  void mousePressEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    if (at.x() >= width() - kMaximiseBox && at.y() < kMaximiseBox) return ToggleMaximised();
    Step();
  }

 private:
  void Step() { label_->setText(QString::number(++count_)); }
  void ToggleMaximised() {
    if (normal_.isValid()) {
      setGeometry(normal_);
      normal_ = QRect();
    } else {
      normal_ = geometry();
      setGeometry(screen()->availableGeometry());
    }
  }

  QLabel* label_ = nullptr;
  int count_ = 0;
  QRect normal_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  AnchorWindow window;
  const QStringList place = application.arguments().mid(1);
  if (place.size() == 4) {
    window.move(place[0].toInt(), place[1].toInt());
    window.resize(place[2].toInt(), place[3].toInt());
  } else {
    window.resize(360, 220);
  }
  window.show();
  return application.exec();
}
