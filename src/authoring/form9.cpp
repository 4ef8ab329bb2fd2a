/*
 * Runs a dialog that plays a lesson's recording and marks where the current sentence starts and
 * ends in it. The main window owns the current sentence; kmd copies its texts and times into the
 * boxes and binds sentence_ to it, and Command7_Click checks that binding before storing times.
 * Playback goes through player_, and spanEnd_ tells SpanWatch where a sentence being played has to
 * stop. Code that starts or moves playback for another purpose resets spanEnd_ to -1, or an old
 * end would cut it short. Timer1 moves the slider with the position, and Timer2 watches for the
 * recording file.
 */
#include "authoring/form9.h"

#include <QFileInfo>

#include "app/app.h"
#include "app/notice_title.h"
#include "app/platform.h"
#include "app/screen_scaling.h"
#include "authoring/dialog_controls.h"
#include "authoring/logging.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "modes/mode_control.h"
#include "platform/controls/control_properties.h"
#include "platform/dialogs.h"
#include "platform/media/media_player.h"
#include "platform/values.h"
#include "presentation/lesson_view.h"
#include "tutorials/form11.h"
#include "window/design/form1.h"

namespace sundrel {

namespace {

const QString kTitle = QStringLiteral("语音制作");
const QString kPlay = QStringLiteral("播放");
const QString kPause = QStringLiteral("暂停");
constexpr int kTitleLabel = 111;
constexpr int kTitleIcon = 24;
constexpr double kTimeStep = 0.1;
// Taken off at both ends when a mouse position is turned into a slider value.
constexpr float kSliderTrackInset = 105;  // twips between the slider's ends and its track's ends
constexpr int kSpanWatchMs = 5;

CommandButton* RowButton(QWidget* form, const char* name, float left, const QString& caption, bool enabled) {
  CommandButton* button = DialogButton(form, name, left, 6045, 1320, caption);
  button->SetEnabled(enabled);
  return button;
}

CommandButton* StepButton(QWidget* frame, const char* name, float left, float top, const QString& caption) {
  auto* button = new CommandButton(frame, name);
  button->Move(left, top, 420, 360);
  button->SetFontName(QStringLiteral("新宋体"));
  button->SetFontSize(9);
  button->SetCaption(caption);
  return button;
}

}  // namespace

QString TimeText(double milliseconds) { return NumberText(milliseconds / 1000.0); }

// Works on whatever text is in the box, so a typed time and one taken from the player are stepped
// alike.
QString SteppedTime(const QString& time, double step) { return NumberText(Val(time) + step); }

// A time typed far beyond any recording ("1e20") is held at the ends of the whole-number range.
qint64 TimeMilliseconds(const QString& time) { return RoundToInt32(Round15(Val(time) * 1000.0)); }

// Maps a release point to 0 to 100. With a width of 9372 the track is 9162 twips long, so x = 4686
// gives 100 * 4581 / 9162 = 50.
std::optional<int> SliderSeekValue(float x, float width) {
  const double track = width - 2 * kSliderTrackInset;
  // A slider no wider than its two insets has no track; leaving here also avoids dividing by zero.
  if (track <= 0) return std::nullopt;
  bool ok = true;
  const qint32 value = RoundToInt32(100.0 * (x - kSliderTrackInset) / track, &ok);
  // The range is tested after rounding, which gives the ends a little tolerance. At width 9372, x
  // = 60 gives about -0.49 and counts as 0, while x = 0 gives about -1.15, becomes -1 and is
  // rejected.
  if (!ok || value < 0 || value > 100) return std::nullopt;
  return value;
}

// The player is made to count in milliseconds, the unit of spanEnd_ and of TimeMilliseconds, so
// positions and span ends compare directly.
Form9::Form9(App& app_)
    : Form("Form9"),
      app(app_),
      Timer1(app_.timers, 100),
      Timer2(app_.timers, 1000),
      player_(app_.platform.makePlayer(PositionUnit::Milliseconds)),
      SpanWatch(app_.timers, kSpanWatchMs) {
  DialogWindow(*this, kTitle, 9630, 6585);
  TitleIcon(IconImage.Add(kTitleIcon, this), app.Path(kTitleIconPicture), 90, 150);
  TitleCaption(DialogCaption(Label1.Add(kTitleLabel, this), 390, 165, kTitle));
  ExitCommand = CloseIcon(this, 8970);
  Label2 = DialogCaption(new Label(this, "Label2"), 8625, 570, QStringLiteral("使用说明"));
  Label2->SetForeColor(RGB(0, 0, 128));
  Label2->SetMousePointer(99);
  Line1 = new Line(this, "Line1");
  Line1->SetX1(8625);
  Line1->SetY1(765);
  Line1->SetX2(9345);
  Line1->SetY2(765);
  Line1->SetBorderColor(RGB(0, 0, 128));
  // Each box lies on its white frame, made first so that the box stands in front of it.
  DialogCaption(Label1.Add(2, this), 180, 570, QStringLiteral("英文："));
  EditFrame(ModeShape.Add(1, this), 135, 840, 9375, 1410);
  Text1 = DialogTextBox(this, "Text1", 270, 930, 9105, 1245, QStringLiteral("Arial"), 12);
  DialogCaption(Label1.Add(3, this), 195, 2355, QStringLiteral("中文："));
  EditFrame(ModeShape.Add(0, this), 150, 2625, 9360, 1395);
  Text2 = DialogTextBox(this, "Text2", 285, 2745, 9015, 1095, QStringLiteral("新宋体"), 10.5F);
  for (int hidden : {2, 3}) {
    Shape* box = EditFrame(ModeShape.Add(hidden, this), 0, 0, 0, 0);
    box->SetBorderColor(RGB(128, 128, 128));
    box->SetVisible(false);
  }
  // The time row, in the frame's own twips.
  Frame1 = new PictureBox(this, "Frame1");
  Frame1->Move(135, 4095, 9375, 1155);
  Frame1->SetBackColor(RGB(240, 247, 255));
  DialogCaption(Label1.Add(0, Frame1), 315, 510, QStringLiteral("开始点："));
  Command11 = StepButton(Frame1, "Command11", 1065, 450, QStringLiteral("-"));
  Text3 = new TextBox(Frame1, "Text3");
  Text3->Move(1530, 435, 1530, 390);
  Text3->SetText(QStringLiteral("0"));
  Command10 = StepButton(Frame1, "Command10", 3105, 450, QStringLiteral("+"));
  DialogCaption(Label1.Add(1, Frame1), 3900, 540, QStringLiteral("结束点："));
  Command13 = StepButton(Frame1, "Command13", 4740, 435, QStringLiteral("-"));
  Text4 = new TextBox(Frame1, "Text4");
  Text4->Move(5205, 420, 1545, 390);
  Text4->SetText(QStringLiteral("0"));
  Command12 = StepButton(Frame1, "Command12", 6780, 435, QStringLiteral("+"));
  Slider1 = new Slider(this, "Slider1");
  Slider1->Move(132, 5472, 9372, 438);
  Slider1->SetMin(0);
  Slider1->SetMax(100);
  Slider1->SetTickFrequency(0);
  // There is nothing to seek in yet; the slider is enabled once a recording is opened.
  Slider1->SetEnabled(false);
  // Five of these seven start disabled and are released by different events: Command3 by Timer2,
  // Command2 and Command1 by the main window's own step buttons, Command4 and Command5 by an
  // opened recording.
  Command8 = RowButton(this, "Command8", 135, QStringLiteral("添加MP3"), true);
  Command3 = RowButton(this, "Command3", 1470, QStringLiteral("打开"), false);
  Command2 = RowButton(this, "Command2", 2805, QStringLiteral("上一句"), false);
  Command4 = RowButton(this, "Command4", 4140, QStringLiteral("开始点"), false);
  Command5 = RowButton(this, "Command5", 5475, QStringLiteral("结束点"), false);
  Command1 = RowButton(this, "Command1", 6810, QStringLiteral("下一句"), false);
  Command6 = RowButton(this, "Command6", 8145, QStringLiteral("朗读句子"), true);
  // Below the visible area: the keyboard reaches them, the mouse does not.
  Command7 = DialogButton(this, "Command7", 7500, 9645, 1245, QStringLiteral("保存"));
  // The starting caption matters, since Command9_Click decides by it whether to play or to pause.
  Command9 = DialogButton(this, "Command9", 3780, 9870, 1200, kPlay);
  Command14 = DialogButton(this, "Command14", 1335, 10815, 1545, QStringLiteral("首句"));

  connect(Command8, &Control::Click, this, [this](int) { Command8_Click(); });
  connect(Command3, &Control::Click, this, [this](int) { Command3_Click(); });
  connect(Command4, &Control::Click, this, [this](int) { Command4_Click(); });
  connect(Command5, &Control::Click, this, [this](int) { Command5_Click(); });
  connect(Command6, &Control::Click, this, [this](int) { Command6_Click(); });
  connect(Command1, &Control::Click, this, [this](int) { Command1_Click(); });
  connect(Command2, &Control::Click, this, [this](int) { Command2_Click(); });
  connect(Command7, &Control::Click, this, [this](int) { Command7_Click(); });
  connect(Command9, &Control::Click, this, [this](int) { Command9_Click(); });
  connect(Command14, &Control::Click, this, [this](int) { Command14_Click(); });
  // The four step buttons change the text in the boxes and nothing else; storing the times is left
  // to Command7_Click.
  connect(Command10, &Control::Click, this, [this](int) { Text3->SetText(SteppedTime(Text3->Text(), kTimeStep)); });
  connect(Command11, &Control::Click, this, [this](int) { Text3->SetText(SteppedTime(Text3->Text(), -kTimeStep)); });
  connect(Command12, &Control::Click, this, [this](int) { Text4->SetText(SteppedTime(Text4->Text(), kTimeStep)); });
  connect(Command13, &Control::Click, this, [this](int) { Text4->SetText(SteppedTime(Text4->Text(), -kTimeStep)); });
  connect(Label2, &Control::Click, this, [this](int) { Label2_Click(); });
  connect(ExitCommand, &Control::Click, this, [this](int) { Unload(); });
  connect(Slider1, &Control::MouseDown, this, [this](int, int, int, float, float) { Slider1_MouseDown(); });
  connect(Slider1, &Control::MouseUp, this, [this](int, int, int, float x, float) { Slider1_MouseUp(x); });
  connect(&Timer1, &Timer::tick, this, [this] { Timer1_Timer(); });
  connect(&Timer2, &Timer::tick, this, [this] { Timer2_Timer(); });
  connect(&SpanWatch, &Timer::tick, this, [this] { SpanWatch_Timer(); });
  // The completion of an open: the marking buttons and the slider take effect.
  connect(player_.get(), &MediaPlayer::loaded, this, [this] {
    for (Control* control : {static_cast<Control*>(Command4), static_cast<Control*>(Command5),
                             static_cast<Control*>(Slider1)})
      control->SetEnabled(true);
  });
  DragByBackground();
}

Form9::~Form9() = default;

// Built from the loaded lesson, not from the PickBook and PickIndex of the add dialog, because the
// sentence being timed is in the loaded one. Lesson 3 gives 3.mp3 in the book's folder.
QString Form9::RecordingPath() const {
  const LessonLibrary& library = app.library();
  // The open lesson's own book names the folder, one safe folder and one file name.
  const auto path = app.data.Under({QStringLiteral("Sound"), library.LoadedBook,
                                    QString::number(library.LoadedLessonIndex) + QStringLiteral(".mp3")});
  // Lessons count from 1, so a lower index means there is no lesson to find a recording for.
  // Callers test for the empty result before looking for the file.
  return library.LoadedLessonIndex >= 1 && path ? *path : QString();
}

void Form9::Form_Load() {
  auto& s = app.state;
  Form1& form = *app.Form1;
  // 1, 2.
  LoadPicture(app.Path(QStringLiteral("Bitmap\\face05.jpg")));
  // Stays 1 while the dialog is loaded; Form_Unload sets it back to 0.
  s.InputLoad = 1;
  // 3. The main window's backup player lets the recording go.
  if (form.Option3->Value()) app.media().MMControl2().close();
  // 4.
  const int dpi = app.platform.screenDpi();
  // Scaled first and centred afterwards, so that the centre is worked out from the final size.
  if (dpi != 0 && dpi != 96 && s.DpiRatio != 1) ScaleFormForScreen(*this, s.DpiRatio);
  CenterOnScreen();
  // 5. Opened, not played.
  const QString recording = RecordingPath();
  if (!recording.isEmpty() && QFileInfo(recording).isFile()) {
    // Opened silently, so the learner decides when to listen. The marking buttons and the slider
    // wait for the player's loaded signal.
    OpenRecording(false);
    Timer1.setEnabled(true);
  }
  // 6, 7.
  kmd();
  // Copied from the main window, which knows whether there is a sentence on either side of the
  // current one.
  Command1->SetEnabled(form.SenNextCommand->Enabled());
  Command2->SetEnabled(form.SenBackCommand->Enabled());
  Timer2.setEnabled(true);
}

// Undoes what Form_Load set up. The timers stop along with the player, so that no later tick asks
// a closed player for its position.
void Form9::Form_Unload(int& /*cancel*/) {
  auto& s = app.state;
  // 1 - 4.
  Timer1.setEnabled(false);
  Timer2.setEnabled(false);
  SpanWatch.setEnabled(false);
  player_->close();
  s.InputLoad = 0;
  // At the program's exit the main window has gone first: its lesson was saved with every "结束点",
  // and touching it here would load it again.
  if (!app.Form1.IsLoaded()) return;
  app.library().SaveData();
  // The counterpart of the close in Form_Load, made under the same option. It comes after this
  // dialog's player has let go of the recording.
  if (app.Form1->Option3->Value()) app.media().VoiceOpen();
}

// Closing and opening again also picks up a file that was replaced on disk. spanEnd_ is dropped
// first, or the end of an earlier span could pause the new playback.
void Form9::OpenRecording(bool play) {
  spanEnd_ = -1;
  player_->close();
  player_->open(RecordingPath());
  if (play) player_->play();
}

QString Form9::PositionText() const { return TimeText(player_->position()); }

// Has to run after each change of the current sentence. The texts, the times and the binding are
// taken together, so that what is shown and what would be stored belong to the same sentence.
void Form9::kmd() {
  auto& s = app.state;
  Form1& form = *app.Form1;
  // 1.
  Text1->SetText(form.SenEnglishTextLabel->Caption());
  Text2->SetText(form.SenChineseLabel->Caption());
  // 2. The times of the record the main window holds now.
  const QString record = LessonView(form).record(s.f);
  // A record without these fields reads as "0", the same as a sentence that has not been timed
  // yet.
  Text3->SetText(lesson::Field(record, 3).value_or(QStringLiteral("0")));
  Text4->SetText(lesson::Field(record, 4).value_or(QStringLiteral("0")));
  sentence_ = BoundSentence::Current(app);
  // 3.
  SetSpanButton();
}

void Form9::SetSpanButton() {
  // The times are compared as numbers, since as text "10.2" would sort before "9.5". The separate
  // test for "0" is needed when the start was stepped below zero: -0.1 lies before 0, yet the end
  // has not been set.
  Command6->SetEnabled(Val(Text3->Text()) < Val(Text4->Text()) && Text4->Text() != QStringLiteral("0"));
}

void Form9::Command8_Click() {
  const LessonLibrary& library = app.library();
  MsgBox(QStringLiteral("请将与当前课文相对应的MP3文件命名为“") + QString::number(library.LoadedLessonIndex) +
             QStringLiteral(".mp3”并将其拷贝到弹出的目录中，然后点击“打开”按钮。"),
         vbInformation, kNoticeTitle);
  // The message above names the file to copy, for example 3.mp3 for lesson 3. A second message
  // appears if the folder could not be opened.
  if (!app.media().OpenSoundFolder(library.LoadedBook))
    MsgBox(QStringLiteral("没有找到当前课本的录音文件夹“Sound\\") + library.LoadedBook + QStringLiteral("”。"), vbInformation,
           kNoticeTitle);
}

// Starts the recording from a fresh open. The marking buttons are enabled here at once, without
// waiting for the loaded signal.
void Form9::Command3_Click() {
  // 1, 2.
  OpenRecording(true);
  Timer1.setEnabled(true);
  for (Control* control : {static_cast<Control*>(Command4), static_cast<Control*>(Command5),
                           static_cast<Control*>(Slider1)})
    control->SetEnabled(true);
}

// Playback goes on, so the end can be marked in the same pass: a position of 1345 ms is written as
// "1.345". The start is stored together with the end, by Command5_Click.
void Form9::Command4_Click() { Text3->SetText(PositionText()); }

void Form9::Command5_Click() {
  // 1. The MCI stop: playback halts where it stands.
  Text4->SetText(PositionText());
  // The end was read before this, at the moment of the click. Clearing spanEnd_ makes a running
  // SpanWatch switch itself off at its next tick.
  spanEnd_ = -1;
  player_->pause();
  // 2, 3.
  SetSpanButton();
  // Storing comes last, when both boxes hold their final times.
  Command7_Click();
}

void Form9::Command7_Click() {
  auto& s = app.state;
  // The times belong to the sentence the dialog shows: when the main window stands on another
  // one, nothing is stored and the dialog shows that one.
  if (!sentence_.SamePlace(app) || s.f != sentence_.Shown()) {
    MsgBox(QStringLiteral("当前句子已更换，时间没有保存，请重新设置开始点和结束点。"), vbInformation, kNoticeTitle);
    // Replaces the boxes with the times of the new sentence and binds to it, so the next attempt
    // passes the check above.
    kmd();
    return;
  }
  // A successful save changes the sentence's record, so the binding is taken again; after a failed
  // one the old binding stays.
  if (app.library().SavePickSound()) sentence_ = BoundSentence::Current(app);
}

void Form9::PlaySpan(qint64 from, qint64 to) {
  // An empty or reversed span is a command the control refuses: nothing plays.
  if (to <= from) return;
  // The position is set before playing, so that nothing ahead of the span is heard.
  player_->setPosition(static_cast<double>(from));
  player_->play();
  // Must be set before the watch starts, because a tick that finds -1 turns the watch off.
  spanEnd_ = to;
  SpanWatch.setEnabled(true);
}

// Checks every few milliseconds whether the span is over. For times "1.2" and "3.45" playback
// starts at 1200 and is paused at the first tick that finds 3450 or more.
void Form9::SpanWatch_Timer() {
  // Also ends the watch when the playback was paused or ran out by other means. A leftover
  // spanEnd_ does no harm then, as PlaySpan sets it anew before the next watch.
  if (spanEnd_ < 0 || player_->state() != PlayState::Playing) {
    SpanWatch.setEnabled(false);
    return;
  }
  if (player_->position() < static_cast<double>(spanEnd_)) return;
  player_->pause();
  spanEnd_ = -1;
  SpanWatch.setEnabled(false);
}

void Form9::Command6_Click() {
  // Takes the times from the boxes, so a correction can be heard before it is stored.
  PlaySpan(TimeMilliseconds(Text3->Text()), TimeMilliseconds(Text4->Text()));
  app.library().SaveData();
}

void Form9::Command1_Click() {
  Form1& form = *app.Form1;
  // 1 - 3.
  Command2->SetEnabled(true);
  // The button state is tested here as well, which keeps a direct call from stepping past the last
  // sentence. The state is then read back from the main window, as the step may have reached the
  // end.
  if (Command1->Enabled()) app.modes().SenNextCommand_Click();
  Command1->SetEnabled(form.SenNextCommand->Enabled());
  // 4, 5. An untimed sentence starts where the playback stands.
  kmd();
  if (Text3->Text() == QStringLiteral("0") && Text4->Text() == QStringLiteral("0")) {
    // Both boxes get the current position, for example "4.2" at 4200 ms. This suits timing a
    // recording in one pass, where a sentence begins about where the previous one ended.
    Text3->SetText(PositionText());
    Text4->SetText(PositionText());
  }
  // 6.
  spanEnd_ = -1;
  // Runs on without a stop, since spanEnd_ has just been cleared.
  player_->play();
}

// The mirror of Command1_Click, but it leaves the playback and the times in the record alone:
// going back is for looking at a sentence already passed.
void Form9::Command2_Click() {
  Form1& form = *app.Form1;
  Command1->SetEnabled(true);
  if (Command2->Enabled()) app.modes().SenBackCommand_Click();
  Command2->SetEnabled(form.SenBackCommand->Enabled());
  kmd();
}

void Form9::Command14_Click() {
  Command2->SetEnabled(false);
  Command1->SetEnabled(true);
  app.modes().SenBegainCommand_Click();
}

void Form9::Command9_Click() {
  // The caption doubles as the state: it names what the next click does, so it is switched
  // together with the player.
  if (Command9->Caption() == kPlay) {
    Command9->SetCaption(kPause);
    player_->play();
  } else {
    Command9->SetCaption(kPlay);
    spanEnd_ = -1;
    player_->pause();
  }
}

void Form9::Label2_Click() {
  app.Form11->Open(QStringLiteral("使用说明"), QStringLiteral("SETTING\\sound.rtf"), app.Form1.Get());
}

// While the slider is held, the 100 ms follow would pull it back to the playback position.
// Slider1_MouseUp turns the follow on again.
void Form9::Slider1_MouseDown() { Timer1.setEnabled(false); }

void Form9::Slider1_MouseUp(float x) {
  // 1. A release off the track leaves the slider's own value.
  if (const auto value = SliderSeekValue(x, Slider1->Width())) Slider1->SetValue(*value);
  // 2 - 5.
  spanEnd_ = -1;
  player_->pause();
  const double length = player_->duration();
  // Turns the percentage into a position: 25 in a recording of 180000 ms seeks to 45000. With no
  // known length the seek is left out.
  if (length > 0) player_->setPosition(RoundEven(Slider1->Value() / 100.0 * length));
  player_->play();
  // Restarted after the seek, so that the next tick reads the new position and not the old one.
  Timer1.setEnabled(true);
}

void Form9::Timer1_Timer() {
  const double length = player_->duration();
  // Without a length there is no percentage to work out, and the division below would be by zero;
  // the slider stays where it is.
  if (length <= 0) return;
  bool ok = true;
  const qint32 value = RoundToInt32(player_->position() / length * 100.0, &ok);
  if (ok) Slider1->SetValue(value);
}

// Asks again every second, so a recording copied into the folder while the dialog is open enables
// the button without reopening the dialog, and a removed one disables it.
void Form9::Timer2_Timer() {
  const QString recording = RecordingPath();
  Command3->SetEnabled(!recording.isEmpty() && QFileInfo(recording).isFile());
}

}  // namespace sundrel
