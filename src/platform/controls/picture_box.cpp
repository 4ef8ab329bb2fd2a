#include "platform/controls/picture_box.h"

#include <QPainter>

#include "platform/units.h"
#include "platform/values.h"

namespace sundrel {

PictureBox::PictureBox(QWidget* container, const QString& name, int index) : Control(container, name, index) {
  // Not Qt's click focus: that would hand the box the focus from a press on any label or image
  // in it. The box's own face takes it below.
  setFocusPolicy(Qt::TabFocus);
  // The box fills its whole area with its back colour: what lies under it is not drawn first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  Move(0, 0, 1215, 1215);
}

bool PictureBox::event(QEvent* event) {
  // A press reaches the box itself only on its own face: the controls in it keep theirs, and a
  // drawn picture box hands those on its drawn controls to them first.
  const QEvent::Type type = event->type();
  if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && isEnabled())
    setFocus(Qt::MouseFocusReason);
  return Control::event(event);
}

bool PictureBox::LoadPicture(const QString& path) {
  const auto picture = ReadPicture(path);
  if (picture) SetPicture(*picture);
  return picture.has_value();
}

void PictureBox::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  FitToPicture();
  update();
}

void PictureBox::SetAutoSize(bool on) {
  autoSize_ = on;
  FitToPicture();
}

void PictureBox::SetBorderStyle(int style) {
  if (style != 0 && style != 1) return;
  borderStyle_ = style;
  FitToPicture();
  update();
}

void PictureBox::FitToPicture() {
  if (!autoSize_ || picture_.isNull()) return;
  const int border = borderStyle_ == 1 ? 2 : 0;
  SetSizeInPixels(picture_.width() + border, picture_.height() + border);
}

float PictureBox::ScaleWidth() const {
  return borderStyle_ == 1 ? std::max(0.0f, Width() - 2 * static_cast<float>(kTwipsPerPixel)) : Width();
}

float PictureBox::ScaleHeight() const {
  return borderStyle_ == 1 ? std::max(0.0f, Height() - 2 * static_cast<float>(kTwipsPerPixel)) : Height();
}

void PictureBox::CopyFrom(const PictureBox& source) {
  CopyControlFrom(source);
  picture_ = source.picture_;
  autoSize_ = source.autoSize_;
  borderStyle_ = source.borderStyle_;
  update();
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), *ColorFromNumber(BackColor()));
  if (!picture_.isNull()) painter.drawPixmap(0, 0, picture_);
  if (borderStyle_ == 1) {
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace sundrel
