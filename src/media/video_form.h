#pragma once
// The media-player host window, VideoForm: a borderless window, out of the taskbar, that lies over
// the place where the video is to appear (the mode-5 video area, or the preview area above the
// course tree). It shows the picture of the lesson player WindowsMediaPlayer1; the word-sound
// player makes sound only and has no picture here.
//
// The lesson player's picture is larger than the window and starts left of it, so that the window
// shows a cut-out of it; the placement and the size steps (src/media/video_window.cpp) set both.
// While the user has closed the video (menu "关闭视频") the player is hidden and the window shows
// its own grey; a click on it brings the picture back.

#include <QPointF>

#include "platform/controls/form.h"
#include "platform/timer.h"

namespace sundrel {

class App;
class CommandButton;
class TextBox;
class VideoSurface;

class VideoForm : public Form {
  Q_OBJECT

 public:
  explicit VideoForm(App& app);

  // The load step: the window's players can be used from now on (WmpEnable), and on a screen
  // that is not at 96 DPI the window scales itself.
  void Form_Load() override;
  // The lesson player lets go of the picture before the window goes.
  void Form_Unload(int& cancel) override;

  // The lesson player's picture.
  VideoSurface* WindowsMediaPlayer1 = nullptr;
  // The icon that leaves full screen, at the top right; only the full-screen layout with the
  // control bar shows it.
  CommandButton* ExitCommand = nullptr;
  // Hidden state of full screen: whether the control bar shows (Text1), and the pointer position
  // of the current and of the previous mouse move (Text2, Text3).
  TextBox* Text1 = nullptr;
  TextBox* Text2 = nullptr;
  TextBox* Text3 = nullptr;
  // The window's own DPI ratio, 1440 / logical pixels per inch / 15, set by the load on a
  // screen that reports its DPI.
  float VideoDpiRatio = 1.0f;

  App& app;

  // ---- The gestures on the picture (src/media/video_gestures.cpp)
  // Leaves full screen and plays on.
  void ExitCommand_Click();
  // The control bar's state changed: the full-screen layout with or without it, then the caption.
  void Text1_Change();
  // Full screen on or off, and playing.
  void WindowsMediaPlayer1_DblClick();
  // Video mode, left button: the caption word under the pointer, or pause / resume elsewhere.
  void WindowsMediaPlayer1_MouseDown(int button);
  // Full screen: movement shows the control bar, rest hides it; the pointer off the caption
  // lets the word card go.
  void WindowsMediaPlayer1_MouseMove();
  // Ends the press; the right button opens "视频播放设置", outside video mode any opens "视频窗口".
  void WindowsMediaPlayer1_MouseUp(int button);
  // The player raises no move while the pointer rests on it: in full screen this poll raises one
  // for the pointer over the window, so that the control bar hides at rest.
  static constexpr int kRestPollMs = 1000;
  Timer RestPoll;
  void RestPoll_Timer();
  // The pointer in screen twips, by the window's own DPI ratio.
  QPointF PointerTwips() const;

 private:
  void ConnectGestures();
  void Form_Resize();
  void Form_Click();
  // Every change of the lesson player's play state: playback nobody asked for is paused, and
  // the window goes back to its place.
  void WindowsMediaPlayer1_PlayStateChange();
  void ScaleForScreen();
};

}  // namespace sundrel
