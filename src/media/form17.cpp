/*
 * Runs a small dialog that sets the volumes of the sentence and word players, by course or by
 * hand. TM15 holds the choice, TM16 and TM17 the hand-set sentence and word volumes. Loading fills
 * the sliders from the players or from those slots; after that a scroll goes straight to its
 * player and slot, with no confirming step. By-course volumes are worked out in Playback, which
 * reads TM15, so that slot has to be set before Playback is called.
 */
#include "media/form17.h"

#include <cmath>

#include "app/app.h"
#include "app/notice_title.h"
#include "app/platform.h"
#include "app/screen_scaling.h"
#include "app/settings_slots.h"
#include "library/course_catalogue.h"
#include "window/design/form1.h"
#include "media/playback.h"
#include "platform/dialogs.h"
#include "platform/media/media_player.h"

namespace sundrel {

namespace {

constexpr char kManualVolume[] = "1";
constexpr int kChineseVolumeHint = 2;  // Label1: the hint on the Chinese read-aloud volume, never shown

Slider* VolumeSlider(Form17& form, const char* name, float top) {
  auto* slider = new Slider(&form, name);
  slider->Move(1500, top, 2700, 375);
  slider->SetMin(0);
  slider->SetMax(100);
  slider->SetSmallChange(1);
  slider->SetLargeChange(5);
  return slider;
}

// Rounds to a whole volume; in the default rounding mode a half goes to the even neighbour, so
// 62.5 gives 62 and 63.5 gives 64.
int StoredVolume(const Loose& slot) { return static_cast<int>(std::nearbyint(slot.number())); }

}  // namespace

Form17::Form17(App& app_) : Form("Form17"), app(app_) {
  SetCaption(QStringLiteral("音量调节"));
  SetShowInTaskbar(false);
  Move(0, 0, 4500, 2700);
  Label* title = Label1.Add(111, this);
  title->Move(120, 60, 3000, 300);
  title->SetBackStyle(0);
  title->SetForeColor(RGB(255, 255, 255));
  title->SetFontBold(true);
  title->SetCaption(QStringLiteral("音量调节"));
  Option1 = new OptionButton(this, "Option1");
  Option1->Move(240, 480, 1500, 300);
  Option1->SetCaption(QStringLiteral("自动调节"));
  Option2 = new OptionButton(this, "Option2");
  Option2->Move(1980, 480, 1500, 300);
  Option2->SetCaption(QStringLiteral("手动调节"));
  Label* sentence = Label1.Add(0, this);
  sentence->Move(240, 1080, 1200, 300);
  sentence->SetBackStyle(0);
  sentence->SetCaption(QStringLiteral("句子音量："));
  Slider1 = VolumeSlider(*this, "Slider1", 1020);
  Label* word = Label1.Add(1, this);
  word->Move(240, 1680, 1200, 300);
  word->SetBackStyle(0);
  word->SetCaption(QStringLiteral("单词音量："));
  Slider2 = VolumeSlider(*this, "Slider2", 1620);
  Label* hint = Label1.Add(kChineseVolumeHint, this);
  // Parked off the form: the label only holds the text that Form_Load puts in a message box while
  // Chinese read-aloud is on.
  hint->Move(-9000, -9000, 3000, 300);
  hint->SetCaption(QStringLiteral(
      "提示：如果您需要提高中文朗读音量，请提高系统音量并调低句子和单词音量以获取最佳匹配效果。"));
  ExitCommand = new CommandButton(this, "ExitCommand");
  // The form is 4500 wide: left 4095 plus width 375 ends at 4470, 30 short of the right edge.
  ExitCommand->Move(4500 - 405, 30, 375, 300);
  ExitCommand->SetCaption(QStringLiteral("×"));

  connect(Option1, &Control::MouseUp, this, [this](int, int, int, float, float) { Option1_MouseUp(); });
  connect(Option2, &Control::MouseUp, this, [this](int, int, int, float, float) { Option2_MouseUp(); });
  connect(Slider1, &Slider::Scroll, this, [this](int) { Slider1_Scroll(); });
  connect(Slider2, &Slider::Scroll, this, [this](int) { Slider2_Scroll(); });
  connect(ExitCommand, &Control::Click, this, [this](int) { Unload(); });
  DragByBackground();
}

void OpenVolumeDialog(App& app) {
  // The sliders drive the two Windows Media players, which the switch to the backup engine closes,
  // so the dialog stays shut then.
  if (app.media().BackupEngine()) {
    MsgBox(QStringLiteral("您当前使用的备用发音引擎不支持音量调节功能，请在“全文浏览”界面右上角点击“设置”-“选择发音引擎”，"
                          "选择“默认引擎”。"), vbInformation, kNoticeTitle);
    return;
  }
  app.Form17->Show(app.Form1.Get());
}

void Form17::Form_Load() {
  auto& s = app.state;
  Playback& media = app.media();
  // 1.
  const int dpi = app.platform.screenDpi();
  // Scaled before it is centred, as centring depends on the final size.
  if (dpi != 0 && dpi != 96 && s.DpiRatio != 1) ScaleFormForScreen(*this, s.DpiRatio);
  CenterOnScreen();
  // 2. The background picture.
  SetPicture(QPixmap(app.Path(QStringLiteral("Bitmap\\face06.jpg"))));
  // 3.
  if (s.TM15 == kVolumeByCourse) {
    Option1->SetValue(true);
    // TM16 and TM17 may hold other, hand-set values while the course decides, so the sliders take
    // what the players use now.
    Slider1->SetValue(media.WindowsMediaPlayer1().volume());
    Slider2->SetValue(media.WindowsMediaPlayer2().volume());
  } else {
    Option2->SetValue(true);
    Slider1->SetValue(StoredVolume(s.TM16));
    Slider2->SetValue(StoredVolume(s.TM17));
  }
  // 4.
  if (s.TM14 == kChineseReadAloudOn) MsgBox(Label1(kChineseVolumeHint).Caption(), vbInformation, kNoticeTitle);
}

void Form17::ApplySliders() {
  app.media().WindowsMediaPlayer1().setVolume(Slider1->Value());
  app.media().WindowsMediaPlayer2().setVolume(Slider2->Value());
}

void Form17::Option1_MouseUp() {
  auto& s = app.state;
  // Set first because SetVolumes picks its branch by TM15; with the manual value still there it
  // would apply TM16 and TM17 again.
  s.TM15 = QString::fromLatin1(kVolumeByCourse);
  if (s.CurrentBook == kNoteBook)
    app.media().NoteVoiceSet();
  else
    app.media().VoiceSet();
  // Read back once the course has decided: a word volume of 70 puts Slider2 at 70. TM16 and TM17
  // are left alone, so Option2 can bring the hand-set volumes back.
  Slider1->SetValue(app.media().WindowsMediaPlayer1().volume());
  Slider2->SetValue(app.media().WindowsMediaPlayer2().volume());
  ApplySliders();
}

void Form17::Option2_MouseUp() {
  auto& s = app.state;
  s.TM15 = QString::fromLatin1(kManualVolume);
  Slider1->SetValue(StoredVolume(s.TM16));
  Slider2->SetValue(StoredVolume(s.TM17));
  ApplySliders();
}

void Form17::Slider1_Scroll() {
  auto& s = app.state;
  app.media().WindowsMediaPlayer1().setVolume(Slider1->Value());
  // Moving a slider switches to manual volume; if TM15 stayed by course, the next VoiceSet would
  // replace the volume just chosen.
  Option2->SetValue(true);
  s.TM15 = QString::fromLatin1(kManualVolume);
  s.TM16 = QString::number(Slider1->Value());
}

void Form17::Slider2_Scroll() {
  auto& s = app.state;
  app.media().WindowsMediaPlayer2().setVolume(Slider2->Value());
  Option2->SetValue(true);
  s.TM15 = QString::fromLatin1(kManualVolume);
  // Stored as text, which SetVolumes parses with Val when a lesson is next prepared.
  s.TM17 = QString::number(Slider2->Value());
}

}  // namespace sundrel
