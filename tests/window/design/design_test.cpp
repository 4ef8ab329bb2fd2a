// The main window as its design builds it: every named control in its container and in its place,
// fully inside its container, with the captions the design gives; no shown control over a sibling
// in any study panel as the layout leaves it; and the course tree's pictures.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QTreeWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "app/app.h"
#include "app/fake_platform.h"
#include "menus/form2.h"
#include "menus/menu_choice.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/values.h"
#include "support/drawn_ink.h"
#include "support/program_folder.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/frame/window_frame.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

class DesignTest : public ::testing::Test {
 protected:
  DesignTest() : app(folder.Path(), platform) { app.Start(); }

  Form1& form() { return *app.Form1; }
  Control* Find(const QString& name) { return form().findChild<Control*>(name); }

  ProgramFolder folder;
  FakePlatform platform;
  App app;
};

// The size a control of each class has before its design gives it one.
std::map<std::type_index, std::pair<float, float>> DefaultSizes() {
  const std::function<Control*()> makers[] = {
      [] { return new Label(nullptr, "x"); },       [] { return new TextBox(nullptr, "x"); },
      [] { return new Image(nullptr, "x"); },       [] { return new PictureBox(nullptr, "x"); },
      [] { return new RichTextBox(nullptr, "x"); }, [] { return new CommandButton(nullptr, "x"); },
      [] { return new OptionButton(nullptr, "x"); }, [] { return new ListBox(nullptr, "x"); },
  };
  std::map<std::type_index, std::pair<float, float>> sizes;
  for (const auto& make : makers) {
    std::unique_ptr<Control> control(make());
    const Control& made = *control;
    sizes[std::type_index(typeid(made))] = {control->Width(), control->Height()};
  }
  return sizes;
}

TEST_F(DesignTest, NoShownControlIsLeftAtTheOriginWithItsDefaultSize) {
  const auto defaults = DefaultSizes();
  for (Control* control : form().findChildren<Control*>()) {
    if (!control->Visible()) continue;  // holders of state and templates have no place of their own
    const auto size = defaults.find(std::type_index(typeid(*control)));
    if (size == defaults.end()) continue;
    const bool atOrigin = control->Left() == 0 && control->Top() == 0;
    EXPECT_FALSE(atOrigin && control->Width() == size->second.first && control->Height() == size->second.second)
        << control->objectName().toStdString() << " has no place of its own";
  }
}

TEST_F(DesignTest, ControlsStandInTheContainersOfTheirDesign) {
  const std::pair<const char*, const char*> cases[] = {
      {"EnglishCheckImage", "WriteModePicture"},       {"ChineseCheckImage", "WriteModePicture"},
      {"WriteSenEnglishLabel", "WriteModePicture"},    {"WriteSenChineseLabel", "WriteModePicture"},
      {"RichTextBox2", "WriteModePicture"},            {"WriteText", "WriteModePicture"},
      {"WriteSenBackCommand", "WriteModePicture"},     {"WriteWordText", "WriteWordModePicture"},
      {"Text1(2)", "WriteWordModePicture"},            {"WriteCommand(1)", "WriteWordModePicture"},
      {"WriteCommand(2)", "WriteWordModePicture"},     {"CueChineseLabel", "CueOrderPicture(1)"},
      {"CueWordTextLabel", "CueOrderPicture(5)"},          {"CurrentWordWriteText", "CurrentWordModePicture"},
      {"Command1", "CurrentWordModePicture"},          {"Command5", "CurrentWordModePicture"},
      {"BackText", "Picture7(3)"},                     {"Picture7(3)", "BackModePicture"},
      {"IconImage(14)", "Picture7(3)"},                {"Label1(62)", "Picture7(3)"},
      {"Label1(70)", "BackModePicture"},               {"Label1(109)", "BackModePicture"},
      {"BackModeCommand(1)", "BackModePicture"},       {"OrderModeCommand(1)", "OrderModePicture"},
      {"RichTextBox5", "VoiceModePicture"},            {"Text1(3)", "Picture7(11)"},
      {"Picture7(11)", "VoiceModePicture"},            {"Label1(146)", "Picture7(11)"},
      {"IconImage(31)", "VoiceModePicture"},           {"IconImage(33)", "VoiceModePicture"},
      {"WordBackCommand", "ClickWordModePicture"},     {"SenPlayCommand", "SenModePicture"},
      {"UserVoiceCommand", "SenModePicture"},          {"SenNoteText", "SenModePicture"},
      {"Picture9", "Picture8"},                        {"VideoNextCommand", "Picture4"},
      // The word-browse panel's badge tips, and the notebook notice beside the exam tip's number.
      {"Picture7(60)", "VoiceModePicture"},            {"Label1(265)", "Picture7(60)"},
      {"Picture7(68)", "VoiceModePicture"},            {"Label1(276)", "Picture7(68)"},
      {"Label1(277)", "Picture7(23)"},                 {"Label1(278)", "Picture7(23)"},
  };
  for (const auto& [name, container] : cases) {
    Control* control = Find(QString::fromLatin1(name));
    ASSERT_NE(control, nullptr) << name;
    ASSERT_NE(control->Container(), nullptr) << name;
    EXPECT_EQ(control->Container()->objectName().toStdString(), container) << name;
  }
  // The new-word list's rows are drawn by the list.
  EXPECT_EQ(form().WordReadImage(0).Container(), form().WordListPicture);
}

