#pragma once
// The common ground of the program's controls. The program is written against the controls of the
// Windows toolkit it was designed in: every control has a name (with an index when it is an element of
// a control array), a place and size in twips inside its container, a visible and an enabled flag,
// colours as colour numbers, a font given by name and points, a tool tip, a tag, a mouse pointer, a
// place in the z-order, and events with the arguments its handlers expect. Control gives every control
// of src/platform/controls/ that much, on a Qt widget; the properties themselves and their rules are
// ControlProperties (control_properties.h), which the drawn controls share.
//
// Methods are named as the properties are (Caption(), SetCaption(...)) rather than in Qt's lower-case
// style, so that twips values never hide behind QWidget's pixel members of the same name.
//
// Two layers, as in the original: the light controls (Label, Image, Shape, Line) always stand below
// the windowed ones (PictureBox, TextBox, CommandButton, ...) of the same container; ZOrder moves a
// control to the front or the back of its own layer.
//
// The keyboard focus goes where the original's controls take it. A click gives it to the controls
// that are typed into or worked from the keyboard: text and rich-text boxes, command, check and
// option buttons, list and combo boxes, sliders and tree views. Light controls and the drawn ones
// (drawn_controls.h) never take it, nor does the picture box or window under them: a click on a
// label, an image or a drawn word leaves the focus where it was, in the box being typed into. A
// picture box takes it from a press on its own face, from Tab and from SetFocus (the program
// parks the focus on a panel); a window only from Tab and SetFocus.

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/controls/control_properties.h"
#include "platform/controls/input_codes.h"

namespace sundrel {

class Form;

QFont ToQFont(const FontSpec& font);

// The font in which text is drawn on `surface`. A colour-keyed window (Form::SetColorKey) shows
// each of its pixels whole or not at all, so its text is drawn without smoothing: a smoothed edge
// is a blend of the text and the key colour, and would show as a fringe of that colour.
QFont FontForSurface(const QWidget* surface, QFont font);
// Whether `surface` lies on a colour-keyed window (Form::SetColorKey): its controls draw their
// text unsmoothed.
bool OnColorKeyedWindow(const QWidget* surface);

// Where a control draws on `surface` inside `area`. A colour-keyed window's shape is made of its
// own pixels (Form::SetColorKey), and where the screen has more device pixels than the window has
// pixels (a scale factor above 1) text drawn at the device's pixels leaves key-colour pixels between
// its strokes inside the shape, and they show in the key colour. There the control draws into a
// layer at the window's own pixels that is then laid on the surface whole, each of its pixels
// covering its device pixels; elsewhere it draws on the surface's painter itself.
class SurfacePixels {
 public:
  SurfacePixels(QPainter& target, const QWidget* surface, const QRect& area);
  ~SurfacePixels();
  SurfacePixels(const SurfacePixels&) = delete;
  SurfacePixels& operator=(const SurfacePixels&) = delete;
  QPainter& painter() { return layerPainter_ ? *layerPainter_ : target_; }

 private:
  QPainter& target_;
  QRect area_;
  std::optional<QImage> layer_;
  std::optional<QPainter> layerPainter_;
};

// The text a Qt text document reads back for `text` inserted whole: a carriage return with or
// without its line feed, a line feed, a paragraph or line separator and a frame mark each stand for
// one line break "\n".
QString WithDocumentLineBreaks(const QString& text);

// A picture file as a control's LoadPicture takes it: an empty path gives the empty
// picture (clearing the control's), a file that cannot be read gives nothing.
std::optional<QPixmap> ReadPicture(const QString& path);

class Control : public QWidget, public ControlProperties {
  Q_OBJECT

 public:
  ~Control() override;

  // The Qt object name made of the name and the array index: "Label1(164)", "SenPlayCommand".
  static QString ObjectNameFor(const QString& name, int index);

  // The form or picture box that holds the control; the form it belongs to.
  QWidget* Container() const override { return parentWidget(); }
  Form* ParentForm() const;

  // Place and size are shown at 15 twips to the logical pixel. Visible is the window's own state
  // for a form.
  bool Visible() const override;

  void ZOrder(int position = 0) override;
  void Refresh() override { update(); }

  void SetMouseIcon(const QPixmap& icon);

  // Gives the control the keyboard focus; false (and nothing happens) when it is hidden, disabled
  // or on a window that is not shown.
  bool SetFocus();

 signals:
  void Click(int index);
  void DblClick(int index);
  // button: 1 left, 2 right, 4 middle (for a move: the buttons held); shift: 1 Shift, 2 Ctrl, 4 Alt;
  // x, y: twips from the control's top left corner.
  void MouseDown(int index, int button, int shift, float x, float y);
  void MouseMove(int index, int button, int shift, float x, float y);
  void MouseUp(int index, int button, int shift, float x, float y);
  // keyCode: the virtual-key code. A key-press handler may set keyAscii to 0 to drop the character.
  void KeyDown(int index, int keyCode, int shift);
  void KeyPress(int index, int& keyAscii);
  void KeyUp(int index, int keyCode, int shift);
  void GotFocus(int index);
  void LostFocus(int index);
  void Change(int index);

 public:
  // While one lives, new controls are array elements about to take their template's properties:
  // they start hidden instead of shown (showing one first would redraw its container only to hide
  // it again), and without a font of their own.
  class ElementLoad {
   public:
    ElementLoad() { ++elementLoads_; }
    ~ElementLoad() { --elementLoads_; }
    ElementLoad(const ElementLoad&) = delete;
    ElementLoad& operator=(const ElementLoad&) = delete;
  };

