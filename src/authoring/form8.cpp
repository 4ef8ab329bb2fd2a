/*
 * Builds and runs a dialog that turns a typed English sentence and its Chinese into one lesson
 * record and appends it to a lesson file. The target is PickBook and PickIndex in the shared
 * application state: Form_Load shows them in the two lists, a choice in either list changes them,
 * and ReadTarget and Command1_Click derive the file path from them. An add encodes the text,
 * rereads the file, saves the longer text and then has the library open the picked lesson. The
 * boxes are cleared after a successful save, so a failed add can be repeated.
 */
#include "authoring/form8.h"

#include <QFileInfo>

#include "app/app.h"
#include "app/notice_title.h"
#include "app/platform.h"
#include "app/screen_scaling.h"
#include "authoring/dialog_controls.h"
#include "authoring/form10.h"
#include "authoring/logging.h"
#include "authoring/sentence_encoder.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "media/english_speech.h"
#include "platform/dialogs.h"
#include "platform/text_files.h"
#include "window/design/form1.h"

namespace sundrel {

namespace {

const QString kTitle = QStringLiteral("添加句子");
const QString kWorking = QStringLiteral("正在生成句子文件，请稍候...");
const QString kNoChinese = QStringLiteral("暂无中文");
// Fields 3 and 4 of the record, which the voice-timing dialog reads as start and end. Both being
// "0" is what its Command1_Click takes as a sentence without times.
const QString kRecordTail = QStringLiteral("#0#0#############");

}  // namespace

QString JoinedLines(QString text) {
  // The pair goes before the lone LF. In the other order the LF would be gone first, the pair
  // would no longer match and its CR would stay in the sentence.
  text.remove(QStringLiteral("\r\n"));
  // A text box gives each typed line break as a lone LF.
  text.remove(u'\n');
  // No space takes the place of a break: "good", LF, "morning" comes out as "goodmorning".
  return text;
}

QString NewSentenceRecord(const QString& english, const QString& chinese, const QString& library) {
  // Typed separators are replaced before encoding, so that a typed one cannot cut the record in
  // two.
  const QString encoded = EncodeSentence(lesson::SafeWordText(english), library);
  const QString translation = chinese.isEmpty() ? kNoChinese : lesson::SafeFieldText(chinese);
  // With the Chinese box empty the result is the encoded English followed by "#暂无中文#0#0" and the
  // closing separators, so the Chinese field is filled either way.
  return encoded + lesson::kFieldSeparator + translation + kRecordTail;
}

// Lays out the controls in twips at their designed size; Form_Load scales them later. The lists
// stay empty and the focus timer idle until then, because both depend on state read at load time.
Form8::Form8(App& app_) : Form("Form8"), app(app_), Timer1(app_.timers, 100) {
  SetCaption(kTitle);
  SetShowInTaskbar(false);
  SetBackColor(RGB(240, 247, 255));
  Move(0, 0, 7965, 5505);
  TitleIcon(IconImage.Add(24, this), app.Path(kTitleIconPicture), 120, 150);
  Label1 = DialogCaption(new Label(this, "Label1"), 420, 165, kTitle);
  Label1->SetFontBold(true);
  Label1->SetForeColor(RGB(255, 255, 255));
  ExitCommand = new CommandButton(this, "ExitCommand");
  ExitCommand->Move(7305, 0, 645, 315);
  ExitCommand->SetCaption(QStringLiteral("×"));
  Label7 = CaptionLabelAt(this, "Label7", 7005, 600, QStringLiteral("设置语音"));
  Label7->SetForeColor(RGB(0, 0, 128));
  Label7->SetMousePointer(99);
  // A line just under Label7 in the same dark blue, which makes the label look like a link.
  Line1 = new Line(this, "Line1");
  Line1->SetX1(6990);
  Line1->SetY1(795);
  Line1->SetX2(7710);
  Line1->SetY2(795);
  Line1->SetBorderColor(RGB(0, 0, 128));
  Label2 = CaptionLabelAt(this, "Label2", 180, 600, QStringLiteral("请输入英文句子："));
  // Each box lies on its white frame, made first so that the box stands in front of it.
  EditFrame(ModeShape.Add(1, this), 135, 915, 7695, 1755);
  Text2 = new TextBox(this, "Text2");
  Text2->SetMultiLine(true);
  Text2->SetBorderStyle(0);
  Text2->Move(225, 1020, 7515, 1530);
  Text2->SetFontName(QStringLiteral("Arial"));
  Text2->SetFontSize(14.25F);
  Label3 = CaptionLabelAt(this, "Label3", 195, 2820, QStringLiteral("请输入中文句子："));
  EditFrame(ModeShape.Add(0, this), 135, 3120, 7680, 1515);
  Text3 = new TextBox(this, "Text3");
  Text3->SetMultiLine(true);
  Text3->SetBorderStyle(0);
  Text3->Move(240, 3210, 7500, 1305);
  Text3->SetFontName(QStringLiteral("新宋体"));
  Text3->SetFontSize(10.5F);
  Label5 = CaptionLabelAt(this, "Label5", 195, 4755, QStringLiteral("添加至："));
  Combo2 = new ComboBox(this, "Combo2", -1, 0);
  Combo2->Move(180, 5025, 1650, 315);
  Combo1 = new ComboBox(this, "Combo1", -1, 0);
  Combo1->Move(1875, 5025, 3000, 315);
  for (ComboBox* list : {Combo2, Combo1}) {
    list->SetFontName(QStringLiteral("新宋体"));
    list->SetFontSize(9);
  }
  Command1 = new CommandButton(this, "Command1");
  Command1->Move(4995, 4965, 1365, 390);
  Command1->SetCaption(QStringLiteral("确定"));
  Command2 = new CommandButton(this, "Command2");
  Command2->Move(6405, 4965, 1380, 390);
  Command2->SetCaption(QStringLiteral("批量添加"));
  Label4 = CaptionLabelAt(this, "Label4", 240, 6000, kWorking);
  Label4->SetVisible(false);

  // One tick for each start: Form_Load starts the timer, and the focus moves to the English box
  // about 100 ms later, once loading is over.
  Timer1.setSingleShot(true);
  connect(&Timer1, &Timer::tick, this, [this] { Text2->SetFocus(); });
  connect(Command1, &Control::Click, this, [this](int) { Command1_Click(); });
  connect(Command2, &Control::Click, this, [this](int) { app.Form10->Show(app.Form1.Get()); });
  connect(ExitCommand, &Control::Click, this, [this](int) { Unload(); });
  connect(Combo1, &Control::Click, this, [this](int) { Combo1_Click(); });
  connect(Combo2, &Control::Click, this, [this](int) { Combo2_Click(); });
  connect(Label7, &Control::Click, this, [this](int) { Label7_Click(); });
  // The label shifts by 15 twips while the button is held. The two handlers must use the same
  // distance, or the label would wander off a little with each click.
  connect(Label7, &Control::MouseDown, this, [this](int, int, int, float, float) {
    Label7->Move(Label7->Left() + 15, Label7->Top() + 15);
  });
  connect(Label7, &Control::MouseUp, this, [this](int, int, int, float, float) {
    Label7->Move(Label7->Left() - 15, Label7->Top() - 15);
  });
  DragByBackground();
}

void Form8::Form_Load() {
  const auto& s = app.state;
  // 1, 2. The background and the screen's scale.
  LoadPicture(app.Path(QStringLiteral("Bitmap\\face04.jpg")));
  const int dpi = app.platform.screenDpi();
  // Scaling comes before centring, because the centre depends on the final size. A reported dpi of
  // 0 or 96, or a ratio of 1, leaves the design size alone.
  if (dpi != 0 && dpi != 96 && s.DpiRatio != 1) ScaleFormForScreen(*this, s.DpiRatio);
  CenterOnScreen();
  // 3. The target lesson.
  LessonText = ReadTarget().value_or(QStringLiteral("*"));
  // 4 - 7. The lesson titles, the focus timer, the lesson and the books.
  FillLessonList(s.PickBook);
  Timer1.setEnabled(true);
  // PickIndex counts lessons from 1 and the list counts rows from 0, so lesson 3 is row 2. The
  // titles must already be in the list.
  Combo1->SetListIndex(s.PickIndex - 1);
  for (const QString& book : {s.NewBook1, s.NewBook2, s.NewBook3}) Combo2->AddItem(book);
  Combo2->SetText(s.PickBook);
}

void Form8::FillLessonList(const QString& book) {
  // Cleared before the file is read, so that a failed read cannot leave the titles of another book
  // on show.
  Combo1->Clear();
  const auto path = app.data.Under({"SETTING", "BookList", book + ".dat"});
  const auto text = path ? ReadDocumentText(*path) : std::nullopt;
  // A missing or malformed title list gives an empty lesson list.
  const auto titles = text ? lesson::ParseTitleList(*text) : std::nullopt;
  if (!titles) {
    qCDebug(lcAuthoring) << "Form8: title list missing or malformed for" << book;
    return;
  }
  for (const QString& title : *titles) Combo1->AddItem(title);
}

// The three outcomes matter to Command1_Click, which refuses to save on nullopt. The other callers
// just refresh LessonText and fall back to "*".
std::optional<QString> Form8::ReadTarget() const {
  const auto& s = app.state;
  const QString path = app.library().LessonPath(s.PickBook, s.PickIndex);
  if (path.isEmpty() || !QFileInfo::exists(path)) return QStringLiteral("*");
  return lesson::ReadLessonFile(path);
}

void Form8::Combo2_Click() {
  // A change made while the dialog is not visible leaves the picked book and lesson as they are,
  // so filling the lists from code cannot overwrite them.
  if (!isVisible()) return;
  auto& s = app.state;
  const QString book = Combo2->Text();
  FillLessonList(book);
  Combo1->SetListIndex(0);
  // Another book starts at its first lesson. Both values are set before ReadTarget runs, since it
  // builds the path from them.
  s.PickIndex = 1;
  s.PickBook = book;
  LessonText = ReadTarget().value_or(QStringLiteral("*"));
}

// A list without a selection reports a negative row, which would give a lesson number below 1; the
// pick then stays as it was. Row 0 becomes lesson 1.
void Form8::Combo1_Click() {
  if (!isVisible() || Combo1->ListIndex() < 0) return;
  app.state.PickIndex = Combo1->ListIndex() + 1;
  LessonText = ReadTarget().value_or(QStringLiteral("*"));
}

void Form8::Label7_Click() {
  app.Form7->ShowSettings();
  MsgBox(QStringLiteral("“自建课本”中的句子默认使用电子发音，如果您需要使用真人发音，请在句子添加完成后，点击“全文浏览”界面右"
                        "上角“设置”，在弹出的菜单中点击“添加真人语音”。"),
         vbInformation, kNoticeTitle);
}

// The result lets a caller that adds several sentences stop or go on; the Click connection ignores
// it. From the wait caption onwards, each way out has to put kTitle back.
bool Form8::Command1_Click() {
  auto& s = app.state;
  // 1. Nothing typed.
  if (Text2->Text().isEmpty()) {
    MsgBox(QStringLiteral("请输入英文！"), vbInformation, kNoticeTitle);
    return false;
  }
  // 2 - 6. The record, encoded while the title tells the learner to wait.
  Label1->SetCaption(kWorking);
  Label4->SetVisible(true);
  const QString record = NewSentenceRecord(JoinedLines(Text2->Text()), JoinedLines(Text3->Text()), s.WordData);
  Label4->SetVisible(false);
  // 8, 9. The lesson as it is on disk now, with the record after its last sentence, replaces the
  // file. A file that cannot be read is never written over, and a failed write is reported with
  // what was typed kept in the boxes.
  const QString path = app.library().LessonPath(s.PickBook, s.PickIndex);
  const auto current = ReadTarget();
  // The nullopt case must end here: treating it as "*" would replace an existing lesson with the
  // new sentence alone.
  if (!current) {
    Label1->SetCaption(kTitle);
    MsgBox(QStringLiteral("无法读取课文文件，句子没有添加。"), vbInformation, kNoticeTitle);
    return false;
  }
  // For a lesson without a file this gives "*", the record and a separator. Closing each record
  // this way lets the next add append directly.
  const QString updated = *current + record + lesson::kRecordSeparator;
  // ReadTarget also answers "*" when there is no path at all, so the empty path has to be caught
  // here before the save.
  if (path.isEmpty() || !lesson::SaveLessonFile(path, updated)) {
    qCDebug(lcAuthoring) << "Form8: the lesson file could not be written:" << s.PickBook << s.PickIndex << path;
    Label1->SetCaption(kTitle);
    MsgBox(QStringLiteral("课文文件无法保存，句子没有添加，请检查文件夹是否可写。"), vbInformation, kNoticeTitle);
    return false;
  }
  LessonText = updated;
  // 10 - 12.
  Text2->SetText(QString());
  Text3->SetText(QString());
  // Comes after the save, because the lesson is to be opened with the sentence already in its
  // file.
  app.library().OpenPick();
  Label1->SetCaption(kTitle);
  return true;
}

}  // namespace sundrel
