// The mouse on the lesson player's picture in the host window: in video mode a left press pauses
// or resumes, or opens the caption word under the pointer; holding it opens word browsing; a
// double click switches full screen; a right release opens "视频播放设置"; outside video mode a
// release opens "视频窗口". In full screen the pointer's movement shows the control bar and its
// rest hides it again, through the hidden state box Text1. The player raises no move while the
// pointer rests, so a poll (RestPoll) stands in for the moves at rest.

#include <QRect>

#include "app/app.h"
#include "media/caption_bar.h"
#include "media/playback.h"
#include "media/video.h"
#include "media/video_form.h"
#include "menus/form2.h"
#include "menus/form4.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/buttons.h"
#include "platform/controls/menu_item.h"
#include "platform/controls/text_box.h"
#include "platform/controls/video_surface.h"
#include "platform/values.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"

namespace sundrel {

namespace {

const QString kShowBar = QStringLiteral("显示工具栏");
const QString kBarePicture = QStringLiteral("全屏模式");
const QString kFullScreenOn = QStringLiteral("退出全屏");
constexpr int kLeftButton = 1, kRightButton = 2;
// Below the last caption token, the pointer still counts as over the caption for the word card.
constexpr float kHoverBelow = 90;

}  // namespace

void VideoForm::ConnectGestures() {
  connect(ExitCommand, &Control::Click, this, [this](int) { ExitCommand_Click(); });
  connect(Text1, &Control::Change, this, [this](int) { Text1_Change(); });
  connect(WindowsMediaPlayer1, &Control::DblClick, this, [this](int) { WindowsMediaPlayer1_DblClick(); });
  connect(WindowsMediaPlayer1, &Control::MouseDown, this,
          [this](int, int button, int, float, float) { WindowsMediaPlayer1_MouseDown(button); });
  connect(WindowsMediaPlayer1, &Control::MouseMove, this,
          [this](int, int, int, float, float) { WindowsMediaPlayer1_MouseMove(); });
  connect(WindowsMediaPlayer1, &Control::MouseUp, this,
          [this](int, int button, int, float, float) { WindowsMediaPlayer1_MouseUp(button); });
  QObject::connect(&RestPoll, &Timer::tick, this, [this] { RestPoll_Timer(); });
}

QPointF VideoForm::PointerTwips() const {
  const QPointF pixels = app.video().PointerPixels();
  const double twipsPerPixel = 15.0 * VideoDpiRatio;
  return {pixels.x() * twipsPerPixel, pixels.y() * twipsPerPixel};
}

void VideoForm::ExitCommand_Click() {
  app.Form2->xxcc();
  app.modes().VideoReadCommand_Click();
}

void VideoForm::Text1_Change() {
  if (Text1->Text() == kShowBar) {
    app.Form2->AllBar();
  } else {
    app.Form2->AllScr();
  }
  app.video().xdp();
}

void VideoForm::WindowsMediaPlayer1_DblClick() {
  // 1. The player has no full-screen display of its own here. 2, 3.
  app.Form2->xxcc();
  app.modes().VideoReadCommand_Click();
}

void VideoForm::WindowsMediaPlayer1_MouseDown(int button) {
  SharedState& s = app.state;
  // 1.
  if (s.ModeIndex != StudyMode::Video || button != kLeftButton) return;
  // 3. The hold timer: still down after 300 ms, the word opens in word browsing.
  s.VideoWrite = true;
  app.Form1->Timer25[Form1::kCurrentWordToBrowsing]->setEnabled(true);
  // 4, 5. Over the caption: the word under the pointer, or nothing at all.
  Video& video = app.video();
  const QPointF at = PointerTwips();
  if (video.InCaptionArea(at, 0)) {
    if (const int word = video.CaptionWordAt(at)) {
      app.Form15->VideoIndex = word;
      app.wordCard().VideoWord(word);
    }
    return;
  }
  // 6. Elsewhere on the picture: resume while paused, else pause.
  if (app.Form1->VideoReadCommand->Visible()) {
    app.modes().VideoReadCommand_Click();
  } else {
    video.VideoPauseCommand_Click();
  }
  video.xdp();
}

void VideoForm::WindowsMediaPlayer1_MouseMove() {
  SharedState& s = app.state;
  Video& video = app.video();
  // 1.
  const QPointF at = PointerTwips();
  // 2. Full screen: a move to another place shows the control bar, one at the same place hides it.
  if (app.Form2->AllScreen->Caption() == kFullScreenOn && !video.InCaptionArea(at, 0)) {
    Text2->SetText(NumberText(at.x()) + QLatin1Char(' ') + NumberText(at.y()));
    Text1->SetText(Text3->Text() != Text2->Text() ? kShowBar : kBarePicture);
    Text3->SetText(Text2->Text());
  }
  // 3. The card of a caption word stays while the pointer is on the caption.
  if (video.InCaptionArea(at, kHoverBelow)) return;
  // 4.
  if (!s.WordEditMode) app.wordCard().HideWordPictureForm();
  app.Form1->Picture7(elements::kSegmentTip).SetVisible(false);
}

void VideoForm::WindowsMediaPlayer1_MouseUp(int button) {
  SharedState& s = app.state;
  if (s.ModeIndex == StudyMode::Video) {
    s.VideoWrite = false;
    app.Form1->Timer25[Form1::kCurrentWordToBrowsing]->setEnabled(false);
    if (button == kRightButton) app.Form2->VideoModeSet->Popup();
  } else {
    app.Form4->VideoWin->Popup();
  }
}

bool Video::FullScreenToolBar() const {
  const sundrel::VideoForm* host = app.VideoForm.IfLoaded();
  return host && host->Text1->Text() == kShowBar;
}

void VideoForm::RestPoll_Timer() {
  if (!isVisible() || app.Form2->AllScreen->Caption() != kFullScreenOn) return;
  const QPointF at = PointerTwips();
  const QRectF window(Left(), Top(), Width(), Height());
  if (window.contains(at)) WindowsMediaPlayer1_MouseMove();
}

}  // namespace sundrel