TEST_F(DesignTest, ShownControlsLieWithinTheirContainers) {
  // Lying partly outside on purpose: the note caption and switch left of the sentence panel, the
  // dictation progress fill, which slides in from the left, and the scrolled sheets of the text
  // pages, which run under their scroll bar past the viewport's right edge, and the new-word list,
  // whose last 45 twips lie below the end of the full-text page, and the timing panel's batch row,
  // which shows only once "批量调节>>" has made the panel taller; in the hint panel the badges, which
  // start left of their rows, the rows' click areas, as wide as the panel, the rules under the
  // rows, long enough for the widest panel, and the inner frame and upright rules, as high as the panel;
  // the backup engine's display window, a little left of its floating frame's edge.
  QStringList outside = {"Label1(2)",   "SenNoteCheckImage",  "WidthPicture",    "MainPicture",
                         "AllWordMainPicture", "WordListPicture", "BookWidthPicture",
                         "Label1(232)", "ModeShape(28)", "Text1(7)", "Label1(233)", "Command12(15)",
                         "Picture12"};
  for (int k = 0; k <= 4; ++k) outside << QStringLiteral("Image3(%1)").arg(k) << QStringLiteral("WordCueImage(%1)").arg(k + 1);
  for (int k = 99; k <= 108; ++k) outside << QStringLiteral("Label1(%1)").arg(k);
  outside << QStringLiteral("ModeShape(17)");
  const auto expectInside = [](const ControlProperties& control, const QString& name, const Control& container) {
    constexpr float kTolerance = 1;
    const bool inside = control.Left() >= -kTolerance && control.Top() >= -kTolerance &&
                        control.Left() + control.Width() <= container.Width() + kTolerance &&
                        control.Top() + control.Height() <= container.Height() + kTolerance;
    EXPECT_TRUE(inside) << name.toStdString() << " (" << control.Left() << ", " << control.Top() << ", "
                        << control.Width() << " x " << control.Height() << ") past "
                        << container.objectName().toStdString() << " (" << container.Width() << " x "
                        << container.Height() << ")";
  };
  for (Control* control : form().findChildren<Control*>()) {
    auto* container = dynamic_cast<Control*>(control->Container());
    if (!control->Visible() || !container || container == &form()) continue;
    if (outside.contains(control->objectName())) continue;
    expectInside(*control, control->objectName(), *container);
  }
  // The new-word list's drawn rows lie within the list.
  for (const DrawnControl* row : form().WordListPicture->DrawnControls()) {
    if (row->Visible()) expectInside(*row, QStringLiteral("%1(%2)").arg(row->Name()).arg(row->Index()), *form().WordListPicture);
  }
}

