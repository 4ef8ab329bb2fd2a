/*
 * Keeps a numbered list of nodes beside a Qt tree widget, so that callers address nodes by number
 * or key while Qt draws them. Each Qt item stores its node's number, and the record at that number
 * points back to the item, so lookups work both ways. A TreeNode holds just the tree and a number
 * and finds the record anew on each call. Adding goes through AddNode, which keeps the items, the
 * records and the key table in step. Clicks and key presses come back from the widget as items and
 * leave as node numbers through NodeClick.
 */
#include "platform/controls/tree_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <functional>
#include <limits>

#include "platform/controls/image_list.h"
#include "platform/logging.h"
#include "platform/values.h"

namespace sundrel {

namespace {
// Item data role under which AddNode stores the node's number and IndexOf reads it back.
constexpr int kIndexRole = Qt::UserRole + 1;

// The control's tree widget. A key that moves the selection to another node chooses that node as a
// click on it does.
class NodeTree : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;
  std::function<void(QTreeWidgetItem*)> chosenByKey;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // The current item is compared before and after Qt handles the key, so a key that leaves it in
    // place, such as one that just opens a branch, chooses nothing.
    QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    QTreeWidgetItem* after = currentItem();
    if (after && after != before && chosenByKey) chosenByKey(after);
  }
};
}  // namespace

// ---- TreeNode ---------------------------------------------------------------------------------------

bool TreeNode::IsValid() const { return tree_ && tree_->Data(index_); }

QTreeWidgetItem* TreeNode::Item() const {
  const auto* data = tree_ ? tree_->Data(index_) : nullptr;
  return data ? data->item : nullptr;
}

QString TreeNode::Text() const {
  QTreeWidgetItem* item = Item();
  return item ? item->text(0) : QString();
}

void TreeNode::SetText(const QString& text) {
  if (QTreeWidgetItem* item = Item()) item->setText(0, text);
}

QString TreeNode::Key() const {
  const auto* data = tree_ ? tree_->Data(index_) : nullptr;
  return data ? data->key : QString();
}

int TreeNode::Image() const {
  const auto* data = tree_ ? tree_->Data(index_) : nullptr;
  return data ? data->image : 0;
}

int TreeNode::Parent() const {
  const auto* data = tree_ ? tree_->Data(index_) : nullptr;
  return data ? data->parent : 0;
}

int TreeNode::Child() const {
  QTreeWidgetItem* item = Item();
  return item && item->childCount() > 0 ? tree_->IndexOf(item->child(0)) : 0;
}

int TreeNode::Next() const {
  QTreeWidgetItem* item = Item();
  if (!item) return 0;
  QTreeWidgetItem* parent = item->parent();
  // A top-level item has no parent item, so its place comes from the tree widget instead. For the
  // last sibling, place + 1 is out of range, Qt gives null and the result is 0.
  const int place = parent ? parent->indexOfChild(item) : tree_->tree_->indexOfTopLevelItem(item);
  QTreeWidgetItem* next = parent ? parent->child(place + 1) : tree_->tree_->topLevelItem(place + 1);
  return next ? tree_->IndexOf(next) : 0;
}

int TreeNode::Children() const {
  QTreeWidgetItem* item = Item();
  return item ? item->childCount() : 0;
}

QString TreeNode::FullPath() const {
  QStringList parts;
  // Walks from the node up to its root, putting each text in front: "Lesson 1" under "Book" gives
  // "Book\Lesson 1".
  for (QTreeWidgetItem* item = Item(); item; item = item->parent()) parts.prepend(item->text(0));
  return parts.join(QLatin1Char('\\'));
}

bool TreeNode::Expanded() const {
  QTreeWidgetItem* item = Item();
  return item && item->isExpanded();
}

void TreeNode::SetExpanded(bool expanded) {
  if (QTreeWidgetItem* item = Item()) item->setExpanded(expanded);
}

bool TreeNode::Selected() const {
  QTreeWidgetItem* item = Item();
  return item && tree_->tree_->currentItem() == item;
}

void TreeNode::SetSelected(bool selected) {
  QTreeWidgetItem* item = Item();
  if (!item) return;
  if (selected) {
    // Deselecting acts on the current node alone; for any other node the selection stays where it
    // is.
    tree_->tree_->setCurrentItem(item);
  } else if (tree_->tree_->currentItem() == item) {
    tree_->tree_->setCurrentItem(nullptr);
  }
}

qint32 TreeNode::ForeColor() const {
  const auto* data = tree_ ? tree_->Data(index_) : nullptr;
  if (!data) return 0;
  // A node without a colour of its own reads as the control's present colour.
  return data->foreColor.value_or(tree_->Control::ForeColor());
}

bool TreeNode::SetForeColor(qint64 number) {
  auto* data = tree_ ? tree_->Data(index_) : nullptr;
  const auto color = ColorFromNumber(number);
  // Checked before anything is stored, so a refused number leaves both the record and the item as
  // they were.
  if (!data || !color) return false;
  data->foreColor = static_cast<qint32>(number);
  data->item->setForeground(0, *color);
  return true;
}

qint32 TreeNode::BackColor() const {
  const auto* data = tree_ ? tree_->Data(index_) : nullptr;
  if (!data) return 0;
  return data->backColor.value_or(tree_->Control::BackColor());
}

