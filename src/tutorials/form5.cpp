#include "tutorials/form5.h"

#include <QFileInfo>
#include <algorithm>

#include "app/app.h"
#include "app/platform.h"
#include "app/settings_paths.h"
#include "authoring/dialog_controls.h"
#include "platform/dialogs.h"
#include "platform/values.h"
#include "tutorials/grammar_topics.h"
#include "tutorials/logging.h"
#include "tutorials/tutorial_window.h"

namespace sundrel {

namespace {

const QString kNewSongTi = QStringLiteral("新宋体");
constexpr int kTitleIcon = 24;
constexpr int kTitleLabel = 111;
// The scan for the last topic's node never goes past this many nodes.
constexpr int kLastTopicScan = 230;

// The white frames behind the tree and the text, in this window's border colour.
void PaneFrame(Shape* frame, float left, float top, float width, float height) {
  EditFrame(frame, left, top, width, height)->SetBorderColor(RGB(120, 155, 190));
}

}  // namespace

QString GrammarTopicName(const QString& fullPath) {
  const qsizetype separator = fullPath.indexOf(u'\\');
  return separator < 0 ? fullPath : fullPath.mid(separator + 1);
}

Form5::Form5(App& app_) : Form("Form5"), app(app_) {
  SetCaption(QStringLiteral("语法"));
  SetShowInTaskbar(false);
  SetBackColor(RGB(240, 247, 255));
  Move(0, 0, 12000, 9000);
  TitleIcon(*IconImage.Add(kTitleIcon, this), app.Path(QStringLiteral("Bitmap\\TreeBook.png")), 120, 150);
  TitleLabel(*Label1.Add(kTitleLabel, this), 435, 165, QStringLiteral("语法教程"));
  ExitCommand = CloseButton(*this, 11355);
  PaneFrame(ModeShape.Add(0, this), 75, 510, 3180, 8415);
  TreeView1 = new TreeView(this, "TreeView1");
  TreeView1->Move(90, 540, 3120, 8340);
  TreeView1->SetFontName(kNewSongTi);
  TreeView1->SetFontSize(9);
  // Moving through the tree with the arrow keys reads nothing; a click on a node does.
  TreeView1->SetKeysChooseNodes(false);
  PaneFrame(ModeShape.Add(1, this), 3285, 510, 8655, 8415);
  RichTextBox1 = new RichTextBox(this, "RichTextBox1");
  RichTextBox1->Move(3315, 540, 8580, 8205);
  RichTextBox1->SetFontName(kNewSongTi);
  RichTextBox1->SetFontSize(9);
  RichTextBox1->SetLocked(true);
  connect(TreeView1, &TreeView::NodeClick, this, [this](int node) { TreeView1_NodeClick(node); });
  DragByBackground();
}

void Form5::Form_Load() {
  const QString& last = app.state.GraLesson;
  // 1.
  if (!LoadPicture(app.Path(QStringLiteral("Bitmap\\face01.jpg")))) qCDebug(lcTutorials) << "Form5: no background picture";
  // 2.
  ScaleForOwnScreen(*this, app.platform.screenDpi());
  CenterOnScreen();
  // 3. A picture that cannot be read keeps its number, so the other one stays where the nodes
  // look for it.
  for (const char* picture : {"Bitmap\\TreeLesson.png", "Bitmap\\TreeBook.png"}) {
    if (ImageList1.AddFile(app.Path(QString::fromUtf8(picture))) == 0) ImageList1.Add(QPixmap());
  }
  TreeView1->SetImageList(&ImageList1);
  // 4.
  for (const GrammarChapter& chapter : GrammarTopicList()) {
    TreeView1->Add(QString(), chapter.caption, chapter.caption, kGrammarChapterPicture);
    for (const QString& topic : chapter.topics) TreeView1->Add(chapter.caption, QString(), topic, kGrammarTopicPicture);
  }
  // 5.
  for (int node = 1; node <= TreeView1->NodeCount(); ++node) TreeView1->Nodes(node).SetExpanded(true);
  // 6. Only a topic of the tree names a file; anything else in the settings opens no topic.
  ShowTopic(last);
  // 7.
  const int scan = std::min(kLastTopicScan, TreeView1->NodeCount());
  for (int node = 1; node <= scan; ++node) {
    if (GrammarTopicName(TreeView1->Nodes(node).FullPath()) == last) {
      TreeView1->Nodes(node).SetSelected(true);
      break;
    }
  }
}

bool Form5::ShowTopic(const QString& topic) {
  if (!IsGrammarCaption(topic)) return false;
  const std::optional<QString> path = GrammarTopicFile(app.data, topic);
  return path && RichTextBox1->SetFileName(*path);
}

void Form5::TreeView1_NodeClick(int node) {
  // 1, 2.
  const QString topic = GrammarTopicName(TreeView1->Nodes(node).FullPath());
  const std::optional<QString> path = IsGrammarCaption(topic) ? GrammarTopicFile(app.data, topic) : std::nullopt;
  // 3. A hidden file counts as missing.
  const QFileInfo file(path ? *path : QString());
  if (!path || !file.isFile() || file.isHidden()) {
    MsgBox(QStringLiteral("文件不存在"), vbOKOnly);
  } else if (!RichTextBox1->SetFileName(*path)) {
    qCDebug(lcTutorials) << "Form5: topic file unreadable, the pane keeps its text:" << *path;
  }
  // 4.
  app.state.GraLesson = topic;
}

}  // namespace sundrel
