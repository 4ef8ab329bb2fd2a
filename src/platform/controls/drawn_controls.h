#pragma once
// Drawn controls: labels, images, lines and text boxes that are not windows of their own but are
// painted by the picture box that holds them. A lesson of a few hundred sentences has thousands of
// full-text tokens and per-sentence rows, far more than the window system creates quickly; these
// elements cost a few hundred bytes each, and the program still sees the properties and events of
// the controls they stand for: Caption, colours, BackStyle, AutoSize, place and size in twips,
// Visible, font, z-order, and MouseDown/MouseMove/MouseUp/Click/DblClick with the array index.
//
// A drawn control lives in a DrawnPictureBox, which paints its drawn controls after its own back
// colour, its picture and the insides of its shapes (shape.h), in z-order, below every windowed or
// light child control, and passes mouse
// input over a drawn control to it (the topmost enabled, visible one under the pointer); input
// elsewhere is the picture box's own. A drawn control placed in any other container (the hidden
// record holders of a window) keeps its properties but is never painted.
//
// Drawn controls are elements of a DrawnArray (drawn_array.h), which gives them their events.

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <vector>

#include "platform/controls/control.h"
#include "platform/controls/label.h"
#include "platform/controls/line.h"
#include "platform/controls/picture_box.h"

class QFontMetrics;
class QPainter;

namespace sundrel {

class DrawnPictureBox;

// The events of one drawn-control array; every signal carries the element's index.
class DrawnEvents : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 signals:
  void Click(int index);
  void DblClick(int index);
  // button: 1 left, 2 right, 4 middle (for a move: the buttons held); shift: 1 Shift, 2 Ctrl, 4 Alt;
  // x, y: twips from the element's top left corner.
  void MouseDown(int index, int button, int shift, float x, float y);
  void MouseMove(int index, int button, int shift, float x, float y);
  void MouseUp(int index, int button, int shift, float x, float y);
};

class DrawnControl : public ControlProperties {
 public:
  ~DrawnControl() override;

  QWidget* Container() const override { return container_.data(); }

  // 0 brings the element to the front of the drawn controls of its picture box, 1 to the back.
  void ZOrder(int position = 0) override;

  void Refresh() override { Changed(); }

  // The place in pixels inside the container.
  virtual QRect PixelRect() const;
  // The pixels the element may paint in its container: its place, unless it draws beyond it.
  virtual QRect PaintedRect() const { return PixelRect(); }

 protected:
  // `container` may be null for a detached stand-in, which is never painted.
  DrawnControl(QWidget* container, const QString& name, int index);

  virtual void Paint(QPainter& painter) const = 0;
  // Whether a point (pixels in the container) hits the element; lines let the mouse through.
  virtual bool Hits(const QPoint& pixels) const;
  // After a change of the font or of Width (auto-sized labels follow their caption).
  virtual void FontChanged() {}
  virtual void WidthChanged() {}

  void PropertySet(Property property) override;
  // Asks the picture box to paint again where the change can be seen: where the element stood
  // and where it stands now.
  void Changed();
  // The same, for a change that shows only when it moved or resized the element.
  void PlaceMayHaveChanged();
  void CopyControlFrom(const DrawnControl& source);

  QFont QtFont() const;
  const QFontMetrics& Metrics() const;

 private:
  friend class DrawnPictureBox;
  template <typename T>
  friend class DrawnArray;

  // The picture box that paints it: the container when that is one (it clears this when it goes).
  DrawnPictureBox* host_ = nullptr;
  int slot_ = -1;  // place in the host's list

 protected:
  // A label's caption's first character (label.h): here, on the element's first cache line with
  // its place, size and flags, which is all a layout pass over a long lesson's tokens reads.
  char16_t captionFirst_ = 0;

 private:
  qint64 z_ = 0;
  DrawnEvents* events_ = nullptr;
  QPointer<QWidget> container_;
};

// A label: Caption drawn in its font and fore colour, on its back colour when opaque; wraps at word
// boundaries inside its width. With AutoSize on it takes the size of its caption (one line per line
// break when WordWrap is off; keeping its width and growing downwards when WordWrap is on).
class DrawnLabel : public LabelAccessors<DrawnControl> {
 public:
  DrawnLabel(QWidget* container, const QString& name, int index = -1);

  // AutoSize off for a caller that sets Width and Height next: the size the caption would give
  // is not worked out (SetAutoSize(false) keeps it), and until the new size the label keeps the
  // size it had before its caption's size fell due.
  void SetAutoSizeOffForNewSize();

  void CopyFrom(const DrawnLabel& source);

 protected:
  void LabelSet(bool refit, bool changed) override;
  void Paint(QPainter& painter) const override;
  void FontChanged() override { FitToCaption(); }
  void WidthChanged() override {
    if (label_.autoSize && label_.wordWrap) FitToCaption();
  }
  void SettleDeferredSize() override;

