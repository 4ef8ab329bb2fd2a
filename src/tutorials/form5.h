#pragma once
// The grammar tutorial Form5 ("语法教程"): the fixed tree of grammar chapters and topics on the
// left, the chosen topic's text on the right. It opens on the topic read last (GraLesson) and
// remembers every topic clicked there; it reads the topic files and writes nothing.

#include <QString>

#include "platform/controls/buttons.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/image_list.h"
#include "platform/controls/label.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/shape.h"
#include "platform/controls/tree_view.h"

namespace sundrel {

class App;

// The picture numbers of the tree's image list.
inline constexpr int kGrammarTopicPicture = 1;    // a text page
inline constexpr int kGrammarChapterPicture = 2;  // a closed book

// The topic name of a node: its full path after the first "\", the whole path for a root.
QString GrammarTopicName(const QString& fullPath);

class Form5 : public Form {
  Q_OBJECT

 public:
  explicit Form5(App& app);

  void Form_Load() override;
  // Shows the node's topic text (or says that its file is missing) and remembers the topic.
  void TreeView1_NodeClick(int node);

  App& app;

  ControlArray<Image> IconImage{"IconImage"};  // 24: the title icon
  ControlArray<Label> Label1{"Label1"};        // 111: the title "语法教程"
  ControlArray<Shape> ModeShape{"ModeShape"};  // 0: frame behind the tree, 1: behind the text
  CommandButton* ExitCommand = nullptr;
  TreeView* TreeView1 = nullptr;
  RichTextBox* RichTextBox1 = nullptr;
  ImageList ImageList1;

 private:
  // Shows the topic's file when `topic` is one of the tree's captions; false when nothing was shown.
  bool ShowTopic(const QString& topic);
};

}  // namespace sundrel
