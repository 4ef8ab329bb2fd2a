// The relayout after a font step of the full-text page: the page again in its current Chinese
// display, then every text-recall row measured afresh at its new font and stacked under the one
// before it, wrapped at TextRowWidth.

#include <algorithm>

#include "app/app.h"
#include "library/course_catalogue.h"
#include "library/lesson_library.h"
#include "modes/full_text/full_text.h"
#include "modes/full_text/full_text_page.h"
#include "modes/mode_control.h"
#include "modes/recall_rows.h"
#include "platform/values.h"
#include "presentation/lesson_view.h"
#include "window/commands/font_stepping.h"
#include "window/design/form1.h"

namespace sundrel {

namespace {

// A wrapped English row ends this much (times r) wider than the wrap width, as does the slack
// that the line count allows every row.
constexpr float kRowSlack = 45;
constexpr float kRowGap = 60;

}  // namespace

int FontStepping::TextRowLines(float width, float slack, float rowWidth) {
  bool ok = true;
  const qint32 whole = IntDiv(width + slack, rowWidth, &ok);
  return ok ? whole + 1 : 1;
}

void FontStepping::ApplyChineseDisplaySwitch() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  FullText& page = app.fullText();
  // A picture that cannot be read leaves the image as it was.
  auto showCheck = [&](const char* file) {
    if (form.AllChineseCheckImage) form.AllChineseCheckImage->LoadPicture(app.Path(QString::fromLatin1(file)));
  };
  if (s.AllChineseCheck.number() == 0) {
    showCheck("Bitmap\\check_0.jpg");
    // A plain substring test, as the catalogue's list is read everywhere: an empty book name counts.
    if (CourseCatalogue::ArticleBookList().contains(s.CurrentBook)) {
      page.ShowTextMode();
    } else {
      page.OnlyShowEnglish();
    }
    return;
  }
  showCheck("Bitmap\\check_1.jpg");
  s.AllChineseCheck = 1;
  page.ShowEnglishChinese();
}

// Row `row`: its English label on one line under the previous Chinese row, wrapped when wider
// than the wrap width, then the rest of the row under it.
float FontStepping::StackTextRow(int row) {
  auto& form = app.Form1.Get();
  const float r = app.state.DpiRatio;
  const float wrap = app.library().TextRowWidth;
  DrawnLabel& english = form.EnglishTextLabel(row);
  english.SetWordWrap(false);
  english.SetAutoSize(true);
  english.SetBackStyle(0);
  const DrawnLabel& above = form.ChineseTextLabel(row - 1);
  english.SetTop(above.Top() + above.Height() + kRowGap * r);
  if (english.Width() > wrap) {
    const int lines = TextRowLines(english.Width(), kRowSlack * r, wrap);
    english.SetAutoSize(false);
    english.SetWordWrap(true);
    english.SetHeight(lines * form.EnglishTextLabel(0).Height());
    english.SetWidth(wrap);
    english.ZOrder(0);
    english.SetWidth(english.Width() + kRowSlack * r);
  }
  return recall_rows::StackUnderEnglish(app, row);
}

void FontStepping::RelayoutTextRows() {
  auto& form = app.Form1.Get();
  ModeControl& modes = app.modes();
  // 1, 2. The scroll bars follow the height the layout left, before the rows are restacked.
  ApplyChineseDisplaySwitch();
  modes.SetVScroll();
  // 3. Rows 1 to the lesson's sentence count; a count that is not a positive number touches none,
  // and a row whose labels were never made is left out.
  const double count = LessonView(form).sentenceCountNumber();
  const int made = std::min(form.EnglishTextLabel.UBound(), form.ChineseTextLabel.UBound());
  const int rows = count >= 1 ? static_cast<int>(std::min<double>(count, made)) : 0;
  if (app.library().TextRowWidth > 0) {
    float height = 0;
    for (int row = 1; row <= rows; ++row) height = StackTextRow(row);
    if (rows >= 1) recall_rows::FitPageToRows(app, height);
  }
  // 4, 5.
  modes.ResetCommand_Click();
  modes.SetFoc();
}

}  // namespace sundrel
