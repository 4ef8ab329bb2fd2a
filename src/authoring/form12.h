#pragma once
// The split-sentence dialog "句子拆分", Form12: the learner marks the split point of the current
// sentence's English and of its Chinese with "*", takes the moment of the split from the player
// while the sentence plays ("语音截取"), and "拆分" puts two sentences in place of the one, the
// first ending and the second starting at that moment, each with the old sentence's later fields.

#include <QString>
#include <optional>
#include <utility>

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

// The message that refuses a split, in the order the checks run; nullopt when it can go ahead.
std::optional<QString> SplitRefusal(const QString& english, const QString& chinese, const QString& cutTime);

// The two records of a split at the first "*" of `english` and of `chinese`: each half's English
// encoded (typed record separators, a further "*" among them, made full width), its Chinese and the
// cut time made safe, the old start and end around the cut time, and the old record's tail from its
// fourth "#" on; nullopt when `record` has fewer than four "#".
std::optional<std::pair<QString, QString>> SplitRecords(const QString& english, const QString& chinese,
                                                        const QString& cutTime, const QString& record,
                                                        const QString& library);

class Form12 : public Form {
  Q_OBJECT

 public:
  explicit Form12(App& app);

  void Form_Load() override;

  // "语音截取": the player's position into Text10, in seconds.
  void Command5_Click();
  // "拆分": true when the lesson file holds the two sentences and the dialog has unloaded; on false
  // it stays open with its texts, after a message.
  bool Command3_Click();

  App& app;

  ControlArray<Label> Label1{"Label1"};        // 111: the title
  ControlArray<Image> IconImage{"IconImage"};  // 24
  ControlArray<Shape> ModeShape{"ModeShape"};  // 1, 0 and 2 behind Text7, Text9 and Text10
  Label* Label2 = nullptr;
  Label* Label3 = nullptr;
  Label* Label4 = nullptr;  // "（正在生成句子文件，请稍候...）"
  Label* Label5 = nullptr;
  TextBox* Text7 = nullptr;   // the English, to be marked
  TextBox* Text9 = nullptr;   // the Chinese, to be marked
  TextBox* Text10 = nullptr;  // the cut time
  CommandButton* Command4 = nullptr;  // "朗读"
  CommandButton* Command5 = nullptr;  // "语音截取"
  CommandButton* Command3 = nullptr;  // "拆分"
  CommandButton* Command2 = nullptr;  // "取消"
  CommandButton* ExitCommand = nullptr;

 private:
  // The sentence the dialog opened on.
  BoundSentence sentence_;
};

}  // namespace sundrel
