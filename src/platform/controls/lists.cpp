#include "platform/controls/lists.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace sundrel {

// ---- ComboBox ---------------------------------------------------------------------------------------

ComboBox::ComboBox(QWidget* container, const QString& name, int index, int style)
    : Control(container, name, index), style_(style == 2 ? 2 : 0) {
  // The Qt combo box comes when the box is first shown or anything is asked of its list; a box made
  // on a window already on screen has been shown by Control.
  AwaitInputWidget();
  SetBackColor(RGB(255, 255, 255));
  Move(0, 0, 1215, 300);
  if (isVisible()) Box();
}

QComboBox* ComboBox::Box() const {
  if (box_) return box_;
  auto* self = const_cast<ComboBox*>(this);
  auto* box = new QComboBox(self);
  box->setInsertPolicy(QComboBox::NoInsert);
  self->box_ = box;
  self->ApplyStyle();
  connect(box, &QComboBox::activated, self, [self] { emit self->Click(self->Index()); });
  self->TakeInputWidget(box);
  return box;
}

void ComboBox::SetStyle(int style) {
  style = style == 2 ? 2 : 0;
  if (style == style_) return;
  style_ = style;
  if (box_) ApplyStyle();
}

void ComboBox::ApplyStyle() {
  box_->setEditable(style_ == 0);
  if (QLineEdit* edit = box_->lineEdit()) {
    WatchMouseOf(edit);
    connect(edit, &QLineEdit::textEdited, this, [this] { emit Change(Index()); });
  }
}

void ComboBox::AddItem(const QString& item, int position) {
  QComboBox* box = Box();
  if (position < 0 || position > box->count()) position = box->count();
  const QString edit = box->isEditable() ? box->currentText() : QString();
  const int chosen = ListIndex();
  box->insertItem(position, item);
  // Adding an item chooses nothing and leaves the edit field as it was.
  box->setCurrentIndex(chosen >= position && chosen >= 0 ? chosen + 1 : chosen);
  if (box->isEditable()) box->setEditText(edit);
}

bool ComboBox::RemoveItem(int position) {
  QComboBox* box = Box();
  if (position < 0 || position >= box->count()) return false;
  box->removeItem(position);
  return true;
}

void ComboBox::Clear() { Box()->clear(); }

int ComboBox::ListCount() const { return Box()->count(); }

QString ComboBox::List(int position) const {
  const QComboBox* box = Box();
  return position >= 0 && position < box->count() ? box->itemText(position) : QString();
}

bool ComboBox::SetList(int position, const QString& item) {
  QComboBox* box = Box();
  if (position < 0 || position >= box->count()) return false;
  box->setItemText(position, item);
  return true;
}

int ComboBox::ListIndex() const { return Box()->currentIndex(); }

bool ComboBox::SetListIndex(int position) {
  QComboBox* box = Box();
  if (position < -1 || position >= box->count()) return false;
  box->setCurrentIndex(position);
  if (position >= 0) emit Click(Index());
  return true;
}

QString ComboBox::Text() const { return Box()->currentText(); }

bool ComboBox::SetText(const QString& text) {
  if (style_ == 0) {
    Box()->setEditText(text);
    emit Change(Index());
    return true;
  }
  const int found = Box()->findText(text, Qt::MatchFixedString);
  if (found < 0) return false;
  return SetListIndex(found);
}

void ComboBox::showEvent(QShowEvent* event) {
  // Before the first paint.
  Box();
  Control::showEvent(event);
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
  // A line's size is its text laid out and shaped, some 15 µs; a list measured whole as it shows
  // held the dictation results panel of a 300-sentence lesson for 4 ms. The lines beyond the
  // first batch (more than a list shows) are measured while the event loop runs, a batch at a
  // time, and the scroll bars take their full range a few milliseconds later.
  list_->setLayoutMode(QListView::Batched);
  list_->setBatchSize(kLinesMeasuredAtOnce);
  list_->addItems(items_);
  items_.clear();
  connect(list_, &QListWidget::currentRowChanged, this, [this] {
    if (!settingIndex_) emit Click(Index());
  });
  TakeInputWidget(list_);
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

void ListBox::CopyFrom(const ListBox& source) {
  CopyControlFrom(source);
  for (int i = 0; i < source.ListCount(); ++i) AddItem(source.List(i));
}

}  // namespace sundrel
