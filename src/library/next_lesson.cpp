// Moving on to the next lesson of the book (until lesson navigation comes with the library).

#include "app/app.h"
#include "library/lesson_library.h"
#include "platform/values.h"

namespace sundrel {

void LessonLibrary::IntoNextLesson() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  s.LessonIndex += 1;
  const bool inBook = s.LessonIndex <= Val(form.BookLessonCountLabel->Caption());
  s.NodeIndex = inBook ? s.NodeIndex + 1 : s.NodeIndex - s.LessonIndex + 2;
  if (s.NodeIndex >= 1 && s.NodeIndex <= form.TreeView1->NodeCount())
    form.TreeView1->Nodes(s.NodeIndex).SetSelected(true);
  SelectBookFromNode();
  s.SavedSenIndex = 1;
  LoadData();
  form.SetFocusTimer->setEnabled(true);
}

}  // namespace sundrel
