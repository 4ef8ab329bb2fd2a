#pragma once
// The main window's frame and layout. The window has no system frame: its own title buttons switch
// it between the normal state (place and size kept in the slots TM19 to TM22), the program's own
// maximised state (an ordinary window over the work area; the window system's maximised state is
// never used) and minimised; its title strip, icon and background move it, its grip and edge
// strips resize it. The Resize handler keeps the frame's own pieces at the edges; the full layout
// pass WinMax runs only when a procedure asks for it.

#include <QRectF>
#include <Qt>
#include <optional>

#include "platform/controls/control_array.h"
#include "platform/controls/label.h"
#include "window/logging.h"

class QObject;

namespace sundrel {

class App;
class Form1;
class Form15;
class Image;
class Timer;

class WindowFrame {
 public:
  explicit WindowFrame(App& app);
  ~WindowFrame();

  // The smallest window outside mini mode, in twips before the screen's ratio.
  static constexpr float kMinimumWidth = 12780, kMinimumHeight = 8700;

  // ---- Window states and the title buttons (window_frame_states.cpp)
  // Maximise: the window fills the screen's width and the height above a bottom taskbar, at 0, 0.
  void MaxCommand_Click();
  // Restore: the saved normal place and size, the focus to the current mode's input.
  void NormalCommand_Click();
  // Applies the saved normal place and size (a slot at 0 takes the centred default first), then
  // lays the window out; WindowsMode and the buttons stay. The window stands wholly inside the
  // work area: a saved place off it is moved in, and a saved size it cannot hold (a settings file
  // from a larger screen, a screen that Qt scales up) maximises the window instead. The slots keep
  // what the learner left.
  void WinSize();
  // Minimise; WindowsMode stays.
  void MiniCommand_Click();
  // The height in screen pixels of a taskbar at the bottom of the screen; 0 for one at another edge.
  short GetTaskbarHeight() const;
  // Right-aligns the top-right strip Picture7(7).
  void SetOptionPicture();
  // Places the full-text panel's settings icon Image10(4).
  void PlaceModeTabIcon();
  // The main window's Resize event: minimum size, the video window and caption bar, the frame's
  // pieces at the right and bottom edges, and the title button that fits the real size.
  void Form_Resize();
  // A double-click on the title strip, the title icon or the background: the visible button's action.
  void ToggleMaximised();
  // Hover over MiniCommand, MaxCommand or NormalCommand: the window's pointer becomes the arrow.
  void TitleButton_MouseMove();
  // The window gets the focus: study time counts; it loses it: the count stops, except in mini mode.
  void Form_Activate();
  void Form_Deactivate();

  // The screen in twips and the height a maximised window has.
  float ScreenWidth() const;
  float ScreenHeight() const;
  float MaximisedHeight() const;
  // The smallest window outside mini mode for the screen's ratio, never larger than the work area.
  float SmallestWidth() const;
  float SmallestHeight() const;

  // ---- Moving and resizing with the mouse (window_frame_moves.cpp)
  enum class DragSource { FaceImage, Background, TitleIcon };
  enum class ResizeHandle { Grip, RightEdge, BottomEdge };
  // Press on a drag source: the press point is kept.
  void DragSource_MouseDown(float x, float y);
  // Move over a drag source: with exactly the left button, the window (while normal) and the
  // video window follow the pointer.
  void DragSource_MouseMove(DragSource source, int button, float x, float y);
  void DragSource_MouseUp();
  // Move over a resize handle: its pointer; with any button held, the window's size follows.
  void ResizeHandle_MouseMove(ResizeHandle handle, int button, float x, float y);
  // Release over a resize handle: the layout pass, the edge skin back, TM21 and TM22 kept.
  void ResizeHandle_MouseUp();
  // The window system moved the window: the normal window's place it shows is read back into
  // TM19 and TM20; during a drag the followers come along.
  void Form_Moved();
  // The window system resized the window: during a resize it leads, the resize ends (as a release
  // over the handle) once the size rests; any other size it gives the normal window is read back
  // into TM21 and TM22.
  void Form_SystemResized();

  // The press point of the latest press that may start a drag, in twips within the pressed
  // control; the movable panels and tips of the window share it.
  float DragStartX = 0;
  float DragStartY = 0;

