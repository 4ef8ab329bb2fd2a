/*
 * Lets the user retitle the current lesson and rename the self-built book that holds it. Form_Load
 * takes a snapshot of the book, node, title, title list and results text, and OK works from that
 * snapshot once it has checked that the main window still shows the same lesson. Pure text
 * functions build the new list and results, RetitleLesson applies them, and only then does
 * MoveBook rename the book's files and folders. The program's state, settings and tree node follow
 * once that move has succeeded.
 */
#include "authoring/form14.h"

#include <QDir>
#include <QFileInfo>
#include <vector>

#include "app/app.h"
#include "app/notice_title.h"
#include "app/platform.h"
#include "app/screen_scaling.h"
#include "app/start_up.h"
#include "authoring/dialog_controls.h"
#include "authoring/logging.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "platform/data_root.h"
#include "platform/dialogs.h"
#include "platform/text_files.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

const QString kTitle = QStringLiteral("课程编辑");
// Part of the book's stored name but kept out of the text box: Form_Load cuts it off and OK puts
// it back, so "[自建]English" is edited as "English".
const QString kOwnPrefix = QStringLiteral("[自建]");
const QString kNewSongTi = QStringLiteral("新宋体");
constexpr int kTitleLabel = 111;
constexpr QChar kEntrySeparator = u'^';
const QString kResultMarks = QStringLiteral("☆★");
// Characters a book name may not hold: path separators and what Windows refuses in a file name,
// and the separators of the program's records and settings.
const QString kNameForbidden = QStringLiteral("/\\:*?\"<>|^#~$");

TextBox* NameBox(Form14& form, const char* name, float left, float top, float width, float height) {
  auto* box = new TextBox(&form, name);
  box->SetBorderStyle(0);
  box->Move(left, top, width, height);
  box->SetFontName(kNewSongTi);
  box->SetFontSize(9);
  return box;
}

// The text with the entries (as a results file's are read) that `rename` answers for replaced, from
// the last one back so that the places of the others hold; the text around them as it was.
template <typename Rename>
QString RenamedEntries(const QString& text, Rename rename) {
  QString renamed = text;
  // The spans are offset and length pairs measured on the unchanged text. With entries at offsets
  // 1 and 8, replacing the one at 8 first leaves offset 1 valid, whatever the new length.
  const auto spans = lesson::ResultsEntrySpans(text);
  for (auto it = spans.rbegin(); it != spans.rend(); ++it) {
    if (auto entry = rename(text.mid(it->first, it->second))) renamed.replace(it->first, it->second, *entry);
  }
  return renamed;
}

// The four places of a book, in the order they move: title list, results file, lessons, audio.
std::vector<std::optional<QString>> BookPlaces(const DataRoot& root, const QString& book) {
  // Callers rely on this order: Form_Load and the retitling take index 0 as the title list and
  // index 1 as the results file. A place is nullopt when the data root gives no path for the name.
  return {root.Under({QStringLiteral("SETTING"), QStringLiteral("BookList"), book + QStringLiteral(".dat")}),
          root.Under({QStringLiteral("SETTING"), QStringLiteral("Results"), book + QStringLiteral(".dat")}),
          root.Under({QStringLiteral("Book"), book}), root.Under({QStringLiteral("Sound"), book})};
}

std::optional<QString> ReadIfThere(const std::optional<QString>& path) {
  if (!path) return std::nullopt;
  return ReadDocumentText(*path);
}

}  // namespace

QString RenamedTitleList(const QString& text, const QString& from, const QString& to) {
  // An empty old title names no lesson, so the text goes back unchanged instead of being matched
  // against empty entries.
  if (from.isEmpty()) return text;
  return RenamedEntries(text, [&](const QString& entry) -> std::optional<QString> {
    if (entry == from) return to;
    return std::nullopt;
  });
}

QString RenamedResults(const QString& text, const QString& from, const QString& to) {
  // With an empty title, an entry made of a mark alone would pass the test below and gain the new
  // title.
  if (from.isEmpty()) return text;
  return RenamedEntries(text, [&](const QString& entry) -> std::optional<QString> {
    // For the title "Unit 1" (6 characters) the entry "☆Unit 1" has 7, starts with a mark and
    // matches from its second character on, whereas "☆Unit 10" fails on length. The length test
    // runs first, so at(0) is never asked of an empty entry.
    if (entry.size() == from.size() + 1 && kResultMarks.contains(entry.at(0)) && entry.mid(1) == from)
      return entry.at(0) + to;
    return std::nullopt;
  });
}

std::optional<QString> TitleRefusal(const QString& title) {
  if (title.isEmpty()) return QStringLiteral("请输入课程名称。");
  // The empty title has been refused above, which keeps at(0) in range.
  if (title.contains(kEntrySeparator) || kResultMarks.contains(title.at(0)))
    return QStringLiteral("课程名称中不能含有“^”，也不能以“☆”或“★”开头。");
  return std::nullopt;
}

