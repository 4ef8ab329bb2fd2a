#pragma once
// Menu items. A window owns top-level menus; a menu item with items of its own is a submenu. Each
// item has a caption ("-" makes it a separator), a check mark, and visible and enabled flags, and
// raises Click (with its array index) when chosen. The check mark is data: choosing an item does not
// move it; the item's click handler sets what it wants, so several items of one group may carry a
// mark at once. Items of a group can be drawn with a round bullet instead of a tick (SetRadioStyle).
//
// A menu pops up at the mouse pointer or at a point of a window, and Popup returns once the menu has
// closed, after the chosen item's Click. Tests replace the popup by a hook (SetPopupHook). A click
// outside an open menu only closes it, as on the original's platform: it reaches nothing under the
// pointer, so the focus and the page stay as they were.

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QAction;

namespace sundrel {

// The popup menu of a menu item: draws the bullet of radio-styled items and keeps the click that
// closes it. Closed (an item chosen, Escape, a click outside), it is hidden and keeps its window for
// the next opening: a window closed is destroyed, and each opening made and mapped a new one.
class MenuPopup : public QMenu {
  Q_OBJECT

 public:
  MenuPopup();
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

 protected:
  void closeEvent(QCloseEvent* event) override;
};

class MenuItem : public QObject {
  Q_OBJECT

 public:
  // `parent` is the menu item the new item goes into (at the end), or the window that owns a
  // top-level menu.
  MenuItem(QObject* parent, const QString& name, int index = -1);
  ~MenuItem() override;

  const QString& Name() const { return name_; }
  int Index() const { return index_; }
  QObject* Container() const { return parent(); }

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  bool IsSeparator() const { return caption_ == QLatin1String("-"); }
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool RadioStyle() const { return radio_; }
  void SetRadioStyle(bool on);
  // The text the item's entry shows in place of its caption, until its caption is set again.
  void SetShownText(const QString& text);

  // The item's entry in its parent menu and its own popup with the items in it. Both are made
  // when first asked for or when the menu first pops up, not with the item: the menu window's
  // several hundred items are built at start-up and most of them are never seen.
  QAction* Action() const;
  MenuPopup* Submenu();
  const std::vector<MenuItem*>& Items() const { return items_; }

  // Pops this item's submenu up at the mouse pointer, or at (x, y) twips inside `over`.
  void Popup();
  void Popup(QWidget* over, float x, float y);

  // For a new element of a menu array: the template's caption and flags, placed right after `item`.
  void CopyFrom(const MenuItem& source);
  void PlaceAfter(MenuItem* item);

 signals:
  void Click(int index);

 private:
  void PopupAt(const QPoint& globalPixels);

  QString name_;
  int index_;
  QString caption_;
  QString shownText_;  // what the entry shows: the caption, or a text set in its place
  bool checked_ = false;
  bool visible_ = true;
  bool enabled_ = true;
  bool radio_ = false;
  std::vector<MenuItem*> items_;  // the items of this item's menu, in their order
  mutable QAction* action_ = nullptr;
  QPointer<MenuPopup> submenu_;
};

// Replaces every popup by a call of `hook` with the menu and the point (global pixels) where it would
// open; an empty hook restores real popups.
using PopupHook = std::function<void(MenuItem& menu, const QPoint& globalPixels)>;
void SetPopupHook(PopupHook hook);

}  // namespace sundrel
