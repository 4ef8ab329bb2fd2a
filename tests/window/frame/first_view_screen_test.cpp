// The first view of the program on the sample folder, on a real X screen (Xvfb, run by CTest at
// 1920 x 1080 and at 1280 x 800): the window as it opens, then the first view of every study mode
// a learner reaches from the tab strip (the dictation tab in each of its three kinds, video on the
// video book), as the window opens and maximised. Each view is saved as a screenshot beside the
// test for people to look at, and checked from the widget tree and the drawn word labels: only the
// current mode's panel, the left column, the skin, the title buttons, the tab strip and the status
// line show; every shown control lies inside its container and the window; shown siblings do not
// overlap, and no label lies under a windowed control, except for the stacks listed below; no shown
// box is empty but the note placeholder. In video mode the control bar and the segment bar show
// under the video window, above the status line. Maximise, restore and mini mode each reach the
// screen as one change of the window's size and one paint of the whole window at its new size.
//
// Without an X screen (the offscreen run of the suite) the test skips.

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "app/app.h"
#include "app/qt_platform.h"
#include "library/lesson_library.h"
#include "media/video_form.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/drawn_controls.h"
#include "support/program_folder.h"
#include "window/design/form1.h"
#include "window/frame/window_frame.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

bool OnXScreen() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }

QString Name(const QWidget* widget) { return widget->objectName(); }

bool NameIn(const QString& name, const QStringList& prefixes) {
  for (const QString& prefix : prefixes)
    if (name == prefix || name.startsWith(prefix + QLatin1Char('('))) return true;
  return false;
}

// The frame's skin: tiles and pieces drawn under everything else, overlapping each other by
// design (each tile 60r over the one before), the last tile of each edge starting past the edge.
const QStringList kSkin = {"FaceImage", "Image8", "Image14", "Image5", "Image6", "Image9"};
// Transparent strips over the skin that catch the pointer for resizing (the right and bottom
// edge) and over the divider.
const QStringList kHandles = {"Label1(237)", "Label1(238)", "Label1(112)"};
// The mode tabs with their captions and the marks of the selected tab: the captions lie over their
// tabs, the marks behind and under them, by design of the tab strip.
const QStringList kTabStrip = {"TabImage", "ModeShape(18)", "ModeShape(27)", "IconImage(16)", "IconImage(20)"};
const QStringList kTitleButtons = {"MiniCommand", "MaxCommand", "NormalCommand", "ExitCommand"};
const QStringList kStatusLine = {"Label1(52)", "mailLabel"};
// The left column: the course tree, and for a video lesson the preview with its backdrop.
const QStringList kLeftColumn = {"TreeView1", "Picture6", "Label1(51)"};
// The top-right strip with the mini-mode label.
const QStringList kTopRight = {"Picture7(7)"};

bool IsTabCaption(const Form1& form, const QWidget* widget) {
  for (const Image* tab : form.TabImage.Elements()) {
    if (widget->parentWidget() == &form && dynamic_cast<const Label*>(widget) && tab->geometry().contains(widget->geometry()))
      return true;
  }
  return false;
}

// Frames drawn around a panel's contents: they enclose their siblings by design.
bool IsFrame(const QWidget* widget) { return dynamic_cast<const Shape*>(widget) != nullptr; }

bool IsLight(const QWidget* widget) {
  return dynamic_cast<const Label*>(widget) || dynamic_cast<const Image*>(widget) || IsFrame(widget);
}

struct Box {
  QString name;
  QRect rect;  // pixels in the container
  bool light;
  bool label;
};

// The shown children of `container`, with the shown drawn labels of a drawn picture box.
std::vector<Box> ShownChildren(const QWidget* container) {
  std::vector<Box> boxes;
  for (const QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Windows of their own (the media-player window, the caption bar) are no part of the layout.
    if (!child->isVisible() || child->objectName().isEmpty() || child->isWindow()) continue;
    boxes.push_back({Name(child), child->geometry(), IsLight(child), dynamic_cast<const Label*>(child) != nullptr});
  }
  return boxes;
}