std::optional<QString> BookNameRefusal(const QString& name) {
  const bool forbidden = std::any_of(name.begin(), name.end(), [](QChar c) { return kNameForbidden.contains(c); });
  // Trimming serves only the emptiness test: a name of spaces alone is refused, but spaces around
  // other text are kept as typed.
  if (name.trimmed().isEmpty() || forbidden || !DataRoot::IsSafeName(name))
    return QStringLiteral("课本名称不能为空，也不能含有“..”及 / \\ : * ? \" < > | ^ # ~ $ 等字符。");
  return std::nullopt;
}

Form14::Form14(App& app_) : Form("Form14"), app(app_), Timer1(app_.timers, 100) {
  SetCaption(kTitle);
  SetShowInTaskbar(false);
  SetBackColor(RGB(240, 247, 255));
  Move(0, 0, 5670, 3165);
  Label* title = DialogCaption(Label1.Add(kTitleLabel, this), 405, 180, kTitle);
  title->SetFontBold(true);
  title->SetForeColor(RGB(255, 255, 255));
  ExitCommand = new CommandButton(this, "ExitCommand");
  ExitCommand->Move(5010, 0, 645, 315);
  ExitCommand->SetCaption(QStringLiteral("×"));
  DialogCaption(Label2.Add(0, this), 180, 645, QStringLiteral("请输入当前课本名称："));
  EditFrame(ModeShape.Add(1, this), 180, 990, 5340, 480);
  Text2 = NameBox(*this, "Text2", 270, 1095, 5085, 300);
  DialogCaption(Label2.Add(1, this), 180, 1650, QStringLiteral("请输入当前课程名称："));
  EditFrame(ModeShape.Add(0, this), 165, 1995, 5340, 480);
  Text1 = NameBox(*this, "Text1", 255, 2100, 5145, 285);
  Command1 = DialogButton(this, "Command1", 2790, 2655, 1365, QStringLiteral("确定"));
  Command3 = DialogButton(this, "Command3", 4185, 2655, 1320, QStringLiteral("取消"));

  // Single shot, so the focus is not pulled back to the title box every 100 ms while the user is
  // in the book name box.
  Timer1.setSingleShot(true);
  connect(&Timer1, &Timer::tick, this, [this] {
    Text1->SetFocus();
    Text1->SetSelStart(static_cast<int>(Text1->Text().size()));
  });
  connect(Command1, &Control::Click, this, [this](int) { Command1_Click(); });
  connect(Command3, &Control::Click, this, [this](int) { Unload(); });
  connect(ExitCommand, &Control::Click, this, [this](int) { Unload(); });
  DragByBackground();
}

void Form14::Form_Load() {
  const auto& s = app.state;
  auto& form = app.Form1.Get();
  // 1, 2. The background and the screen's scale.
  LoadPicture(app.Path(QStringLiteral("Bitmap\\face02.jpg")));
  const int dpi = app.platform.screenDpi();
  if (dpi != 0 && dpi != 96 && s.DpiRatio != 1) ScaleFormForScreen(*this, s.DpiRatio);
  // Centring comes after the scaling because it depends on the form's final size.
  CenterOnScreen();
  // 3 - 5. The lesson, its book and both texts, read once: OK works on what the dialog showed.
  book_ = s.CurrentBook;
  node_ = s.NodeIndex;
  title_ = form.Label1(elements::kFullTextTitle).Caption();
  Text1->SetText(title_);
  const auto places = BookPlaces(app.data, book_);
  titleList_ = ReadIfThere(places[0]);
  results_ = ReadIfThere(places[1]);
  Text2->SetText(book_.mid(kOwnPrefix.size()));
  // 6.
  Timer1.setEnabled(true);
}

