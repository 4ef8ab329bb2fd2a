// The course tree: every book the program knows, with one node per lesson title.
// A lesson's node number is its address: book node + lesson number.

#include <QFileInfo>

#include "app/app.h"
#include "app/notice_title.h"
#include "library/course_catalogue.h"
#include "library/download_form.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "library/logging.h"
#include "menus/form2.h"
#include "modes/study_mode.h"
#include "platform/dialogs.h"
#include "window/design/form1.h"

namespace sundrel {

namespace {

constexpr int kCategoryImage = 3;
constexpr int kBookImage = 1;
constexpr int kLessonImage = 2;

// The notebook book always has ten notebooks and each self-built book 100 lessons: the program
// addresses them as root + n and book + n.
constexpr int kNotebooks = 10;
constexpr int kSelfBuiltLessons = 100;

const QString kSelfBuiltRoot = QStringLiteral("自建课本");

// A book whose lessons lie in its folder under Book\ while its title list is not found: none of
// them can be reached from the tree.
bool TitleListMissingForLessons(const DataRoot& data, const QString& book) {
  const auto list = data.Under({"SETTING", "BookList", book + ".dat"});
  const auto lessons = data.Under({"Book", book});
  return list && lessons && !QFileInfo::exists(*list) && QFileInfo(*lessons).isDir();
}

}  // namespace

bool LessonLibrary::AddLessonNodes(int bookNode) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  TreeView& tree = *form.TreeView1;
  if (bookNode == 0) bookNode = tree.NodeIndex(s.BookName);
  const auto path = app.data.Under({"SETTING", "BookList", s.BookName + ".dat"});
  if (bookNode == 0 || !path || !form.BookListRichTextBox->LoadFile(*path)) {
    qCDebug(lcLibrary) << "AddLessonNodes: no book node or title list for" << s.BookName << bookNode;
    return false;
  }
  s.BookListData = form.BookListRichTextBox->Text();
  const auto titles = lesson::ParseTitleList(s.BookListData);
  if (!titles) {
    qCDebug(lcLibrary) << "AddLessonNodes: title list malformed for" << s.BookName;
    return false;
  }
  for (const QString& title : *titles) tree.AddUnder(bookNode, QString(), title, kLessonImage);
  return true;
}

bool LessonLibrary::dmn() {
  auto& s = app.state;
  TreeView& tree = *app.Form1->TreeView1;

  // A node goes under its parent's number with its key; a key the tree holds already (two books of
  // one name) is left off rather than ending the build, so every later book still appears.
  auto add = [&](int parent, const QString& key, const QString& text, int image) {
    const int node = tree.AddUnder(parent, key, text, image);
    return node != 0 ? node : tree.AddUnder(parent, QString(), text, image);
  };
  // A book whose title list cannot be read gets no lessons; the notebook book and the self-built
  // books get their fixed number of untitled lessons instead, so that their addresses hold.
  auto addBook = [&](int parent, const QString& name, int fixedLessons) {
    const int book = add(parent, name, name, kBookImage);
    s.BookName = name;
    if (!AddLessonNodes(book)) {
      for (int n = 1; n <= fixedLessons; ++n) tree.AddUnder(book, QString(), QString(), kLessonImage);
    }
  };
  booksWithoutTitleList_.clear();
  std::function<void(int, const CatalogueEntry&)> addEntry = [&](int parent, const CatalogueEntry& entry) {
    if (entry.kind == CatalogueEntry::Kind::Book) {
      addBook(parent, entry.key, 0);
      if (TitleListMissingForLessons(app.data, entry.key)) booksWithoutTitleList_ << entry.key;
      return;
    }
    const int group = add(parent, entry.key, entry.caption, kBookImage);
    for (const auto& child : entry.entries) addEntry(group, child);
  };

  for (const auto& category : CourseCatalogue::Categories()) {
    const int root = add(0, category.caption, category.caption, kCategoryImage);
    for (const auto& entry : category.entries) addEntry(root, entry);
  }

  // The notebook root is a root and a book at once.
  const int noteRoot = add(0, kNoteBook, kNoteBook, kCategoryImage);
  s.BookName = kNoteBook;
  if (!AddLessonNodes(noteRoot)) {
    for (int n = 1; n <= kNotebooks; ++n) tree.AddUnder(noteRoot, QString(), QString(), kLessonImage);
  }

  const int selfBuiltRoot = add(0, kSelfBuiltRoot, kSelfBuiltRoot, kCategoryImage);
  for (const QString& book : {s.NewBook1, s.NewBook2, s.NewBook3})
    addBook(selfBuiltRoot, book, kSelfBuiltLessons);

  // Roots open; so is a sub-group whose caption equals a category caption.
  QStringList openCaptions{kNoteBook, kSelfBuiltRoot};
  for (const auto& category : CourseCatalogue::Categories()) openCaptions << category.caption;
  for (int i = 1; i <= tree.NodeCount(); ++i) {
    if (openCaptions.contains(tree.Nodes(i).Text())) tree.Nodes(i).SetExpanded(true);
  }
  return true;
}

void LessonLibrary::bkw() { dmn(); }

void LessonLibrary::TellMissingTitleLists() {
  if (booksWithoutTitleList_.isEmpty()) return;
  qCDebug(lcLibrary) << "TellMissingTitleLists: lessons without a title list:" << booksWithoutTitleList_;
  MsgBox(MissingTitleListsNotice(booksWithoutTitleList_), vbInformation, kNoticeTitle);
}

