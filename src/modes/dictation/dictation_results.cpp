// The dictation results: the sentence-progress group of the dictation modes, the results panel
// "听写成绩" (the lesson's undone and done sentences, the book's finished and unfinished lessons),
// the jump to a sentence, and the clearing of the lesson's or the whole book's results.

#include "app/app.h"
#include "app/notice_title.h"
#include "app/results_lessons.h"

#include <QFileInfo>

#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "media/video_form.h"
#include "modes/dictation/dictation.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/dialogs.h"
#include "platform/values.h"
#include "presentation/current_sentence.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

const QString kFilteredRefusal = QStringLiteral("请关闭本窗口并切换回“显示全文”模式后再进行清除。");
// This text and the next stand in a list that would otherwise be empty. ResultsList_MouseUp
// compares the clicked line with the same constants to tell them from sentences.
const QString kLessonDone = QStringLiteral("本课已听写完成");
const QString kNoSentenceDone = QStringLiteral("没有听写完成的句子");

}  // namespace

// ---- The sentence-progress group

void Dictation::PlaceDictationProgress() {
  // Everything is laid out from the right edge of the count, so its caption must be set before
  // this runs. The group is then sized to its contents and set 180 twips, times DpiRatio, from the
  // form's right edge: a group of 3000 on a form of 12000 starts at 8820 when DpiRatio is 1.
  auto& form = app.Form1.Get();
  const float r = app.state.DpiRatio;
  const Label& count = form.Label1(elements::kDictationProgressCount);
  form.ProgressImage->SetLeft(count.Left() + count.Width() + 150 * r);
  form.ProgressPicture->SetLeft(count.Left() + count.Width() + 180 * r);
  PictureBox& group = form.Picture7(elements::kDictationProgressStrip);
  group.SetWidth(form.ProgressPicture->Left() + form.ProgressPicture->Width() + 390 * r);
  group.SetLeft(form.Width() - group.Width() - 180 * r);
  // The results icon just right of the bar, inside the group, also after a re-layout.
  form.IconImage(elements::kDictationResultsIcon).SetLeft(form.ProgressPicture->Left() + form.ProgressPicture->Width() + 120 * r);
}

void Dictation::PlaceBarFill(PictureBox& bar, PictureBox& fill, double done, double total) {
  // No sentences or no lessons: an empty bar.
  const double fraction = total > 0 ? done / total : 0;
  // The fill is moved, not resized, so that its right edge marks the fraction. With bar and fill
  // both 2000 wide and 5 of 20 done, its left becomes -1500 and its right edge 500.
  fill.SetLeft(static_cast<float>(bar.Width() * fraction - fill.Width()));
}

// The count text is built from the captions of two other labels, so those must be up to date
// before the call; nothing is counted again here.
void Dictation::ShowSentenceProgress() {
  auto& form = app.Form1.Get();
  form.Label1(elements::kDictationProgressCount)
      .SetCaption(form.WriteCountLabel->Caption() + QStringLiteral(" / ") + form.SenCountLabel->Caption());
  PlaceDictationProgress();
  const LessonView view(form);
  PlaceBarFill(*form.ProgressPicture, *form.WidthPicture, view.doneCount(), view.sentenceCount());
}

void Dictation::DoneIcon_MouseDown() {
  MsgBox(QStringLiteral("该句已拼写完成"), vbInformation, kNoticeTitle);
  ShowResults();
}

// ---- The results file

bool Dictation::SaveResultsText(const QString& text) {
  auto& s = app.state;
  const auto path = app.data.Under({"SETTING", "Results", s.CurrentBook + QStringLiteral(".dat")});
  // The file is written before the copies in memory change. On failure the state and the text box
  // keep the old results, so they don't run ahead of the disk.
  if (!path || !lesson::SaveLessonFile(*path, text)) {
    qCDebug(lcModes) << "results file not written for" << s.CurrentBook;
    return false;
  }
  s.LessonResultsData = text;
  app.Form1->LessonResultsRichTextBox->SetText(text);
  return true;
}

// ---- The panel

