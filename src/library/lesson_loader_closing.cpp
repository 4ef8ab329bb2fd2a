// The last stage of lesson loading: it brings the rest of the window in line with the lesson (or,
// when the chosen lesson's file was missing, with the previous lesson, which stays in force): the
// lesson-end test, the text-recall cover, video mode, word navigation, the menus that depend on the
// kind of book, the arrays' high-water marks, the delayed actions, the new-word list, the window
// state and layout, and the video and course-tree area.

#include <limits>
#include <optional>

#include "app/app.h"
#include "library/course_catalogue.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "library/recording_choice.h"
#include "media/playback.h"
#include "media/video.h"
#include "menus/form2.h"
#include "menus/form4.h"
#include "modes/exercises/exercises.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/values.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/frame/window_frame.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

const QString kNoteDelete = QStringLiteral("将当前句从笔记本中删除");
const QString kNoteImport = QStringLiteral("将当前句导入笔记本");

}  // namespace

void LessonLibrary::SetLessonEnd() {
  const auto& s = app.state;
  const bool backupEngine = app.Form1->Option3->Value();
  // The end of the lesson is that of its last timed sentence: an untimed record at the end (end
  // time 0) would otherwise end the lesson at any position.
  // The records are read from the last one back, in place.
  std::optional<double> lessonEnd;
  const QStringView text(LessonText);
  const qsizetype first = text.indexOf(lesson::kRecordSeparator);
  for (qsizetype after = text.lastIndexOf(lesson::kRecordSeparator); after > first && !lessonEnd;) {
    const qsizetype before = text.lastIndexOf(lesson::kRecordSeparator, after - 1);
    const double end = Val(lesson::Field(text.sliced(before + 1, after - before - 1), 4).value_or(QString()));
    if (end != 0) lessonEnd = end;
    after = before;
  }
  const double start = s.S1.number();
  const double unit = backupEngine ? 1000 : 1;
  LessonSpanStart = start * unit;
  // A lesson without any timed sentence has no end to reach.
  LessonEndSpan = lessonEnd ? (*lessonEnd - start) * unit : std::numeric_limits<double>::infinity();
}