// The statistics panel's captions show whole: each label is at least as high as its caption.
TEST_F(DesignTest, StatisticsCaptionsAreAsHighAsTheirText) {
  PictureBox& panel = form().Picture7(elements::kStatisticsPanel);
  int checked = 0;
  for (Label* label : panel.findChildren<Label*>()) {
    if (label->Caption().isEmpty()) continue;
    Label probe(nullptr, "probe");
    probe.SetFont(label->Font());
    probe.SetWordWrap(label->WordWrap());
    probe.SetWidth(label->Width());
    probe.SetCaption(label->Caption());
    probe.SetAutoSize(true);
    EXPECT_GE(label->Height() + 1, probe.Height()) << label->objectName().toStdString() << " \""
                                                   << label->Caption().toStdString() << "\"";
    ++checked;
  }
  EXPECT_GE(checked, 3 + 7 + 3) << "the rating rows, the grid's rows and its headings";
}

// ---- Shown siblings inside the study panels

// Stacks the design makes on purpose inside a panel, and why.
bool IntendedOverlap(const QString& a, const QString& b) {
  static const QList<QPair<QString, QString>> pairs = {
      // The placeholder "[点此添加注释]" stands over the note box while the sentence has no note.
      {"SenNoteText", "NoneNotePicture"},
      // Free spelling's rich-text twin lies over the English line it stands for.
      {"WriteSenEnglishLabel", "RichTextBox2"},
      // The dictionary box lies in its frame strip, 30 twips over the strip's bottom edge.
      {"Picture7(62)", "RichTextBox5"},
      // The caption "注释：" and the note switch lie together left of the sentence panel.
      {"Label1(2)", "SenNoteCheckImage"},
      // Word browsing's first-word button lies over the previous-word button, which keeps its own
      // visibility.
      {"Command7(4)", "VoiceModeCommand(1)"},
      // The scroll bar of the full-text page: its buttons on its track.
      {"AllWordVScrollImage", "AllWordUpCommand"}, {"AllWordVScrollImage", "AllWordDownCommand"},
      {"AllWordVScrollImage", "AllWordMoveImage"}, {"AllWordMoveImage", "AllWordUpCommand"},
      {"VScrollImage", "UpCommand"}, {"VScrollImage", "DownCommand"}, {"VScrollImage", "MoveImage"},
      {"MoveImage", "UpCommand"},
      // The new-word list's header band, the caption row on it and the column captions on both.
      {"Label1(134)", "Label1(135)"},
      {"Label1(134)", "Label1(130)"}, {"Label1(134)", "Label1(132)"}, {"Label1(134)", "Label1(133)"},
      {"Label1(135)", "Label1(130)"}, {"Label1(135)", "Label1(132)"}, {"Label1(135)", "Label1(133)"},
  };
  for (const auto& [x, y] : pairs)
    if ((a == x && b == y) || (a == y && b == x)) return true;
  // The new-word list's transparent click targets lie over their row's cells: the English one over
  // the word and its phonetic, the Chinese one over the meaning.
  static const QRegularExpression target(QStringLiteral("^(English|Chinese)ClickLabel(\\(\\d+\\))$"));
  for (const auto& [t, cell] : {std::pair{a, b}, std::pair{b, a}}) {
    const QRegularExpressionMatch m = target.match(t);
    if (!m.hasMatch()) continue;
    const QStringList cells = m.captured(1) == QLatin1String("English") ? QStringList{"WordEnglishLabel", "WordPronLabel"}
                                                                         : QStringList{"WordChineseLabel"};
    for (const QString& c : cells)
      if (cell == c + m.captured(2)) return true;
  }
  return false;
}