// The sentence's word labels are drawn by their panel: they count as labels of the panel.
void AddWordLabels(std::vector<Box>& boxes, Form1& form) {
  for (int i = 1; i <= form.app.state.SenWordCount; ++i) {
    const DrawnLabel* word = form.SenWordLabel[i];
    if (!word || !word->Visible()) continue;
    boxes.push_back({QStringLiteral("SenWordLabel(%1)").arg(i), word->PixelRect(), true, true});
  }
}

// Stacks the design makes within a panel, and why.
bool IntendedStack(const QString& a, const QString& b) {
  static const QList<QPair<QString, QString>> pairs = {
      // The placeholder "[点此添加注释]" stands over the note box while the sentence has no note.
      {"SenNoteText", "NoneNotePicture"},
      // The caption "注释：" and the note switch lie together left of the panel (shown when the
      // word card pushes the panel aside).
      {"Label1(2)", "SenNoteCheckImage"},
      // The mask over a hidden Chinese line lies on the line it hides.
      {"VoiceChineseTextLabel", "Label1(151)"},
      // Free spelling's rich-text twin lies over the English line it stands for.
      {"WriteSenEnglishLabel", "RichTextBox2"},
      // The video preview's backdrop frames it, 15 twips taller.
      {"Label1(51)", "Picture6"},
      // The dictionary box's frame strip lies 30 twips over the box's top edge.
      {"Picture7(62)", "RichTextBox5"},
      // The first-word placeholder lies in the place of the word-browsing panel's previous-word
      // button, which keeps its own visibility.
      {"Command7(4)", "VoiceModeCommand(1)"},
      // The scroll bars of the two text pages: each thumb on its track and each page's buttons
      // on theirs (shown once the laid-out pages are taller than their viewports).
      {"AllWordVScrollImage", "AllWordMoveImage"},
      {"AllWordVScrollImage", "AllWordUpCommand"},
      {"AllWordVScrollImage", "AllWordDownCommand"},
      {"AllWordMoveImage", "AllWordUpCommand"},
      {"VScrollImage", "MoveImage"},
      {"VScrollImage", "UpCommand"},
      {"VScrollImage", "DownCommand"},
      {"MoveImage", "UpCommand"},
      // The new-word list's header band and the caption row on it.
      {"Label1(134)", "Label1(135)"},
      // The new-word list's column captions stand on its header band and caption row.
      {"Label1(134)", "Label1(130)"},
      {"Label1(134)", "Label1(132)"},
      {"Label1(134)", "Label1(133)"},
      {"Label1(135)", "Label1(130)"},
      {"Label1(135)", "Label1(132)"},
      {"Label1(135)", "Label1(133)"},
  };
  for (const auto& [x, y] : pairs)
    if ((a == x && b == y) || (a == y && b == x)) return true;
  // The new-word list's click targets are transparent and lie over their row's cells: the English
  // one over the word and its phonetic, the Chinese one over the meaning.
  static const QRegularExpression target(QStringLiteral("^(English|Chinese)ClickLabel\\((\\d+)\\)$"));
  for (const auto& [t, cell] : {std::pair{a, b}, std::pair{b, a}}) {
    const QRegularExpressionMatch m = target.match(t);
    if (!m.hasMatch()) continue;
    const QString row = QStringLiteral("(%1)").arg(m.captured(2));
    const QStringList cells = m.captured(1) == QLatin1String("English")
                                  ? QStringList{QStringLiteral("WordEnglishLabel"), QStringLiteral("WordPronLabel")}
                                  : QStringList{QStringLiteral("WordChineseLabel")};
    for (const QString& c : cells)
      if (cell == c + row) return true;
  }
  return false;
}

