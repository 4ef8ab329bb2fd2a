// The main window's design: the video control bar's replay button and subtitle tip, and the
// clicks of the bar and of the sentence panel and its buttons.

#include "app/app.h"
#include "library/lesson_library.h"
#include "media/video.h"
#include "modes/exercises/exercises.h"
#include "modes/mode_control.h"
#include "presentation/current_sentence.h"
#include "window/design/form1.h"
#include "window/design/form1_design.h"
#include "window/design/form1_elements.h"

namespace sundrel {

void Form1::CreatePanelClickControls() {
  // The replay button closes the bar's row, after the next button.
  VideoPlayCommand = design::RowButton(new CommandButton(Picture4, "VideoPlayCommand"), 4520, VideoNextCommand->Top(),
                                       QStringLiteral("重播"));

  // The tip over the video panel that every bar button hides.
  PictureBox* tip = design::Hidden(Picture7.Add(elements::kVideoSubtitleTip, VideoModePicture));
  tip->Move(1500, 5250, 6000, 540);
  tip->SetBackColor(RGB(255, 255, 225));
  tip->SetBorderStyle(1);
  auto* tipText = new Label(tip, "VideoSubtitleTipLabel");
  tipText->Move(90, 60, 5820, 420);
  tipText->SetBackStyle(0);
  tipText->SetWordWrap(true);
  tipText->SetCaption(QStringLiteral("该功能为临时显示英文字幕，请点击右上角“设置”关闭英文字幕后使用"));

  ModeControl& modes = app.modes();
  Video& video = app.video();
  CurrentSentence& sentence = app.presentation();
  connect(VideoReadCommand, &Control::Click, this, [&modes](int) { modes.VideoReadCommand_Click(); });
  connect(VideoPauseCommand, &Control::Click, this, [&video](int) { video.VideoPauseCommand_Click(); });
  connect(VideoPlayCommand, &Control::Click, this, [&video](int) { video.VideoPlayCommand_Click(); });
  connect(VideoPlayCommand, &Control::MouseDown, this,
          [&video](int, int button, int, float, float) { video.VideoPlayCommand_MouseDown(button); });
  connect(VideoBegainCommand, &Control::Click, this, [&video](int) { video.VideoBegainCommand_Click(); });
  connect(VideoBackCommand, &Control::Click, this, [&video](int) { video.VideoBackCommand_Click(); });
  connect(VideoNextCommand, &Control::Click, this, [&video](int) { video.VideoNextCommand_Click(); });

  connect(SenNoteText, &Control::Click, this, [&sentence](int) { sentence.SenNoteText_Click(); });
  connect(SenModePicture, &Control::Click, this, [&sentence](int) { sentence.SenModePicture_Click(); });
  connect(SenModePicture, &Control::MouseMove, this,
          [&sentence](int, int, int, float, float) { sentence.SenModePicture_MouseMove(); });
  connect(SenModePicture, &Control::MouseDown, this,
          [&sentence](int, int button, int, float, float) { sentence.SenModePicture_MouseDown(button); });
  // A-B repeat takes its points on the press, of any button; a disabled button gets none.
  Exercises& exercises = app.exercises();
  connect(ABReadCommand, &Control::MouseDown, this, [&exercises](int, int, int, float, float) { exercises.hms(); });
  connect(ABReadCommand, &Control::MouseMove, this,
          [&exercises](int, int, int, float, float) { exercises.ABReadCommand_MouseMove(); });
  connect(SenBegainCommand, &Control::MouseMove, this,
          [&exercises](int, int, int, float, float) { exercises.SenBegainCommand_MouseMove(); });
  // The previous-sentence look-alike at sentence 1 only says so.
  connect(Command2, &Control::Click, this, [this](int) { app.library().SetFristCue(); });
}

}  // namespace sundrel
