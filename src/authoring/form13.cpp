#include "authoring/form13.h"

#include "app/app.h"
#include "app/notice_title.h"
#include "app/platform.h"
#include "app/screen_scaling.h"
#include "authoring/dialog_controls.h"
#include "authoring/logging.h"
#include "authoring/sentence_encoder.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "platform/dialogs.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"

namespace sundrel {

namespace {

const QString kTitle = QStringLiteral("添加词组");
constexpr int kTitleLabel = 111;
constexpr int kMostSpaces = 2;  // three words

// The brackets of the phrase: the first "[" and the first "]" after it (-1 when missing).
std::pair<qsizetype, qsizetype> Brackets(const QString& text) {
  const qsizetype open = text.indexOf(u'[');
  const qsizetype close = open < 0 ? -1 : text.indexOf(u']', open + 1);
  return {open, close};
}

// A phrase holding a separator of the lesson format would split its token, field or record when
// the lesson is read again; outside the brackets such characters are made full width instead.
bool HoldsRecordSeparator(const QString& phrase) { return lesson::SafeWordText(phrase) != phrase; }

}  // namespace

std::optional<QString> PhraseRefusal(const QString& text) {
  const auto [open, close] = Brackets(text);
  if (open < 0) return QStringLiteral("请在需要添加的词组前面输入“[”");
  if (close < 0) return QStringLiteral("请在需要添加的词组后面输入“]”");
  if (text.at(open + 1) == u' ') return QStringLiteral("“[”之后不能有空格");
  if (text.at(close - 1) == u' ') return QStringLiteral("“]”之前不能有空格");
  const QString phrase = text.mid(open + 1, close - open - 1);
  if (phrase.count(u' ') > kMostSpaces) return QStringLiteral("添加词组中的单词不能大于3个");
  if (HoldsRecordSeparator(phrase)) return QStringLiteral("添加词组中不能含有“*”“#”“~”“^”“$”");
  return std::nullopt;
}

QString PhraseField(const QString& text, const QString& library) {
  const auto [open, close] = Brackets(text);
  const QString before = text.left(open);               // Text5
  const QString phrase = text.mid(open + 1, close - open - 1);  // Text6
  const QString after = text.mid(close + 1);            // Text7
  const HeadwordIndex& index = HeadwordIndexFor(library);
  const QString encodedBefore = EncodeSentence(lesson::SafeWordText(before), index);  // Text9
  const QString encodedAfter = EncodeSentence(lesson::SafeWordText(after), index);    // Text10
  const QString token = phrase + lesson::kPartSeparator + phrase + QStringLiteral("$$$$$");  // Text11
  return encodedBefore + token + encodedAfter;
}

QString PhraseRecord(const QString& field, const QString& chinese, const QString& record) {
  const qsizetype first = record.indexOf(lesson::kFieldSeparator);
  const qsizetype second = first < 0 ? -1 : record.indexOf(lesson::kFieldSeparator, first + 1);
  const QString rest = second < 0 ? QString() : record.mid(second);
  return field + lesson::kFieldSeparator + lesson::SafeFieldText(chinese) + rest;
}

Form13::Form13(App& app_) : Form("Form13"), app(app_) {
  SetCaption(kTitle);
  SetShowInTaskbar(false);
  SetBackColor(RGB(240, 247, 255));
  Move(0, 0, 5685, 3165);
  Label* title = DialogCaption(Label1.Add(kTitleLabel, this), 405, 165, kTitle);
  title->SetFontBold(true);
  title->SetForeColor(RGB(255, 255, 255));
  Label2 = DialogCaption(new Label(this, "Label2"), 135, 615, QStringLiteral("请将需要添加的词组用[ ]号括起来："));
  EditFrame(ModeShape.Add(1, this), 60, 870, 5520, 1740);
  Text4 = new TextBox(this, "Text4");
  Text4->SetMultiLine(true);
  Text4->SetBorderStyle(0);
  Text4->Move(135, 930, 5370, 1590);
  Text4->SetFontName(QStringLiteral("Arial"));
  Text4->SetFontSize(12);
  Label4 = DialogCaption(new Label(this, "Label4"), 135, 2790, QStringLiteral("正在生成句子文件，请稍候..."));
  Label4->SetFontBold(true);
  Label4->SetVisible(false);
  Command3 = DialogButton(this, "Command3", 2850, 2670, 1320, QStringLiteral("确定"));
  Command2 = DialogButton(this, "Command2", 4200, 2670, 1380, QStringLiteral("取消"));
  ExitCommand = new CommandButton(this, "ExitCommand");
  ExitCommand->Move(5025, 0, 645, 315);
  ExitCommand->SetCaption(QStringLiteral("×"));

  connect(Command3, &Control::Click, this, [this](int) { Command3_Click(); });
  connect(Command2, &Control::Click, this, [this](int) { Unload(); });
  connect(ExitCommand, &Control::Click, this, [this](int) { Unload(); });
  DragByBackground();
}

void Form13::Form_Load() {
  const auto& s = app.state;
  auto& form = app.Form1.Get();
  // 1. The background (a missing picture leaves the plain colour).
  LoadPicture(app.Path(QStringLiteral("Bitmap\\face02.jpg")));
  // 2. The sentence as shown, and the record it came from, held for the add.
  Text2 = form.SenEnglishTextLabel->Caption();
  Text3 = form.SenChineseLabel->Caption();
  Text4->SetText(Text2);
  sentence_ = BoundSentence::Current(app);
  // 3. The screen's scale.
  const int dpi = app.platform.screenDpi();
  if (dpi != 0 && dpi != 96 && s.DpiRatio != 1) ScaleFormForScreen(*this, s.DpiRatio);
  CenterOnScreen();
}

bool Form13::Command3_Click() {
  auto& s = app.state;
  LessonLibrary& library = app.library();
  const QString text = Text4->Text();
  // 1 - 6, and a phrase that would break the lesson format.
  if (const auto refusal = PhraseRefusal(text)) {
    MsgBox(*refusal, vbInformation, kNoticeTitle);
    return false;
  }
  // The sentence the dialog opened on must still be the one in the main window's lesson.
  if (!sentence_.StillCurrent(app)) {
    MsgBox(QStringLiteral("当前句子已更换，词组没有添加。请回到原来的句子后重新添加。"), vbInformation, kNoticeTitle);
    return false;
  }
  // 7 - 12. The new record, encoded while the busy notice shows.
  Label4->SetVisible(true);
  const QString record = PhraseRecord(PhraseField(text, s.WordData), Text3, sentence_.Record());
  // 13, 14. Into the shown record and, while the view is filtered, the whole lesson's copy that
  // the save writes; a failed save puts both back and keeps the dialog open.
  if (!sentence_.Replace(app, record)) {
    Label4->SetVisible(false);
    qCDebug(lcAuthoring) << "Form13: the lesson could not be saved";
    MsgBox(QStringLiteral("课文文件无法保存，词组没有添加，请检查文件夹是否可写。"), vbInformation, kNoticeTitle);
    return false;
  }
  s.SavedSenIndex = s.f;
  library.LoadData();
  // 15 - 17.
  Hide();
  Label4->SetVisible(false);
  MsgBox(QStringLiteral("词组添加完毕，请右键点击句子中新添加的词组，在弹出的查词窗口中点击文本图标-“编辑单词”-“修改词义”为该词组释"
                        "添加词义。"),
         vbInformation, kNoticeTitle);
  Unload();
  return true;
}

}  // namespace sundrel