 protected:
  enum class Layer { Windowed, Light };

  // `container` may be null only for a form or a detached stand-in.
  Control(QWidget* container, const QString& name, int index, Layer layer = Layer::Windowed);

  // The Qt widget that takes mouse and keyboard input: the control itself unless it wraps a Qt
  // control. A scroll area's viewport is watched as well.
  void SetInputWidget(QWidget* widget);
  QWidget* InputWidget() const { return input_; }
  // A control may make its Qt control only when it is first needed: a text box out of sight costs
  // milliseconds at start for nothing, and most of the main window's lie on panels the first view
  // does not show. From AwaitInputWidget() it has no input widget and takes no input itself; its
  // colours, pointer, tool tip and context-menu policy wait for the widget, and TakeInputWidget
  // gives them to it, with its place in the Tab order, lays it over the whole control and shows
  // it; it then follows the control's size.
  void AwaitInputWidget() { input_ = nullptr; }
  void TakeInputWidget(QWidget* widget);
  // Makes the input widget now of a control that shows without it (SetFocus needs it).
  virtual void NeedInputWidget() {}

  // Whether a left click (press and release over the control) raises Click; controls whose Click
  // means something else (a choice in a list, a button) raise it themselves.
  virtual bool ClicksOnMouseRelease() const { return true; }
  // Re-applied after a change of font or colours; the default sets them on the input widget.
  // A windowed control that is not on screen takes its font when it is shown: a font set on a
  // Qt control lays its text out again, which loads the font.
  virtual void ApplyFont();
  virtual void ApplyColors();
  // Called after Width or Height changed (AutoSize labels and images resize themselves).
  virtual void SizeChanged() {}
  // Whether a geometry hold of the control's window (Form::GeometryHold) holds back its own place
  // and size too, to give them right after the window's: a control that is a window of the window
  // system (a native window), which the window system would size inside the old window.
  virtual bool WaitsForWindowSize() const { return testAttribute(Qt::WA_NativeWindow); }

  void ApplyGeometry();
  // Copies what a new element of a control array takes over from its template.
  void CopyControlFrom(const Control& source);

  // Sets Left, Top, Width and Height from where the window system put the widget (a window moved
  // or resized from outside), keeping the twips values that still give the same pixels.
  void SetTwipsFromActualGeometry();
  // Further widgets whose mouse events are the control's (the edit field of a combo box).
  void WatchMouseOf(QWidget* widget);
  // Runs when the input widget receives the focus, before GotFocus.
  virtual void FocusArriving() {}

  // Controls without a context menu of their own swallow the request.
  void SetContextMenuSuppressed(bool on);
  bool ContextMenuSuppressed() const { return suppressContextMenu_; }

  void PropertySet(Property property) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A control that is its own input draws no look of its own for the keyboard focus: gaining or
  // losing it repaints nothing (Qt would repaint the whole control, a panel or the window itself).
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

  bool IsLight() const { return layer_ == Layer::Light; }
  // A control made without a container (a stand-in for a missing array element) is never shown.
  bool detached_ = false;
  // A label's caption's first character (label.h), kept beside the control's other fields as the
  // drawn label keeps it.
  char16_t captionFirst_ = 0;
  // Runs the restacks that wait for the event loop (RestackLater), before a paint asked for now.
  static void RestackWaiting();

 private:
  // A window places the controls whose place and size its geometry hold held back.
  friend class Form;
  bool HandleMouse(QWidget* source, QMouseEvent* event);
  bool HandleKey(QKeyEvent* event);
  void HandleFocus(QFocusEvent* event, bool in);
  void ApplyCursor();
  void StackAtFrontOfLayer();
  void StackAtBackOfLayer();
  bool IsMouseSource(QObject* object) const;
  // A sibling that stands in the windowed layer: any widget but a light control.
  static bool InWindowedLayer(QObject* object, const QWidget* self);
  // Brings `container`'s windowed children back above its light ones, keeping the order within
  // each layer: at once, or when events are next processed or the pointer's next input comes to a
  // window, whichever is first (RestackWaiting).
  static void RaiseWindowedChildren(QWidget* container);
  // Restacks `container` then, bringing `forward` (one of its light controls) in front of the light
  // layer with it, after those brought forward before; a restack that would leave the stack as it
  // stands moves nothing (Restack).
  static void RestackLater(QWidget* container, QWidget* forward = nullptr);
  static void Restack(QWidget* container, const std::vector<QPointer<QWidget>>& forward);
  // The windowed controls of a stack (bottom first) and the light ones above the lowest of them;
  // past as many of those as a small container moves at once, and more than there are windowed
  // ones, the windowed ones go on top instead.
  struct LayerSplit {
    std::vector<QWidget*> windowed, lightAbove;
    bool windowedGoUp = false;
  };
  static LayerSplit SplitLayers(const std::vector<QWidget*>& order);
  // The stack `order` once its windowed controls are back above its light ones.
  static std::vector<QWidget*> WindowedOnTop(std::vector<QWidget*> order);

  static int elementLoads_;
  Layer layer_ = Layer::Windowed;
  QPixmap mouseIcon_;
  bool suppressContextMenu_ = false;
  bool fontDue_ = false;
  bool inputCoversControl_ = false;  // the input widget came by TakeInputWidget
  QPointer<QWidget> input_;
  std::vector<QPointer<QWidget>> mouseSources_;
};

}  // namespace sundrel
