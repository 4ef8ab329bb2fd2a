// Text recall (mode 3): the rows of the lesson with their English or Chinese lines covered, and
// what a press, a release and a hover on a row do in each direction. The cover state lives in the
// rows' colours: a Chinese line is covered while its fore colour differs from its template's, an
// English line while its box's fore colour differs from the box template's.

#include "app/app.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/exercises/exercises.h"
#include "modes/mode_control.h"
#include "presentation/current_sentence.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

// Choosing a direction repaints the whole page and stores its number in ClickMode; the row
// handlers then decode ClickMode to decide whether a release toggles a cover, reads the sentence
// or just selects it. A click on one row changes only that row's colours, so a page can be partly
// uncovered until a direction is applied again. Selection goes through SelectRecallRow, which
// moves the shared current row f, and the release handlers end by giving the focus back to Combo1,
// whose Up and Down keys scroll the page.
enum Direction : int { CoverChinese = 1, CoverEnglish = 2, CoverBoth = 3 };


// Compared before the cast, so 2.5 gives 0 and is not cut down to 2. 0 means no direction: nothing
// toggles then, though a left click on an English box still selects its row.
int DirectionOf(const Loose& clickMode) {
  const double value = clickMode.number();
  return value == 1.0 || value == 2.0 || value == 3.0 ? static_cast<int>(value) : 0;
}

// Text and background take the same colour, so the words vanish while the box keeps its text. The
// cover colour must differ from the fore colour of Text2(0), or EnglishCovered would take a
// covered box for an open one.
void CoverBox(Form1& form, int row, bool covered) {
  DrawnTextBox& box = form.Text2(row);
  if (covered) {
    const qint32 cover = form.Label1(elements::kEnglishCover).BackColor();
    box.SetForeColor(cover);
    box.SetBackColor(cover);
    box.SetMousePointer(vbCustom);
  } else {
    box.SetForeColor(form.Text2(0).ForeColor());
    box.SetBackColor(form.AllWordTextPicture->BackColor());
    box.SetMousePointer(vbArrow);
  }
}

// Called for the whole page by CoverRecallRows; a click on a single row repaints the box alone,
// and EnglishCovered looks at the box, not at this label.
void CoverEnglishLabel(Form1& form, int row, bool covered) {
  DrawnLabel& english = form.EnglishTextLabel(row);
  const DrawnLabel& model = form.EnglishTextLabel(0);
  english.SetForeColor(covered ? model.BackColor() : model.ForeColor());
  if (covered) english.SetBackColor(model.BackColor());
  english.SetBackStyle(covered ? 1 : 0);
  english.SetMousePointer(covered ? vbCustom : vbDefault);
}

// The Chinese label and its click area; their back colour is always the Chinese cover colour.
void CoverChineseLine(Form1& form, int row, bool covered) {
  const DrawnLabel& model = form.ChineseTextLabel(0);
  // Both are painted together because ChineseCovered reads the label alone, and its answer has to
  // hold for a click on the area too.
  for (DrawnLabel* line : {&form.ChineseTextLabel(row), &form.ChinesePointLabel(row)}) {
    line->SetForeColor(covered ? model.BackColor() : model.ForeColor());
    line->SetBackStyle(covered ? 1 : 0);
    line->SetMousePointer(covered ? vbCustom : vbDefault);
  }
}

bool ChineseCovered(Form1& form, int row) {
  return form.ChineseTextLabel(row).ForeColor() != form.ChineseTextLabel(0).ForeColor();
}

bool EnglishCovered(Form1& form, int row) { return form.Text2(row).ForeColor() != form.Text2(0).ForeColor(); }

// Row 0 is refused because element 0 is the template whose colours define "uncovered"; covering it
// would turn the test round for every row. The Exists checks stop a row that is counted but has no
// controls.
bool IsRow(App& app, int row) {
  return row >= 1 && row <= app.state.AllSenCount && app.Form1->Text2.Exists(row) &&
         app.Form1->ChineseTextLabel.Exists(row) && app.Form1->ChinesePointLabel.Exists(row);
}

}  // namespace

void Exercises::CoverRecallRows(int clickMode) {
  if (clickMode != CoverChinese && clickMode != CoverEnglish && clickMode != CoverBoth) return;
  Form1& form = *app.Form1;
  // Direction 1 gives English open and Chinese covered, 2 the reverse, 3 both covered. Each row
  // gets both sides written, so applying a direction also undoes covers toggled by hand.
  const bool english = clickMode != CoverChinese;
  const bool chinese = clickMode != CoverEnglish;
  // Ends at the first row that lacks a control, even if AllSenCount is higher.
  for (int i = 1; IsRow(app, i) && form.EnglishTextLabel.Exists(i); ++i) {
    CoverBox(form, i, english);
    CoverEnglishLabel(form, i, english);
    CoverChineseLine(form, i, chinese);
    form.ChineseTextLabel(i).SetVisible(true);
    form.ChinesePointLabel(i).SetVisible(true);
  }
}

// The three Point operations differ in hint and direction only; calling the one already in force
// resets the page.
void Exercises::PointChinese() {
  app.Form1->Label1(elements::kRecallHint).SetCaption(QStringLiteral("点击遮挡的中文可显示或隐藏，按重置恢复界面"));
  CoverRecallRows(CoverChinese);
  app.state.ClickMode = CoverChinese;
}

void Exercises::PointEnglish() {
  app.Form1->Label1(elements::kRecallHint).SetCaption(QStringLiteral("点击遮挡的英文可显示或隐藏，按重置恢复界面"));
  CoverRecallRows(CoverEnglish);
  app.state.ClickMode = CoverEnglish;
}

