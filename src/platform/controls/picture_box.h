#pragma once
// A picture box: a windowed panel that holds other controls (placed in twips from its top left
// corner), fills itself with its back colour and shows its picture at the top left in the picture's
// own size. It takes the keyboard focus from a press on its own face, not from one on a control in
// it (control.h).

#include "platform/controls/control.h"

namespace sundrel {

class PictureBox : public Control {
  Q_OBJECT

 public:
  PictureBox(QWidget* container, const QString& name, int index = -1);

  // Loads a picture file; an empty path clears the picture. A file that cannot be read is refused:
  // false, and the picture stays.
  bool LoadPicture(const QString& path);
  void SetPicture(const QPixmap& picture);
  const QPixmap& Picture() const { return picture_; }

  // With AutoSize on the box takes the size of its picture.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool on);
  // 0 none, 1 a thin single line.
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style);

  // The inner size in twips: the size less the border.
  float ScaleWidth() const;
  float ScaleHeight() const;

  void CopyFrom(const PictureBox& source);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void ApplyColors() override { update(); }

 private:
  void FitToPicture();

  QPixmap picture_;
  bool autoSize_ = false;
  int borderStyle_ = 0;
};

}  // namespace sundrel
