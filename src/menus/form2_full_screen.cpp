// Full-screen video, the procedures of the hidden menu window Form2: the toggle xxcc and the two
// full-screen layouts, the bare one (AllScr: the video over the whole screen, the control bar and
// the segment bar below its bottom edge) and the one with the bar (AllBar: the video shortened so
// that both bars show at the bottom, the exit icon at the top right). Whether full screen is on is
// only the caption of the menu item AllScreen. Only the default engine has full screen.

#include <optional>

#include "app/app.h"
#include "app/notice_title.h"
#include "media/caption_bar.h"
#include "media/playback.h"
#include "media/video.h"
#include "media/video_form.h"
#include "menus/form2.h"
#include "platform/controls/buttons.h"
#include "platform/controls/video_surface.h"
#include "platform/dialogs.h"
#include "platform/values.h"
#include "window/design/form1.h"
#include "window/frame/window_frame.h"

namespace sundrel {

namespace {

const QString kFullScreenOff = QStringLiteral("全屏播放");
const QString kFullScreenOn = QStringLiteral("退出全屏");

// The control bar centred in the video panel, in whole twips.
void CentreControlBar(Form1& form) {
  form.Picture4->SetLeft(static_cast<float>(CentredOffset(form.VideoModePicture->Width(), form.Picture4->Width())));
}

float Whole(float twips) { return static_cast<float>(RoundEven(twips)); }

}  // namespace

void Form2::AllScreen_Click() {
  if (app.Form1->Option3->Value()) {
    MsgBox(QStringLiteral("您当前使用的备用发音引擎不支持全屏播放，请在“全文浏览”界面右上角点击“设置”-“选择发音引擎”，"
                          "选择“默认引擎”。"),
           vbInformation, kNoticeTitle);
    return;
  }
  xxcc();
}

void Form2::xxcc() {
  SharedState& s = app.state;
  Form1& form = *app.Form1;
  WindowFrame& frame = app.frame();
  const float r = s.DpiRatio;
  // The main window, the video's window and the caption bar are placed and sized in several steps
  // below (the maximise's layout pass, then the full-screen or windowed layout): each reaches the
  // window system as one change, and the paused picture is drawn once, at its last size. The video
  // goes before the caption bar, so that what the bar's move uncovers lies on the picture's new size.
  const Form::GeometryHold windowHold(form);
  std::optional<Form::GeometryHold> barHold, videoHold;
  if (VideoForm* video = app.VideoForm.IfLoaded()) videoHold.emplace(*video);
  if (Form15* captions = app.Form15.IfLoaded()) barHold.emplace(*captions);
  // 1. Full screen always starts from the maximised window, and leaves it maximised.
  if (s.WindowsMode == QLatin1String("0")) frame.MaxCommand_Click();
  Form15& bar = *app.Form15;
  VideoForm& host = *app.VideoForm;
  if (AllScreen->Caption() == kFullScreenOff) {
    // 2. Enter: the caption bar over the screen's width, the bare layout. The caption is laid out
    // once the video stands over the screen: laid out before, it put the bar on the bottom edge of
    // the windowed video, its left at the windowed video's left, and the bare layout left it there
    // (the caption off the screen's middle and under the picture's edge until the pointer moved).
    AllScreen->SetCaption(kFullScreenOn);
    bar.SetLeft(0);
    bar.SetWidth(frame.ScreenWidth());
    AllScr();
    app.video().xdp();
    host.RestPoll.setEnabled(true);
    return;
  }
  // 3. Leave: the windowed places of the panel, the video area, the host, both bars.
  AllScreen->SetCaption(kFullScreenOff);
  host.RestPoll.setEnabled(false);
  host.ExitCommand->SetVisible(false);
  form.SetWidth(frame.ScreenWidth());
  form.SetHeight(frame.MaximisedHeight());
  DrawnPictureBox& panel = *form.VideoModePicture;
  const Control& reference = *form.BackModePicture;
  panel.SetLeft(reference.Left() - 45 * r);
  panel.SetTop(reference.Top());
  panel.SetWidth(form.Width() - 60 * r - panel.Left());
  panel.SetHeight(reference.Height());
  PictureBox& area = *form.Picture8;
  area.SetWidth(panel.Width() - 120 * r);
  area.SetHeight(panel.Height() - 515 * r - form.Picture4->Height());
  area.SetTop(360 * r);
  area.SetLeft(75 * r);
  host.Move(form.Left() + panel.Left() + 75 * r, form.Top() + 1385 * r, area.Width(), area.Height());
  host.WindowsMediaPlayer1->SetWidth(Whole(host.Width()));
  host.WindowsMediaPlayer1->SetHeight(Whole(host.Height()));
  form.Picture4->SetTop(panel.Height() - form.Picture4->Height() - 45 * r);
  CentreControlBar(form);
  form.Label3(0).SetLeft(-45 * r);
  app.video().SetPos();
  form.SetTop(0);
  bar.SetLeft(host.Left());
  bar.SetWidth(host.Width());
  app.video().xdp();
}

void Form2::AllScr() { ApplyFullScreen(/*withBar=*/false); }

void Form2::AllBar() { ApplyFullScreen(/*withBar=*/true); }

void Form2::ApplyFullScreen(bool withBar) {
  Form1& form = *app.Form1;
  WindowFrame& frame = app.frame();
  const float r = app.state.DpiRatio;
  VideoForm& host = *app.VideoForm;
  // The main window's and the video's places and sizes reach the window system as one change each.
  const Form::GeometryHold windowHold(form), videoHold(host);
  // 1. The icon in front of the picture, at the window's top right for its new width.
  host.ExitCommand->SetVisible(withBar);
  host.ExitCommand->ZOrder(0);
  // 2.
  DrawnPictureBox& panel = *form.VideoModePicture;
  panel.SetLeft(0);
  panel.SetTop(0);
  // 3. The whole screen, the taskbar's strip included; the window stands at 0, 0 already.
  form.SetWidth(frame.ScreenWidth());
  form.SetHeight(frame.ScreenHeight());
  // 4.
  panel.SetWidth(Whole(form.Width()));
  panel.SetHeight(Whole(form.Height()));
  panel.ZOrder(0);
  // 5.
  PictureBox& area = *form.Picture8;
  area.SetWidth(Whole(form.Width()));
  area.SetHeight(withBar ? panel.Height() - 200 * r - form.Picture4->Height() : panel.Height());
  area.SetTop(0);
  area.SetLeft(0);
  // 6, 7.
  host.Move(0, 0, area.Width(), area.Height());
  host.WindowsMediaPlayer1->SetWidth(Whole(host.Width()));
  host.WindowsMediaPlayer1->SetHeight(Whole(host.Height()));
  // 8. Bare: the control bar just below the screen's bottom edge.
  form.Picture4->SetTop(withBar ? panel.Height() - form.Picture4->Height() - 45 * r : panel.Height());
  CentreControlBar(form);
  // 9. The segments start at the video area's left edge.
  form.Label3(0).SetLeft(-120 * r);
  app.video().SetPos();
}

}  // namespace sundrel