void CheckContainer(QWidget* container, Form1& form, const QStringList& mayLieOutside) {
  std::vector<Box> boxes = ShownChildren(container);
  if (container == form.SenModePicture) AddWordLabels(boxes, form);
  const QRect bounds(QPoint(0, 0), container->size());
  for (const Box& box : boxes) {
    const bool skin = NameIn(box.name, kSkin) || NameIn(box.name, kHandles);
    if (!skin && !mayLieOutside.contains(box.name)) {
      // One pixel of rounding between twips and pixels.
      EXPECT_TRUE(bounds.adjusted(-1, -1, 1, 1).contains(box.rect))
          << box.name.toStdString() << " lies outside " << Name(container).toStdString();
    }
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const Box& a = boxes[i];
      const Box& b = boxes[j];
      const QRect common = a.rect.intersected(b.rect);
      if (common.width() <= 1 || common.height() <= 1) continue;  // touching edges
      const auto layered = [&](const Box& x) {
        return NameIn(x.name, kSkin) || NameIn(x.name, kHandles) || NameIn(x.name, kTabStrip) ||
               IsFrame(container->findChild<QWidget*>(x.name, Qt::FindDirectChildrenOnly));
      };
      if (layered(a) || layered(b) || IntendedStack(a.name, b.name)) continue;
      if (container == &form && (IsTabCaption(form, container->findChild<QWidget*>(a.name)) ||
                                 IsTabCaption(form, container->findChild<QWidget*>(b.name))))
        continue;
      ADD_FAILURE() << a.name.toStdString() << " and " << b.name.toStdString() << " overlap in "
                    << Name(container).toStdString()
                    << ((a.label && !b.light) || (b.label && !a.light) ? " (a label under a windowed control)" : "");
    }
  }
}

// Every shown picture box holds something: a shown child, a picture or drawn labels.
void CheckNoEmptyBox(QWidget* root, const QStringList& intended) {
  for (PictureBox* box : root->findChildren<PictureBox*>()) {
    if (!box->isVisible() || intended.contains(Name(box))) continue;
    bool holds = !box->Picture().isNull();
    for (const QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      holds = holds || child->isVisible();
    if (auto* drawn = dynamic_cast<DrawnPictureBox*>(box)) {
      for (const DrawnControl* element : drawn->DrawnControls()) holds = holds || element->Visible();
    }
    EXPECT_TRUE(holds) << Name(box).toStdString() << " is an empty box";
  }
}

void SaveScreenshot(const QString& file) {
  QScreen* screen = QGuiApplication::primaryScreen();
  const QPixmap shot = screen->grabWindow(0);
  EXPECT_TRUE(shot.save(file)) << file.toStdString();
}

void LetTheWindowSettle() {
  for (int i = 0; i < 20; ++i) QTest::qWait(25);
}

// Shown children of the window that a mode's first view adds to the frame's pieces.
QStringList ModeExtras(StudyMode mode) {
  switch (mode) {
    case StudyMode::DictationTest: return {"Picture7(27)"};  // the dictation progress strip
    default: return {};
  }
}

void CheckView(Form1& form, const QString& shotName, const QString& panelName) {
  LetTheWindowSettle();
  SaveScreenshot(shotName);
  // The window itself on the screen.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_TRUE(screen.contains(form.frameGeometry())) << "the window leaves the screen";

  // Only the current mode's panel among the study panels; the frame's pieces besides.
  const QStringList extras = ModeExtras(form.app.state.ModeIndex);
  for (const QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isVisible() || child->isWindow()) continue;
    const QString name = Name(child);
    const bool expected = name == panelName || NameIn(name, kSkin) || NameIn(name, kHandles) ||
                          NameIn(name, kTabStrip) || NameIn(name, kTitleButtons) || NameIn(name, kStatusLine) ||
                          NameIn(name, kLeftColumn) || NameIn(name, kTopRight) || extras.contains(name) ||
                          IsTabCaption(form, child);
    EXPECT_TRUE(expected) << name.toStdString() << " shows in the first view";
  }
  const QWidget* panel = form.findChild<QWidget*>(panelName, Qt::FindDirectChildrenOnly);
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->isVisible()) << panelName.toStdString();
  EXPECT_TRUE(form.TreeView1->isVisible());
  EXPECT_TRUE(form.ExitCommand->isVisible());
  EXPECT_TRUE(form.MiniCommand->isVisible());
  EXPECT_NE(form.MaxCommand->isVisible(), form.NormalCommand->isVisible());

  // The sentence panel's note caption and switch lie left of the panel by design (they show when
  // the panel is moved in the word-card view); the two text pages run past their viewports (they
  // are scrolled) with their tracks, and the new-word list's last 45 twips lie below the page's end.
  const QStringList outside = {"Label1(2)",        "SenNoteCheckImage", "AllWordMainPicture", "AllWordVScrollImage",
                               "WordListPicture",  "MainPicture",       "VScrollImage"};
  CheckContainer(&form, form, outside);
  for (QWidget* container : form.findChildren<QWidget*>()) {
    if (container == &form || !container->isVisible()) continue;
    if (!dynamic_cast<PictureBox*>(container)) continue;
    CheckContainer(container, form, outside);
  }
  // Boxes meant to show with nothing drawn in them: the note placeholder (its prompt only), and
  // for a video lesson the preview area and the video area, which the media-player window covers.
  // In video mode the backup engine's display in the video area is empty under the default engine.
  // The ordering results' bar frame is empty while no sentence of the lesson is completed. The
  // strip under the word-browse spelling box is a coloured line.
  CheckNoEmptyBox(&form, {"NoneNotePicture", "Picture6", "Picture8", "Picture9", "Picture7(56)", "Picture7(40)"});
}

