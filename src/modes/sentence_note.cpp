// The sentence panel's Chinese switch and the note kept on a sentence: the note is field 5 of
// the sentence's record, written back (with the done flag S4 as field 6) and saved whenever
// the note box loses the focus.

#include "app/app.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"
#include "words/word_card.h"

namespace sundrel {

void ModeControl::SenChineseCheckImage_Click() {
  auto& s = app.state;
  auto& f1 = app.Form1.Get();
  s.SenChineseCheck = s.SenChineseCheck == 1 ? 0 : 1;
  const bool shown = s.SenChineseCheck == 1;
  f1.SenChineseCheckImage->LoadPicture(
      app.Path(shown ? QStringLiteral("Bitmap\\check_1.jpg") : QStringLiteral("Bitmap\\check_0.jpg")));
  f1.SenChineseLabel->SetVisible(shown);
  f1.NoneNotePicture->SetVisible(shown);
  f1.SenNoteText->SetVisible(shown);
}

void ModeControl::StoreNote(const QString& note) {
  auto& s = app.state;
  auto& f1 = app.Form1.Get();
  if (s.f < 1 || s.f >= LessonView(f1).recordSlots()) return;
  // 1, 2. Fields 5 and 6 rewritten from the note (its separators made safe) and S4.
  // 3. With its own copy while the view is filtered.
  app.fullText().WriteRecord(s.f, lesson::WriteNote(LessonView(f1).record(s.f), note, s.S4.text()));
  // 4 - 6.
  if (f1.NoteImage.Exists(s.f)) f1.NoteImage(s.f).SetVisible(!note.isEmpty());
  app.library().SaveData();
  app.wordCard().HideWordPictureForm();
}

}  // namespace sundrel
