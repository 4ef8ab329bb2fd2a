/*
 * Splits the current sentence into two at a "*" typed into each language and at a moment taken
 * from the playback. `Form_Load` fills the boxes and binds the sentence, `Command5_Click` records
 * the playback position as the cut time, and `Command3_Click` checks the input and the binding,
 * builds both records and writes the whole lesson. The first half runs from the old start to the
 * cut, the second from the cut to the old end. The checks and the building of records are free
 * functions that touch no controls.
 */
#include "authoring/form12.h"

#include "app/app.h"
#include "app/notice_title.h"
#include "app/platform.h"
#include "app/screen_scaling.h"
#include "authoring/dialog_controls.h"
#include "authoring/logging.h"
#include "authoring/sentence_encoder.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "modes/mode_control.h"
#include "platform/dialogs.h"
#include "platform/media/media_player.h"
#include "platform/values.h"
#include "window/design/form1.h"

namespace sundrel {

namespace {

const QString kTitle = QStringLiteral("句子拆分");
constexpr int kTitleLabel = 111;
constexpr int kTitleIcon = 24;
constexpr QChar kMarker = u'*';

// One half's record: English field, Chinese, start, end and the old record's tail.
QString HalfRecord(const QString& english, const QString& chinese, const QString& start, const QString& end,
                   const QString& tail, const HeadwordIndex& index) {
  const QChar hash = lesson::kFieldSeparator;
  return EncodeSentence(lesson::SafeWordText(english), index) + hash + lesson::SafeFieldText(chinese) + hash +
         start + hash + end + tail;
}

}  // namespace

// The first failing check decides the message: English marker, Chinese marker, then time. The text
// "0" is what `Form_Load` puts in the box, so it stands for a cut not yet taken; other texts are
// let through.
std::optional<QString> SplitRefusal(const QString& english, const QString& chinese, const QString& cutTime) {
  if (!english.contains(kMarker)) return QStringLiteral("请在英文句子中输入分隔符！");
  if (!chinese.contains(kMarker)) return QStringLiteral("请在中文句子中输入分隔符！");
  if (cutTime == QStringLiteral("0")) return QStringLiteral("请点击朗读按钮，朗读至分隔符时点击“语音截取”按钮");
  return std::nullopt;
}

std::optional<std::pair<QString, QString>> SplitRecords(const QString& english, const QString& chinese,
                                                        const QString& cutTime, const QString& record,
                                                        const QString& library) {
  // 4. The first four "#" of the old record (1-based, 0 when missing).
  const std::vector<qsizetype> p = lesson::SeparatorPositions(record, 4);
  // Fewer than four separators means the old times cannot be located, so no records are built.
  if (p.size() < 4 || p[3] == 0) return std::nullopt;
  // The positions are 1-based, so p[1] is also the 0-based index just after the second "#". In
  // "E#C#1.5#4#x" they are 2, 4, 8 and 10: the start is mid(4, 3) = "1.5", the end mid(8, 1) = "4"
  // and the tail mid(9) = "#x".
  const QString oldStart = record.mid(p[1], p[2] - p[1] - 1);
  const QString oldEnd = record.mid(p[2], p[3] - p[2] - 1);
  const QString tail = record.mid(p[3] - 1);
  // The time box can be edited by hand, so its text is made safe as a field like the Chinese.
  const QString cut = lesson::SafeFieldText(cutTime);
  // The first marker in each text is the cut; later ones stay in the second half. Without a marker
  // `indexOf` gives -1 and both halves would receive the whole text, so `SplitRefusal` must have
  // passed first.
  const qsizetype e = english.indexOf(kMarker);
  const qsizetype c = chinese.indexOf(kMarker);
  const HeadwordIndex& index = HeadwordIndexFor(library);
  // 2, 3, 5. The first half; 6, 7 the second.
  return std::pair{HalfRecord(english.left(e), chinese.left(c), oldStart, cut, tail, index),
                   HalfRecord(english.mid(e + 1), chinese.mid(c + 1), cut, oldEnd, tail, index)};
}

Form12::Form12(App& app_) : Form("Form12"), app(app_) {
  DialogWindow(*this, kTitle, 7950, 5490);
  TitleIcon(IconImage.Add(kTitleIcon, this), app.Path(kTitleIconPicture), 90, 150);
  TitleCaption(DialogCaption(Label1.Add(kTitleLabel, this), 375, 165, kTitle));
  Label4 = TitleCaption(DialogCaption(new Label(this, "Label4"), 1275, 165, QStringLiteral("（正在生成句子文件，请稍候...）")));
  Label4->SetVisible(false);
  ExitCommand = CloseIcon(this, 7290);
  // Each box lies on its white frame, made first so that the box stands in front of it.
  Label2 = DialogCaption(new Label(this, "Label2"), 180, 630, QStringLiteral("请在英文句子中需要拆分的位置插入分隔符*"));
  EditFrame(ModeShape.Add(1, this), 135, 960, 7620, 1560);
  Text7 = DialogTextBox(this, "Text7", 225, 1050, 7395, 1290, QStringLiteral("Arial"), 12);
  Label3 = DialogCaption(new Label(this, "Label3"), 180, 2640, QStringLiteral("请在中文句子中需要拆分的位置插入分隔符*"));
  EditFrame(ModeShape.Add(0, this), 150, 2955, 7605, 1560);
  Text9 = DialogTextBox(this, "Text9", 255, 3060, 7320, 1365, QStringLiteral("新宋体"), 10.5F);
  Label5 = DialogCaption(new Label(this, "Label5"), 210, 4650,
                         QStringLiteral("请点击“朗读”按钮，当朗读至分隔符时点击“语音截取”按钮，然后点击拆分按钮："));
  Command4 = DialogButton(this, "Command4", 150, 4965, 1380, QStringLiteral("朗读"));
  Command5 = DialogButton(this, "Command5", 1545, 4965, 1380, QStringLiteral("语音截取"));
  EditFrame(ModeShape.Add(2, this), 2970, 4965, 1965, 390);
  Text10 = new TextBox(this, "Text10");
  Text10->SetBorderStyle(0);
  Text10->Move(3075, 5025, 1515, 285);
  Command3 = DialogButton(this, "Command3", 4980, 4965, 1380, QStringLiteral("拆分"));
  Command2 = DialogButton(this, "Command2", 6390, 4965, 1380, QStringLiteral("取消"));

  // Playback is the main window's own sentence playback, which is why `Command5_Click` can read
  // the position from the shared players.
  connect(Command4, &Control::Click, this, [this](int) { app.modes().SenPlayCommand_Click(); });
  connect(Command5, &Control::Click, this, [this](int) { Command5_Click(); });
  connect(Command3, &Control::Click, this, [this](int) { Command3_Click(); });
  connect(Command2, &Control::Click, this, [this](int) { Unload(); });
  connect(ExitCommand, &Control::Click, this, [this](int) { Unload(); });
  DragByBackground();
}

void Form12::Form_Load() {
  const auto& s = app.state;
  Form1& form = *app.Form1;
  // 1.
  LoadPicture(app.Path(QStringLiteral("Bitmap\\face04.jpg")));
  // 2. The sentence as shown, and the sentence the split will rewrite.
  Text7->SetText(form.SenEnglishTextLabel->Caption());
  Text9->SetText(form.SenChineseLabel->Caption());
  Text10->SetText(QStringLiteral("0"));
  // Taken together with the texts above, so the boxes and the bound record describe the same
  // sentence.
  sentence_ = BoundSentence::Current(app);
  // 3.
  const int dpi = app.platform.screenDpi();
  if (dpi != 0 && dpi != 96 && s.DpiRatio != 1) ScaleFormForScreen(*this, s.DpiRatio);
  CenterOnScreen();
}

void Form12::Command5_Click() {
  // 1, 2. Whole milliseconds on the backup engine, seconds with their fraction on the default one.
  const double seconds = app.Form1->Option3->Value() ? RoundEven(app.media().MMControl2().position()) / 1000.0
                                                     : app.media().WindowsMediaPlayer1().position();
  // 3.
  Text10->SetText(NumberText(seconds));
}

// Nothing is written until the input, the binding and the record's format have been checked, and
// each refusal leaves the dialog open with its texts. `s.f` is compared separately because
// `StillCurrent` looks at the lesson and the record, not at which sentence is current.
bool Form12::Command3_Click() {
  auto& s = app.state;
  // 1.
  if (const auto refusal = SplitRefusal(Text7->Text(), Text9->Text(), Text10->Text())) {
    MsgBox(*refusal, vbInformation, kNoticeTitle);
    return false;
  }
  // The sentence the dialog opened on must still be the main window's current one.
  if (!sentence_.StillCurrent(app) || s.f != sentence_.Shown()) {
    MsgBox(QStringLiteral("当前句子已更换，句子没有拆分。请关闭窗口后重新打开“拆分句子”。"), vbInformation, kNoticeTitle);
    return false;
  }
  // 2 - 7.
  Label4->SetVisible(true);
  // The old times and tail come from the record taken at load; the boxes supply only the two texts
  // and the cut.
  const auto records = SplitRecords(Text7->Text(), Text9->Text(), Text10->Text(), sentence_.Record(), s.WordData);
  if (!records) {
    Label4->SetVisible(false);
    MsgBox(QStringLiteral("当前句子的格式不完整，无法拆分。"), vbInformation, kNoticeTitle);
    return false;
  }
  // 8, 9. The whole lesson, this sentence replaced by the two, written as the loaded lesson's file.
  const QStringList whole = sentence_.WholeLessonWith(app, {records->first, records->second});
  if (!app.library().WriteLessonRecords(whole, QStringLiteral("课文文件无法保存，句子没有拆分，请检查文件夹是否可写。"))) {
    // The wait text is hidden on each failing exit after it was shown; on success
    // `ConfirmSentenceEdit` hides it.
    Label4->SetVisible(false);
    qCDebug(lcAuthoring) << "Form12: the lesson could not be saved";
    return false;
  }
  // 10. The first half stays current, the second follows it.
  ConfirmSentenceEdit(app, *this, *Label4);
  // `ConfirmSentenceEdit` only hides the dialog, so it still has to be unloaded; the next opening
  // then binds and fills afresh.
  Unload();
  return true;
}

}  // namespace sundrel
