/*
 * Turns a pasted text into sentences by driving the add-sentence dialog once per pair of lines.
 * `BatchItems` reduces the text to a flat list of even length, and `Command1_Click` feeds it two
 * items at a time into the boxes of `Form8` and runs that dialog's own confirm handler, stopping
 * at the first pair that is not stored. The option buttons say which line of a pair is English.
 * That choice is kept in `app.state.TM5`, so it outlives the dialog and is read back on the next
 * load.
 */
#include "authoring/form10.h"

#include <QRegularExpression>

#include "app/app.h"
#include "app/notice_title.h"
#include "app/platform.h"
#include "app/screen_scaling.h"
#include "authoring/dialog_controls.h"
#include "authoring/form8.h"
#include "app/start_up.h"
#include "library/lesson_library.h"
#include "platform/dialogs.h"
#include "window/design/form1.h"
#include "window/frame/window_frame.h"

namespace sundrel {

namespace {

const QString kEnglishFirst = QStringLiteral("文本格式：一行英文，一行中文，英文在上，中文在下");
const QString kChineseFirst = QStringLiteral("文本格式：一行中文，一行英文，中文在上，英文在下");
// The values `TM5` takes for the two line orders. On load, any value other than "0" selects
// Chinese first.
constexpr char kEnglishFirstSlot[] = "0";
constexpr char kChineseFirstSlot[] = "1";

OptionButton* LineOrder(Form& form, const char* name, float left, float top, const QString& caption) {
  auto* option = new OptionButton(&form, name);
  option->Move(left, top, 1200, 300);
  option->SetBackColor(RGB(240, 247, 255));
  option->SetCaption(caption);
  return option;
}

}  // namespace

// "A\n\nB\n" becomes "*A**B**", then "*A*B*", and splits into an empty part, A, B and an empty
// part; the result is A, B.
std::optional<QStringList> BatchItems(QString text) {
  // A text box gives a line break as LF; pasted text may bring CR LF.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // Tested before line breaks turn into "*", so a single line such as "A*B" is refused although it
  // would split into two items.
  if (!text.contains(u'\n')) return std::nullopt;
  // Blanks (spaces only) off both ends, the lines joined by "*", every run of "*" one separator.
  qsizetype from = 0;
  qsizetype to = text.size();
  while (from < to && text[from] == u' ') ++from;
  while (to > from && text[to - 1] == u' ') --to;
  // The added outer marks make the first and last parts of the split empty whatever the text
  // holds, so `removeFirst` and `removeLast` below cannot drop a real item.
  text = u'*' + text.mid(from, to - from) + u'*';
  text.replace(u'\n', u'*');
  static const QRegularExpression run(QStringLiteral("\\*{2,}"));
  text.replace(run, QStringLiteral("*"));
  QStringList items = text.split(u'*');
  items.removeFirst();
  items.removeLast();
  // A text of line breaks alone shrinks to a single "*" and leaves no items; three items would
  // leave a line without its partner. Both are refused, so callers can rely on a non-empty, even
  // list.
  if (items.isEmpty() || items.size() % 2 != 0) return std::nullopt;
  return items;
}

Form10::Form10(App& app_) : Form("Form10"), app(app_) {
  SetCaption(QStringLiteral("批量添加句子"));
  SetShowInTaskbar(false);
  SetBackColor(RGB(240, 247, 255));
  Move(0, 0, 12000, 9000);
  Label* title = DialogCaption(Label1.Add(111, this), 390, 150, QStringLiteral("批量添加句子"));
  title->SetFontBold(true);
  title->SetForeColor(RGB(255, 255, 255));
  TitleIcon(IconImage.Add(24, this), app.Path(kTitleIconPicture), 90, 135);
  ExitCommand = new CommandButton(this, "ExitCommand");
  ExitCommand->Move(11340, 0, 645, 315);
  ExitCommand->SetCaption(QStringLiteral("×"));
  Label2 = CaptionLabelAt(this, "Label2", 180, 615, kEnglishFirst);
  Label7 = CaptionLabelAt(this, "Label7", 10635, 600, QStringLiteral("查看示例文本"));
  Label7->SetForeColor(RGB(0, 0, 128));
  Label7->SetMousePointer(99);
  Line1 = new Line(this, "Line1");
  Line1->SetX1(10620);
  Line1->SetY1(795);
  Line1->SetX2(11760);
  Line1->SetY2(795);
  Line1->SetBorderColor(RGB(0, 0, 128));
  Text1 = new TextBox(this, "Text1");
  Text1->SetMultiLine(true);
  Text1->SetScrollBars(2);
  Text1->Move(105, 930, 11775, 7485);
  Text1->SetFontName(QStringLiteral("新宋体"));
  Text1->SetFontSize(10.5F);
  Label3 = CaptionLabelAt(this, "Label3", 255, 8595, QStringLiteral("格式选择："));
  Option1 = LineOrder(*this, "Option1", 1320, 8505, QStringLiteral("英上中下"));
  Option2 = LineOrder(*this, "Option2", 2625, 8520, QStringLiteral("中上英下"));
  Command1 = new CommandButton(this, "Command1");
  Command1->Move(9075, 8505, 1365, 390);
  Command1->SetCaption(QStringLiteral("确定"));
  Command2 = new CommandButton(this, "Command2");
  Command2->Move(10485, 8505, 1380, 390);
  Command2->SetCaption(QStringLiteral("取消"));

  // The slot is written on the click itself, not on confirm, so the chosen order is kept even when
  // the dialog is cancelled.
  connect(Option1, &Control::Click, this, [this](int) {
    app.state.TM5 = QString(kEnglishFirstSlot);
    ShowHint();
  });
  connect(Option2, &Control::Click, this, [this](int) {
    app.state.TM5 = QString(kChineseFirstSlot);
    ShowHint();
  });
  connect(Label7, &Control::Click, this, [this](int) { Label7_Click(); });
  connect(Command1, &Control::Click, this, [this](int) { Command1_Click(); });
  connect(Command2, &Control::Click, this, [this](int) { Unload(); });
  connect(ExitCommand, &Control::Click, this, [this](int) { Unload(); });
  DragByBackground();
}

void Form10::Form_Load() {
  auto& s = app.state;
  LoadPicture(app.Path(QStringLiteral("Bitmap\\face01.jpg")));
  const int dpi = app.platform.screenDpi();
  // A screen resolution of 0, the standard 96 dpi or a ratio of 1 needs no scaling. Scaling comes
  // before centring because centring depends on the final size.
  if (dpi != 0 && dpi != 96 && s.DpiRatio != 1) ScaleFormForScreen(*this, s.DpiRatio);
  CenterOnScreen();
  // Stays 1 while the dialog is loaded; `Form_Unload` sets it back to 0.
  s.InputLoad = 1;
  if (s.TM5 == kEnglishFirstSlot) {
    Option1->SetValue(true);
  } else {
    Option2->SetValue(true);
  }
  ShowHint();
}

void Form10::Form_Unload(int& cancel) {
  Form::Form_Unload(cancel);
  app.state.InputLoad = 0;
}

void Form10::ShowHint() { Label2->SetCaption(Option1->Value() ? kEnglishFirst : kChineseFirst); }

void Form10::Label7_Click() {
  // The sample follows the chosen order: the first file for English on top, the second for Chinese
  // on top.
  const QString sample = Option1->Value() ? QStringLiteral("\\SETTING\\1.txt") : QStringLiteral("\\SETTING\\2.txt");
  app.Form11->Open(QStringLiteral("示例文本"), sample, app.Form1.Get());
}

// False means either that the text was refused before anything began or that a pair failed on the
// way. Pairs stored before the failing one are not taken back here.
bool Form10::Command1_Click() {
  // 1. The text must be pairs of lines.
  const auto items = BatchItems(Text1->Text());
  if (!items) {
    MsgBox(QStringLiteral("格式不正确！"), vbInformation, kNoticeTitle);
    return false;
  }
  // 2, 3.
  MsgBox(QStringLiteral("课文转换需要一定时间，请耐心等待，在此期间软件将会自动最小化，您可以进行其他工作，转换完成后自动恢复界"
                        "面。"),
         vbInformation, kNoticeTitle);
  app.frame().MiniCommand_Click();
  // 6. Pair by pair through the add-sentence dialog; a pair that is not stored ends the batch, and
  // the text stays in the box.
  Form8& adder = *app.Form8;
  // Read once before the loop, so a change of the option during the batch cannot swap the
  // languages of later pairs.
  const bool englishFirst = Option1->Value();
  bool stored = true;
  // The settings are saved once, after the last pair, rather than after every reopening.
  app.library().BatchAdding = true;
  // Six items give k = 0, 2 and 4. `stored` is part of the condition, so a failed pair ends the
  // loop without leaving the function.
  for (qsizetype k = 0; k + 1 < items->size() && stored; k += 2) {
    // `Text2` takes the English line and `Text3` the Chinese one, whichever came first in the
    // paste.
    adder.Text2->SetText(englishFirst ? (*items)[k] : (*items)[k + 1]);
    adder.Text3->SetText(englishFirst ? (*items)[k + 1] : (*items)[k]);
    stored = adder.Command1_Click();
  }
  // Also reached after a failed pair, so the flag is cleared and the settings are saved in both
  // cases. An early return inside the loop would skip this.
  app.library().BatchAdding = false;
  app.startUp().SetDat();
  // 7, 8. Told while the main window is still out of the way.
  if (stored) {
    Text1->SetText(QString());
    MsgBox(QStringLiteral("批量添加句子完成！"), vbInformation, kNoticeTitle);
  }
  // 9. The main window comes back maximised.
  app.Form1->SetWindowState(0);
  app.frame().MaxCommand_Click();
  // After a failure both dialogs stay loaded, with the main window already back.
  if (!stored) return false;
  // 10.
  app.Form10.Unload();
  app.Form8.Unload();
  return true;
}

}  // namespace sundrel
