#pragma once
// A window of the program. Every window is a borderless top-level window placed and sized in twips on
// the screen; it holds controls, may carry a background picture, may stay on top of all others or of
// its owner, and may be kept out of the taskbar. Its load and unload steps are virtual functions that
// the FormHost which creates the window on first use runs.

#include <QEventLoop>
#include <QPointer>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "platform/controls/control.h"

namespace sundrel {

inline constexpr int vbNormal = 0;
inline constexpr int vbMinimized = 1;
inline constexpr int vbMaximized = 2;

// Why a window is being unloaded.
inline constexpr int vbFormControlMenu = 0;  // closed from outside (the window system)
inline constexpr int vbFormCode = 1;         // unloaded by the program

class Form : public Control {
  Q_OBJECT

 public:
  explicit Form(const QString& name);
  ~Form() override;

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);

  // The inner size in twips; the window has no border, so it equals Width and Height.
  float ScaleWidth() const { return Width(); }
  float ScaleHeight() const { return Height(); }

  // Modeless; with an owner the window stays in front of it. A window shown again comes to the
  // front with the windows it owns in front of it; where nothing has been shown or come to the
  // front since it last did, it is already there and the window system is asked nothing.
  void Show();
  void Show(Form& owner);
  // Returns once the window is hidden or unloaded.
  void ShowModal(Form* owner = nullptr);
  void Hide();
  void CenterOnScreen();

  // Held while a procedure places and sizes the window in steps (the place, then the width, then
  // the height): the window system is given the window's place and size once, as one change,
  // when the last hold ends. Each step on its own is a request that the window system answers
  // (a window manager after a round trip of its own) and that moves, exposes or sizes the shown
  // window for a moment to a place or size it then leaves. Left, Top, Width and Height read the
  // steps' values meanwhile; the window's Resize comes with the one change. The controls whose
  // place and size wait for the window's (Control::WaitsForWindowSize: native controls, the video's
  // picture) are held with it and placed right after it, so that each takes its new size inside a
  // window that already has its own.
  class GeometryHold {
   public:
    explicit GeometryHold(Form& form);
    ~GeometryHold();
    GeometryHold(const GeometryHold&) = delete;
    GeometryHold& operator=(const GeometryHold&) = delete;

   private:
    Form& form_;
  };

  // Held while a procedure hides the window in one step and may show it again in a later one (the
  // layout pass in video mode): a hide is held back until the last hold ends, and a show meanwhile
  // cancels it, so that a window shown at both ends stays on the screen and the window system
  // neither unmaps nor maps it. The window reads as shown meanwhile.
  class VisibilityHold {
   public:
    explicit VisibilityHold(Form& form);
    ~VisibilityHold();
    VisibilityHold(const VisibilityHold&) = delete;
    VisibilityHold& operator=(const VisibilityHold&) = delete;

   private:
    QPointer<Form> form_;
  };

  bool TopMost() const { return topMost_; }
  void SetTopMost(bool on);
  bool ShowInTaskbar() const { return showInTaskbar_; }
  void SetShowInTaskbar(bool on);
  // vbNormal, vbMinimized or vbMaximized.
  int WindowState() const;
  void SetWindowState(int state);

  // Hands a move, or a resize by the given edges, of the window to the window system, which then
  // follows the pointer until the button is released. False where the platform offers none (or
  // the window is not shown): the caller then places the window from the drag itself.
  bool StartSystemMove();
  bool StartSystemResize(Qt::Edges edges);

