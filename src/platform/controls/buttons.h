#pragma once
// The three buttons of the program. A command button raises Click when pressed (by the left mouse
// button or the keyboard) and passes its index and the mouse button in MouseDown and MouseUp, which
// is how press-and-hold buttons work. An option button is one of a group: the option buttons in one
// container exclude each other. A check box holds 0 (clear), 1 (ticked) or 2 (greyed).
//
// Click is raised whenever the button's value changes to selected (option button) or changes at all
// (check box), by the user or by the program, as the original's buttons do.

#include "platform/controls/control.h"

class QCheckBox;
class QRadioButton;
class QToolButton;

namespace sundrel {

class CommandButton : public Control {
  Q_OBJECT

 public:
  CommandButton(QWidget* container, const QString& name, int index = -1);

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  // The picture shows only on a graphical button (Style 1), above the caption.
  bool LoadPicture(const QString& path);
  void SetPicture(const QPixmap& picture);
  const QPixmap& Picture() const { return picture_; }
  // 0 standard, 1 graphical.
  int Style() const { return style_; }
  void SetStyle(int style);

  void CopyFrom(const CommandButton& source);

 protected:
  bool ClicksOnMouseRelease() const override { return false; }
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ApplyLook();

  QToolButton* button_;
  QString caption_;
  QPixmap picture_;
  qint64 shownPicture_ = 0;  // the cache key of the picture the button shows, 0 for none
  int style_ = 0;
};

class OptionButton : public Control {
  Q_OBJECT

 public:
  OptionButton(QWidget* container, const QString& name, int index = -1);

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  bool Value() const { return value_; }
  // Selecting clears the other option buttons of the same container and raises Click.
  void SetValue(bool selected);

  void CopyFrom(const OptionButton& source);

 protected:
  bool ClicksOnMouseRelease() const override { return false; }
  void resizeEvent(QResizeEvent* event) override;
  void ApplyColors() override;

 private:
  void ShowValue();

  QRadioButton* button_;
  QString caption_;
  bool value_ = false;
};

class CheckBox : public Control {
  Q_OBJECT

 public:
  CheckBox(QWidget* container, const QString& name, int index = -1);

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  // 0 clear, 1 ticked, 2 greyed; other values are refused.
  int Value() const { return value_; }
  void SetValue(int value);

  void CopyFrom(const CheckBox& source);

 protected:
  bool ClicksOnMouseRelease() const override { return false; }
  void resizeEvent(QResizeEvent* event) override;
  void ApplyColors() override;

 private:
  void ShowValue();

  QCheckBox* box_;
  QString caption_;
  int value_ = 0;
};

}  // namespace sundrel
