#include "authoring/form6.h"

#include "app/app.h"
#include "app/notice_title.h"
#include "app/platform.h"
#include "app/screen_scaling.h"
#include "authoring/dialog_controls.h"
#include "authoring/form13.h"
#include "authoring/logging.h"
#include "authoring/sentence_encoder.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "platform/dialogs.h"
#include "platform/values.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"

namespace sundrel {

namespace {

const QString kTitle = QStringLiteral("句子修改");
constexpr int kTitleLabel = 111;
constexpr int kTitleIcon = 24;
constexpr float kOutOfSight = -8560;  // the top edge while the dialog waits

}  // namespace

QString EditedRecord(const QString& english, const QString& chinese, const QString& record, const QString& library) {
  return PhraseRecord(EncodeSentence(lesson::SafeWordText(english), library), chinese, record);
}

Form6::Form6(App& app_) : Form("Form6"), app(app_) {
  DialogWindow(*this, kTitle, 6450, 4005, kOutOfSight);
  TitleCaption(DialogCaption(Label1.Add(kTitleLabel, this), 420, 165, kTitle));
  TitleIcon(IconImage.Add(kTitleIcon, this), app.Path(kTitleIconPicture), 105, 150);
  ExitCommand = CloseIcon(this, 5790);
  Label2 = DialogCaption(new Label(this, "Label2"), 165, 600, QStringLiteral("英文："));
  EditFrame(ModeShape.Add(1, this), 120, 855, 6180, 1140);
  Text2 = DialogTextBox(this, "Text2", 210, 930, 6015, 1020, QStringLiteral("Arial"), 10.5F);
  Label3 = DialogCaption(new Label(this, "Label3"), 135, 2115, QStringLiteral("中文："));
  EditFrame(ModeShape.Add(0, this), 105, 2400, 6180, 960);
  Text3 = DialogTextBox(this, "Text3", 210, 2505, 6060, 795, QStringLiteral("新宋体"), 9);
  Command1 = DialogButton(this, "Command1", 3480, 3450, 1365, QStringLiteral("确定"));
  Command2 = DialogButton(this, "Command2", 4890, 3450, 1380, QStringLiteral("取消"));
  Label4 = DialogCaption(new Label(this, "Label4"), 195, 3555, QStringLiteral("正在生成句子文件，请稍候..."));
  Label4->SetFontBold(true);
  Label4->SetVisible(false);

  connect(Command1, &Control::Click, this, [this](int) { Command1_Click(); });
  connect(Command2, &Control::Click, this, [this](int) { Unload(); });
  connect(ExitCommand, &Control::Click, this, [this](int) { ExitCommand_Click(); });
  DragByBackground();
}

void Form6::Form_Load() {
  const auto& s = app.state;
  // 1. The background (a missing picture leaves the plain colour).
  LoadPicture(app.Path(QStringLiteral("Bitmap\\face03.jpg")));
  // 2. The current sentence.
  FollowCurrentSentence();
  // 3. The screen's scale; the dialog waits hidden until "修改句子".
  const int dpi = app.platform.screenDpi();
  if (dpi != 0 && dpi != 96 && s.DpiRatio != 1) ScaleFormForScreen(*this, s.DpiRatio);
}

void Form6::FollowCurrentSentence() {
  Form1& form = *app.Form1;
  Text2->SetText(form.SenEnglishTextLabel->Caption());
  Text3->SetText(form.SenChineseLabel->Caption());
  sentence_ = BoundSentence::Current(app);
}

void Form6::Open() {
  Form1& form = *app.Form1;
  Show(form);
  // Centred on the main window as if it stood at the screen's corner, 360 twips to the right.
  Move(CentredOffset(form.Width(), Width()) + 360 * app.state.DpiRatio, CentredOffset(form.Height(), Height()));
}

bool Form6::Command1_Click() {
  auto& s = app.state;
  // 1.
  Label4->SetVisible(true);
  // The sentence the boxes hold must still be the main window's, in the same lesson; a note or a
  // mark set on it since then is kept.
  if (!sentence_.SamePlace(app)) {
    Label4->SetVisible(false);
    MsgBox(QStringLiteral("当前句子已更换，句子没有修改。请回到原来的句子后重新修改。"), vbInformation, kNoticeTitle);
    return false;
  }
  // 2 - 5. The new record from the boxes and the record as it stands now.
  const QString record = EditedRecord(Text2->Text(), Text3->Text(), sentence_.CurrentRecord(app), s.WordData);
  // 6. Written from the whole lesson; a failed write keeps what was typed and says so.
  if (!sentence_.Replace(app, record)) {
    Label4->SetVisible(false);
    qCDebug(lcAuthoring) << "Form6: the lesson could not be saved";
    MsgBox(QStringLiteral("课文文件无法保存，句子没有修改，请检查文件夹是否可写。"), vbInformation, kNoticeTitle);
    return false;
  }
  ConfirmSentenceEdit(app, *this, *Label4);
  return true;
}

void Form6::ExitCommand_Click() {
  SetTop(kOutOfSight);
  Hide();
}

}  // namespace sundrel
