#pragma once
// The sentence-edit dialog "句子修改", Form6: the current sentence's English and Chinese in two boxes
// that follow the main window's current sentence; "确定" encodes the English afresh and stores both
// as fields 1 and 2 of that sentence's record, every later field kept, and reloads the lesson.
// Start-up loads it hidden; "修改句子" shows it beside the middle of the main window.

#include <QString>

#include "authoring/bound_sentence.h"
#include "platform/controls/buttons.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/shape.h"
#include "platform/controls/text_box.h"

namespace sundrel {

class App;

// The record of an edited sentence: the encoded English (typed record separators made full width),
// "#", the Chinese (made safe as well) and `record` from its second "#" on.
QString EditedRecord(const QString& english, const QString& chinese, const QString& record, const QString& library);

class Form6 : public Form {
  Q_OBJECT

 public:
  explicit Form6(App& app);

  void Form_Load() override;

  // The boxes take the main window's current sentence (the current-sentence routine calls it for
  // every sentence it shows); the edit is bound to that sentence.
  void FollowCurrentSentence();
  // "修改句子": shown, owned by the main window, 360 twips right of its middle.
  void Open();
  // OK: true when the lesson file holds the edited sentence. On false the dialog stays open with
  // what was typed and nothing changed, after a message.
  bool Command1_Click();
  // The close icon: out of sight, still loaded with its boxes.
  void ExitCommand_Click();

  App& app;

  ControlArray<Label> Label1{"Label1"};          // 111: the title
  ControlArray<Image> IconImage{"IconImage"};    // 24
  ControlArray<Shape> ModeShape{"ModeShape"};    // 1 behind the English box, 0 behind the Chinese box
  Label* Label2 = nullptr;  // "英文："
  Label* Label3 = nullptr;  // "中文："
  Label* Label4 = nullptr;  // the wait text
  TextBox* Text2 = nullptr;  // the English as plain text
  TextBox* Text3 = nullptr;  // the Chinese
  CommandButton* Command1 = nullptr;  // "确定"
  CommandButton* Command2 = nullptr;  // "取消"
  CommandButton* ExitCommand = nullptr;

 private:
  BoundSentence sentence_;
};

}  // namespace sundrel