 private:
  void FitToCaption();
};

// An image: shows a picture; without Stretch it takes the size of its picture whenever the picture
// is set or stretching is switched off.
class DrawnImage : public DrawnControl {
 public:
  DrawnImage(QWidget* container, const QString& name, int index = -1);

  bool LoadPicture(const QString& path);  // false (picture kept) when the file cannot be read
  void SetPicture(const QPixmap& picture);
  const QPixmap& Picture() const { return picture_; }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool on);

  void CopyFrom(const DrawnImage& source);
  // An image that does not stretch draws its whole picture from its top left corner.
  QRect PaintedRect() const override;

 protected:
  void Paint(QPainter& painter) const override;

 private:
  void FitToPicture();

  QPixmap picture_;
  bool stretch_ = false;
};

// A line from (X1, Y1) to (X2, Y2), twips in its container; the mouse passes through it.
class DrawnLine : public LineAccessors<DrawnControl> {
 public:
  DrawnLine(QWidget* container, const QString& name, int index = -1);

  QRect PixelRect() const override;
  void CopyFrom(const DrawnLine& source);

 protected:
  // The picture box paints again where the line stood and where it stands.
  void LineSet(bool) override { Changed(); }
  void Paint(QPainter& painter) const override;
  bool Hits(const QPoint&) const override { return false; }
};

// A one-line text box that shows its text on its back colour. It takes no typing: the rows that
// use it only show a sentence and answer which character lies under the pointer.
class DrawnTextBox : public DrawnControl {
 public:
  DrawnTextBox(QWidget* container, const QString& name, int index = -1);

  const QString& Text() const { return text_; }
  void SetText(const QString& text);
  // 0 none, 1 a single frame.
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style);
  bool Locked() const { return locked_; }
  void SetLocked(bool on) { locked_ = on; }
  // The box never opens an edit menu; kept so that the rows read like the text boxes they are.
  bool NoContextMenu() const { return noContextMenu_; }
  void SetNoContextMenu(bool on) { noContextMenu_ = on; }
  void HideCaret() {}

  // The index (from 0) of the character nearest a point in twips inside the box.
  int CharFromPos(float x, float y) const;

  void CopyFrom(const DrawnTextBox& source);

 protected:
  void Paint(QPainter& painter) const override;

 private:
  int TextLeftPixels() const;

  QString text_;
  int borderStyle_ = 1;
  bool locked_ = false;
  bool noContextMenu_ = false;
};

// A picture box that paints the drawn controls placed in it and passes them their mouse input.
// A change of a drawn control paints the box again only where the control stood and stands; past
// kMostPartsRepainted such parts before the box next paints, the box paints again whole.
class DrawnPictureBox : public PictureBox {
  Q_OBJECT

 public:
  DrawnPictureBox(QWidget* container, const QString& name, int index = -1);
  ~DrawnPictureBox() override;

  // The drawn controls in it, in painting order (back to front).
  std::vector<DrawnControl*> DrawnControls();
  // The topmost enabled, visible drawn control that a point (pixels inside the box) hits.
  DrawnControl* DrawnControlAt(const QPoint& pixels);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  friend class DrawnControl;
  // More parts asked for than this go in one paint of the whole box: each part is one more
  // rectangle in the window's region to paint, and a page lays out thousands of tokens at once.
  static constexpr int kMostPartsRepainted = 48;

  void Register(DrawnControl* control);
  void Unregister(DrawnControl* control);
  // Paints the box again where `control` stood and where it stands now; with `onlyIfMoved`,
  // only when these differ.
  void ControlChanged(DrawnControl& control, bool onlyIfMoved = false);
  void RequestPaint(const QRect& area);
  void RequestPaint();
  void BringToFront(DrawnControl* control) {
    control->z_ = ++front_;
    sorted_ = false;
  }
  void SendToBack(DrawnControl* control) {
    control->z_ = --back_;
    sorted_ = false;
  }
  void SortIfNeeded();
  bool HandleMouse(QMouseEvent* event);
  void Dispatch(DrawnControl* control, QMouseEvent* event, const QPoint& at);

  std::vector<DrawnControl*> drawn_;
  // Where each drawn control shows in the box's picture, by its place in drawn_, as painted or
  // asked for last; empty when it shows nowhere (hidden, or not worked out while the box itself
  // is not shown), and all of them empty from a request to paint the whole box until that paint.
  // Kept here, not in the control: an element stays on its two cache lines.
  std::vector<QRect> shown_;
  bool sorted_ = true;
  bool paintRequested_ = false;  // the whole box, since it last painted
  int partsRequested_ = 0;       // since it last painted
  qint64 front_ = 0;
  qint64 back_ = 0;
  DrawnControl* pressed_ = nullptr;  // the drawn control that took the last press
  DrawnControl* hovered_ = nullptr;
};

}  // namespace sundrel
