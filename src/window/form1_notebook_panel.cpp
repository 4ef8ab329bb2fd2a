// The notebook panels: the import notice Picture7(23), shown when a sentence went into a notebook,
// with "关闭" Command12(9), the close icon Command12(10) and "打开笔记本" Command12(11); and the
// rename panel Picture7(53): its title, prompt, name box Text1(9) and the buttons "确定"
// Command12(34), "取消" Command12(35) and the close icon Command12(36). The rename panel opens where
// the sentence-timing panel stands; the menu window renames the notebook.

#include "app/app.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "window/form1.h"
#include "window/form1_design.h"
#include "window/form1_elements.h"

namespace sundrel {

using design::Hidden;

namespace {

Label* Title(Label* title, float width, const QString& caption) {
  title->Move(0, 0, width, 315);
  title->SetBackStyle(1);
  title->SetBackColor(RGB(0, 94, 172));
  title->SetForeColor(RGB(255, 255, 255));
  title->SetFont(design::kTitleFont);
  title->SetCaption(caption);
  return title;
}

}  // namespace

void Form1::CreateNotebookPanelControls() {
  PictureBox* notice = Hidden(Picture7.Add(elements::kImportNotice, this));
  notice->Move(3100, 3000, 5400, 1500);
  notice->SetBorderStyle(1);
  notice->SetBackColor(RGB(240, 247, 255));
  Title(Label1.Add(elements::kImportNoticeTitle, notice), 5400, QStringLiteral("  提示"));
  Label* text = Label1.Add(elements::kImportNoticeText, notice);
  text->Move(240, 510, 4920, 255);
  text->SetBackStyle(0);
  text->SetFont(design::kSmallFont);
  text->SetCaption(QStringLiteral("已将当前句子导入到笔记本（快捷键：Shift+鼠标点击句子）"));
  design::RowButton(Command12.Add(elements::kImportNoticeOpen, notice), 2880, 1050, QStringLiteral("打开笔记本"))->Move(2880, 1050, 1200, 300);
  design::RowButton(Command12.Add(elements::kImportNoticeClose, notice), 4200, 1050, QStringLiteral("关闭"))->SetHeight(300);
  design::RowButton(Command12.Add(elements::kImportNoticeCloseIcon, notice), 4980, 0, QStringLiteral("×"))->Move(4980, 0, 420, 315);

  PictureBox* panel = Hidden(Picture7.Add(elements::kRenamePanel, this));
  panel->Move(3100, 1400, 3600, 1590);
  panel->SetBorderStyle(1);
  panel->SetBackColor(RGB(240, 247, 255));
  Title(Label1.Add(elements::kRenameTitle, panel), 3600, QStringLiteral("  重命名笔记本"));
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
    if (index == elements::kImportNoticeClose || index == elements::kImportNoticeCloseIcon) {
      Picture7(elements::kImportNotice).SetVisible(false);
    }
    if (index == elements::kImportNoticeOpen) app.library().OpenNotebook();
    if (index == elements::kRenameOk) app.Form2->RenameNotebook(Text1(elements::kRenameBox).Text());
    if (index == elements::kRenameCancel || index == elements::kRenameClose) Picture7(elements::kRenamePanel).SetVisible(false);
  });
}

}  // namespace sundrel
