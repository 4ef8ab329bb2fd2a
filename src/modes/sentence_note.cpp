// The sentence panel's Chinese switch and the note kept on a sentence: the note is field 5 of
// the sentence's record, written back (with the done flag S4 as field 6) and saved whenever
// the note box loses the focus.

#include "app/app.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"
#include "words/word_card.h"

namespace sundrel {

// The check image switches as the settings menu's item does, mask and item caption at once.
void ModeControl::SenChineseCheckImage_Click() { app.Form2->SenModeChinese_Click(); }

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