QString MissingTitleListsNotice(const QStringList& books) {
  QStringList lines;
  for (const QString& book : books) lines << QStringLiteral("“%1”（SETTING\\BookList\\%1.dat）").arg(book);
  return QStringLiteral("下面的课本在程序文件夹中有课文，但没有找到它们的课程目录文件，所以课程列表中不能显示"
                        "它们的课：\n") +
         lines.join(u'\n');
}

bool LessonLibrary::IsBookNode(int node) const {
  const auto& s = app.state;
  TreeView& tree = *app.Form1.IfLoaded()->TreeView1;
  if (node < 1 || node > tree.NodeCount()) return false;
  const QString known =
      CourseCatalogue::KnownBookList() + "$" + s.NewBook1 + "$" + s.NewBook2 + "$" + s.NewBook3 + "$";
  return known.contains("$" + tree.Nodes(node).Text() + "$");
}

void LessonLibrary::SelectBookFromNode() {
  auto& s = app.state;
  TreeView& tree = *app.Form1->TreeView1;
  if (s.NodeIndex < 1 || s.NodeIndex > tree.NodeCount()) return;
  // A leaf under a book node is a lesson of that book; otherwise the node must be a book itself.
  // Using the tree's structure rather than the node texts keeps a lesson titled like a book, or an
  // untitled lesson, addressed to its own book.
  int book = s.NodeIndex;
  int lesson = 0;
  const int parent = tree.Nodes(s.NodeIndex).Parent();
  if (parent != 0 && IsBookNode(parent) && tree.Nodes(s.NodeIndex).Children() == 0) {
    book = parent;
    lesson = s.NodeIndex - parent;
  } else if (!IsBookNode(book)) {
    return;
  }
  s.LessonIndex = lesson;
  s.CurrentBook = tree.Nodes(book).Text();
  DownLoadBook();
}

void LessonLibrary::DownLoadBook() {
  if (const auto code = BookAudioPackCode(app.state.CurrentBook)) app.state.DownLoadIndex = *code;
}

std::optional<QString> LessonLibrary::BookAudioPackCode(const QString& book) {
  for (const auto& row : CourseCatalogue::BookAudioPacks()) {
    if (row.book == book) return row.code;
  }
  return std::nullopt;
}

void LessonLibrary::OpenDownLoadForm() {
  if (auto* running = app.DownLoadForm.IfLoaded(); running && !running->cmdStart->Enabled()) app.DownLoadForm.Unload();
  DownLoadForm& form = app.DownLoadForm.Get();
  form.ForLesson(app.state.CurrentBook, app.state.LessonIndex);
  form.Show(app.Form1.Get());
  form.Timer1.setEnabled(true);
}

void LessonLibrary::DownLoadNote() {
  for (const auto& row : CourseCatalogue::NoteAudioPacks()) {
    if (row.book == app.state.NoteCurrentBook) app.state.DownLoadNoteIndex = row.code;
  }
}

void LessonLibrary::LoadPickNode() {
  auto& s = app.state;
  TreeView& tree = *app.Form1->TreeView1;
  s.PickNode1 = tree.NodeCount() - 1;
  for (int i = 1; i < tree.NodeCount(); ++i) {
    if (tree.Nodes(i).Text() == s.NewBook1) {
      s.PickNode1 = i;
      break;
    }
  }
  s.PickNode2 = s.PickNode1 + 101;
  s.PickNode3 = s.PickNode2 + 101;
}

void LessonLibrary::LoadNoteNode() {
  TreeView& tree = *app.Form1->TreeView1;
  NoteRootNode_ = tree.NodeCount() - 1;
  for (int i = 1; i < tree.NodeCount(); ++i) {
    if (tree.Nodes(i).Text() == kNoteBook) {
      NoteRootNode_ = i;
      break;
    }
  }
}

void LessonLibrary::TreeView1_NodeClick(int node) {
  auto& s = app.state;
  TreeView& tree = *app.Form1->TreeView1;
  if (node >= 1 && node <= tree.NodeCount() && tree.Nodes(node).Children() == 0) {
    s.NodeIndex = node;
    SelectBookFromNode();
    if (s.CurrentBook == kNoteBook) {
      // A notebook always opens with all its sentences.
      app.Form2->LeaveKeySentenceView();
    }
    s.SavedSenIndex = 1;
    LoadData();
    app.Form1->SetFocusTimer->setEnabled(true);
    if (s.ModeIndex == StudyMode::SentenceFillIn ||
        (s.ModeIndex == StudyMode::WordBrowsing && app.Form2->RecordModeReadSet(0).Checked())) {
      app.Form1->Timer11->setEnabled(true);
    }
  }
  s.NoteReadSen = true;
}

void LessonLibrary::TreeView1_MouseMove() {
  auto& s = app.state;
  s.FullTextHoverCount = 0;
  s.TextPanelHoverCount = 0;
  const StudyMode mode = s.ModeIndex;
  if (mode != StudyMode::DictationTest && mode != StudyMode::WordBrowsing &&
      mode != StudyMode::FreeSpelling && mode != StudyMode::SentenceFillIn &&
      mode != StudyMode::ReverseDictation) {
    app.Form1->TreeView1->SetFocus();
  }
}

void LessonLibrary::TreeColor() {
  auto& form = app.Form1.Get();
  TreeView& tree = *form.TreeView1;
  const qint32 back = form.AllWordTextPicture->BackColor();
  for (int i = 1; i <= tree.NodeCount(); ++i) {
    tree.Nodes(i).SetBackColor(back);
    tree.Nodes(i).SetForeColor(RGB(0, 0, 0));
  }
  tree.SetBackColor(back);
}

}  // namespace sundrel
