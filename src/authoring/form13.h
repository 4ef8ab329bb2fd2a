#pragma once
// The add-phrase dialog Form13 "添加词组": the learner encloses up to three words of the current
// sentence in "[" and "]", and "确定" makes them one word token of the lesson file, the phrase
// written and based as typed, with the text before and after it encoded again.

#include <QString>
#include <optional>

#include "authoring/bound_sentence.h"
#include "platform/controls/buttons.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/shape.h"
#include "platform/controls/text_box.h"

namespace sundrel {

class App;

// The message that refuses an edited sentence, in the order the checks run; nullopt when the text
// holds a phrase. The phrase lies between the first "[" and the first "]" after it.
std::optional<QString> PhraseRefusal(const QString& text);

// The English field of an edited sentence that PhraseRefusal lets through: the text before the
// brackets and the text after them encoded (typed record separators made full width), the
// phrase token between them.
QString PhraseField(const QString& text, const QString& library);

// The record of the sentence with the new English field and Chinese, fields 3 onward as
// `record` has them.
QString PhraseRecord(const QString& field, const QString& chinese, const QString& record);

class Form13 : public Form {
  Q_OBJECT

 public:
  explicit Form13(App& app);

  void Form_Load() override;

  // The add; true when the lesson file holds the phrase. On false the dialog stays open with the
  // text as typed and nothing in the lesson changed.
  bool Command3_Click();

  App& app;

  ControlArray<Label> Label1{"Label1"};  // 111: the title
  Label* Label2 = nullptr;
  Label* Label4 = nullptr;  // the busy notice
  ControlArray<Shape> ModeShape{"ModeShape"};
  TextBox* Text4 = nullptr;  // the sentence as the learner edits it
  CommandButton* Command3 = nullptr;  // "确定"
  CommandButton* Command2 = nullptr;  // "取消"
  CommandButton* ExitCommand = nullptr;

  // The sentence as the dialog opened on it.
  QString Text2;  // the English as shown
  QString Text3;  // the Chinese, written back as field 2

 private:
  // The sentence the dialog opened on, so that the add rewrites that sentence and no other.
  BoundSentence sentence_;
};

}  // namespace sundrel