  // ---- The layout pass
  // The full re-layout of the window for its size (src/window/frame/win_max.cpp): the skin, the title
  // buttons, every study panel with its rows, bubbles, icons and bars, and the other parts of the
  // program laying out their contents, in a fixed order.
  void WinMax();
  // Rebuilds the mini-mode strip for the current sentence (src/window/frame/mini_strip.cpp): one
  // label per token from 137r, wrapped after letter-final tokens past MiniWrapLimit, the Chinese
  // line, the strip's and the window's size, the buttons at the right end. Nothing outside mode 12.
  void SetMiniMode();
  // The right limit of the mini strip's word lines and the width of a strip that wraps, from the
  // strip's last layout (screen width - 150r).
  float MiniWrapLimit = 0;
  // ---- The mini strip's mouse (mini_strip_mouse.cpp)
  // The index of the word label the pointer was last over.
  int MiniHoverIndex = 0;
  // The drag band along the strip's top (its width follows the window), a child of Form1's
  // MiniModePicture; the strip's word labels are Form1's MiniEnglishTextLabel.
  Image* Image15 = nullptr;
  // Makes the strip's own controls on Form1's MiniModePicture (mini_strip_design.cpp):
  // the drag band Image15, the settings icon, the title, Command12(2)/(3), and "迷你模式" (MiniLabel in
  // the top-right strip Picture7(7)); places the word template and connects the mouse events.
  void CreateMiniStrip(Form1& f1);
  void Image15_MouseDown(int button, float x, float y);
  void Image15_MouseMove(int button, float x, float y);
  void MiniModePicture_MouseMove();
  void MiniModePicture_MouseUp();
  void MiniEnglishTextLabel_MouseMove(int index);
  void MiniEnglishTextLabel_MouseUp(int index, int button);
  void MiniLabel_MouseDown();
  void MiniLabel_MouseUp();
  // Command12(3): the window minimised and playback stopped.
  void MiniMinimise_Click();

  // ---- Mini mode (window_frame_mini.cpp)
  // Shrinks the window to the mini strip at 90, 90 (times the screen's ratio), above every other
  // window, playing the sentence; the mode it leaves is kept in LastModeIndex, and the word views
  // return to mini mode from now on.
  void EnterMiniMode();
  // Leaves mini mode for LastModeIndex: the maximised or saved normal bounds, the layout pass, the
  // focus, and in video mode the caption bar under the video.
  void MiniClose();
  // The caption bar's lower edge on the video picture's lower edge.
  void PlaceCaptionBar(Form15& bar);

 private:
  // Width, then height, each raising the Resize event as the window system would.
  void SetWindowWidth(float width);
  void SetWindowHeight(float height);
  // The followers of a move: the video window, and for a background drag the caption bar.
  void PlaceFollowers(DragSource source);
  void SetEdgeSkinVisible(bool visible, bool bottomFirst);
  void EndSystemResize();
  // The maximise or the restore button, whichever the window's real size calls for. The title
  // button clicked to maximise or restore stands under the pointer: the other one is shown only
  // once the buttons stand at their places for the new size, as one shown at the old place would
  // take the pointer (its hover look) and be drawn again, after the whole window, when the window's
  // move takes the pointer off it.
  void ShowSizeButton();
  // The window is in its normal state, shown, and not the mini strip: its place and size are the
  // ones TM19 to TM22 keep.
  bool ShowsNormalWindow() const;
  std::optional<QRectF> WorkAreaTwips() const;
  // Whether the work area holds the saved normal size (TM21, TM22).
  bool SavedSizeFits() const;
  // The saved normal place (TM19, TM20) moved in so far that the window, at its size, stands
  // wholly inside the work area.
  void PlaceInsideWorkArea();

  // Set while a procedure of the frame places or sizes the window itself: the changes it makes
  // are its own, not the window system's.
  struct PlacingGuard {
    explicit PlacingGuard(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~PlacingGuard() { flag_ = old_; }
    PlacingGuard(const PlacingGuard&) = delete;
    PlacingGuard& operator=(const PlacingGuard&) = delete;
    bool& flag_;
    bool old_;
  };

  App& app;
  bool inResize_ = false;
  bool placing_ = false;
  // From the first size change by a handle to the release over it.
  bool handleResize_ = false;
  DragSource dragSource_ = DragSource::Background;
  // The window system's resize has ended and its end steps have run.
  bool resizeEndedBySystem_ = false;
  // What the window system leads since the latest press: nothing, a move or a resize.
  enum class SystemDrag { None, Move, Resize } systemDrag_ = SystemDrag::None;
  // Fires once the window system's resize has rested: the end of that resize.
  Timer* systemResizeRest_ = nullptr;
  // Lifts the smallest size the window system keeps during its resize once it lets the pointer go.
  QObject* smallestSizeLift_ = nullptr;
};

}  // namespace sundrel