// The overlaps of shown controls that share a container inside `panel` (the panel itself and every
// shown box in it), in twips, one line each. Frames enclose their siblings by design.
QStringList OverlappingSiblings(Control& panel) {
  QStringList found;
  std::vector<Control*> containers{&panel};
  for (Control* box : panel.findChildren<PictureBox*>())
    if (box->Visible()) containers.push_back(box);
  for (Control* container : containers) {
    std::vector<Control*> shown;
    for (Control* child : container->findChildren<Control*>(Qt::FindDirectChildrenOnly)) {
      if (child->Visible() && !child->isWindow() && !dynamic_cast<Shape*>(child)) shown.push_back(child);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
      for (size_t j = i + 1; j < shown.size(); ++j) {
        const QRectF a(shown[i]->Left(), shown[i]->Top(), shown[i]->Width(), shown[i]->Height());
        const QRectF b(shown[j]->Left(), shown[j]->Top(), shown[j]->Width(), shown[j]->Height());
        const QRectF common = a.intersected(b);
        constexpr float kTouching = 15;  // a pixel of rounding
        if (common.width() <= kTouching || common.height() <= kTouching) continue;
        const QString x = shown[i]->objectName(), y = shown[j]->objectName();
        if (IntendedOverlap(x, y)) continue;
        found << QStringLiteral("%1 (%2, %3, %4 x %5) and %6 (%7, %8, %9 x %10) in %11")
                     .arg(x).arg(a.left()).arg(a.top()).arg(a.width()).arg(a.height())
                     .arg(y).arg(b.left()).arg(b.top()).arg(b.width()).arg(b.height())
                     .arg(container->objectName());
      }
    }
  }
  return found;
}

struct PanelView {
  StudyMode tab;  // the tab clicked
  int writeMode;  // the dictation tab's kind (0: left as it is)
  const char* panel;
};
// Every single-sentence panel and text page a learner reaches from the tab strip.
constexpr PanelView kPanelViews[] = {
    {StudyMode::FullText, 0, "AllWordModePicture"},   {StudyMode::TextRecall, 0, "TextModePicture"},
    {StudyMode::WordOrdering, 0, "OrderModePicture"}, {StudyMode::ByEar, 0, "ClickWordModePicture"},
    {StudyMode::WordBrowsing, 0, "VoiceModePicture"}, {StudyMode::SentenceFillIn, 0, "CurrentWordModePicture"},
    {StudyMode::DictationTest, 2, "WriteWordModePicture"}, {StudyMode::DictationTest, 1, "WriteModePicture"},
    {StudyMode::DictationTest, 5, "BackModePicture"}, {StudyMode::SentenceStudy, 0, "SenModePicture"},
};

// The program on a copy of the sample folder, whose first lesson fills every panel.
class PanelOverlapsTest : public ::testing::Test {
 protected:
  PanelOverlapsTest() { app.Start(); }
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  FakePlatform platform;
  App app{folder.Path(), platform};
};

TEST_F(PanelOverlapsTest, NoShownControlCoversASiblingInAnyModeAtTheFirstAndTheMaximisedSize) {
  Form1& form = *app.Form1;
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised ? "maximised" : "first size");
    if (maximised) app.frame().MaxCommand_Click();
    for (const PanelView& view : kPanelViews) {
      SCOPED_TRACE(view.panel);
      if (view.writeMode != 0) app.state.WriteMode = view.writeMode;
      app.modes().TabImage_Click(view.tab);
      auto* panel = form.findChild<PictureBox*>(QString::fromLatin1(view.panel));
      ASSERT_NE(panel, nullptr);
      ASSERT_TRUE(panel->Visible());
      const QStringList overlaps = OverlappingSiblings(*panel);
      EXPECT_TRUE(overlaps.isEmpty()) << overlaps.join(QStringLiteral("\n")).toStdString();
    }
  }
}

// ---- Covered and hidden words in every colour theme

// A word label meant to be unreadable: covered (its text in its own back colour: a block) or hidden
// (transparent, its text in the text-area colour). Its text must then look like what lies under it.
template <typename L>
bool MeantUnreadable(const L& label, qint32 textArea) {
  return label.ForeColor() == label.BackColor() || (label.BackStyle() == 0 && label.ForeColor() == textArea);
}

// Whether two pictures differ anywhere by more than the rounding of blended text.
bool Differ(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return true;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      if (std::abs(p.red() - q.red()) > 2 || std::abs(p.green() - q.green()) > 2 || std::abs(p.blue() - q.blue()) > 2)
        return true;
    }
  }
  return false;
}

