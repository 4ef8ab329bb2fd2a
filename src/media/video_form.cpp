#include "media/video_form.h"

#include <QPainter>
#include <QPixmap>
#include <tuple>

#include "app/app.h"
#include "library/course_catalogue.h"
#include "media/playback.h"
#include "media/video_cutout.h"
#include "menus/form2.h"
#include "menus/form4.h"
#include "modes/study_mode.h"
#include "platform/controls/buttons.h"
#include "platform/controls/text_box.h"
#include "platform/controls/video_surface.h"
#include "platform/media/media_player.h"
#include "window/design/form1.h"

namespace sundrel {

namespace {

const QString kFullScreenOff = QStringLiteral("全屏播放");
const QString kVideoShown = QStringLiteral("关闭视频");

// Four corners pointing inwards, white on the dark of the picture: back from full screen.
QPixmap ExitFullScreenIcon() {
  QPixmap icon(25, 15);
  icon.fill(QColor(40, 40, 40));
  QPainter painter(&icon);
  painter.setPen(QPen(Qt::white, 1));
  for (const auto& [x, y, dx, dy] : {std::tuple{8, 4, -3, -3}, std::tuple{16, 4, 3, -3}, std::tuple{8, 10, -3, 3},
                                     std::tuple{16, 10, 3, 3}}) {
    painter.drawLine(x, y, x + dx, y);
    painter.drawLine(x, y, x, y + dy);
  }
  return icon;
}

}  // namespace

VideoForm::VideoForm(App& app_) : Form("VideoForm"), app(app_), RestPoll(app_.timers, kRestPollMs) {
  SetBackColor(RGB(243, 243, 243));
  SetShowInTaskbar(false);
  Move(0, 0, 2955, 2310);
  WindowsMediaPlayer1 = new VideoSurface(this, "WindowsMediaPlayer1");
  WindowsMediaPlayer1->Move(-15, 0, 3120, 2355);
  ExitCommand = new CommandButton(this, "ExitCommand");
  ExitCommand->Move(0, 0, 375, 225);
  ExitCommand->SetStyle(1);
  ExitCommand->SetPicture(ExitFullScreenIcon());
  ExitCommand->SetVisible(false);
  // The picture and the icon are drawn in this window, like its other controls: none of them is a
  // window of the window system of its own, so a change of size is one paint and one flush of the
  // window (each native control was sized, exposed and flushed apart), and a native control here
  // would also make this window native inside its owner's, whose every control Qt would then make
  // a native sibling.
  const auto hiddenBox = [this](const char* name, const QString& text) {
    auto* box = new TextBox(this, name);
    box->SetText(text);
    box->SetVisible(false);
    return box;
  };
  Text1 = hiddenBox("Text1", QStringLiteral("Text1"));
  Text2 = hiddenBox("Text2", QStringLiteral("0"));
  Text3 = hiddenBox("Text3", QStringLiteral("Text3"));
  connect(this, &Form::Resize, this, [this] { Form_Resize(); });
  connect(this, &Control::Click, this, [this](int) { Form_Click(); });
  ConnectGestures();
}

void VideoForm::Form_Load() {
  // 1. First: the program knows from here on that the players exist.
  app.state.WmpEnable = 1;
  // Without a picture to draw into there is no default engine: the program runs on the backup
  // engine instead, without a word to the learner (the engine switch tells them when they ask
  // for this engine themselves).
  if (!WindowsMediaPlayer1) {
    app.state.WmpEnable = 0;
    return;
  }
  MediaPlayer& lesson = app.media().WindowsMediaPlayer1();
  lesson.setVideoOutput(WindowsMediaPlayer1);
  connect(&lesson, &MediaPlayer::stateChanged, this, [this] { WindowsMediaPlayer1_PlayStateChange(); });
  // 3-7.
  ScaleForScreen();
  // The main window's floating panels stay in front of the video wherever they are dragged.
  KeepFloatingPanelsInFrontOfTheVideo(app);
}

void VideoForm::Form_Unload(int& /*cancel*/) { app.media().WindowsMediaPlayer1().setVideoOutput(nullptr); }

void VideoForm::ScaleForScreen() {
  const int dpi = app.state.DPI;
  if (dpi == 0) return;
  VideoDpiRatio = 1440.0f / static_cast<float>(dpi) / 15.0f;
  if (dpi == 96 || VideoDpiRatio == 1.0f) return;
  const float r = VideoDpiRatio;
  SetLeft(Left() * r);
  SetWidth(Width() * r);
  SetTop(Top() * r);
  SetHeight(Height() * r);
  SetFontSize(FontSize() * r);
  VideoSurface& player = *WindowsMediaPlayer1;
  player.SetLeft(0);
  player.SetWidth(player.Width() * r);
  player.SetTop(0);
  player.SetHeight(player.Height() * r);
  Show(*app.Form1);
}

void VideoForm::Form_Resize() {
  // 1. In full screen the full-screen layouts size the player.
  const Form2* menus = app.Form2.IfLoaded();
  if (!menus || menus->AllScreen->Caption() == kFullScreenOff) {
    WindowsMediaPlayer1->SetWidth(Width());
    WindowsMediaPlayer1->SetHeight(Height());
  }
  // 2.
  ExitCommand->SetLeft(Width() - ExitCommand->Width() - 90 * app.state.DpiRatio);
}

void VideoForm::Form_Click() {
  // The window's own grey shows only while the user has closed the video.
  WindowsMediaPlayer1->SetVisible(true);
  app.Form4->VideoSize(3).SetCaption(kVideoShown);
}

void VideoForm::WindowsMediaPlayer1_PlayStateChange() {
  SharedState& s = app.state;
  const Form1& form = *app.Form1;
  // 1. In the notebook, in word browsing and in sentence fill-in a sentence plays only when the
  // learner asked for it.
  const bool playing = app.media().WindowsMediaPlayer1().state() == PlayState::Playing;
  const bool askedOnly = s.CurrentBook == kNoteBook || s.ModeIndex == StudyMode::WordBrowsing ||
                         s.ModeIndex == StudyMode::SentenceFillIn;
  if (playing && !s.NoteReadSen && askedOnly) app.media().VoicePause();
  // 2. Outside video mode the window is parked over the preview area.
  const float r = VideoDpiRatio;
  if (s.ModeIndex != StudyMode::Video) Move(form.Left() + 30 * r, form.Top() + 1020 * r);
  // 3. In video mode, full screen off, it lies over the video area.
  if (app.Form2->AllScreen->Caption() == kFullScreenOff && s.ModeIndex == StudyMode::Video) {
    Move(form.Left() + form.VideoModePicture->Left() + 75 * r, form.Top() + 1385 * r, form.Picture8->Width(),
         form.Picture8->Height());
    WindowsMediaPlayer1->SetWidth(Width());
    WindowsMediaPlayer1->SetHeight(Height());
  }
}

}  // namespace sundrel
