#pragma once
// Video lessons and the media-player host window: the follow timer of video mode, the host
// window's place and size steps, and the sentence segment bar under the video.

#include <QPointF>
#include <functional>

#include "media/logging.h"
#include "platform/timer.h"

namespace sundrel {

class App;

// The preview area at one video size step: its size and the left edge of the study panels
// (twips before the DPI ratio). The player's crop at each step is the book's (video_crop.h).
struct VideoPreviewStep {
  float previewHeight, previewWidth, panelLeft;
};

// Steps 1 to 4.
inline constexpr VideoPreviewStep kVideoPreviewSteps[4] = {
    {2810, 3455, 3550},
    {3310, 3955, 4050},
    {4310, 4955, 5050},
    {5310, 5955, 6050},
};

class Video {
 public:
  explicit Video(App& app);

  // ---- The sentence segment bar (src/media/segment_bar.cpp)
  // Lays out one segment of the video panel's bar per sentence, side by side across the video
  // area, and puts the hover tip under it. A lesson without sentences shows no segment.
  void SetPos();
  // A click on segment i plays sentence i and follows on from there.
  void Label3_Click(int i);
  // The pointer on segment i shows the tip with its English text.
  void Label3_MouseMove(int i);
  // The segment hovered last; 0 for none, so the first hover after a layout fills the tip.
  int LastSegmentIndex = 0;
  // A click on the video panel closes the word card. The pointer over the panel hides the
  // segment tip, and the word card at once unless it is being edited.
  void VideoModePicture_Click();
  void VideoModePicture_MouseMove();

  // ---- The caption bar (src/media/caption_bar.cpp)
  // Lays the caption bar out for its width: the English tokens on one centred line or wrapped,
  // the Chinese line below them, the bar's height, and its place on the video's bottom edge
  // (the host window's, or the video area's with the backup engine).
  void xdp();
  // The pointer's place on the screen in the screen's own pixels (15 x DpiRatio twips each), as
  // the window system gives it; tests replace it.
  std::function<QPointF()> PointerPixels;
  QPointF PointerTwips(float ratio) const;
  // Whether a point (screen twips) lies in the caption area: from caption label 1's left and
  // top edges to label n's right and bottom edges, the bottom `below` twips lower. Edges belong.
  bool InCaptionArea(QPointF at, float below) const;
  // The caption word under a point: inside the caption area and inside the label's own
  // rectangle, among the labels with the word pointer; 0 for none.
  int CaptionWordAt(QPointF at) const;

  // ---- The subtitle switches (src/media/subtitle_switches.cpp): the menu items
  // "关闭英文字幕"/"关闭中文字幕" and the check images Image12/Image13 switch the same lines.
  void SwitchEnglishSubtitle();
  void SwitchChineseSubtitle();

  // ---- The video panel's handlers (src/media/video_panel.cpp)
  void Picture4_MouseDown();
  void Picture4_MouseMove();
  // On the lesson's last sentence the end-of-lesson tip shows for 1500 ms.
  void VideoNextCommand_MouseMove();
  void Picture8_MouseMove();
  void Picture8_MouseUp();
  void Picture9_Click();
  void Picture13_MouseDown(float x, float y);
  void Picture13_MouseMove(int button, float x, float y);
  // Shows the host window for a notebook sentence from a video lesson, in every mode but mini
  // mode, where it hides it; nothing for another book or with the backup engine.
  void SetNoteVideo();

  // The 10 ms follow timer of video mode: the current sentence keeps up with the playing video,
  // and at the end of the lesson the next lesson opens or playback stops.
  Timer VideoTimer;
  void VideoTimer_Timer();

  // ---- The control bar under the video (src/media/video_bar.cpp). Its play button is
  // ModeControl::VideoReadCommand_Click (src/modes/sentence_stepping.cpp). Each button hides the
  // subtitle tip Picture7(18).
  // Pause: continuous play stops where it stands.
  void VideoPauseCommand_Click();
  // Replay: the current sentence once from its start under the sentence-end watch.
  void VideoPlayCommand_Click();
  // The right button on the replay button opens the speed menu, as on the sentence panel.
  void VideoPlayCommand_MouseDown(int button);
  // First: sentence 1, read once 500 ms later, with the play button shown.
  void VideoBegainCommand_Click();
  // Previous: the previous sentence read once.
  void VideoBackCommand_Click();
  // Next: the next sentence read once; at the last sentence the next lesson with
  // "自动跳转下一课" ticked, else sentence 1.
  void VideoNextCommand_Click();

  // ---- The host window's place and size (src/media/video_window.cpp)
  // Shows the lesson player on a change of mode: always in video mode, elsewhere only while the
  // user has not closed the video ("关闭视频").
  void CloseVideo();
  // Places the host window for the current mode: parked over the preview area, over the video
  // area in video mode (full screen off), hidden in mini mode. Nothing with the backup engine.
  void SetVideoFormPos();
  // Once at start-up: no automatic start, and the player's crop inside the host window.
  void tly();
  // Applies the video size step VideoSizeIndex to the preview area, the host window, the
  // player's crop, the course tree and the study panels' left edges.
  void VideoSizeZoom();
  // The items of the menu "视频窗口": 0 enlarge, 1 reduce, 3 close the video.
  void VideoSize_Click(int index);

  // Whether full-screen video keeps its control bar (the video window's hidden box reads
  // "显示工具栏").
  bool FullScreenToolBar() const;

 private:
  // Steps 3 to 10 of VideoSizeZoom: the step VideoSizeIndex (1 to 4) applied to the column.
  void ApplyVideoSizeStep();

  App& app;
};

}  // namespace sundrel