// Video mode: the control bar and the segment bar under the media-player window, all of them
// inside the video panel and above the status line.
void CheckVideoBars(Form1& form) {
  const QRect panel(form.VideoModePicture->mapToGlobal(QPoint(0, 0)), form.VideoModePicture->size());
  const QRect bar(form.Picture4->mapToGlobal(QPoint(0, 0)), form.Picture4->size());
  EXPECT_TRUE(form.Picture4->isVisible()) << "the control bar shows";
  EXPECT_TRUE(panel.contains(bar)) << "the control bar lies inside the video panel";
  bool buttonShown = false;
  for (const CommandButton* button : form.Picture4->findChildren<CommandButton*>())
    buttonShown = buttonShown || button->isVisible();
  EXPECT_TRUE(buttonShown) << "the control bar shows its buttons";
  const DrawnLabel* segment = form.Label3[1];
  ASSERT_TRUE(segment) << "a segment per sentence";
  EXPECT_TRUE(segment->Visible());
  const QRect segments(form.VideoModePicture->mapToGlobal(segment->PixelRect().topLeft()), segment->PixelRect().size());
  EXPECT_TRUE(panel.adjusted(0, 0, 1, 1).contains(segments)) << "the segment bar lies inside the video panel";
  EXPECT_LE(segments.bottom(), bar.top()) << "the segment bar lies above the control bar";
  const QRect status(form.Label1(52).mapToGlobal(QPoint(0, 0)), form.Label1(52).size());
  const VideoForm* window = form.app.VideoForm.IfLoaded();
  if (form.app.state.WmpEnable == 1) {
    EXPECT_TRUE(window && window->isVisible()) << "the video window shows";
  }
  if (window && window->isVisible()) {
    const QRect video = window->frameGeometry();
    EXPECT_FALSE(video.intersects(bar)) << "the video window covers the control bar";
    EXPECT_LE(video.bottom(), segments.top() + 1) << "the video window covers the segment bar";
    EXPECT_LT(video.bottom(), status.top()) << "the video window reaches over the status line";
  }
}

struct ModeView {
  StudyMode tab;   // the tab clicked
  int writeMode;   // the dictation tab's kind (0: left as it is)
  StudyMode mode;  // the study mode it shows
  const char* panel;
};
// Every mode a learner reaches from the tab strip on a lesson of a text book.
constexpr ModeView kTextBookModes[] = {
    {StudyMode::FullText, 0, StudyMode::FullText, "AllWordModePicture"},
    {StudyMode::TextRecall, 0, StudyMode::TextRecall, "TextModePicture"},
    {StudyMode::WordOrdering, 0, StudyMode::WordOrdering, "OrderModePicture"},
    {StudyMode::ByEar, 0, StudyMode::ByEar, "ClickWordModePicture"},
    {StudyMode::WordBrowsing, 0, StudyMode::WordBrowsing, "VoiceModePicture"},
    {StudyMode::SentenceFillIn, 0, StudyMode::SentenceFillIn, "CurrentWordModePicture"},
    {StudyMode::DictationTest, 2, StudyMode::DictationTest, "WriteWordModePicture"},
    {StudyMode::DictationTest, 1, StudyMode::FreeSpelling, "WriteModePicture"},
    {StudyMode::DictationTest, 5, StudyMode::ReverseDictation, "BackModePicture"},
    {StudyMode::SentenceStudy, 0, StudyMode::SentenceStudy, "SenModePicture"},
};

