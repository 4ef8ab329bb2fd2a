#pragma once
// The course-edit dialog Form14 "课程编辑" of the self-built books: a new title for the current
// lesson, carried into the book's title list and results file, the course tree and the title
// labels; and, when the book name is changed too, a new name for the book, carried into its four
// files and folders, CurrentBook, its NewBook / TM slot and its tree node.

#include <QString>
#include <optional>

#include "platform/controls/buttons.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/shape.h"
#include "platform/controls/text_box.h"
#include "platform/timer.h"

namespace sundrel {

class App;

// A title list "^t1^t2^...^" with every entry that is `from` as a whole replaced by `to`.
QString RenamedTitleList(const QString& text, const QString& from, const QString& to);
// A results file "^☆t1^★t2^...^" with every entry that is a mark and `from` replaced by the same
// mark and `to`.
QString RenamedResults(const QString& text, const QString& from, const QString& to);

// Why a typed lesson title or book name cannot be taken; nullopt when it can. A title must not
// split the title list's entries nor read as a results mark; a book name becomes one folder and
// file name and a settings slot.
std::optional<QString> TitleRefusal(const QString& title);
std::optional<QString> BookNameRefusal(const QString& name);

class Form14 : public Form {
  Q_OBJECT

 public:
  explicit Form14(App& app);

  void Form_Load() override;

  // OK: true when the dialog has done its work and unloaded; on false it stays open with what was
  // typed, after a message, and nothing is renamed.
  bool Command1_Click();

  App& app;

  ControlArray<Label> Label1{"Label1"};  // 111: the title
  ControlArray<Label> Label2{"Label2"};
  ControlArray<Shape> ModeShape{"ModeShape"};
  TextBox* Text2 = nullptr;  // book name without "[自建]"
  TextBox* Text1 = nullptr;  // lesson title
  CommandButton* Command1 = nullptr;  // "确定"
  CommandButton* Command3 = nullptr;  // "取消"
  CommandButton* ExitCommand = nullptr;
  // 100 ms after the load, once: the focus into the title box, the caret at its end.
  Timer Timer1;

 private:
  // The title list and results text, moved to their new names with the lesson and audio folders;
  // false (everything put back) when one of the moves failed.
  bool MoveBook(const QString& from, const QString& to);
  // The lesson, its book and its title as the dialog opened on them, and the two texts as read
  // then (nullopt: the file was missing or unreadable, and is not written).
  QString book_;
  int node_ = 0;
  QString title_;
  std::optional<QString> titleList_;
  std::optional<QString> results_;
};

}  // namespace sundrel