void Dictation::ShowResults() {
  // Rebuilds both pages from the lesson's records and the book's results file at each call, so
  // changes to either must be stored before it is called.
  auto& s = app.state;
  auto& form = app.Form1.Get();
  PictureBox& panel = *form.ResultsPicture;
  // 1. The media-player window would cover the panel.
  if (!form.Option3->Value() && form.Picture6->Left() + form.Picture6->Width() > panel.Left() &&
      app.VideoForm.IsLoaded()) {
    app.VideoForm->Hide();
  }
  // 2, 3. The lesson's sentences by their done flags.
  form.List1->Clear();
  form.List2->Clear();
  const LessonView view(form);
  const int sentences = view.sentenceCount();
  for (int i = 1; i <= sentences; ++i) {
    // The first missing record ends the list, even if the sentence count is higher.
    if (!view.hasRecord(i)) break;
    const auto done = lesson::Field(view.record(i), 6);
    // Field 6 is the done flag: empty puts the sentence in List1, "1" puts it in List2, and any
    // other value in neither. A record without that field is passed over.
    if (!done) continue;
    const DrawnLabel* english = form.EnglishTextLabel[i];
    // The line starts with the sentence number and a dot, as in "12.", and ResultsList_MouseUp
    // reads the number back from there, so the two must change together.
    const QString line = NumberText(i) + QStringLiteral(".") + (english ? english->Caption() : QString());
    if (done->isEmpty()) form.List1->AddItem(line);
    if (*done == QStringLiteral("1")) form.List2->AddItem(line);
  }
  if (form.List1->ListCount() == 0) form.List1->AddItem(kLessonDone);
  if (form.List2->ListCount() == 0) form.List2->AddItem(kNoSentenceDone);
  // 4 - 7. The book's lessons from its results file, read again.
  form.WriteLessonCountLabel->SetCaption(QStringLiteral("0"));
  form.BookLessonCountLabel->SetCaption(QStringLiteral("0"));
  form.List3->Clear();
  form.List4->Clear();
  const auto path = app.data.Under({"SETTING", "Results", s.CurrentBook + QStringLiteral(".dat")});
  // If the file can't be loaded, the results text already in memory is used instead.
  if (path && form.LessonResultsRichTextBox->LoadFile(*path)) {
    s.LessonResultsData = form.LessonResultsRichTextBox->Text();
  }
  const ResultsBook book = ReadResultsBook(s.LessonResultsData);
  for (const QString& lesson : book.finished) form.List3->AddItem(lesson);
  for (const QString& lesson : book.unfinished) form.List4->AddItem(lesson);
  form.BookLessonCountLabel->SetCaption(NumberText(book.lessons));
  // The count is taken before step 9 adds its placeholder line, which would otherwise make a book
  // with nothing finished report one lesson.
  form.WriteLessonCountLabel->SetCaption(NumberText(form.List3->ListCount()));
  // 8. The book bar and the summary.
  PlaceBarFill(*form.BookProgressPicture, *form.BookWidthPicture, LessonView(form).doneLessonCount(),
               LessonView(form).bookLessonCount());
  form.Label1(elements::kResultsBookSummary).SetCaption(QStringLiteral("本册共有") + form.BookLessonCountLabel->Caption() +
                             QStringLiteral("课，已听写完成") + form.WriteLessonCountLabel->Caption() +
                             QStringLiteral("课"));
  // 9.
  if (form.List3->ListCount() == 0) form.List3->AddItem(QStringLiteral("没有听写完成的课程"));
  if (form.List4->ListCount() == 0) form.List4->AddItem(QStringLiteral("本册已听写完成"));
  // 10. Centred, a little right of the middle, clear of the course tree.
  const int width = static_cast<int>(form.Width());
  const int height = static_cast<int>(form.Height());
  // With a form 12000 wide, a panel of 6000 and DpiRatio 1, the left is 6000 - 3000 + 980 = 3980.
  // If the course tree reaches further right than that, the panel is moved to the tree's edge
  // below.
  panel.Move(static_cast<float>(width / 2 - static_cast<int>(panel.Width()) / 2 + 980 * s.DpiRatio),
             static_cast<float>(height / 2 - static_cast<int>(panel.Height()) / 2), panel.Width(), panel.Height());
  panel.SetVisible(true);
  panel.ZOrder(0);
  if (!form.Option3->Value() && form.TreeView1->Left() + form.TreeView1->Width() > panel.Left())
    panel.SetLeft(form.TreeView1->Left() + form.TreeView1->Width());
  // 11. The lesson page while sentences are left, else the book page.
  OptionButton& page = LessonView(form).sentenceCount() > LessonView(form).doneCount() ? *form.Option2 : *form.Option1;
  // When the wanted page is already chosen, setting its value changes nothing, so its click
  // handler is called directly to bring the page into line with the option.
  const bool already = page.Value();
  page.SetValue(true);
  if (already) (&page == form.Option1 ? Option1_Click() : Option2_Click());
}