bool Form14::Command1_Click() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  LessonLibrary& library = app.library();
  const QString title = Text1->Text();
  const QString book = kOwnPrefix + Text2->Text();
  const bool renameBook = book != book_;
  auto refuse = [](const QString& message) {
    MsgBox(message, vbInformation, kNoticeTitle);
    return false;
  };
  // Everything is tested before anything changes.
  if (s.CurrentBook != book_ || s.NodeIndex != node_)
    return refuse(QStringLiteral("当前课程已更换，请关闭本窗口后重新打开“课程编辑”。"));
  if (const auto refusal = TitleRefusal(title)) return refuse(*refusal);
  // The self-built book's number, 1 to 3; 0 means that the lesson lies under none of them.
  int k = 0;
  if (renameBook) {
    if (const auto refusal = BookNameRefusal(Text2->Text())) return refuse(*refusal);
    // One occupied place is enough to refuse, even a leftover audio folder. It also ensures that
    // MoveBook has a path for each target it dereferences.
    for (const auto& target : BookPlaces(app.data, book)) {
      if (!target || QFileInfo::exists(*target))
        return refuse(QStringLiteral("已有同名的课本，请换一个课本名称。"));
    }
    library.LoadPickNode();
    // Each book's lessons are the nodes between its own node and the next book's. With PickNode1 =
    // 10 and PickNode2 = 15, nodes 11 to 14 give k = 1. The third book has no successor here, so
    // its range is the 100 nodes after its own.
    const int bounds[3][2] = {{s.PickNode1 + 1, s.PickNode2 - 1},
                              {s.PickNode2 + 1, s.PickNode3 - 1},
                              {s.PickNode3 + 1, s.PickNode3 + 100}};
    for (int i = 0; i < 3 && k == 0; ++i) {
      if (node_ >= bounds[i][0] && node_ <= bounds[i][1]) k = i + 1;
    }
    // This holds back a changed book name only; a title change alone never reaches the test.
    if (k == 0) return refuse(QStringLiteral("当前课程不属于自建课本，课本名称无法修改。"));
  }

  // 1 - 5. The title: both files (each only when it was read at opening), the tree, the labels and
  // the main window's copy of the results.
  const auto places = BookPlaces(app.data, book_);
  std::optional<LessonLibrary::TitleListEdit> list;
  if (titleList_ && places[0]) list = LessonLibrary::TitleListEdit{*places[0], *titleList_, RenamedTitleList(*titleList_, title_, title)};
  const std::optional<QString> results =
      results_ ? std::optional<QString>(RenamedResults(*results_, title_, title)) : std::nullopt;
  switch (library.RetitleLesson(node_, title, list, results)) {
    case LessonLibrary::RetitleFailure::TitleList:
      return refuse(QStringLiteral("课程列表文件无法保存，课程名称没有修改。"));
    case LessonLibrary::RetitleFailure::Results:
      return refuse(QStringLiteral("成绩文件无法保存，课程名称没有修改。"));
    case LessonLibrary::RetitleFailure::None: break;
  }
  // The dialog stays open if the book move below fails, so the snapshot follows the saved title.
  // The next OK then looks for the title the files now hold.
  if (list) titleList_ = list->after;
  if (results) results_ = *results;
  title_ = title;

  // 6. The book keeps its name.
  if (!renameBook) {
    Unload();
    return true;
  }
  // 7. The book's new name, everywhere at once.
  app.media().VoiceClose();
  // The player is closed first because Windows can refuse to rename a folder while a file in it is
  // open.
  if (!MoveBook(book_, book)) {
    return refuse(QStringLiteral("课本文件无法改名（文件可能正在使用），课本名称没有修改。"));
  }
  s.CurrentBook = book;
  // The three arrays run in parallel and k picks one position in each: k = 2 gives NewBook2, TM7
  // and PickNode2. k cannot be 0 here, since a rename with no matching book was refused above.
  QString* names[] = {&s.NewBook1, &s.NewBook2, &s.NewBook3};
  Loose* settingSlots[] = {&s.TM6, &s.TM7, &s.TM8};
  const int bookNodes[] = {s.PickNode1, s.PickNode2, s.PickNode3};
  *names[k - 1] = book;
  *settingSlots[k - 1] = *names[k - 1];
  TreeView& tree = *form.TreeView1;
  // Tree nodes count from 1. A number outside the tree skips only the caption; the rename itself
  // stands.
  if (bookNodes[k - 1] >= 1 && bookNodes[k - 1] <= tree.NodeCount()) tree.Nodes(bookNodes[k - 1]).SetText(book);
  app.startUp().SetDat();
  library.LoadData();
  Unload();
  return true;
}

bool Form14::MoveBook(const QString& from, const QString& to) {
  const auto sources = BookPlaces(app.data, from);
  const auto targets = BookPlaces(app.data, to);
  std::vector<std::pair<QString, QString>> done;
  for (size_t i = 0; i < sources.size(); ++i) {
    // A book without, say, its audio folder has nothing there to move.
    if (!sources[i] || !QFileInfo::exists(*sources[i])) continue;
    // The same call moves the two files and the two folders. Each success is recorded so that a
    // later failure can be undone.
    if (QDir().rename(*sources[i], *targets[i])) {
      done.emplace_back(*sources[i], *targets[i]);
      continue;
    }
    qCDebug(lcAuthoring) << "Form14: could not move" << *sources[i] << "to" << *targets[i];
    // Undone in reverse order, last move first: if the lessons folder fails, the results file goes
    // back before the title list.
    for (auto it = done.rbegin(); it != done.rend(); ++it) QDir().rename(it->second, it->first);
    return false;
  }
  return true;
}

}  // namespace sundrel
