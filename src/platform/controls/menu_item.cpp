#include "platform/controls/menu_item.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QStyleOptionMenuItem>
#include <QWidget>
#include <algorithm>

#include "platform/controls/control.h"
#include "platform/units.h"

namespace sundrel {

namespace {

constexpr char kRadioProperty[] = "sundrelRadio";

PopupHook& Hook() {
  static PopupHook hook;
  return hook;
}

}  // namespace

// Qt hands a press outside the menu that closes it on to the widget under the pointer; the
// original's menus keep it.
MenuPopup::MenuPopup() { setAttribute(Qt::WA_NoMouseReplay); }

// A marked item of a radio-styled group shows a bullet.
void MenuPopup::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
  QMenu::initStyleOption(option, action);
  if (action && action->property(kRadioProperty).toBool() &&
      option->checkType != QStyleOptionMenuItem::NotCheckable) {
    option->checkType = QStyleOptionMenuItem::Exclusive;
  }
}

void MenuPopup::closeEvent(QCloseEvent* event) {
  // Hiding ends the menu as closing does (an open exec returns); refused, the close leaves the
  // window as it is.
  event->ignore();
  hide();
}

void SetPopupHook(PopupHook hook) { Hook() = std::move(hook); }

MenuItem::MenuItem(QObject* parent, const QString& name, int index) : QObject(parent), name_(name), index_(index) {
  setObjectName(Control::ObjectNameFor(name, index));
  if (auto* owner = qobject_cast<MenuItem*>(parent)) {
    owner->items_.push_back(this);
    if (owner->submenu_) {
      owner->submenu_->addAction(Action());
    } else if (owner->action_) {
      owner->Submenu();  // the owner's entry opens its menu from now on
    }
  }
}

MenuItem::~MenuItem() {
  delete submenu_.data();
  // An owner that is going away is a plain QObject by now.
  if (auto* owner = qobject_cast<MenuItem*>(parent())) std::erase(owner->items_, this);
}

QAction* MenuItem::Action() const {
  if (action_) return action_;
  auto* self = const_cast<MenuItem*>(this);
  action_ = new QAction(self);
  action_->setSeparator(IsSeparator());
  action_->setText(IsSeparator() ? QString() : shownText_);
  action_->setCheckable(checked_);
  action_->setChecked(checked_);
  action_->setVisible(visible_);
  action_->setEnabled(enabled_);
  action_->setProperty(kRadioProperty, radio_);
  connect(action_, &QAction::triggered, self, [self] {
    // Choosing an item leaves its mark as it was; the handler decides.
    self->action_->setChecked(self->checked_);
    emit self->Click(self->index_);
  });
  if (!items_.empty()) action_->setMenu(self->Submenu());
  return action_;
}

MenuPopup* MenuItem::Submenu() {
  if (!submenu_) {
    submenu_ = new MenuPopup;
    submenu_->setTitle(caption_);
    for (MenuItem* item : items_) submenu_->addAction(item->Action());
    if (action_) action_->setMenu(submenu_);
  }
  return submenu_;
}

void MenuItem::SetCaption(const QString& caption) {
  caption_ = caption;
  shownText_ = caption;
  if (action_) {
    action_->setSeparator(IsSeparator());
    action_->setText(IsSeparator() ? QString() : caption);
  }
  if (submenu_) submenu_->setTitle(caption);
}

void MenuItem::SetChecked(bool checked) {
  checked_ = checked;
  if (!action_) return;
  // Only a marked item shows a check column entry; an unmarked one looks like a plain item.
  action_->setCheckable(checked);
  action_->setChecked(checked);
}

void MenuItem::SetVisible(bool visible) {
  visible_ = visible;
  if (action_) action_->setVisible(visible);
}

void MenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (action_) action_->setEnabled(enabled);
}

void MenuItem::SetRadioStyle(bool on) {
  radio_ = on;
  if (action_) action_->setProperty(kRadioProperty, on);
}

void MenuItem::SetShownText(const QString& text) {
  shownText_ = text;
  if (action_ && !IsSeparator()) action_->setText(text);
}

void MenuItem::Popup() { PopupAt(QCursor::pos()); }

void MenuItem::Popup(QWidget* over, float x, float y) {
  const QPoint local(TwipsToPixels(x), TwipsToPixels(y));
  PopupAt(over ? over->mapToGlobal(local) : local);
}

void MenuItem::PopupAt(const QPoint& globalPixels) {
  if (Hook()) {
    Hook()(*this, globalPixels);
    return;
  }
  Submenu()->exec(globalPixels);
}

void MenuItem::CopyFrom(const MenuItem& source) {
  SetCaption(source.caption_);
  SetChecked(source.checked_);
  SetEnabled(source.enabled_);
  SetRadioStyle(source.radio_);
}

void MenuItem::PlaceAfter(MenuItem* item) {
  auto* owner = qobject_cast<MenuItem*>(parent());
  if (!owner || !item || item == this || item->parent() != owner) return;
  std::vector<MenuItem*>& items = owner->items_;
  std::erase(items, this);
  const auto at = std::find(items.begin(), items.end(), item);
  const auto placed = items.insert(at == items.end() ? at : at + 1, this);
  if (!owner->submenu_) return;
  const auto next = placed + 1;
  owner->submenu_->removeAction(Action());
  owner->submenu_->insertAction(next == items.end() ? nullptr : (*next)->Action(), Action());
}

}  // namespace sundrel