// The panel as it shows at `place` (pixels of the panel) with `label`'s text, and without it: the
// label keeps its size and colours, so only its text can make a difference.
template <typename L>
bool TextShows(QWidget& panel, L& label, const QRect& place) {
  const QImage with = panel.grab(place).toImage();
  const QString caption = label.Caption();
  const bool autoSize = label.AutoSize();
  label.SetAutoSize(false);
  label.SetCaption(QString());
  const QImage without = panel.grab(place).toImage();
  label.SetCaption(caption);
  label.SetAutoSize(autoSize);
  return Differ(with, without);
}

// The names of the readable ones among the covered and hidden word labels shown in `panel`; `meant`
// counts those meant unreadable.
QStringList ReadableHiddenWords(PictureBox& panel, qint32 textArea, int& meant) {
  QStringList readable;
  std::vector<DrawnPictureBox*> boxes;
  if (auto* drawn = dynamic_cast<DrawnPictureBox*>(&panel)) boxes.push_back(drawn);
  for (DrawnPictureBox* box : panel.findChildren<DrawnPictureBox*>()) boxes.push_back(box);
  for (DrawnPictureBox* box : boxes) {
    if (!box->isVisible()) continue;
    for (DrawnControl* control : box->DrawnControls()) {
      auto* label = dynamic_cast<DrawnLabel*>(control);
      if (!label || !label->Visible() || label->Caption().trimmed().isEmpty() || !MeantUnreadable(*label, textArea))
        continue;
      ++meant;
      const QRect place(box->mapTo(&panel, label->PixelRect().topLeft()), label->PixelRect().size());
      if (TextShows(panel, *label, place.intersected(panel.rect())))
        readable << QStringLiteral("%1(%2) \"%3\"").arg(label->Name()).arg(label->Index()).arg(label->Caption());
    }
  }
  return readable;
}

struct Theme {
  int item;  // of Form2.BackColorSet; 4 the custom colour
  const char* name;
};
constexpr Theme kThemes[] = {{0, "默认"}, {1, "护眼色（浅灰）"}, {2, "护眼色（标准）"}, {4, "自定义 (250, 232, 200)"}};

TEST_F(PanelOverlapsTest, NoCoveredOrHiddenWordCanBeReadInAnyPanelInAnyTheme) {
  Form1& form = *app.Form1;
  Form2& menus = *app.Form2;
  // The panels that cover or hide words of the first sentence as they open; text recall covers
  // both lines once its direction says so.
  const QStringList hiding = {"ClickWordModePicture", "WriteWordModePicture", "BackModePicture", "TextModePicture"};
  for (const Theme& theme : kThemes) {
    SCOPED_TRACE(theme.name);
    if (theme.item == 4) platform.dialogs.AnswerColour(QColor(250, 232, 200));
    testing::Choose(menus.BackColorSet(theme.item));
    const qint32 textArea = form.AllWordTextPicture->BackColor();
    for (const PanelView& view : kPanelViews) {
      SCOPED_TRACE(view.panel);
      if (view.writeMode != 0) app.state.WriteMode = view.writeMode;
      app.modes().TabImage_Click(view.tab);
      if (view.tab == StudyMode::TextRecall) testing::Choose(menus.RSW(2));
      auto* panel = form.findChild<PictureBox*>(QString::fromLatin1(view.panel));
      ASSERT_NE(panel, nullptr);
      ASSERT_TRUE(panel->Visible());
      int meant = 0;
      const QStringList readable = ReadableHiddenWords(*panel, textArea, meant);
      EXPECT_TRUE(readable.isEmpty()) << "readable: " << readable.join(QStringLiteral(", ")).toStdString();
      if (hiding.contains(QString::fromLatin1(view.panel))) {
        EXPECT_GT(meant, 0) << "the panel hides words";
      }
    }
  }
}

