// The main window's design: the holders of start-up's settings, study logs and counters, the
// first-view timer and the new-word list panel.

#include "app/app.h"
#include "app/start_up.h"
#include "window/design/form1.h"
#include "window/design/form1_design.h"
#include "window/design/form1_elements.h"

namespace sundrel {

using design::Hidden;

void Form1::CreateStartUpControls() {
  // Counters, dates and lists kept in the captions of the label array; the statistics panel's
  // cells are made with the panel (form1_statistics.cpp).
  for (int i : {186, 187}) Hidden(Label1.Add(i, this));
  Hidden(Label1.Add(elements::kSavedDate, this));
  for (int i = elements::Number(elements::kWordReadingsToday); i <= elements::Number(elements::kReadAloudTimeToday); ++i) Label1(i).SetCaption(QStringLiteral("0"));
  Label1(elements::kWordReadingsTotal).SetCaption(QStringLiteral("-1"));
  Label1(elements::kSavedDate).SetCaption(QStringLiteral("今天"));

  WinTimer = new Timer(app.timers, 10, this);
  WinTimer->setObjectName(QStringLiteral("WinTimer"));

  // The new-word list on the full-text page, under the text (its height follows the screen's
  // ratio), and the templates of its rows' icons; the rest of its design is CreateWordListControls'.
  WordListPicture = Hidden(new DrawnPictureBox(AllWordMainPicture, QStringLiteral("WordListPicture")));
  WordListPicture->Move(0, 7000, 8865, 360);
  Hidden(WordReadImage.Add(0, WordListPicture))->Move(60, 60, 240, 240);
  Hidden(WordAddImage.Add(0, WordListPicture))->Move(360, 60, 255, 255);

  connect(WinTimer, &Timer::tick, this, [this] { app.startUp().WinTimer_Timer(); });
}

}  // namespace sundrel
