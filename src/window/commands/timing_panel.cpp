// The sentence timing panel "语音调整" (Picture7(20)): the start and end boxes Text1(0) and (1) hold
// the current sentence's times in seconds; the step buttons move them by a tenth, "朗读" plays the
// sentence with them and stores them, "保存" stores them, and "修改" shifts every sentence from the
// current one to the last by the offset box Text1(7), saving the lesson once.
//
// A store writes the boxes' numbers, not their text: a time field has no room for the record's
// separators, and a number cannot hold one.

#include "app/app.h"
#include "app/notice_title.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "platform/media/media_player.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "platform/dialogs.h"
#include "platform/values.h"
#include "presentation/current_sentence.h"
#include "presentation/lesson_view.h"
#include "window/commands/commands.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

enum TimingCommand : int {
  kBatchShift = 15, kStartDown = 16, kStartUp = 17, kEndDown = 18, kEndUp = 19, kPreview = 20, kStore = 21,
  kClose = 22
};
constexpr int kStartField = 3, kEndField = 4;

}  // namespace

QString Commands::SteppedTime(const QString& box, double delta) { return NumberText(Val(box) + delta); }

void Commands::StoreSenTimes(int sentence) {
  auto& s = app.state;
  Form1& form = *app.Form1;
  if (sentence < 1 || sentence > s.AllSenCount || !LessonView(form).hasRecord(sentence)) return;
  const QString start = NumberText(Val(form.Text1(elements::kTimingStartBox).Text()));
  const QString end = NumberText(Val(form.Text1(elements::kTimingEndBox).Text()));
  QString record = LessonView(form).record(sentence);
  record = lesson::ReplaceField(record, kStartField, start);
  record = lesson::ReplaceField(record, kEndField, end);
  // The filtered view's own copy too, so that the stored time is in the file the save writes.
  app.fullText().WriteRecord(sentence, record);
}

void Commands::TimingLabel_MouseDown(int index) {
  if (index != elements::kTimingStartCaption && index != elements::kTimingEndCaption) return;
  Playback& media = app.media();
  // The backup engine counts in milliseconds, the default engine in seconds.
  const double position = media.SentencePlayer().position();
  const double seconds = media.BackupEngine() ? position / 1000 : position;
  app.Form1->Text1(index == elements::kTimingStartCaption ? elements::kTimingStartBox : elements::kTimingEndBox).SetText(NumberText(seconds));
  StoreSenTimes(app.state.f);
  app.library().SaveData();
  app.modes().SetFoc();
}

void Commands::TimingCommand(int index) {
  auto& s = app.state;
  Form1& form = *app.Form1;
  TextBox& startBox = form.Text1(elements::kTimingStartBox);
  TextBox& endBox = form.Text1(elements::kTimingEndBox);
  switch (index) {
    case kStartDown: startBox.SetText(SteppedTime(startBox.Text(), -0.1)); return;
    case kStartUp: startBox.SetText(SteppedTime(startBox.Text(), 0.1)); return;
    case kEndDown: endBox.SetText(SteppedTime(endBox.Text(), -0.1)); return;
    case kEndUp: endBox.SetText(SteppedTime(endBox.Text(), 0.1)); return;
    case kPreview: {
      // 1. The backup engine counts in milliseconds.
      const double scale = app.media().BackupEngine() ? 1000 : 1;
      s.S1 = Round15(Val(startBox.Text()) * scale);
      s.S2 = Round15(Val(endBox.Text()) * scale);
      // 2-4.
      app.modes().SenPlayCommand_Click();
      app.modes().SetFoc();
      StoreSenTimes(s.f);
      app.library().SaveData();
      app.modes().SetFoc();
      return;
    }
    case kStore:
      StoreSenTimes(s.f);
      app.library().SaveData();
      app.modes().SetFoc();
      return;
    case kClose: form.Picture7(elements::kSentenceTiming).SetVisible(false); return;
    case kBatchShift: BatchShift(); return;
    default: return;
  }
}

void Commands::BatchShift() {
  auto& s = app.state;
  Form1& form = *app.Form1;
  const double offset = Val(form.Text1(elements::kTimingOffsetBox).Text());
  // 1. Never past the sentences the view holds.
  const int last = std::min(LessonView(form).sentenceCount(), s.AllSenCount);
  const int first = s.f;
  if (first < 1 || first > last) return;
  for (int i = first; i <= last; ++i) {
    s.f = i;
    app.presentation().ShowCurrentSen();
    TextBox& startBox = form.Text1(elements::kTimingStartBox);
    TextBox& endBox = form.Text1(elements::kTimingEndBox);
    startBox.SetText(NumberText(Val(startBox.Text()) + offset));
    endBox.SetText(NumberText(Val(endBox.Text()) + offset));
    StoreSenTimes(i);
  }
  // 2, 3.
  app.library().SaveData();
  app.modes().SetFoc();
  // 4.
  MsgBox(QStringLiteral("修改完成"), vbInformation, kNoticeTitle);
}

}  // namespace sundrel