void Dictation::Option1_Click() { app.Form1->Picture7(elements::kResultsBookPage).SetVisible(true); }

// Hiding the book page is all it takes to choose the lesson page, which has no switch of its own.
void Dictation::Option2_Click() { app.Form1->Picture7(elements::kResultsBookPage).SetVisible(false); }

void Dictation::ResultsList_MouseUp(int list) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  ListBox& box = list == 1 ? *form.List1 : *form.List2;
  // 1. Nothing chosen, or the list's placeholder.
  if (box.ListIndex() < 0) return;
  const QString line = box.Text();
  if (line == (list == 1 ? kLessonDone : kNoSentenceDone)) return;
  // 2.
  const int sentence = static_cast<int>(Val(line.left(line.indexOf(u'.'))));
  // A line that gives no number, or one beyond the lesson's present sentence count, is ignored.
  if (sentence < 1 || sentence > LessonView(form).sentenceCount()) return;
  s.f = sentence;
  // 3.
  form.SenNextCommand->SetEnabled(true);
  form.WriteSenNextCommand->SetEnabled(true);
  // The back buttons are switched off for sentence 1, which has nothing before it; for other
  // sentences this step leaves them as they are.
  if (s.f == 1) {
    form.SenBackCommand->SetEnabled(false);
    form.WriteSenBackCommand->SetEnabled(false);
  }
  // 4.
  app.presentation().ShowCurrentSen();
  app.words().GetWord();
  app.modes().SenPlaySound();
  app.modes().ModeSelect();
  // 5.
  ShowSentenceProgress();
  // 6.
  form.ResultsPicture->SetVisible(false);
  // The typing box takes the focus only when it is visible and the mode is the dictation test.
  if (form.WriteWordText->Visible() && s.ModeIndex == StudyMode::DictationTest) form.WriteWordText->SetFocus();
}

// Index 3 clears the whole book and index 4 only the current lesson; 0 to 2 share one action.
void Dictation::ResultsSetCommand_Click(int index) {
  switch (index) {
    case 0:
    case 1:
    case 2:
      app.media().imk();
      app.modes().SetFoc();
      return;
    case 3: ClearBookResults(); return;
    case 4:
      if (app.state.ShowLessonMode == 1) {
        MsgBox(kFilteredRefusal, vbInformation, kNoticeTitle);
        return;
      }
      // A lesson whose file kept its flags stays as it is, its current sentence done.
      if (!ClearToResults()) return;
      app.state.S4 = QString();
      app.Form1->Timer8->setEnabled(true);
      WriteToRest();
      app.Form1->SetFocusTimer->setEnabled(true);
      return;
    default: return;
  }
}

void Dictation::ResultsPicture_MouseDown(float x, float y) {
  // The press point is kept in the panel's own coordinates for ResultsPicture_MouseMove.
  dragX_ = x;
  dragY_ = y;
}

void Dictation::ResultsPicture_MouseMove(int button, float x, float y) {
  if (button != vbLeftButton) return;
  PictureBox& panel = *app.Form1->ResultsPicture;
  // The panel moves by the distance between the pointer and the press point: pressed at x 100 and
  // now at 130, it goes 30 to the right. As x is measured from the panel, the press point stays
  // valid for the whole drag.
  panel.Move(panel.Left() - dragX_ + x, panel.Top() - dragY_ + y, panel.Width(), panel.Height());
}

// ---- Clearing

void Dictation::CloseResultsAfterClear() {
  // ClearToResults opens the panel again through ShowResults, so both ways of clearing end here to
  // close it.
  auto& form = app.Form1.Get();
  form.Picture7(elements::kDictationDoneBanner).SetVisible(false);
  form.Picture7(elements::kReverseDoneBanner).SetVisible(false);
  form.ResultsPicture->SetVisible(false);
  if (form.WriteWordText->Visible() && app.state.ModeIndex == StudyMode::DictationTest) form.WriteWordText->SetFocus();
}

