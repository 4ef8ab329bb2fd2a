#include "platform/controls/menu_item.h"

#include <QAction>
#include <QCursor>
#include <QStyleOptionMenuItem>
#include <QWidget>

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

// A marked item of a radio-styled group shows a bullet.
void MenuPopup::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
  QMenu::initStyleOption(option, action);
  if (action && action->property(kRadioProperty).toBool() &&
      option->checkType != QStyleOptionMenuItem::NotCheckable) {
    option->checkType = QStyleOptionMenuItem::Exclusive;
  }
}

void SetPopupHook(PopupHook hook) { Hook() = std::move(hook); }

MenuItem::MenuItem(QObject* parent, const QString& name, int index)
    : QObject(parent), name_(name), index_(index), action_(new QAction(this)) {
  setObjectName(Control::ObjectNameFor(name, index));
  if (auto* owner = qobject_cast<MenuItem*>(parent)) owner->Submenu()->addAction(action_);
  connect(action_, &QAction::triggered, this, [this] {
    // Choosing an item leaves its mark as it was; the handler decides.
    action_->setChecked(checked_);
    emit Click(index_);
  });
}

MenuItem::~MenuItem() { delete submenu_.data(); }

MenuPopup* MenuItem::Submenu() {
  if (!submenu_) {
    submenu_ = new MenuPopup;
    submenu_->setTitle(caption_);
    action_->setMenu(submenu_);
  }
  return submenu_;
}

std::vector<MenuItem*> MenuItem::Items() const {
  std::vector<MenuItem*> items;
  if (!submenu_) return items;
  for (QAction* action : submenu_->actions()) {
    if (auto* item = qobject_cast<MenuItem*>(action->parent())) items.push_back(item);
  }
  return items;
}

void MenuItem::SetCaption(const QString& caption) {
  caption_ = caption;
  action_->setSeparator(IsSeparator());
  action_->setText(IsSeparator() ? QString() : caption);
  if (submenu_) submenu_->setTitle(caption);
}

void MenuItem::SetChecked(bool checked) {
  checked_ = checked;
  // Only a marked item shows a check column entry; an unmarked one looks like a plain item.
  action_->setCheckable(checked);
  action_->setChecked(checked);
}

void MenuItem::SetVisible(bool visible) {
  visible_ = visible;
  action_->setVisible(visible);
}

void MenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  action_->setEnabled(enabled);
}

void MenuItem::SetRadioStyle(bool on) {
  radio_ = on;
  action_->setProperty(kRadioProperty, on);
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
  QMenu* menu = owner->Submenu();
  menu->removeAction(action_);
  const QList<QAction*> actions = menu->actions();
  const qsizetype at = actions.indexOf(item->action_);
  menu->insertAction(at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr, action_);
}

}  // namespace sundrel
