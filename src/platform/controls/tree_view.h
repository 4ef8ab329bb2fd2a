#pragma once
// A tree view whose nodes are addressed by number: nodes are numbered from 1 in the order they were
// added, wherever they are shown, and the numbers never change. A node may carry a key, unique in the
// tree; a new node is added as the last child of a node given by key or number, or as a root.
// A tree may take clicks only (SetKeysChooseNodes(false)): the arrow keys then move its selection
// without choosing a node.
//
//   int book = tree.Add("", "新概念英语第一册", "新概念英语第一册", 1);   // a root
//   int lesson = tree.Add("新概念英语第一册", "", "Lesson 1", 2);         // book + 1
//   tree.Nodes(lesson).Text();
//
// A node that cannot be added (its key is taken, its parent does not exist) gives 0 and the tree is
// unchanged. NodeClick passes the number of the node the user clicked, or moved the selection to
// with a key; selecting a node from the program raises nothing.

#include <QHash>
#include <optional>
#include <vector>

#include "platform/controls/control.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace sundrel {

class ImageList;
class TreeView;

// A handle on node `index` of a tree. A handle on a number the tree does not have reads as empty and
// ignores changes.
class TreeNode {
 public:
  TreeNode(TreeView* tree, int index) : tree_(tree), index_(index) {}

  bool IsValid() const;
  int Index() const { return IsValid() ? index_ : 0; }

  QString Text() const;
  void SetText(const QString& text);
  QString Key() const;
  int Image() const;
  // Numbers of related nodes; 0 when there is none.
  int Parent() const;
  int Child() const;  // the first child
  int Next() const;   // the next sibling
  int Children() const;
  // The texts from the root down to this node, joined by "\".
  QString FullPath() const;

  bool Expanded() const;
  void SetExpanded(bool expanded);
  bool Selected() const;
  void SetSelected(bool selected);
  qint32 ForeColor() const;
  bool SetForeColor(qint64 number);
  qint32 BackColor() const;
  bool SetBackColor(qint64 number);
  bool Bold() const;
  void SetBold(bool bold);

 private:
  QTreeWidgetItem* Item() const;

  TreeView* tree_;
  int index_;
};

class TreeView : public Control {
  Q_OBJECT

 public:
  TreeView(QWidget* container, const QString& name, int index = -1);

  // The pictures the nodes' image numbers refer to; attach before adding nodes. Not owned.
  void SetImageList(const ImageList* images);
  // Whether a key that moves the selection raises NodeClick as a click does (the default).
  void SetKeysChooseNodes(bool on) { keysChooseNodes_ = on; }

  // Adds a node as the last child of the node keyed `relativeKey` (a root when it is empty); `key`
  // may be empty. Gives the new node's number, or 0 when nothing was added.
  int Add(const QString& relativeKey, const QString& key, const QString& text, int image = 0);
  // The same with the parent given by number (0 for a root).
  int AddUnder(int relativeIndex, const QString& key, const QString& text, int image = 0);

  TreeNode Nodes(int index) { return TreeNode(this, index); }
  int NodeCount() const { return static_cast<int>(nodes_.size()); }
  // Gives every node the back colour `back` and the fore colour `fore` (colour numbers), as each
  // node's SetBackColor and SetForeColor do. While the tree is hidden (before its window's first
  // view, say) its model does not signal each change: no view shows the rows then, and handling a
  // change took the view and the tree widget about 1,100 instructions.
  void ColourAllNodes(qint64 back, qint64 fore);
  // The number of the node with that key; 0 when there is none.
  int NodeIndex(const QString& key) const { return keys_.value(key, 0); }

  // The selected node; an invalid handle when none is selected.
  TreeNode SelectedItem();

  void CopyFrom(const TreeView& source);

 signals:
  void NodeClick(int nodeIndex);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class TreeNode;
  struct NodeData {
    QTreeWidgetItem* item;
    QString key;
    int image;
    int parent;
    std::optional<qint32> foreColor;
    std::optional<qint32> backColor;
  };
  int AddNode(QTreeWidgetItem* parentItem, int parentIndex, const QString& key, const QString& text,
              int image);
  const NodeData* Data(int index) const;
  NodeData* Data(int index);
  int IndexOf(const QTreeWidgetItem* item) const;

  QTreeWidget* tree_;
  const ImageList* images_ = nullptr;
  std::vector<NodeData> nodes_;
  QHash<QString, int> keys_;
  bool keysChooseNodes_ = true;
};

}  // namespace sundrel
