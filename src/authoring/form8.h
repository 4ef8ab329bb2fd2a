#pragma once
// The add-sentence dialog of the self-built books, Form8: the learner picks a book and a lesson,
// types an English sentence and its Chinese, and "确定" appends the new sentence to that lesson's
// file and has the main window reopen the lesson with the new sentence current. The batch-add
// dialog (Form10) drives the same add pair by pair.

#include <QString>

#include "platform/controls/buttons.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/line.h"
#include "platform/controls/lists.h"
#include "platform/controls/shape.h"
#include "platform/controls/text_box.h"
#include "platform/timer.h"

namespace sundrel {

class App;

// Line breaks typed into a box taken out: the lines join with nothing between them.
QString JoinedLines(QString text);

// The record an add creates: the encoded English (typed record separators made full width),
// "#", the Chinese ("暂无中文" when there is none) and "#0#0#############".
QString NewSentenceRecord(const QString& english, const QString& chinese, const QString& library);

class Form8 : public Form {
  Q_OBJECT

 public:
  explicit Form8(App& app);

  void Form_Load() override;

  // The add: the sentence of Text2 and Text3 appended to lesson PickIndex of PickBook, the lesson
  // reopened in the main window. True when the sentence is on disk; on false the boxes keep what
  // was typed (an empty English box, or a lesson file that could not be read or written).
  bool Command1_Click();

  App& app;

  Label* Label1 = nullptr;  // title; "正在生成句子文件，请稍候..." while an add runs
  ControlArray<Image> IconImage{"IconImage"};  // 24: the title strip's icon
  ControlArray<Shape> ModeShape{"ModeShape"};  // 1 behind the English box, 0 behind the Chinese box
  Label* Label2 = nullptr;
  Label* Label3 = nullptr;
  Label* Label4 = nullptr;  // the encoder's wait text, below the dialog's edge
  Label* Label5 = nullptr;
  Label* Label7 = nullptr;  // "设置语音"
  Line* Line1 = nullptr;
  CommandButton* ExitCommand = nullptr;
  CommandButton* Command1 = nullptr;  // "确定"
  CommandButton* Command2 = nullptr;  // "批量添加"
  ComboBox* Combo1 = nullptr;         // lesson picker
  ComboBox* Combo2 = nullptr;         // book picker
  TextBox* Text2 = nullptr;           // English sentence
  TextBox* Text3 = nullptr;           // Chinese sentence
  // 100 ms, one-shot: puts the focus into the English box.
  Timer Timer1;

  // The dialog's copy of the target lesson's text ("*" for an empty lesson); read again from the
  // file right before every add.
  QString LessonText = QStringLiteral("*");

 private:
  void FillLessonList(const QString& book);
  // The target lesson's text from its file: "*" when there is none; nullopt when it exists but
  // cannot be read (so that nothing is written over it).
  std::optional<QString> ReadTarget() const;
  void Combo1_Click();
  void Combo2_Click();
  void Label7_Click();
};

}  // namespace sundrel
