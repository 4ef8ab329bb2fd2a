// The notebook panels: the import notice Picture7(23), shown when a sentence went into a notebook,
// with "关闭" Command12(9), the close icon Command12(10) and "打开笔记本" Command12(11); and the
// rename panel Picture7(53): its title, prompt, name box Text1(9) and the buttons "确定"
// Command12(34), "取消" Command12(35) and the close icon Command12(36). The rename panel opens where
// the sentence-timing panel stands; the menu window renames the notebook. Beside them the note
// panel Picture7(22): its title "注释" Label1(113), the note box AllNoteText and the close icon
// Command12(12). The note and rename panels follow the pointer while the left button drags them.

#include <memory>

#include "app/app.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "platform/controls/input_codes.h"
#include "window/commands/commands.h"
#include "window/design/form1.h"
#include "window/design/form1_design.h"
#include "window/design/form1_elements.h"

namespace sundrel {

using design::Hidden;

namespace {

// A hidden floating panel of `width` x `height` twips with its title strip and, when it has one,
// its text line.
struct NotebookPanel {
  ElementIndex<elements::Picture7> panel;
  ElementIndex<elements::Label1> title, text;
  float left, top, width, height, textWidth;
  const char* titleText;
  const char* textText;
};
constexpr NotebookPanel kImportNoticeDesign{elements::kImportNotice, elements::kImportNoticeTitle, elements::kImportNoticeText,
                                            3100, 3000, 5400, 1500, 4920, "  提示",
                                            "已将当前句子导入到笔记本（快捷键：Shift+鼠标点击句子）"};
constexpr NotebookPanel kRenamePanelDesign{elements::kRenamePanel, elements::kRenameTitle, elements::kRenamePrompt,
                                           3100, 1400, 3600, 1590, 3240, "  重命名笔记本", "请输入当前笔记本名称："};
constexpr NotebookPanel kNotePanelDesign{elements::kNotePanel, elements::kNoteTitle, -1,
                                         3100, 3000, 4800, 2400, 0, "  注释", nullptr};

PictureBox* MakePanel(Form1& form, const NotebookPanel& d) {
  PictureBox* panel = Hidden(form.Picture7.Add(d.panel, &form));
  panel->Move(d.left, d.top, d.width, d.height);
  panel->SetBorderStyle(1);
  panel->SetBackColor(RGB(240, 247, 255));
  Label* title = form.Label1.Add(d.title, panel);
  title->Move(0, 0, d.width, 315);
  title->SetBackStyle(1);
  title->SetBackColor(RGB(0, 94, 172));
  title->SetForeColor(RGB(255, 255, 255));
  title->SetFont(design::kTitleFont);
  title->SetCaption(QString::fromUtf8(d.titleText));
  if (!d.textText) return panel;
  Label* text = form.Label1.Add(d.text, panel);
  text->Move(180, 480, d.textWidth, 255);
  text->SetBackStyle(0);
  text->SetFont(design::kSmallFont);
  text->SetCaption(QString::fromUtf8(d.textText));
  return panel;
}

}  // namespace

void Form1::CreateNotebookPanelControls() {
  PictureBox* notice = MakePanel(*this, kImportNoticeDesign);
  design::RowButton(Command12.Add(elements::kImportNoticeOpen, notice), 2880, 1050, QStringLiteral("打开笔记本"), 1200, 300);
  design::RowButton(Command12.Add(elements::kImportNoticeClose, notice), 4200, 1050, QStringLiteral("关闭"))->SetHeight(300);
  design::RowButton(Command12.Add(elements::kImportNoticeCloseIcon, notice), 4980, 0, QStringLiteral("×"), 420, 315);

  PictureBox* panel = MakePanel(*this, kRenamePanelDesign);
  Text1.Add(elements::kRenameBox, panel)->Move(180, 735, 3240, 330);
  design::RowButton(Command12.Add(elements::kRenameOk, panel), 1080, 1170, QStringLiteral("确定"))->SetHeight(300);
  design::RowButton(Command12.Add(elements::kRenameCancel, panel), 2280, 1170, QStringLiteral("取消"))->SetHeight(300);
  design::RowButton(Command12.Add(elements::kRenameClose, panel), 3180, 0, QStringLiteral("×"), 420, 315);

  PictureBox* note = MakePanel(*this, kNotePanelDesign);
  AllNoteText = new TextBox(note, "AllNoteText");
  AllNoteText->Move(90, 405, note->Width() - 180, note->Height() - 495);
  AllNoteText->SetMultiLine(true);
  design::RowButton(Command12.Add(elements::kNoteClose, note), note->Width() - 420, 0, QStringLiteral("×"), 420, 315);
  // The sentence panel's note box shows what is typed here at once; leaving the box stores it.
  auto copyToSentencePanel = [this] { SenNoteText->SetText(AllNoteText->Text()); };
  connect(AllNoteText, &Control::KeyUp, this, [copyToSentencePanel](int, int, int) { copyToSentencePanel(); });
  connect(AllNoteText, &Control::MouseDown, this, [copyToSentencePanel](int, int, int, float, float) { copyToSentencePanel(); });
  connect(AllNoteText, &Control::LostFocus, this, [this](int) { app.modes().StoreNote(AllNoteText->Text()); });
  NoteImage.Connect(&DrawnEvents::Click, this, [this](int sentence) { app.fullText().NoteImage_Click(sentence); });

  // The note and rename panels move by their empty area and their title strips (Commands).
}

}  // namespace sundrel
