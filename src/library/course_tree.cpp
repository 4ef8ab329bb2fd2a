// The course tree: every book the program knows, with one node per lesson title.
// A lesson's node number is its address: book node + lesson number.

#include "app/app.h"
#include "library/course_catalogue.h"
#include "library/lesson_library.h"

namespace sundrel {

namespace {

constexpr int kCategoryImage = 3;
constexpr int kBookImage = 1;
constexpr int kLessonImage = 2;

const QString kNoteBook = QStringLiteral("我的笔记本");
const QString kSelfBuiltRoot = QStringLiteral("自建课本");

// The titles of a lesson title list "^t1^t2^...^": nullopt when it is empty, a lone
// "^", or does not end with "^".
std::optional<QStringList> ParseTitleList(const QString& text) {
  if (text.size() < 2 || !text.endsWith(u'^')) return std::nullopt;
  QStringList titles;
  qsizetype p = 0;  // the opening "^" is taken as such and not looked at
  while (p < text.size() - 1) {
    const qsizetype q = text.indexOf(u'^', p + 1);
    if (q < 0) return std::nullopt;
    titles << text.mid(p + 1, q - p - 1);
    p = q;
  }
  return titles;
}

}  // namespace

bool LessonLibrary::AddLessonNodes() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const auto path = DataRoot::Under(app.data.Folder(), {"SETTING", "BookList", s.BookName + ".dat"});
  if (!path || !form.BookListRichTextBox->LoadFile(*path)) return false;
  s.BookListData = form.BookListRichTextBox->Text();
  const auto titles = ParseTitleList(s.BookListData);
  if (!titles) return false;
  for (const QString& title : *titles) {
    if (form.TreeView1->Add(s.BookName, QString(), title, kLessonImage) == 0) return false;
  }
  return true;
}

bool LessonLibrary::dmn() {
  auto& s = app.state;
  TreeView& tree = *app.Form1->TreeView1;

  // A node is added under its parent's key; a failure (a duplicate key) ends the build.
  auto addBook = [&](const QString& parentKey, const QString& name, int image) {
    if (tree.Add(parentKey, name, name, image) == 0) return false;
    s.BookName = name;
    return AddLessonNodes();
  };
  std::function<bool(const QString&, const CatalogueEntry&)> addEntry =
      [&](const QString& parentKey, const CatalogueEntry& entry) {
        if (entry.kind == CatalogueEntry::Kind::Book) return addBook(parentKey, entry.key, kBookImage);
        if (tree.Add(parentKey, entry.key, entry.caption, kBookImage) == 0) return false;
        for (const auto& child : entry.entries) {
          if (!addEntry(entry.key, child)) return false;
        }
        return true;
      };

  for (const auto& category : CourseCatalogue::Categories()) {
    if (tree.Add(QString(), category.caption, category.caption, kCategoryImage) == 0) return false;
    for (const auto& entry : category.entries) {
      if (!addEntry(category.caption, entry)) return false;
    }
  }

  if (tree.Add(QString(), kNoteBook, kNoteBook, kCategoryImage) == 0) return false;
  s.BookName = kNoteBook;
  if (!AddLessonNodes()) return false;

  if (tree.Add(QString(), kSelfBuiltRoot, kSelfBuiltRoot, kCategoryImage) == 0) return false;
  for (const QString& book : {s.NewBook1, s.NewBook2, s.NewBook3}) {
    if (!addBook(kSelfBuiltRoot, book, kBookImage)) return false;
  }

  // Roots open; so is a sub-group whose caption equals a category caption.
  QStringList openCaptions{kNoteBook, kSelfBuiltRoot};
  for (const auto& category : CourseCatalogue::Categories()) openCaptions << category.caption;
  for (int i = 1; i <= tree.NodeCount(); ++i) {
    if (openCaptions.contains(tree.Nodes(i).Text())) tree.Nodes(i).SetExpanded(true);
  }
  return true;
}

void LessonLibrary::bkw() { dmn(); }

bool LessonLibrary::IsBookNode(int node) const {
  const auto& s = app.state;
  TreeView& tree = *app.Form1.IfLoaded()->TreeView1;
  if (node < 1 || node > tree.NodeCount()) return false;
  const QString known = CourseCatalogue::KnownBookList() + "$" + s.NewBook1 + "$" + s.NewBook2 + "$" +
                        s.NewBook3 + "$";
  return known.contains("$" + tree.Nodes(node).Text() + "$");
}

void LessonLibrary::SelectBookFromNode() {
  auto& s = app.state;
  TreeView& tree = *app.Form1->TreeView1;
  if (s.NodeIndex < 1 || s.NodeIndex > tree.NodeCount()) return;
  // A leaf under a book node is a lesson of that book; otherwise the node must be a book
  // itself. Using the tree's structure rather than the node texts keeps a lesson titled
  // like a book, or an untitled lesson, addressed to its own book.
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
  for (const auto& row : CourseCatalogue::BookAudioPacks()) {
    if (row.book == app.state.CurrentBook) app.state.DownLoadIndex = row.code;
  }
}

void LessonLibrary::DownLoadNote() {
  // The notebook sentence's source book comes with the notebook work; until then the
  // code stays as it is.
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
    s.SavedSenIndex = 1;
    LoadData();
  }
  s.NoteReadSen = true;
}

}  // namespace sundrel
