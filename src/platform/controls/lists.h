#pragma once
// A combo box and a list box: a list of texts with a current position ListIndex (-1 for none).
// Setting ListIndex to an item, or the user choosing one, raises Click; typing into a combo box's
// edit field raises Change.
//
// A list box makes its Qt list when it is first shown or an item is chosen; until then it holds its
// items, with none chosen or selected. A combo box makes its Qt combo box when it is first shown or
// anything is asked of its list or text (the main window's focus holders are combo boxes out of
// sight, and the first Qt combo box of a process costs milliseconds).

#include <QStringList>

#include "platform/controls/control.h"

class QComboBox;
class QListWidget;

namespace sundrel {

class ComboBox : public Control {
  Q_OBJECT

 public:
  // Style 0 is a drop-down combo with an edit field, 2 a drop-down list.
  ComboBox(QWidget* container, const QString& name, int index = -1, int style = 0);

  int Style() const { return style_; }
  void SetStyle(int style);

  // Adds at the end, or before `position` when it is 0 to ListCount.
  void AddItem(const QString& item, int position = -1);
  bool RemoveItem(int position);
  void Clear();
  int ListCount() const;
  QString List(int position) const;  // empty for a position outside the list
  bool SetList(int position, const QString& item);

  int ListIndex() const;
  // -1 clears the choice; a position outside the list is refused (false).
  bool SetListIndex(int position);

  // The edit field's text (style 0) or the chosen item's.
  QString Text() const;
  // Style 0 puts the text into the edit field; style 2 chooses the item with that text (refused
  // when there is none).
  bool SetText(const QString& text);

  void CopyFrom(const ComboBox& source);

 protected:
  bool ClicksOnMouseRelease() const override { return false; }
  void showEvent(QShowEvent* event) override;

 private:
  // The Qt combo box, made if the box has none yet.
  QComboBox* Box() const;
  // Makes the Qt combo box editable for style 0, with its edit field watched.
  void ApplyStyle();

  QComboBox* box_ = nullptr;
  int style_;
};

class ListBox : public Control {
  Q_OBJECT

 public:
  // The lines the Qt list measures before it shows; the rest are measured while the event loop
  // runs, as many at a time.
  static constexpr int kLinesMeasuredAtOnce = 40;

  ListBox(QWidget* container, const QString& name, int index = -1);

  void AddItem(const QString& item, int position = -1);
  bool RemoveItem(int position);
  void Clear();
  int ListCount() const;
  QString List(int position) const;
  bool SetList(int position, const QString& item);

  int ListIndex() const;
  bool SetListIndex(int position);
  bool Selected(int position) const;
  bool SetSelected(int position, bool selected);
  // The chosen item's text.
  QString Text() const;

  void CopyFrom(const ListBox& source);

 protected:
  bool ClicksOnMouseRelease() const override { return false; }
  void showEvent(QShowEvent* event) override;

 private:
  // The Qt list, made with the items held if the box has none yet.
  QListWidget* Widget();

  QListWidget* list_ = nullptr;
  QStringList items_;  // while there is no Qt list
  bool settingIndex_ = false;
};

}  // namespace sundrel