void ShowMode(App& app, const ModeView& view) {
  if (view.writeMode != 0) app.state.WriteMode = view.writeMode;
  app.modes().TabImage_Click(view.tab);
  EXPECT_EQ(app.state.ModeIndex, view.mode);
}

// The first view of each mode in the window's present state, one screenshot each.
void CheckEveryMode(App& app, const QString& size, const QString& state) {
  for (const ModeView& view : kTextBookModes) {
    SCOPED_TRACE(view.panel);
    ShowMode(app, view);
    CheckView(*app.Form1, QStringLiteral("first_view_%1_%2_mode%3.png").arg(size, state).arg(ModeNumber(view.mode)),
              QString::fromLatin1(view.panel));
  }
}

QString ScreenSize() {
  const QSize screen = QGuiApplication::primaryScreen()->size();
  return QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
}

// The program on a copy of the sample folder on the X screen, as it opens.
class FirstViewOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OnXScreen()) GTEST_SKIP() << "needs an X screen (Xvfb)";
    folder.emplace(ProgramFolder::CopyOfSample());
    app = std::make_unique<App>(folder->Path(), platform);
    app->Start();
    ASSERT_TRUE(app->Form1->isVisible());
  }
  std::optional<ProgramFolder> folder;
  QtPlatform platform;
  std::unique_ptr<App> app;
  const QString size = ScreenSize();
};

TEST_F(FirstViewOnScreen, SentencePanelOpensCleanAndStaysCleanMaximised) {
  Form1& form = *app->Form1;
  ASSERT_EQ(app->state.ModeIndex, StudyMode::SentenceStudy) << "the sample opens in sentence study";
  {
    SCOPED_TRACE("as it opens");
    CheckView(form, QStringLiteral("first_view_%1.png").arg(size), "SenModePicture");
  }
  app->frame().MaxCommand_Click();
  {
    SCOPED_TRACE("maximised");
    CheckView(form, QStringLiteral("first_view_%1_maximised.png").arg(size), "SenModePicture");
  }
}

TEST_F(FirstViewOnScreen, EveryModeOpensCleanInBothWindowStates) {
  {
    SCOPED_TRACE("as it opens");
    CheckEveryMode(*app, size, QStringLiteral("normal"));
  }
  app->frame().MaxCommand_Click();
  {
    SCOPED_TRACE("maximised");
    CheckEveryMode(*app, size, QStringLiteral("maximised"));
  }
}

TEST_F(FirstViewOnScreen, VideoModeShowsItsControlBarAndSegmentBarInBothWindowStates) {
  Form1& form = *app->Form1;
  const int book = form.TreeView1->NodeIndex(QStringLiteral("情景英语第一册视频版"));
  ASSERT_NE(book, 0);
  app->library().TreeView1_NodeClick(book + 1);
  ASSERT_EQ(app->state.LessonIndex, 1);
  const ModeView video{StudyMode::Video, 0, StudyMode::Video, "VideoModePicture"};
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised ? "maximised" : "as it opens");
    if (maximised) app->frame().MaxCommand_Click();
    ShowMode(*app, video);
    const QString state = maximised ? QStringLiteral("maximised") : QStringLiteral("normal");
    CheckView(form, QStringLiteral("first_view_%1_%2_video.png").arg(size, state), "VideoModePicture");
    CheckVideoBars(form);
    // Back to sentence study on the video lesson: its preview above the course tree.
    ShowMode(*app, {StudyMode::SentenceStudy, 0, StudyMode::SentenceStudy, "SenModePicture"});
    CheckView(form, QStringLiteral("first_view_%1_%2_video_lesson.png").arg(size, state), "SenModePicture");
  }
}

// What a window went through after a change of its size: its Resize events, and each paint of it or
// of a control in it, with the window's size at the time and whether it covered the whole window
// (the window's own, or that of a control over all of it, as the mini strip is).
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
  int resizes = 0;
  struct Paint {
    QSize windowSize;
    bool whole;
    QRect rect;  // in the window
    int update;  // the window's update (its repaint of what waits to be drawn) that drew it
  };
  std::vector<Paint> paints;
  int WholePaints() const {
    return static_cast<int>(std::count_if(paints.begin(), paints.end(), [](const Paint& p) { return p.whole; }));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &window_) return false;
    if (widget == &window_ && event->type() == QEvent::Resize) ++resizes;
    if (widget == &window_ && event->type() == QEvent::UpdateRequest) ++updates_;
    if (event->type() == QEvent::Paint) {
      const QRect painted = static_cast<QPaintEvent*>(event)->rect().translated(widget->mapTo(&window_, QPoint()));
      paints.push_back({window_.size(), painted.contains(window_.rect()), painted, updates_});
    }
    return false;
  }

 private:
  QWidget& window_;
  int updates_ = 0;
};