// The word-ordering results panel shows the text area's colour behind its rows in every theme: the
// shape that fills it, edge to edge, draws no outline of its own.
TEST_F(PanelOverlapsTest, TheOrderingResultsPanelShowsTheTextAreaColourInEveryTheme) {
  Form1& form = *app.Form1;
  for (const Theme& theme : kThemes) {
    SCOPED_TRACE(theme.name);
    if (theme.item == 4) platform.dialogs.AnswerColour(QColor(250, 232, 200));
    testing::Choose(app.Form2->BackColorSet(theme.item));
    app.modes().TabImage_Click(StudyMode::WordOrdering);
    PictureBox& results = form.Picture7(elements::kOrderingResults);
    ASSERT_TRUE(results.isVisible());
    const Shape& back = form.ModeShape(elements::kOrderingResultsShape);
    EXPECT_EQ(back.Container(), &results);
    EXPECT_TRUE(back.Visible());
    EXPECT_FLOAT_EQ(back.Width(), results.Width());
    EXPECT_FLOAT_EQ(back.Height(), results.Height());
    const QColor textArea = ColorFromNumber(form.ModeShape(elements::kOrderingTextArea).FillColor()).value_or(QColor());
    const QImage shown = results.grab().toImage();
    for (const QPoint corner : {QPoint(0, 0), QPoint(shown.width() - 1, 0), QPoint(0, shown.height() - 1),
                                QPoint(shown.width() - 1, shown.height() - 1)})
      EXPECT_EQ(shown.pixelColor(corner).rgb(), textArea.rgb()) << corner.x() << ", " << corner.y();
  }
}

// Word browsing shows the sentence once, as its words: the English line that carries the sentence
// panel's line waits out of sight where the design puts it, and the Chinese line stands under the
// words, at the first and at the maximised size.
TEST_F(PanelOverlapsTest, WordBrowsingShowsTheSentenceOnceAsItsWords) {
  Form1& form = *app.Form1;
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised ? "maximised" : "first size");
    if (maximised) app.frame().MaxCommand_Click();
    app.modes().TabImage_Click(StudyMode::WordBrowsing);
    ASSERT_TRUE(form.VoiceModePicture->Visible());
    const Label& english = *form.VoiceEnglishTextLabel;
    EXPECT_FALSE(english.Visible());
    EXPECT_FALSE(english.Caption().isEmpty()) << "it still carries the line";
    EXPECT_FLOAT_EQ(english.Left(), 390);
    EXPECT_FLOAT_EQ(english.Top(), 5000);
    const int words = app.state.SenWordCount;
    ASSERT_GE(words, 1);
    const DrawnLabel& last = form.RecordWordLabel(words);
    EXPECT_TRUE(last.Visible());
    EXPECT_FLOAT_EQ(form.VoiceChineseTextLabel->Left(), 405);
    EXPECT_GE(form.VoiceChineseTextLabel->Top(), last.Top() + last.Height());
  }
}

// The first category's item, its first book's and that book's first lesson's, as the tree draws them.
std::array<QTreeWidgetItem*, 3> FirstBranch(TreeView& tree) {
  auto* view = tree.findChild<QTreeWidget*>();
  QTreeWidgetItem* root = view->topLevelItem(0);
  return {root, root->child(0), root->child(0)->child(0)};
}

