#include "platform/controls/lists.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace sundrel {

// ---- ComboBox ---------------------------------------------------------------------------------------

ComboBox::ComboBox(QWidget* container, const QString& name, int index, int style)
    : Control(container, name, index), box_(new QComboBox(this)), style_(-1) {
  box_->setInsertPolicy(QComboBox::NoInsert);
  SetInputWidget(box_);
  SetStyle(style);
  connect(box_, &QComboBox::activated, this, [this] { emit Click(Index()); });
  SetBackColor(RGB(255, 255, 255));
  Move(0, 0, 1215, 300);
}

void ComboBox::SetStyle(int style) {
  style = style == 2 ? 2 : 0;
  if (style == style_) return;
  style_ = style;
  box_->setEditable(style_ == 0);
  if (QLineEdit* edit = box_->lineEdit()) {
    WatchMouseOf(edit);
    connect(edit, &QLineEdit::textEdited, this, [this] { emit Change(Index()); });
  }
}

void ComboBox::AddItem(const QString& item, int position) {
  if (position < 0 || position > box_->count()) position = box_->count();
  const QString edit = box_->isEditable() ? box_->currentText() : QString();
  const int chosen = ListIndex();
  box_->insertItem(position, item);
  // Adding an item chooses nothing and leaves the edit field as it was.
  box_->setCurrentIndex(chosen >= position && chosen >= 0 ? chosen + 1 : chosen);
  if (box_->isEditable()) box_->setEditText(edit);
}

bool ComboBox::RemoveItem(int position) {
  if (position < 0 || position >= box_->count()) return false;
  box_->removeItem(position);
  return true;
}

void ComboBox::Clear() { box_->clear(); }

int ComboBox::ListCount() const { return box_->count(); }

QString ComboBox::List(int position) const {
  return position >= 0 && position < box_->count() ? box_->itemText(position) : QString();
}

bool ComboBox::SetList(int position, const QString& item) {
  if (position < 0 || position >= box_->count()) return false;
  box_->setItemText(position, item);
  return true;
}

int ComboBox::ListIndex() const { return box_->currentIndex(); }

bool ComboBox::SetListIndex(int position) {
  if (position < -1 || position >= box_->count()) return false;
  box_->setCurrentIndex(position);
  if (position >= 0) emit Click(Index());
  return true;
}

QString ComboBox::Text() const { return box_->currentText(); }

bool ComboBox::SetText(const QString& text) {
  if (style_ == 0) {
    box_->setEditText(text);
    emit Change(Index());
    return true;
  }
  const int found = box_->findText(text, Qt::MatchFixedString);
  if (found < 0) return false;
  return SetListIndex(found);
}

void ComboBox::resizeEvent(QResizeEvent* event) {
  box_->setGeometry(rect());
  Control::resizeEvent(event);
}

void ComboBox::CopyFrom(const ComboBox& source) {
  CopyControlFrom(source);
  SetStyle(source.style_);
  for (int i = 0; i < source.ListCount(); ++i) AddItem(source.List(i));
}

// ---- ListBox ----------------------------------------------------------------------------------------

ListBox::ListBox(QWidget* container, const QString& name, int index) : Control(container, name, index) {
  // The list comes when the box is first shown or needed; a box made on a window already on screen
  // has been shown by Control.
  AwaitInputWidget();
  SetBackColor(RGB(255, 255, 255));
  Move(0, 0, 1215, 1035);
  if (isVisible()) Widget();
}

QListWidget* ListBox::Widget() {
  if (list_) return list_;
  list_ = new QListWidget(this);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->addItems(items_);
  items_.clear();
  connect(list_, &QListWidget::currentRowChanged, this, [this] {
    if (!settingIndex_) emit Click(Index());
  });
  TakeInputWidget(list_);
  list_->setGeometry(rect());
  list_->show();
  return list_;
}

void ListBox::AddItem(const QString& item, int position) {
  if (position < 0 || position > ListCount()) position = ListCount();
  if (!list_) {
    items_.insert(position, item);
    return;
  }
  settingIndex_ = true;
  list_->insertItem(position, item);
  settingIndex_ = false;
}

bool ListBox::RemoveItem(int position) {
  if (position < 0 || position >= ListCount()) return false;
  if (!list_) {
    items_.removeAt(position);
    return true;
  }
  settingIndex_ = true;
  delete list_->takeItem(position);
  settingIndex_ = false;
  return true;
}

void ListBox::Clear() {
  if (!list_) {
    items_.clear();
    return;
  }
  settingIndex_ = true;
  list_->clear();
  settingIndex_ = false;
}

int ListBox::ListCount() const { return list_ ? list_->count() : static_cast<int>(items_.size()); }

QString ListBox::List(int position) const {
  if (!list_) return items_.value(position);
  QListWidgetItem* item = list_->item(position);
  return item ? item->text() : QString();
}

bool ListBox::SetList(int position, const QString& item) {
  if (position < 0 || position >= ListCount()) return false;
  if (!list_) {
    items_[position] = item;
    return true;
  }
  list_->item(position)->setText(item);
  return true;
}

int ListBox::ListIndex() const { return list_ ? list_->currentRow() : -1; }

bool ListBox::SetListIndex(int position) {
  if (position < -1 || position >= ListCount()) return false;
  if (position < 0 && !list_) return true;  // nothing is chosen yet
  QListWidget* list = Widget();
  settingIndex_ = true;
  list->setCurrentRow(position);
  if (position < 0) list->clearSelection();
  settingIndex_ = false;
  if (position >= 0) emit Click(Index());
  return true;
}

bool ListBox::Selected(int position) const {
  if (!list_) return false;
  QListWidgetItem* item = list_->item(position);
  return item && item->isSelected();
}

bool ListBox::SetSelected(int position, bool selected) {
  if (position < 0 || position >= ListCount()) return false;
  if (selected) return SetListIndex(position);
  if (list_) list_->item(position)->setSelected(false);
  return true;
}

QString ListBox::Text() const { return List(ListIndex()); }

void ListBox::showEvent(QShowEvent* event) {
  // Before the first paint.
  Widget();
  Control::showEvent(event);
}

void ListBox::resizeEvent(QResizeEvent* event) {
  if (list_) list_->setGeometry(rect());
  Control::resizeEvent(event);
}

void ListBox::CopyFrom(const ListBox& source) {
  CopyControlFrom(source);
  for (int i = 0; i < source.ListCount(); ++i) AddItem(source.List(i));
}

}  // namespace sundrel