void LessonLibrary::ClosingSteps() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  auto& menus = app.Form2.Get();
  const float r = s.DpiRatio;
  const bool notebook = s.CurrentBook == kNoteBook;

  // 1. The lesson-end test.
  SetLessonEnd();

  // 2. The text-recall cover.
  if (s.ClickMode == 1) app.exercises().PointChinese();
  if (s.ClickMode == 2) app.exercises().PointEnglish();
  if (s.ClickMode == 3) app.exercises().PointEnglishChinese();

  // 3. The free-spelling box.
  form.WriteText->SetText(QString());

  // 4. Video mode plays on from the current sentence.
  if (s.ModeIndex == StudyMode::Video) {
    form.ReadTimer->setEnabled(false);
    app.video().VideoTimer.setEnabled(true);
    form.VideoReadCommand->SetVisible(true);
    form.VideoPauseCommand->SetVisible(false);
    app.media().VoiceSetPosition();
    app.modes().VideoReadCommand_Click();
  }

  // 5. The video segment bar, the current word and the mode tab.
  app.video().SetPos();
  app.words().GetWord();
  app.words().SetWordNavEnabled();
  app.frame().PlaceModeTabIcon();

  // 6. The backup engine's video frame at the top right.
  form.Picture13->Move(form.Width() - form.Picture13->Width() - 700 * r, 2175 * r);

  // 7. Sentence numbers or speaker icons of the full-text page.
  if (menus.ShowIndex->Enabled()) {
    const bool numbers = menus.ShowIndex->Caption() == QStringLiteral("隐藏句子序号");
    for (int i = 1; i <= s.AllSenCount; ++i) {
      form.SenNumLabel(i).SetVisible(numbers);
      form.AllVoiceImage(i).SetVisible(!numbers);
    }
  }

  // 8. Word panels at the lesson's end, and the notebook's video.
  SetCurrentNext();
  app.video().SetNoteVideo();

  // 9. The notebook items.
  menus.ToNote->SetCaption(notebook ? kNoteDelete : kNoteImport);
  menus.SelectNote->SetEnabled(!notebook);
  menus.WordSetNote->SetCaption(notebook ? kNoteDelete : kNoteImport);
  menus.irk(0).SetVisible(notebook);

  // 10. The self-built book's items.
  const bool selfBuilt = s.CurrentBook.contains(QStringLiteral("自建"));
  for (int i = 5; i <= 11; ++i) menus.ytg(i).SetVisible(selfBuilt);

  // 11. The arrays keep the size of the largest lesson seen.
  s.LastWordCount = std::max(s.LastWordCount, s.AllWordCount);
  s.LastSenCount = std::max(s.LastSenCount, s.AllSenCount);

  // 12. Delayed actions: the media-player window back in place; in dictation the typing box's focus.
  form.Timer25[Form1::kVideoWindowBack]->setEnabled(true);
  if (s.ModeIndex == StudyMode::DictationTest) form.Timer18->setEnabled(true);

  // 13. The first row of the full-text page.
  app.fullText().PlaceFirstRowHead();

  // 14. The new-word list.
  app.fullText().LoadWordList();
  app.fullText().ListMode();

  // 15. Word browsing starts with an empty spelling box, paused at the sentence's start.
  if (s.ModeIndex == StudyMode::WordBrowsing) {
    TextBox& spelling = form.Text1(elements::kSpellingBox);
    spelling.SetText(QString());
    s.SpellRevealCount = 0;
    spelling.SetFocus();
    app.media().CloseTimer();
    s.NoteReadSen = false;
    app.media().VoicePause();
    app.Form1->Timer19->setEnabled(true);
  }

  // 16.
  s.LastHoverWordRow = 0;

  // 17. The video size step of the lesson.
  const bool video = ChooseRecording(s.CurrentBook, s.LessonIndex, VideoRules::Catalogue()).IsVideo();
  s.VideoSizeIndex = video ? s.CurrentVideoSize : 1;

  // 18. The window state, except in mini mode.
  auto applyWindowState = [&] {
    if (s.WindowsMode == "1") {
      app.frame().MaxCommand_Click();
    } else {
      app.frame().WinSize();
    }
  };
  if (s.ModeIndex != StudyMode::Mini) applyWindowState();

  // 19. The video-size menu.
  auto& videoSize = app.Form4->VideoSize;
  if (s.VideoSizeIndex == 1) {
    videoSize(1).SetEnabled(false);
    videoSize(0).SetEnabled(true);
  } else if (s.VideoSizeIndex == 4) {
    videoSize(0).SetEnabled(false);
    videoSize(1).SetEnabled(true);
  }

  // 20. The video and course-tree area by book.
  if (!notebook) {
    app.modes().SetVideoLayout();
  } else {
    app.modes().SetNoteTreeView();
    applyWindowState();
  }

  // 21.
  app.frame().SetOptionPicture();
  app.modes().SetMovieSize();

  // 22. Full-screen video.
  if (s.ModeIndex == StudyMode::Video && menus.AllScreen->Caption() == QStringLiteral("退出全屏")) {
    menus.AllScr();
    app.video().xdp();
  }

  // 23.
  app.modes().SetMovieSize();
  if (notebook) app.modes().SetNoteTreeView();

  // 24. The full-screen video laid out again a little later.
  form.Timer25[Form1::kVideoLayoutAgain]->setEnabled(true);

  // 25. The ordering panel's score box under the word bank's Chinese line.
  Label& orderChinese = form.Label1(elements::kOrderingChinese);
  form.Picture7(elements::kOrderingResults).SetTop(orderChinese.Top() + orderChinese.Height() + 135 * r);

  // 26.
  app.exercises().ClickText();

  // 27. Underlines in front of their tokens.
  for (int k = 1; k <= s.AllWordCount; ++k) form.AllWordLine(k).ZOrder(0);
}

}  // namespace sundrel
