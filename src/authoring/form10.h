#pragma once
// The batch-add dialog Form10 ("批量添加句子"): the learner pastes alternating English and Chinese
// lines, and each pair is added as one sentence through the add-sentence dialog (Form8), to the
// lesson chosen there.

#include <QStringList>
#include <optional>

#include "platform/controls/buttons.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/line.h"
#include "platform/controls/text_box.h"
#include "tutorials/form11.h"  // the viewer of the sample texts

namespace sundrel {

class App;

// The items of a pasted text: the lines with blank lines dropped, each "*" inside a line also
// splitting it (the lesson format keeps no "*" in a field). nullopt when the text holds no line
// break or the items do not pair up.
std::optional<QStringList> BatchItems(QString text);

class Form10 : public Form {
  Q_OBJECT

 public:
  explicit Form10(App& app);

  void Form_Load() override;
  void Form_Unload(int& cancel) override;

  // The batch; true when every pair is on disk.
  bool Command1_Click();

  App& app;

  ControlArray<Label> Label1{"Label1"};  // 111: title
  ControlArray<Image> IconImage{"IconImage"};  // 24: the title strip's icon
  Label* Label2 = nullptr;               // the format hint
  Label* Label3 = nullptr;
  Label* Label7 = nullptr;  // "查看示例文本"
  Line* Line1 = nullptr;
  TextBox* Text1 = nullptr;  // the pasted text
  OptionButton* Option1 = nullptr;  // "英上中下"
  OptionButton* Option2 = nullptr;  // "中上英下"
  CommandButton* Command1 = nullptr;
  CommandButton* Command2 = nullptr;
  CommandButton* ExitCommand = nullptr;

 private:
  void ShowHint();
  void Label7_Click();
};

}  // namespace sundrel
