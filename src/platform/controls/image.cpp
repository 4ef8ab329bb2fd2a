/*
 * Keeps the control's size in step with its picture and stretch flag: both setters store the
 * value, refit, then ask for a repaint.
 */
#include "platform/controls/image.h"

#include <QPainter>

namespace sundrel {

Image::Image(QWidget* container, const QString& name, int index)
    : Control(container, name, index, Layer::Light) {
  Move(0, 0, 480, 480);
}

bool Image::LoadPicture(const QString& path) {
  const auto picture = ReadPicture(path);
  if (picture) SetPicture(*picture);
  return picture.has_value();
}

void Image::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  FitToPicture();
  update();
}

void Image::SetStretch(bool on) {
  stretch_ = on;
  FitToPicture();
  update();
}

void Image::FitToPicture() {
  // A null picture leaves the size alone, so clearing the picture does not shrink the control to 0
  // by 0.
  if (stretch_ || picture_.isNull()) return;
  SetSizeInPixels(picture_.width(), picture_.height());
}

void Image::CopyFrom(const Image& source) {
  CopyControlFrom(source);
  // Assigned directly rather than through the setters, so FitToPicture does not run here.
  picture_ = source.picture_;
  stretch_ = source.stretch_;
  update();
}

void Image::paintEvent(QPaintEvent* /*event*/) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  if (stretch_) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_);
  } else {
    painter.drawPixmap(0, 0, picture_);
  }
}

}  // namespace sundrel
