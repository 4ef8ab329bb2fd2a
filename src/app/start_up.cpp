#include "app/start_up.h"

#include <QApplication>
#include <QFileInfo>

#include "app/app.h"
#include "library/course_catalogue.h"
#include "platform/units.h"
#include "platform/values.h"

namespace sundrel {

void StartUp::Form_Load() {
  auto& form = app.Form1.Get();
  ComputeDpiRatio();
  form.Move(form.Left(), form.Top(), 12255 * app.state.DpiRatio, 9115 * app.state.DpiRatio);
  form.Label1(235).SetCaption(CourseCatalogue::KnownBookList());
  form.Label1(236).SetCaption(CourseCatalogue::VideoCourseList());
  ReadSettingsFile();
  RestoreCoursePosition();
  OpenFirstLesson();
}

void StartUp::ComputeDpiRatio() {
  auto& s = app.state;
  s.DPI = app.platform.screenDpi();
  s.DpiRatio = DpiRatio(s.DPI);
}

void StartUp::ReadSettingsFile() {
  auto& form = app.Form1.Get();
  const QString path = app.Path("SETTING\\SetFile.dat");
  if (!path.isEmpty() && form.SetRichTextBox->LoadFile(path)) settings_ = SettingsRecord(form.SetRichTextBox->Text());
}

void StartUp::RestoreCoursePosition() {
  auto& s = app.state;
  auto number = [this](int k) { return RoundToInt32(Val(settings_.Field(k).value_or(QString()))); };
  s.NodeIndex = number(0);
  s.SavedSenIndex = number(1);
  s.ModeIndex = number(2);
}

void StartUp::OpenFirstLesson() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  app.library.bkw();
  app.library.SelectBookFromNode();
  if (s.NodeIndex > 0) form.TreeView1->Nodes(s.NodeIndex).SetSelected(true);
  const QString path = app.library.LessonPath(s.CurrentBook, s.LessonIndex);
  if (path.isEmpty() || !QFileInfo::exists(path)) {
    // Lesson 1 of the default book stands in for a lesson that cannot be found.
    const int bookNode = form.TreeView1->NodeIndex(CourseCatalogue::DefaultBook());
    s.CurrentBook = CourseCatalogue::DefaultBook();
    s.LessonIndex = 1;
    s.NodeIndex = bookNode + 1;
    s.SavedSenIndex = 1;
    if (bookNode > 0) form.TreeView1->Nodes(s.NodeIndex).SetSelected(true);
  }
  app.library.LoadData();
}

void StartUp::ExitCommand_Click() { QApplication::quit(); }

}  // namespace sundrel