// The captions of the design, as the window's description gives them.
TEST_F(DesignTest, CaptionsAreThoseOfTheDesign) {
  const std::pair<const char*, const char*> cases[] = {
      {"SenPlayCommand", "朗读"},       {"ABReadCommand", "A-B"},        {"RecordCommand", "录音"},
      {"RecordStopCommand", "停止"},    {"UserVoiceCommand", "您的读音"}, {"SenBackCommand", "上一句"},
      {"SenNextCommand", "下一句"},     {"Command2", "上一句"},          {"SenBegainCommand", "首句"},
      {"ExitCommand", "退出"},          {"WriteCommand(1)", "上一句"},   {"WriteCommand(2)", "下一句"},
      {"WriteCommand(9)", "上一句"},    {"WriteCommand(0)", "首句"},     {"WriteCommand(5)", "填写"},
      {"WriteCommand(4)", "填写"},      {"WriteCommand(6)", "删除"},     {"WriteSenBackCommand", "上一句"},
      {"WriteSenNextCommand", "下一句"}, {"WriteModeCommand(2)", "上一句"}, {"WriteModeCommand(3)", "首句"},
      {"WordBackCommand", "上一句"},    {"WordNextCommand", "下一句"},   {"ClickWordModeCommand(1)", "上一句"},
      {"WordBegainCommand", "首句"},    {"Command1", "下一词"},          {"Command5", "上一词"},
      {"Command7(2)", "删除"},         {"Command7(3)", "上一词"},
      {"Command7(4)", "上一词"},        {"VoiceModeCommand(0)", "首词"}, {"OrderModeCommand(1)", "上一句"},
      {"OrderModeCommand(2)", "下一句"}, {"OrderModeCommand(5)", "上一句"}, {"OrderModeCommand(0)", "首句"},
      {"BackModeCommand(1)", "上一句"}, {"BackModeCommand(2)", "下一句"}, {"BackModeCommand(6)", "上一句"},
      {"BackModeCommand(0)", "首句"},   {"Option4", "默认引擎"},         {"Option3", "备用引擎"},
      {"NoneNoteLabel", "[点此添加注释]"}, {"Label1(2)", "注释："},       {"Label1(3)", "英文："},
      {"Label1(4)", "中文："},          {"Label1(5)", "拼写："},         {"Label1(6)", "A:"},
      {"Label1(64)", "拼写完成！请按空格进入下一句，或按F12重做"},       {"Label1(128)", "这里"},
      {"Label1(131)", "继续点击将进入下一课，点击“■”返回首句"},
  };
  for (const auto& [name, caption] : cases) {
    Control* control = Find(QString::fromLatin1(name));
    ASSERT_NE(control, nullptr) << name;
    QString shown;
    if (auto* button = dynamic_cast<CommandButton*>(control)) shown = button->Caption();
    if (auto* option = dynamic_cast<OptionButton*>(control)) shown = option->Caption();
    if (auto* label = dynamic_cast<Label*>(control)) shown = label->Caption();
    EXPECT_EQ(shown.toStdString(), caption) << name;
  }
  // The last-word button names where it leads: the first word, or the next lesson when the lesson
  // goes on by itself.
  EXPECT_EQ(form().Command6->Caption(),
            app.Form2->AutoNextLesson->Checked() ? QStringLiteral("下一课") : QStringLiteral("首词"));
}

// The close box at the top right of each panel draws its cross, so that a learner sees what it is:
// the middle of the box holds ink.
TEST_F(DesignTest, EveryPanelsCloseBoxShowsItsCross) {
  for (const char* name : {"ResultsSetCommand(2)", "Command12(4)", "Command12(10)", "Command12(12)", "Command12(22)",
                           "Command12(27)", "Command12(36)"}) {
    SCOPED_TRACE(name);
    auto* box = dynamic_cast<CommandButton*>(Find(QString::fromLatin1(name)));
    ASSERT_NE(box, nullptr);
    const QRect middle(box->width() / 4, box->height() / 4, box->width() / 2, box->height() / 2);
    EXPECT_GE(testing::LowestInkRowIn(*box, middle), 0) << "an empty box";
  }
}

