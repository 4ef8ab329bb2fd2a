// The yardstick of the reaction bench: the least a Qt program does to answer an input on its
// window. One window with one label: a key changes the label's text, a click changes it too, and a
// click in the box at the window's top-right corner (the width of kMaximiseBox, the height of
// kMaximiseBox) lays the window over the work area or back to where it was, as the program's own
// maximise does (an ordinary window placed and sized, not the window system's maximised state),
// and a click in the box of the same size at its bottom-left corner opens a menu at the pointer:
// kMenuItems plain items with two separators, as many entries as the program's sentence-study
// settings menu. It stands where its arguments say: x y width height.
//
// With a fifth argument "panels" it is instead the yardstick of a tab switch: a strip of eight tabs
// over two panels the size of the program's study panels, each holding what the sentence-study
// panel holds (a title, the sentence in a large serif face, its Chinese line, a note, a hint, a
// counter, seven buttons); a click on the strip shows the other panel and moves the tab mark, a
// click elsewhere changes a label's text as the plain window does.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

namespace {

constexpr int kMaximiseBox = 40;
constexpr int kMenuItems = 8;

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
    for (int i = 1; i <= kMenuItems; ++i) {
      menu_.addAction(QStringLiteral("菜单项目 %1").arg(i));
      if (i == 3 || i == 5) menu_.addSeparator();
    }
  }

 protected:
  void keyPressEvent(QKeyEvent*) override { Step(); }
  void mousePressEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    if (at.x() >= width() - kMaximiseBox && at.y() < kMaximiseBox) return ToggleMaximised();
    if (at.x() < kMaximiseBox && at.y() >= height() - kMaximiseBox) return menu_.popup(event->globalPosition().toPoint());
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
  QMenu menu_;
  int count_ = 0;
  QRect normal_;
};

// The tab-switch yardstick: places in pixels as the program's first view has them.
constexpr int kStripHeight = 68, kPanelLeft = 237, kPanelWidth = 737, kPanelHeight = 585, kTabWidth = 75;

QLabel* PanelLabel(QWidget* panel, const QString& text, const QFont& font, const QRect& place) {
  auto* label = new QLabel(text, panel);
  label->setFont(font);
  label->setGeometry(place);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QWidget* StudyPanel(QWidget* parent, int which) {
  auto* panel = new QWidget(parent);
  panel->setGeometry(kPanelLeft, kStripHeight, kPanelWidth, kPanelHeight);
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, which == 0 ? Qt::white : QColor(241, 245, 251));
  panel->setPalette(palette);
  QFont serif(QStringLiteral("Liberation Serif"));
  serif.setPointSize(18);
  QFont plain(QStringLiteral("Noto Sans CJK SC"));
  plain.setPointSize(9);
  QFont chinese = plain;
  chinese.setPointSize(12);
  PanelLabel(panel, which == 0 ? QStringLiteral("第一课 问候") : QStringLiteral("第二课 我的家"), plain, {18, 8, 400, 20});
  PanelLabel(panel, which == 0 ? QStringLiteral("Hello! My name is Li Ming.") : QStringLiteral("This is my home. It is small."),
             serif, {18, 28, 700, 40});
  PanelLabel(panel, which == 0 ? QStringLiteral("你好！我叫李明。") : QStringLiteral("这是我的家。它很小。"), chinese,
             {18, 80, 700, 24});
  PanelLabel(panel, QStringLiteral("[点此添加注释]"), plain, {26, 118, 300, 20});
  PanelLabel(panel, QStringLiteral("点击句中单词查词，按住查看详细解释"), plain, {27, 561, 300, 20});
  PanelLabel(panel, QStringLiteral("1 / 12"), plain, {620, 561, 40, 20});
  const QStringList buttons = {QStringLiteral("朗读"), QStringLiteral("A-B"), QStringLiteral("录音"), QStringLiteral("您的读音"),
                               QStringLiteral("上一句"), QStringLiteral("下一句"), QStringLiteral("标准读音")};
  for (int i = 0; i < buttons.size(); ++i) {
    auto* button = new QToolButton(panel);
    button->setText(buttons[i]);
    button->setFont(plain);
    button->setGeometry(67 + 73 * i, 529, 67, 17);
  }
  return panel;
}

class PanelsWindow : public QWidget {
 public:
  PanelsWindow() {
    setWindowTitle(QStringLiteral("reaction anchor"));
    for (int i = 0; i < 2; ++i) panels_[i] = StudyPanel(this, i);
    panels_[1]->hide();
    for (int t = 0; t < 8; ++t) {
      auto* tab = new QLabel(QStringLiteral("标签%1").arg(t + 1), this);
      tab->setGeometry(8 + kTabWidth * t, 40, 67, 20);
    }
    mark_ = new QWidget(this);
    mark_->setAutoFillBackground(true);
    QPalette palette = mark_->palette();
    palette.setColor(QPalette::Window, QColor(34, 119, 204));
    mark_->setPalette(palette);
    mark_->setGeometry(8, 62, 67, 4);
    label_ = new QLabel(QStringLiteral("0"), this);
    label_->setGeometry(8, 600, 200, 30);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    if (at.y() < kStripHeight) {
      shown_ = 1 - shown_;
      panels_[shown_]->show();
      panels_[1 - shown_]->hide();
      mark_->move(8 + kTabWidth * (at.x() / kTabWidth), mark_->y());
      return;
    }
    label_->setText(QString::number(++count_));
  }
  void keyPressEvent(QKeyEvent*) override { label_->setText(QString::number(++count_)); }

 private:
  QWidget* panels_[2] = {};
  QWidget* mark_ = nullptr;
  QLabel* label_ = nullptr;
  int shown_ = 0;
  int count_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QStringList place = application.arguments().mid(1);
  std::unique_ptr<QWidget> window;
  if (place.size() == 5 && place[4] == QStringLiteral("panels")) {
    window = std::make_unique<PanelsWindow>();
  } else {
    window = std::make_unique<AnchorWindow>();
  }
  if (place.size() >= 4) {
    window->move(place[0].toInt(), place[1].toInt());
    window->resize(place[2].toInt(), place[3].toInt());
  } else {
    window->resize(360, 220);
  }
  window->show();
  return application.exec();
}