bool TreeNode::SetBackColor(qint64 number) {
  auto* data = tree_ ? tree_->Data(index_) : nullptr;
  const auto color = ColorFromNumber(number);
  if (!data || !color) return false;
  data->backColor = static_cast<qint32>(number);
  data->item->setBackground(0, *color);
  return true;
}

bool TreeNode::Bold() const {
  QTreeWidgetItem* item = Item();
  return item && item->font(0).bold();
}

void TreeNode::SetBold(bool bold) {
  QTreeWidgetItem* item = Item();
  if (!item) return;
  QFont font = item->font(0);
  font.setBold(bold);
  item->setFont(0, font);
}

// ---- TreeView ---------------------------------------------------------------------------------------

TreeView::TreeView(QWidget* container, const QString& name, int index)
    : Control(container, name, index), tree_(new NodeTree(this)) {
  tree_->setColumnCount(1);
  tree_->header()->hide();
  tree_->setUniformRowHeights(true);
  tree_->setSelectionMode(QAbstractItemView::SingleSelection);
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SetInputWidget(tree_);
  auto choose = [this](QTreeWidgetItem* item) {
    if (const int node = IndexOf(item)) emit NodeClick(node);
  };
  // itemClicked comes from the mouse alone; a signal for a changed current item would also fire
  // when SetSelected moves the selection.
  connect(tree_, &QTreeWidget::itemClicked, this, choose);
  static_cast<NodeTree*>(tree_)->chosenByKey = [this, choose](QTreeWidgetItem* item) {
    // The switch is read at each key press, so SetKeysChooseNodes takes effect at any time.
    if (keysChooseNodes_) choose(item);
  };
  SetBackColor(RGB(255, 255, 255));
  Move(0, 0, 2400, 3000);
}

void TreeView::SetImageList(const ImageList* images) { images_ = images; }

void TreeView::ColourAllNodes(qint64 back, qint64 fore) {
  // A hidden view paints every row anew when it shows.
  const QSignalBlocker quiet(tree_->isVisible() ? nullptr : tree_->model());
  for (int i = 1; i <= NodeCount(); ++i) {
    Nodes(i).SetBackColor(back);
    Nodes(i).SetForeColor(fore);
  }
}

const TreeView::NodeData* TreeView::Data(int index) const {
  if (index < 1 || index > NodeCount()) return nullptr;
  // Node 1 is in slot 0, node 3 in slot 2. The pointer holds only until the next node is added, as
  // the vector may then move its records.
  return &nodes_[static_cast<size_t>(index - 1)];
}

TreeView::NodeData* TreeView::Data(int index) {
  if (index < 1 || index > NodeCount()) return nullptr;
  return &nodes_[static_cast<size_t>(index - 1)];
}

int TreeView::IndexOf(const QTreeWidgetItem* item) const {
  return item ? item->data(0, kIndexRole).toInt() : 0;
}

int TreeView::Add(const QString& relativeKey, const QString& key, const QString& text, int image) {
  if (relativeKey.isEmpty()) return AddNode(nullptr, 0, key, text, image);
  const int parent = NodeIndex(relativeKey);
  if (parent == 0) return 0;
  // Needs no null check: the key table holds only numbers AddNode gave out, and records are never
  // removed.
  return AddNode(Data(parent)->item, parent, key, text, image);
}

int TreeView::AddUnder(int relativeIndex, const QString& key, const QString& text, int image) {
  if (relativeIndex == 0) return AddNode(nullptr, 0, key, text, image);
  const NodeData* parent = Data(relativeIndex);
  if (!parent) {
    qCDebug(lcPlatform) << "TreeView::AddUnder: no parent node" << relativeIndex << "for" << text;
    return 0;
  }
  return AddNode(parent->item, relativeIndex, key, text, image);
}

int TreeView::AddNode(QTreeWidgetItem* parentItem, int parentIndex, const QString& key, const QString& text,
                      int image) {
  // The refusals come before the item is made, so a failed call changes nothing. Empty keys are
  // not entered in the table, so many nodes may go without one.
  if (!key.isEmpty() && keys_.contains(key)) {
    qCDebug(lcPlatform) << "TreeView: node key taken, node not added:" << key;
    return 0;
  }
  if (NodeCount() >= std::numeric_limits<int>::max() - 1) return 0;
  auto* item = new QTreeWidgetItem(QStringList{text});
  // Must match the slot push_back fills below: with two nodes present the new number is 3 and its
  // record goes to slot 2.
  const int index = NodeCount() + 1;
  item->setData(0, kIndexRole, index);
  if (images_ && image > 0) {
    const QPixmap picture = images_->Picture(image);
    if (!picture.isNull()) item->setIcon(0, QIcon(picture));
  }
  // Adding the item hands its ownership to the tree widget; the record merely points to it.
  if (parentItem) {
    parentItem->addChild(item);
  } else {
    tree_->addTopLevelItem(item);
  }
  nodes_.push_back({item, key, image, parentIndex, std::nullopt, std::nullopt});
  if (!key.isEmpty()) keys_.insert(key, index);
  return index;
}

TreeNode TreeView::SelectedItem() { return TreeNode(this, IndexOf(tree_->currentItem())); }

void TreeView::resizeEvent(QResizeEvent* event) {
  tree_->setGeometry(rect());
  Control::resizeEvent(event);
}

void TreeView::CopyFrom(const TreeView& source) {
  CopyControlFrom(source);
  // Both trees then use the same image list; the source's nodes are not copied.
  images_ = source.images_;
}

}  // namespace sundrel
