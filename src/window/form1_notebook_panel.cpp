// The notebook rename panel Picture7(53): its title, prompt, name box Text1(9) and the buttons
// "确定" Command12(34), "取消" Command12(35) and the close icon Command12(36). It opens where the
// sentence-timing panel stands; the menu window renames the notebook.

#include "app/app.h"
#include "menus/form2.h"
#include "window/form1.h"
#include "window/form1_design.h"
#include "window/form1_elements.h"

namespace sundrel {

using design::Hidden;

void Form1::CreateNotebookPanelControls() {
  PictureBox* panel = Hidden(Picture7.Add(elements::kRenamePanel, this));
  panel->Move(3100, 1400, 3600, 1590);
  panel->SetBorderStyle(1);
  panel->SetBackColor(RGB(240, 247, 255));
  Label* title = Label1.Add(elements::kRenameTitle, panel);
  title->Move(0, 0, 3600, 315);
  title->SetBackStyle(1);
  title->SetBackColor(RGB(0, 94, 172));
  title->SetForeColor(RGB(255, 255, 255));
  title->SetFont(design::kTitleFont);
  title->SetCaption(QStringLiteral("  重命名笔记本"));
  Label* prompt = Label1.Add(elements::kRenamePrompt, panel);
  prompt->Move(180, 450, 3240, 255);
  prompt->SetBackStyle(0);
  prompt->SetFont(design::kSmallFont);
  prompt->SetCaption(QStringLiteral("请输入当前笔记本名称："));
  Text1.Add(elements::kRenameBox, panel)->Move(180, 735, 3240, 330);
  design::RowButton(Command12.Add(elements::kRenameOk, panel), 1080, 1170, QStringLiteral("确定"))->SetHeight(300);
  design::RowButton(Command12.Add(elements::kRenameCancel, panel), 2280, 1170, QStringLiteral("取消"))->SetHeight(300);
  design::RowButton(Command12.Add(elements::kRenameClose, panel), 3180, 0, QStringLiteral("×"))->Move(3180, 0, 420, 315);

  Command12.Connect(&Control::Click, this, [this](int index) {
    if (index == elements::kRenameOk) app.Form2->RenameNotebook(Text1(elements::kRenameBox).Text());
    if (index == elements::kRenameCancel || index == elements::kRenameClose) Picture7(elements::kRenamePanel).SetVisible(false);
  });
}

}  // namespace sundrel
