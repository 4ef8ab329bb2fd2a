/*
 * Wraps Qt's tool button, radio button and check box as controls, each Qt button being a child
 * that covers its control and takes its input. For option buttons and check boxes a user's click
 * goes through SetValue(), the path the program uses too: it stores the value, makes the Qt button
 * show it, and emits Click last. The control's own value decides, so whatever mark Qt set by
 * itself is overwritten from it. Captions and pictures are likewise held by the control and pushed
 * to the Qt button.
 */
#include "platform/controls/buttons.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>

#include "platform/values.h"

namespace sundrel {

// ---- CommandButton ----------------------------------------------------------------------------------

CommandButton::CommandButton(QWidget* container, const QString& name, int index)
    : Control(container, name, index), button_(new QToolButton(this)) {
  button_->setFocusPolicy(Qt::StrongFocus);
  button_->setAutoRaise(false);
  SetInputWidget(button_);
  // ClicksOnMouseRelease() is false, so HandleMouse() leaves Click to this signal; otherwise one
  // mouse click would raise it twice.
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
  // An unreadable file leaves the old picture in place and returns false; an empty path reads as a
  // null picture, which clears the old one and returns true.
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
  // A picture given under style 0 is kept but not shown; changing to style 1 brings it up.
  const bool showPicture = style_ == 1 && !picture_.isNull();
  // Qt draws a button again at every icon set, an empty one too.
  const qint64 shown = showPicture ? picture_.cacheKey() : 0;
  if (shown != shownPicture_) {
    shownPicture_ = shown;
    button_->setIcon(showPicture ? QIcon(picture_) : QIcon());
  }
  // Without this Qt would scale a large picture down to the style's default icon size.
  if (showPicture) button_->setIconSize(picture_.size());
  button_->setToolButtonStyle(!showPicture         ? Qt::ToolButtonTextOnly
                              : caption_.isEmpty() ? Qt::ToolButtonIconOnly
                                                   : Qt::ToolButtonTextUnderIcon);
}

void CommandButton::resizeEvent(QResizeEvent* event) {
  button_->setGeometry(rect());
  Control::resizeEvent(event);
}

// The fields are set directly so that the look is worked out once, after all three are in place.
void CommandButton::CopyFrom(const CommandButton& source) {
  CopyControlFrom(source);
  caption_ = source.caption_;
  picture_ = source.picture_;
  style_ = source.style_;
  ApplyLook();
}

// ---- ToggleButton -----------------------------------------------------------------------------------

template <typename QtButton>
ToggleButton<QtButton>::ToggleButton(QWidget* container, const QString& name, int index)
    : Control(container, name, index), button_(new QtButton(this)) {
  SetInputWidget(button_);
  Move(0, 0, 1215, 255);
  ApplyColors();
}

template <typename QtButton>
void ToggleButton<QtButton>::SetCaption(const QString& caption) {
  caption_ = caption;
  button_->setText(caption);
}

// Option and check buttons are opaque in their back colour.
template <typename QtButton>
void ToggleButton<QtButton>::ApplyColors() {
  QPalette palette = button_->palette();
  palette.setColor(QPalette::Window, *ColorFromNumber(BackColor()));
  palette.setColor(QPalette::WindowText, *ColorFromNumber(ForeColor()));
  button_->setPalette(palette);
  button_->setAutoFillBackground(true);
}

template <typename QtButton>
void ToggleButton<QtButton>::resizeEvent(QResizeEvent* event) {
  button_->setGeometry(rect());
  Control::resizeEvent(event);
}

// The value is left out: a copied option button or check box keeps its own and raises no Click.
template <typename QtButton>
void ToggleButton<QtButton>::CopyToggleFrom(const ToggleButton& source) {
  CopyControlFrom(source);
  SetCaption(source.caption_);
}

// The template's members are defined in this file only, so each Qt button type used needs its line
// here and its extern line in the header, or the program does not link.
template class ToggleButton<QRadioButton>;
template class ToggleButton<QCheckBox>;

// ---- OptionButton -----------------------------------------------------------------------------------

OptionButton::OptionButton(QWidget* container, const QString& name, int index) : ToggleButton(container, name, index) {
  // Qt excludes only among buttons of one parent, and each Qt button here has its own control as
  // parent; SetValue() does the grouping instead.
  button_->setAutoExclusive(false);
  // A click on the selected button leaves it selected; a click on another selects it.
  connect(button_, &QRadioButton::clicked, this, [this] {
    // Qt has flipped its mark before clicked arrives, so a selected button now stands unchecked;
    // ShowValue() checks it again and no Click is raised.
    if (value_) {
      ShowValue();
    } else {
      SetValue(true);
    }
  });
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
    // Only direct children count, so option buttons in a nested container form another group.
    // Siblings are cleared without SetValue() and raise no Click: with A selected, selecting B
    // sets B, clears A, and emits one Click with B's index.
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

void OptionButton::CopyFrom(const OptionButton& source) { CopyToggleFrom(source); }

// ---- CheckBox ---------------------------------------------------------------------------------------

CheckBox::CheckBox(QWidget* container, const QString& name, int index) : ToggleButton(container, name, index) {
  // The user ticks and clears; a greyed box becomes ticked.
  connect(button_, &QCheckBox::clicked, this, [this] { SetValue(value_ == 1 ? 0 : 1); });
}

void CheckBox::SetValue(int value) {
  if (!Accepts(value >= 0 && value <= 2, "Value", value)) return;
  // Compared before the store: setting 1 on a ticked box refreshes the mark but raises no Click.
  const bool changed = value != value_;
  value_ = value;
  ShowValue();
  if (changed) emit Click(Index());
}

void CheckBox::ShowValue() {
  // Three states are allowed only while greyed; otherwise a user's click would step Qt's box
  // through grey. The values are mapped one by one because Qt numbers partially checked 1 and
  // checked 2, the reverse of here.
  button_->setTristate(value_ == 2);
  button_->setCheckState(value_ == 0 ? Qt::Unchecked : value_ == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

void CheckBox::CopyFrom(const CheckBox& source) { CopyToggleFrom(source); }

}  // namespace sundrel
