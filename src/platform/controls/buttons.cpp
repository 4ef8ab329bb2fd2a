#include "platform/controls/buttons.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>

#include "platform/values.h"

namespace sundrel {

namespace {

// Option and check buttons are opaque in their back colour.
void PaintButtonBackground(QWidget* widget, qint32 fore, qint32 back) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, *ColorFromNumber(back));
  palette.setColor(QPalette::WindowText, *ColorFromNumber(fore));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

}  // namespace

// ---- CommandButton ----------------------------------------------------------------------------------

CommandButton::CommandButton(QWidget* container, const QString& name, int index)
    : Control(container, name, index), button_(new QToolButton(this)) {
  button_->setFocusPolicy(Qt::StrongFocus);
  button_->setAutoRaise(false);
  SetInputWidget(button_);
  connect(button_, &QToolButton::clicked, this, [this] { emit Click(Index()); });
  Move(0, 0, 1215, 495);
  ApplyLook();
}

void CommandButton::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  ApplyLook();
}

bool CommandButton::LoadPicture(const QString& path) {
  const auto picture = ReadPicture(path);
  if (picture) SetPicture(*picture);
  return picture.has_value();
}

void CommandButton::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  ApplyLook();
}

void CommandButton::SetStyle(int style) {
  if (!Accepts(style == 0 || style == 1, "Style", style)) return;
  style_ = style;
  ApplyLook();
}

void CommandButton::ApplyLook() {
  button_->setText(caption_);
  const bool showPicture = style_ == 1 && !picture_.isNull();
  // Qt draws a button again at every icon set, an empty one too.
  const qint64 shown = showPicture ? picture_.cacheKey() : 0;
  if (shown != shownPicture_) {
    shownPicture_ = shown;
    button_->setIcon(showPicture ? QIcon(picture_) : QIcon());
  }
  if (showPicture) button_->setIconSize(picture_.size());
  button_->setToolButtonStyle(!showPicture         ? Qt::ToolButtonTextOnly
                              : caption_.isEmpty() ? Qt::ToolButtonIconOnly
                                                   : Qt::ToolButtonTextUnderIcon);
}

void CommandButton::resizeEvent(QResizeEvent* event) {
  button_->setGeometry(rect());
  Control::resizeEvent(event);
}

void CommandButton::CopyFrom(const CommandButton& source) {
  CopyControlFrom(source);
  caption_ = source.caption_;
  picture_ = source.picture_;
  style_ = source.style_;
  ApplyLook();
}

// ---- OptionButton -----------------------------------------------------------------------------------

OptionButton::OptionButton(QWidget* container, const QString& name, int index)
    : Control(container, name, index), button_(new QRadioButton(this)) {
  button_->setAutoExclusive(false);
  SetInputWidget(button_);
  // A click on the selected button leaves it selected; a click on another selects it.
  connect(button_, &QRadioButton::clicked, this, [this] {
    if (value_) {
      ShowValue();
    } else {
      SetValue(true);
    }
  });
  Move(0, 0, 1215, 255);
  ApplyColors();
}

void OptionButton::SetCaption(const QString& caption) {
  caption_ = caption;
  button_->setText(caption);
}

void OptionButton::SetValue(bool selected) {
  if (selected == value_) {
    ShowValue();
    return;
  }
  value_ = selected;
  ShowValue();
  if (!selected) return;
  if (QWidget* container = Container()) {
    for (QObject* sibling : container->children()) {
      auto* other = qobject_cast<OptionButton*>(sibling);
      if (other && other != this && other->value_) {
        other->value_ = false;
        other->ShowValue();
      }
    }
  }
  emit Click(Index());
}

void OptionButton::ShowValue() { button_->setChecked(value_); }

void OptionButton::ApplyColors() { PaintButtonBackground(button_, ForeColor(), BackColor()); }

void OptionButton::resizeEvent(QResizeEvent* event) {
  button_->setGeometry(rect());
  Control::resizeEvent(event);
}

void OptionButton::CopyFrom(const OptionButton& source) {
  CopyControlFrom(source);
  SetCaption(source.caption_);
}

// ---- CheckBox ---------------------------------------------------------------------------------------

CheckBox::CheckBox(QWidget* container, const QString& name, int index)
    : Control(container, name, index), box_(new QCheckBox(this)) {
  SetInputWidget(box_);
  // The user ticks and clears; a greyed box becomes ticked.
  connect(box_, &QCheckBox::clicked, this, [this] { SetValue(value_ == 1 ? 0 : 1); });
  Move(0, 0, 1215, 255);
  ApplyColors();
}

void CheckBox::SetCaption(const QString& caption) {
  caption_ = caption;
  box_->setText(caption);
}

void CheckBox::SetValue(int value) {
  if (!Accepts(value >= 0 && value <= 2, "Value", value)) return;
  const bool changed = value != value_;
  value_ = value;
  ShowValue();
  if (changed) emit Click(Index());
}

void CheckBox::ShowValue() {
  box_->setTristate(value_ == 2);
  box_->setCheckState(value_ == 0 ? Qt::Unchecked : value_ == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

void CheckBox::ApplyColors() { PaintButtonBackground(box_, ForeColor(), BackColor()); }

void CheckBox::resizeEvent(QResizeEvent* event) {
  box_->setGeometry(rect());
  Control::resizeEvent(event);
}

void CheckBox::CopyFrom(const CheckBox& source) {
  CopyControlFrom(source);
  SetCaption(source.caption_);
}

}  // namespace sundrel
