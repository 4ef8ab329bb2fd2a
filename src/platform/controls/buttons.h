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

// An option button or a check box: the Qt button of its kind (QtButton) over the whole control,
// showing the caption in the control's colours and clicking on the press; the value and its
// Click are the kind's own.
template <typename QtButton>
class ToggleButton : public Control {
 public:
  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);

 protected:
  ToggleButton(QWidget* container, const QString& name, int index);

  bool ClicksOnMouseRelease() const override { return false; }
  void resizeEvent(QResizeEvent* event) override;
  void ApplyColors() override;
  // What a copy of the kind takes besides its value: the control's properties and the caption.
  void CopyToggleFrom(const ToggleButton& source);

  QtButton* const button_;

 private:
  QString caption_;
};

extern template class ToggleButton<QRadioButton>;
extern template class ToggleButton<QCheckBox>;

class OptionButton : public ToggleButton<QRadioButton> {
  Q_OBJECT

 public:
  OptionButton(QWidget* container, const QString& name, int index = -1);

  bool Value() const { return value_; }
  // Selecting clears the other option buttons of the same container and raises Click.
  void SetValue(bool selected);

  void CopyFrom(const OptionButton& source);

 private:
  void ShowValue();

  bool value_ = false;
};

class CheckBox : public ToggleButton<QCheckBox> {
  Q_OBJECT

 public:
  CheckBox(QWidget* container, const QString& name, int index = -1);

  // 0 clear, 1 ticked, 2 greyed; other values are refused.
  int Value() const { return value_; }
  void SetValue(int value);

  void CopyFrom(const CheckBox& source);

 private:
  void ShowValue();

  int value_ = 0;
};

}  // namespace sundrel