  // With key preview on, the window's KeyDown, KeyPress and KeyUp run before the focused control's.
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool on) { keyPreview_ = on; }

  // A borderless secondary window is moved by dragging its own background (a press on a control
  // does not reach it): a press with any button remembers the point, a move with the left button
  // alone held carries the window along, with no limit at the screen's edges.
  void DragByBackground();

  // Keys out one colour: the window's pixels of exactly this colour number are neither drawn nor
  // reached by the mouse, which goes to the window below; -1 keys out none. The window's shape
  // follows what it shows, after every repaint.
  void SetColorKey(qint32 colour);
  qint32 ColorKey() const { return colorKey_; }

  // The background picture, drawn at the top left corner in its own size.
  bool LoadPicture(const QString& path);
  void SetPicture(const QPixmap& picture);
  const QPixmap& Picture() const { return picture_; }

  // Paints at once what the window was asked to paint, rather than when the event loop next
  // delivers it: before slow work in the same handler that changes nothing on screen (a save that
  // waits for the disk), so that the learner sees the change first.
  void PaintNow();

  // Every control of the window, array elements included, in the order they were made.
  std::vector<Control*> Controls() const;

  // Work the window's first view does not need: it waits until the window has been painted once
  // and then runs from the event loop, one piece per pass, in the order given (a piece given after
  // the first paint runs at the next pass). A piece whose `context` is gone is dropped. What a
  // piece makes must also be made by every path that needs it sooner.
  void AfterFirstView(QObject* context, std::function<void()> work);
  bool FirstViewDrawn() const { return firstViewDrawn_; }

  // The window's own load and unload steps. A handler sets `cancel` to a value other than 0 to keep
  // the window loaded.
  virtual void Form_Load() {}
  virtual void Form_QueryUnload(int& cancel, int unloadMode);
  virtual void Form_Unload(int& cancel);

  // Set by the FormHost that loaded the window: how the window is unloaded (a close from outside
  // asks it with vbFormControlMenu). A window with a request is loaded; clearing it leaves the set.
  void SetUnloadRequest(std::function<bool(int unloadMode)> request);
  // Unloads the window through its host; false when one of its unload steps kept it. A window
  // that no host loaded only hides.
  bool Unload(int unloadMode = vbFormCode);

  // Every loaded window, in the order they were loaded.
  static std::vector<Form*> LoadedForms();
  // Unloads every loaded window, also one that an unload step of another loads again; false when
  // a window kept itself loaded. The windows named in `order` go first, in that order; the others
  // follow in the order they were loaded. Each window is asked once.
  static bool UnloadAll(const QStringList& order = {});

 signals:
  void Activate();
  void Deactivate();
  // Every change of size, and every change between minimised and normal.
  void Resize();
  // Every change of place, also one the window system made.
  void Moved();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void ApplyColors() override { update(); }
  void PropertySet(Property property) override;
  bool event(QEvent* event) override;

 private:
  friend class Control;
  void RegisterControl(Control* control);
  // Whether a hold of this window holds back the place and size of `control`, one of its controls
  // that wait for the window's size; if so it is placed when the last hold ends.
  bool HoldsGeometryOf(Control& control);
  void ApplyWindowFlags();
  // Runs the first waiting piece of AfterFirstView and asks the event loop for the next.
  void RunNextAfterFirstView();
  // This window, and the windows last brought forward in front of it, stand at the front as a
  // show of each would leave them.
  void MarkInFront();

  QString caption_;
  // The holds of the window's geometry in force, and whether a step was held back.
  int geometryHolds_ = 0;
  bool geometryHeldBack_ = false;
  // The controls whose place or size a hold of the window held back, in their first order.
  std::vector<QPointer<Control>> heldControls_;
  // The holds of the window's visibility in force, and whether a hide was held back.
  int visibilityHolds_ = 0;
  bool hideHeldBack_ = false;
  // The count of windows shown or brought to the front (FrontChanges in form.cpp) when this one
  // last stood at the front with its owned windows; all ones for never.
  quint64 inFrontAt_ = ~quint64{0};
  bool topMost_ = false;
  bool showInTaskbar_ = true;
  bool keyPreview_ = false;
  QPixmap picture_;
  std::vector<QPointer<Control>> controls_;
  std::function<bool(int)> unloadRequest_;
  QEventLoop* modalLoop_ = nullptr;
  void UpdateColorKeyShape();
  qint32 colorKey_ = -1;
  bool shapePending_ = false;
  bool dragByBackground_ = false;
  bool firstViewDrawn_ = false;
  std::deque<std::pair<QPointer<QObject>, std::function<void()>>> afterFirstView_;
  float dragX0_ = 0;
  float dragY0_ = 0;
};

}  // namespace sundrel