// Returns true when the lesson was cleared, which includes a lesson without records, and false
// when the filtered view or a failed save stopped it. Callers do their follow-up work only on
// true.
bool Dictation::ClearToResults() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // 1. Only the whole lesson can be cleared: the filtered view holds a part of it.
  if (s.ShowLessonMode == 1) {
    MsgBox(kFilteredRefusal, vbInformation, kNoticeTitle);
    return false;
  }
  // 2 - 4. Every record without its done flag, and the lesson file; a lesson that cannot be written
  // keeps its flags, and nothing is cleared.
  LessonView view(form);
  QStringList before;
  for (int i = 1; i <= s.AllSenCount && view.hasRecord(i); ++i) {
    // The old records are kept in order without gaps, so before[i - 1] is record i, and putBack
    // relies on that. Only field 6 is emptied.
    before << view.record(i);
    view.setRecord(i, lesson::ReplaceField(before.back(), 6, u""));
  }
  app.library().SelectBookFromNode();
  const auto putBack = [&] {
    for (int i = 1; i <= before.size(); ++i) view.setRecord(i, before[i - 1]);
  };
  // An empty lesson has nothing to clear.
  if (!before.isEmpty() &&
      !app.library().SaveDataOrPutBack(putBack, QStringLiteral("课文文件无法保存，成绩没有清除。")))
    return false;
  // 5. The lesson's star.
  const QString title = form.Label1(elements::kSentenceStudyTitle).Caption();
  const QString unmarked = MarkLessonEntry(s.LessonResultsData, title, s.LessonIndex, u'★', u'☆');
  // An unchanged text means there was no star to take away, and the file isn't written. This must
  // come before ShowResults, which loads the file again and would otherwise list the lesson as
  // finished.
  if (unmarked != s.LessonResultsData) SaveResultsText(unmarked);
  // 6, 7.
  ShowResults();
  CountDoneSentences();
  // 8.
  CloseResultsAfterClear();
  return true;
}

// The open lesson goes through ClearToResults first, because its records are also held in the
// form; the loop after it works on the files alone.
void Dictation::ClearBookResults() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // 1, 2.
  MsgBox(QStringLiteral("如果当前教材内的课程过多，清除成绩可能需要较长时间"), vbInformation, kNoticeTitle);
  if (s.ShowLessonMode == 1) {
    MsgBox(kFilteredRefusal, vbInformation, kNoticeTitle);
    return;
  }
  // 3.
  if (ClearToResults()) s.S4 = QString();
  // 4. Every lesson file of the book, each replaced whole.
  for (int n = 1;; ++n) {
    const QString path = app.library().LessonPath(s.CurrentBook, n);
    // Lessons are numbered from 1 without gaps, and the first number without a file ends the loop:
    // with files 1, 2 and 4 it stops at 3.
    if (path.isEmpty() || !QFileInfo::exists(path)) break;
    // A file that can't be loaded is skipped and the loop goes on with the next lesson.
    if (!form.ClearRichTextBox->LoadFile(path)) continue;
    const QString text = form.ClearRichTextBox->Text();
    const QString cleared = ClearedDoneFlags(text);
    // Files without done flags come back unchanged and aren't rewritten. A failed save is only
    // logged, and the remaining lessons are still cleared.
    if (cleared != text && !lesson::SaveLessonFile(path, cleared))
      qCDebug(lcModes) << "clear book: lesson" << n << "not saved";
  }
  app.library().SelectBookFromNode();
  // ShowSentenceProgress builds its text from this caption, so the zero has to be set first.
  form.WriteCountLabel->SetCaption(QStringLiteral("0"));
  ShowSentenceProgress();
  CloseResultsAfterClear();
  // 5.
  const QString cleared = ClearAllLessonMarks(s.LessonResultsData);
  // The results file is written only when some mark was really removed.
  if (cleared != s.LessonResultsData) SaveResultsText(cleared);
  // 6.
  form.Timer8->setEnabled(true);
  WriteToRest();
  MsgBox(QStringLiteral("本册成绩清除完毕"), vbInformation, kNoticeTitle);
  form.SetFocusTimer->setEnabled(true);
}

}  // namespace sundrel
