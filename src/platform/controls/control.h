#pragma once
// The common ground of the program's controls. The program is written against the controls of the
// Windows toolkit it was designed in: every control has a name (with an index when it is an element of
// a control array), a place and size in twips inside its container, a visible and an enabled flag,
// colours as colour numbers, a font given by name and points, a tool tip, a tag, a mouse pointer, a
// place in the z-order, and events with the arguments its handlers expect. Control gives every control
// of src/platform/controls/ that much, on a Qt widget.
//
// Methods are named as the properties are (Caption(), SetCaption(...)) rather than in Qt's lower-case
// style, so that twips values never hide behind QWidget's pixel members of the same name.
//
// Two layers, as in the original: the light controls (Label, Image, Shape, Line) always stand below
// the windowed ones (PictureBox, TextBox, CommandButton, ...) of the same container; ZOrder moves a
// control to the front or the back of its own layer.

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/controls/input_codes.h"

namespace sundrel {

class Form;

// A colour number from its parts: red + 256 * green + 65536 * blue.
constexpr qint32 RGB(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

// Mouse pointers by number.
inline constexpr int vbDefault = 0;
inline constexpr int vbArrow = 1;
inline constexpr int vbCrosshair = 2;
inline constexpr int vbIbeam = 3;
inline constexpr int vbSizePointer = 5;
inline constexpr int vbSizeNESW = 6;
inline constexpr int vbSizeNS = 7;
inline constexpr int vbSizeNWSE = 8;
inline constexpr int vbSizeWE = 9;
inline constexpr int vbUpArrow = 10;
inline constexpr int vbHourglass = 11;
inline constexpr int vbNoDrop = 12;
inline constexpr int vbArrowHourglass = 13;
inline constexpr int vbArrowQuestion = 14;
inline constexpr int vbSizeAll = 15;
inline constexpr int vbCustom = 99;  // the control's own mouse icon

// A control's font: face name, size in points (fractions such as 10.5 and 7.2 are kept), style.
struct FontSpec {
  QString name = QStringLiteral("宋体");
  float size = 9.0f;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  bool operator==(const FontSpec&) const = default;
};

QFont ToQFont(const FontSpec& font);

// A picture file as a control's LoadPicture takes it: an empty path gives the empty
// picture (clearing the control's), a file that cannot be read gives nothing.
std::optional<QPixmap> ReadPicture(const QString& path);

class Control : public QWidget {
  Q_OBJECT

 public:
  ~Control() override;

  // The name as the program knows it, the array index (-1 outside an array), and the Qt object
  // name made of both: "Label1(164)", "SenPlayCommand".
  const QString& Name() const { return name_; }
  int Index() const { return index_; }
  static QString ObjectNameFor(const QString& name, int index);

  // The form or picture box that holds the control; the form it belongs to.
  QWidget* Container() const { return parentWidget(); }
  Form* ParentForm() const;

  // Place and size in twips inside the container, kept as set (single precision) and shown at
  // 15 twips to the logical pixel. A negative width or height is refused.
  float Left() const { return left_; }
  float Top() const { return top_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  void SetLeft(float twips);
  void SetTop(float twips);
  void SetWidth(float twips);
  void SetHeight(float twips);
  void Move(float left, float top);
  void Move(float left, float top, float width, float height);

  // The control's own flags: a control inside a hidden panel keeps Visible true.
  bool Visible() const;
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Colour numbers; a number outside 0 to 16777215 is refused and the colour stays.
  qint32 ForeColor() const { return foreColor_; }
  qint32 BackColor() const { return backColor_; }
  bool SetForeColor(qint64 number);
  bool SetBackColor(qint64 number);

  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& font);
  const QString& FontName() const { return font_.name; }
  float FontSize() const { return font_.size; }
  bool FontBold() const { return font_.bold; }
  bool FontItalic() const { return font_.italic; }
  bool FontUnderline() const { return font_.underline; }
  void SetFontName(const QString& name);
  void SetFontSize(float points);  // sizes of 0 or below are refused
  void SetFontBold(bool on);
  void SetFontItalic(bool on);
  void SetFontUnderline(bool on);

  const QString& ToolTipText() const { return toolTip_; }
  void SetToolTipText(const QString& text);
  const QString& Tag() const { return tag_; }
  void SetTag(const QString& tag) { tag_ = tag; }

  // 0 brings the control to the front of its layer, 1 sends it to the back.
  void ZOrder(int position = 0);

  // The pointer number is part of the state: handlers test it (a word label shows vbCustom).
  int MousePointer() const { return mousePointer_; }
  void SetMousePointer(int pointer);
  void SetMouseIcon(const QPixmap& icon);

  // Gives the control the keyboard focus; false (and nothing happens) when it is hidden, disabled
  // or on a window that is not shown.
  bool SetFocus();
  void Refresh() { update(); }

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

 protected:
  enum class Layer { Windowed, Light };

  // `container` may be null only for a form or a detached stand-in.
  Control(QWidget* container, const QString& name, int index, Layer layer = Layer::Windowed);

  // The Qt widget that takes mouse and keyboard input: the control itself unless it wraps a Qt
  // control. A scroll area's viewport is watched as well.
  void SetInputWidget(QWidget* widget);
  QWidget* InputWidget() const { return input_; }

  // Whether a left click (press and release over the control) raises Click; controls whose Click
  // means something else (a choice in a list, a button) raise it themselves.
  virtual bool ClicksOnMouseRelease() const { return true; }
  // Whether the control has Left, Top, Width and Height (a line has its end points instead).
  virtual bool HasPlaceAndSize() const { return true; }
  // Re-applied after a change of font or colours; the default sets them on the input widget.
  virtual void ApplyFont();
  virtual void ApplyColors();
  // Called after Width or Height changed (AutoSize labels and images resize themselves).
  virtual void SizeChanged() {}

  void ApplyGeometry();
  // Copies what a new element of a control array takes over from its template.
  void CopyControlFrom(const Control& source);
  // Sets width and height from pixel measures without the refusal checks.
  void SetSizeInPixels(int width, int height);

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

  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  bool IsLight() const { return layer_ == Layer::Light; }
  // A control made without a container (a stand-in for a missing array element) is never shown.
  bool detached_ = false;

 private:
  bool HandleMouse(QWidget* source, QMouseEvent* event);
  bool HandleKey(QKeyEvent* event);
  void HandleFocus(QFocusEvent* event, bool in);
  void ApplyCursor();
  void StackAtFrontOfLayer();
  void StackAtBackOfLayer();
  bool IsMouseSource(QObject* object) const;
  // A sibling that stands in the windowed layer: any widget but a light control.
  static bool InWindowedLayer(QObject* object, const QWidget* self);

  QString name_;
  int index_ = -1;
  Layer layer_ = Layer::Windowed;
  float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  qint32 foreColor_ = RGB(0, 0, 0);
  qint32 backColor_ = RGB(240, 240, 240);
  FontSpec font_;
  QString toolTip_;
  QString tag_;
  int mousePointer_ = vbDefault;
  QPixmap mouseIcon_;
  bool suppressContextMenu_ = false;
  QPointer<QWidget> input_;
  std::vector<QPointer<QWidget>> mouseSources_;
};

}  // namespace sundrel