void Exercises::PointEnglishChinese() {
  app.Form1->Label1(elements::kRecallHint).SetCaption(QStringLiteral("点击喇叭图标朗读句子，点击遮挡的英文和中文可显示或隐藏"));
  CoverRecallRows(CoverBoth);
  app.state.ClickMode = CoverBoth;
}

void Exercises::MarkRecallDirection() {
  Form2& menus = app.Form2.Get();
  // All three are cleared first, so a ClickMode without a direction leaves no item checked.
  for (int item : {1, 0, 2}) menus.RSW(item).SetChecked(false);
  // The items stand in the menu's order: 0 English covered, 1 Chinese covered, 2 both.
  switch (DirectionOf(app.state.ClickMode)) {
    case CoverChinese: menus.RSW(1).SetChecked(true); break;
    case CoverEnglish: menus.RSW(0).SetChecked(true); break;
    case CoverBoth: menus.RSW(2).SetChecked(true); break;
    default: break;
  }
}

// The calls after it take no row, so f has to be set first. The row is not checked here; callers
// do that.
void Exercises::SelectRecallRow(int row) {
  app.state.f = row;
  app.presentation().ShowCurrentSen();
  app.words().GetWord();
}

void Exercises::PlayRecallRow(int row) {
  SelectRecallRow(row);
  app.modes().ReadAgain();
}

// ---- The rows

void Exercises::ChineseRow_MouseDown(int row) {
  const int direction = DirectionOf(app.state.ClickMode);
  // Sounds only where the release will toggle the cover, so the press and release sounds come in
  // pairs.
  if (IsRow(app, row) && (direction == CoverChinese || direction == CoverBoth)) PlaySpellingSound("MouDown.wav");
}

void Exercises::ChineseRow_MouseUp(int row, bool pointArea) {
  Form1& form = *app.Form1;
  auto& s = app.state;
  app.wordCard().HideWordPictureForm();
  const int direction = DirectionOf(s.ClickMode);
  if (IsRow(app, row) && (direction == CoverChinese || direction == CoverBoth)) {
    PlaySpellingSound("MouUp.wav");
    SelectRecallRow(row);
    app.media().VoicePause();
    // The state is read from the colours at the moment of the click, so a second click covers the
    // line again.
    CoverChineseLine(form, row, !ChineseCovered(form, row));
  }
  form.Combo1->SetFocus();
  if (pointArea) {
    // The card is already hidden above, so the hide that a hover over the click area may have
    // started is called off.
    form.Timer25[Form1::kHideWordCard]->setEnabled(false);
    s.WordEditMode = false;
  }
}

void Exercises::Text2_MouseDown(int row, int button) {
  const int direction = DirectionOf(app.state.ClickMode);
  if (IsRow(app, row) && button == vbLeftButton && (direction == CoverEnglish || direction == CoverBoth))
    PlaySpellingSound("MouDown.wav");
}

void Exercises::Text2_MouseUp(int row, int button, float x, float y) {
  Form1& form = *app.Form1;
  if (IsRow(app, row) && button == vbLeftButton) {
    const int direction = DirectionOf(app.state.ClickMode);
    if (direction == CoverEnglish || direction == CoverBoth) {
      PlaySpellingSound("MouUp.wav");
      CoverBox(form, row, !EnglishCovered(form, row));
    }
    // With the Chinese covered the English is open, and a click on it reads the sentence. In the
    // other directions the click has just toggled the cover, and the row is selected without being
    // read.
    if (direction == CoverChinese) {
      PlayRecallRow(row);
    } else {
      SelectRecallRow(row);
    }
  }
  // Works on a covered box as well, in any direction, since covering changes colours and leaves
  // Text() whole.
  if (IsRow(app, row) && button == vbRightButton) {
    SelectRecallRow(row);
    // The character under the pointer, then the word around it.
    const int index = form.Text2(row).CharFromPos(x, y);
    app.words().LookUpPointedWord(form.Text2(row).Text(), index + 1);
  }
  form.Combo1->SetFocus();
}

void Exercises::Text2_MouseMove(int row) {
  auto& s = app.state;
  const int direction = DirectionOf(s.ClickMode);
  // Set before HoverReadRow, so a reading started by this hover already finds the new value. No
  // direction counts as 2.
  s.ViewMode = direction == CoverChinese || direction == CoverBoth ? 1 : 2;
  HoverReadRow(row);
}

void Exercises::HoverReadRow(int row) {
  // Only a row whose English is still covered, in direction 3, and once until another is read.
  if (!IsRow(app, row) || !EnglishCovered(*app.Form1, row) || DirectionOf(app.state.ClickMode) != CoverBoth) return;
  // Moving from row 4 to 5 and back reads 4, 5 and 4 again, while resting on 4 reads it once. A
  // row that fails the test above leaves LastHoverRow alone, so going from 4 over an uncovered row
  // and back to 4 stays silent.
  if (row != LastHoverRow) PlayRecallRow(row);
  LastHoverRow = row;
}

void Exercises::ChineseRow_MouseMove(int row, bool pointArea) {
  Form1& form = *app.Form1;
  auto& s = app.state;
  HoverReadRow(row);
  if (pointArea) {
    // While a word is being edited the timer is not started, so this hover does not take the card
    // away.
    if (!s.WordEditMode) form.Timer25[Form1::kHideWordCard]->setEnabled(true);
  } else {
    s.SenSetWord = false;
    s.AllSetWord = 0;
    s.CtrlDown = 0;
    s.ShiftDown = false;
  }
}

}  // namespace sundrel
