#pragma once
// An image: a light control that shows a picture. Without Stretch it takes the size of its picture
// whenever the picture is set or stretching is switched off; with Stretch the picture fills the
// control's size.

#include "platform/controls/control.h"

namespace sundrel {

class Image : public Control {
  Q_OBJECT

 public:
  Image(QWidget* container, const QString& name, int index = -1);

  // Loads a picture file; an empty path clears the picture. A file that cannot be read is refused:
  // false, and the picture stays.
  bool LoadPicture(const QString& path);
  void SetPicture(const QPixmap& picture);
  const QPixmap& Picture() const { return picture_; }

  bool Stretch() const { return stretch_; }
  void SetStretch(bool on);

  void CopyFrom(const Image& source);

 protected:
  void paintEvent(QPaintEvent* event) override;
  // An image shows only its picture: its colours are never painted.
  void ApplyColors() override {}

 private:
  void FitToPicture();

  QPixmap picture_;
  bool stretch_ = false;
};

}  // namespace sundrel