// The links that stand in a blank of their line, "这里" in the lesson-end tip and in the engine tip:
// in every font of the line and the link (the design's, the larger ones of the screen scaling,
// others, and one the system lacks and replaces), the line keeps its words around a blank and the
// link lies in the blank, clear of the words on both sides.
TEST_F(DesignTest, ALinkInTheBlankOfItsLineLeavesTheWordsBesideItClearInEveryFont) {
  struct Tip {
    elements::Picture7 bubble;
    int text, link;
    const char* before;
    const char* after;
  };
  const Tip tips[] = {
      {elements::kLessonEndHint, 127, 128, "点击", "或按Home键返回首句"},
      {elements::kEngineTip, 93, 94, "如果不能朗读请点击", "更换发音引擎"},
  };
  const FontSpec fonts[] = {
      {QStringLiteral("微软雅黑"), 9.0f},        {QStringLiteral("微软雅黑"), 11.25f},
      {QStringLiteral("微软雅黑"), 13.5f},       {QStringLiteral("微软雅黑"), 18.0f},
      {QStringLiteral("新宋体"), 9.0f},          {QStringLiteral("Arial"), 12.0f, true},
      {QStringLiteral("Times New Roman"), 20.0f}, {QStringLiteral("没有这个字体"), 9.0f},
  };
  for (const Tip& tip : tips) {
    // Shown, as the program shows it: the tip and the panels that hold it.
    for (QWidget* shown = &form().Picture7(tip.bubble); shown && shown != &form(); shown = shown->parentWidget())
      shown->setVisible(true);
    Label& text = form().Label1(tip.text);
    Label& link = form().Label1(tip.link);
    const QString before = QString::fromUtf8(tip.before), after = QString::fromUtf8(tip.after);
    for (const FontSpec& font : fonts) {
      SCOPED_TRACE(QStringLiteral("%1 in %2 %3").arg(text.Caption(), font.name).arg(font.size).toStdString());
      text.SetFont(font);
      link.SetFont(font);
      const QString caption = text.Caption();
      ASSERT_TRUE(caption.startsWith(before) && caption.endsWith(after)) << caption.toStdString();
      const QString blank = caption.mid(before.size(), caption.size() - before.size() - after.size());
      EXPECT_TRUE(blank.size() >= 2 && blank.trimmed().isEmpty()) << "the blank: \"" << blank.toStdString() << "\"";
      // In the line's pixels: where the words before the blank end and those after it begin.
      const QFontMetricsF line(text.font());
      const double wordsEnd = text.x() + line.horizontalAdvance(before);
      const double wordsResume = text.x() + line.horizontalAdvance(before + blank);
      const double linkStart = link.x();
      const double linkEnd = link.x() + QFontMetricsF(link.font()).horizontalAdvance(link.Caption());
      EXPECT_GE(linkStart, wordsEnd - 0.5) << "the link covers the end of \"" << tip.before << "\"";
      EXPECT_LE(linkEnd, wordsResume + 0.5) << "the link covers the start of \"" << tip.after << "\"";
      EXPECT_EQ(link.y(), text.y());
    }
  }
}

TEST(CourseTreePicturesTest, BooksLessonsAndRootsShowTheirPictures) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  FakePlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  Form1& form = *app.Form1;
  ASSERT_EQ(form.ImageList1.Count(), 3);
  const QString pictures[] = {"Bitmap/TreeBook.png", "Bitmap/TreeLesson.png", "Bitmap/TreeCategory.png"};
  for (int number = 1; number <= 3; ++number) {
    const QPixmap file(folder.FilePath(pictures[number - 1]));
    ASSERT_FALSE(file.isNull()) << pictures[number - 1].toStdString();
    EXPECT_TRUE(form.ImageList1.Picture(number).toImage() == file.toImage()) << "picture " << number;
  }
  TreeView& tree = *form.TreeView1;
  // Node 1 is a category, 2 its book, 3 the book's first lesson.
  const auto items = FirstBranch(tree);
  const int images[] = {3, 1, 2};
  for (int node = 1; node <= 3; ++node) {
    EXPECT_EQ(tree.Nodes(node).Image(), images[node - 1]) << node;
    EXPECT_FALSE(items[node - 1]->icon(0).isNull()) << "node " << node << " shows its picture";
  }
}

TEST(CourseTreePicturesTest, MissingPicturesLeaveTheNodesWithoutAndKeepTheNumbers) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  folder.Remove("Bitmap/TreeBook.png");
  FakePlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  Form1& form = *app.Form1;
  ASSERT_EQ(form.ImageList1.Count(), 3) << "a missing picture keeps its number";
  EXPECT_TRUE(form.ImageList1.Picture(1).isNull());
  EXPECT_FALSE(form.ImageList1.Picture(2).isNull());
  const auto items = FirstBranch(*form.TreeView1);
  EXPECT_TRUE(items[1]->icon(0).isNull()) << "the book shows no picture";
  EXPECT_FALSE(items[2]->icon(0).isNull()) << "its lesson still shows one";
}

}  // namespace
}  // namespace sundrel
