// Moving between the lessons of the current book without the course tree: the next and previous
// lesson, the end-of-lesson captions that follow "自动跳转下一课", the word panels' end buttons and the
// first-sentence notice.
//
// A book's lesson nodes follow its own node in lesson order, so lesson n is the book's node plus n
// and the neighbouring lessons are the nodes next to the current one. The number of lessons is the
// one the book's results file lists (the loader puts it into BookLessonCountLabel), which may be
// fewer than the tree holds.

#include "app/app.h"
#include "app/notice_title.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/study_mode.h"
#include "platform/dialogs.h"
#include "platform/values.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_lookup.h"

namespace sundrel {

void LessonLibrary::IntoNextLesson() {
  app.state.LessonIndex += 1;
  msr();
}

void LessonLibrary::msr() {
  auto& s = app.state;
  Form1& form = app.Form1.Get();

  // Past the last listed lesson the book starts again at lesson 1.
  const bool wrapped = s.LessonIndex > LessonView(form).bookLessonCount();
  s.NodeIndex = wrapped ? s.NodeIndex - s.LessonIndex + 2 : s.NodeIndex + 1;
  form.TreeView1->Nodes(s.NodeIndex).SetSelected(true);
  SelectBookFromNode();
  s.SavedSenIndex = 1;
  if (s.ModeIndex == StudyMode::SentenceFillIn) form.Picture7(elements::kFillInCover).SetVisible(true);
  LoadData();
  if (wrapped) form.Picture7(elements::kFillInCover).SetVisible(false);
  form.SetFocusTimer->setEnabled(true);

  // The word modes start on the new lesson's first new word.
  if (s.ModeIndex == StudyMode::WordBrowsing || s.ModeIndex == StudyMode::SentenceFillIn) {
    if (LessonView(form).currentNewWord() == 0 && LessonView(form).newWordCount() > 0) {
      form.Picture7(elements::kFillInCover).SetVisible(true);
      app.words().Command1_Click();
    }
    form.Picture7(elements::kFillInCover).SetVisible(false);
  }
  if (s.ModeIndex == StudyMode::FreeSpelling) {
    form.WriteModePicture->SetFocus();
    form.WriteText->SetFocus();
  }
}

void LessonLibrary::IntoBackLesson() {
  auto& s = app.state;
  Form1& form = app.Form1.Get();
  s.LessonIndex -= 1;
  if (s.LessonIndex <= 0) {
    s.LessonIndex = 1;
    MsgBox(QStringLiteral("当前已经是第1课"), vbInformation, kNoticeTitle);
    return;
  }
  s.NodeIndex -= 1;
  form.TreeView1->Nodes(s.NodeIndex).SetSelected(true);
  SelectBookFromNode();
  s.SavedSenIndex = 1;
  if (s.ModeIndex == StudyMode::SentenceFillIn) form.Picture7(elements::kFillInCover).SetVisible(true);
  LoadData();
  form.Picture7(elements::kFillInCover).SetVisible(false);
  form.SetFocusTimer->setEnabled(true);
}

void LessonLibrary::CommandCaption() {
  auto& s = app.state;
  Form1& form = app.Form1.Get();
  const float r = s.DpiRatio;
  const bool autoNext = app.Form2->AutoNextLesson->Checked();
  const QString sentenceEnd = autoNext ? QStringLiteral("下一课") : QStringLiteral("首句");
  const QString wordEnd = autoNext ? QStringLiteral("下一课") : QStringLiteral("首词");

  form.SenBegainCommand->SetCaption(sentenceEnd);
  form.WriteCommand(0).SetCaption(sentenceEnd);
  form.VoiceModeCommand(0).SetCaption(wordEnd);
  form.WriteModeCommand(3).SetCaption(sentenceEnd);
  form.WordBegainCommand->SetCaption(sentenceEnd);
  form.OrderModeCommand(0).SetCaption(sentenceEnd);
  form.BackModeCommand(0).SetCaption(sentenceEnd);

  if (!autoNext) {
    s.LastSenActionText = QStringLiteral("返回首句");
    s.LastWordActionText = QStringLiteral("返回首词");
    // The hints are moved out of view.
    form.Picture7(elements::kLessonEndHint).SetTop(-3085 * r);
    form.Picture7(elements::kVideoLessonEndHint).SetLeft(-4160 * r);
  } else {
    s.LastSenActionText = QStringLiteral("进入下一课");
    s.LastWordActionText = QStringLiteral("进入下一课");
    Label& hint = form.Label1(elements::kVideoLessonEndText);
    hint.SetCaption(QStringLiteral("继续点击将进入下一课，点击“■”返回首句"));
    form.Picture7(elements::kVideoLessonEndHint).SetWidth(hint.Width() + 140 * r);
    form.Picture7(elements::kVideoLessonEndHint)
        .SetLeft(form.VideoBegainCommand->Left() + form.Picture4->Left() + form.VideoModePicture->Left());
    form.Picture7(elements::kLessonEndHint).SetTop(2085 * r);
  }
}

void LessonLibrary::SetCurrentNext() {
  Form1& form = app.Form1.Get();
  if (form.Command1->Enabled()) {
    form.Command6->SetVisible(false);
    form.VoiceModeCommand(0).SetVisible(false);
  } else {
    form.Command6->SetCaption(app.Form2->AutoNextLesson->Checked() ? QStringLiteral("下一课") : QStringLiteral("首词"));
    form.Command6->SetVisible(true);
    form.VoiceModeCommand(0).SetVisible(true);
  }
  const bool previousWord = form.Command5->Enabled();
  form.Command5->SetVisible(previousWord);
  form.Command7(3).SetVisible(!previousWord);
  form.Command7(4).SetVisible(!previousWord);
}

void LessonLibrary::SetFristCue() {
  Form1& form = app.Form1.Get();
  form.Picture7(elements::kFirstSentenceNotice).SetVisible(true);
  form.Timer25[Form1::kHideFirstNotices]->setEnabled(true);
}

}  // namespace sundrel