// Time for what the window system and the program still answer: the configure, the exposure, the
// pointer leaving a button, the pieces that wait for the first view.
void Settle() { QTest::qWait(400); }

// The window on the screen, with what its showing started answered.
bool ShownAndSettled(QWidget& window) {
  if (!QTest::qWaitForWindowExposed(&window)) return false;
  Settle();
  return true;
}

// Each change gives the window its new place and size as one change and lays it out before anything
// is drawn: nothing paints the window at the size it leaves or between the steps, and it is painted
// whole once, at its new size.
TEST_F(FirstViewOnScreen, MaximiseRestoreAndMiniModeAreOneResizeAndOneWholePaintAtTheNewSize) {
  Form1& form = *app->Form1;
  ASSERT_TRUE(ShownAndSettled(form));
  WindowFrame& frame = app->frame();
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"maximise", [&] { frame.MaxCommand_Click(); }},
      {"restore", [&] { frame.NormalCommand_Click(); }},
      {"mini mode entered", [&] { frame.EnterMiniMode(); }},
      {"mini mode left", [&] { frame.MiniClose(); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.what);
    const QSize before = form.size();
    PaintWatch watch(form);
    change.change();
    const QSize after = form.size();
    ASSERT_NE(after, before);
    for (int waited = 0; watch.WholePaints() == 0 && waited < 10000; waited += 20) QTest::qWait(20);
    Settle();
    ASSERT_GT(watch.WholePaints(), 0) << "the window was not painted at its new size";
    EXPECT_EQ(watch.resizes, 1);
    EXPECT_EQ(watch.WholePaints(), 1);
    for (const PaintWatch::Paint& paint : watch.paints) EXPECT_EQ(paint.windowSize, after);
  }
}

// The title button clicked to maximise or restore stands under the pointer. The one that shows in
// its stead shows at its place for the new size, off the pointer: it is drawn in the window's whole
// paint and not again when the moved window leaves the pointer.
TEST_F(FirstViewOnScreen, TheTitleButtonShownByMaximiseOrRestoreIsDrawnOnceOffThePointer) {
  Form1& form = *app->Form1;
  ASSERT_TRUE(ShownAndSettled(form));
  WindowFrame& frame = app->frame();
  const struct {
    const char* what;
    CommandButton* clicked;
    CommandButton* shown;
    std::function<void()> change;
  } changes[] = {
      {"maximise", form.MaxCommand, form.NormalCommand, [&] { frame.MaxCommand_Click(); }},
      {"restore", form.NormalCommand, form.MaxCommand, [&] { frame.NormalCommand_Click(); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.what);
    ASSERT_TRUE(change.clicked->isVisible());
    QCursor::setPos(change.clicked->mapToGlobal(change.clicked->rect().center()));
    for (int waited = 0; !change.clicked->underMouse() && waited < 2000; waited += 20) QTest::qWait(20);
    ASSERT_TRUE(change.clicked->underMouse());
    PaintWatch watch(form);
    change.change();
    ASSERT_TRUE(change.shown->isVisible());
    ASSERT_FALSE(change.clicked->isVisible());
    for (int waited = 0; watch.WholePaints() == 0 && waited < 10000; waited += 20) QTest::qWait(20);
    Settle();
    const auto whole = std::find_if(watch.paints.begin(), watch.paints.end(), [](const auto& p) { return p.whole; });
    ASSERT_NE(whole, watch.paints.end());
    const QRect button(change.shown->mapTo(&form, QPoint()), change.shown->size());
    for (const PaintWatch::Paint& paint : watch.paints) {
      if (paint.update > whole->update) {
        EXPECT_FALSE(paint.rect.intersects(button));
      }
    }
    EXPECT_FALSE(change.shown->underMouse());
  }
}

}  // namespace
}  // namespace sundrel
