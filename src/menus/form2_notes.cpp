// The key-sentence, notebook, note and copy items of the full-text menu and the word menu, and
// the self-built book's add item. The handlers decide the case and hand over to the main window's
// procedures.

#include <QFileInfo>

#include "app/app.h"
#include "app/notice_title.h"
#include "app/settings_paths.h"
#include "app/settings_slots.h"
#include "authoring/form12.h"
#include "authoring/form6.h"
#include "authoring/form8.h"
#include "library/course_catalogue.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "media/english_speech.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"
#include "modes/study_mode.h"
#include "platform/dialogs.h"
#include "platform/text_files.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"

namespace sundrel {

namespace {

// The notebook-name list with entry `index` (from 0) replaced; nullopt when the list has no such
// entry.
std::optional<QString> RenamedList(const QString& list, int index, const QString& name) {
  QStringList names = ParseNotebookNames(list);
  if (index < 0 || index >= names.size()) return std::nullopt;
  names[index] = name;
  return u'^' + names.join(u'^') + u'^';
}

// The results text "^<mark><name>^..." with the name of entry `index` (from 0) replaced and its
// mark kept; the text as it was when it has no such entry.
QString RenamedResults(const QString& text, int index, const QString& name) {
  QStringList entries = lesson::ResultsEntries(text);
  if (index < 0 || index >= entries.size() || text.isEmpty()) return text;
  const QString& entry = entries[index];
  const bool marked = entry.startsWith(u'☆') || entry.startsWith(u'★');
  entries[index] = (marked ? entry.left(1) : QString()) + name;
  return text.left(1) + entries.join(u'^') + u'^';
}

// A notebook name that the title list, the results file and the tree can hold: no separator of the
// records ("^", "*", "#", "/", "\\"), no finished mark ("☆", "★"), no control character, and not
// the name of a book.
bool AcceptableNotebookName(const QString& name) {
  if (name.isEmpty() || name == kNoteBook) return false;
  for (const QChar c : name) {
    if (c.category() == QChar::Other_Control || QStringView(u"^*#/\\☆★").contains(c)) return false;
  }
  return !CourseCatalogue::KnownBookList().contains(u'$' + name + u'$');
}

}  // namespace

void Form2::EnableKeySentenceMarking(bool on) {
  SetKeySen->SetEnabled(on);
  for (int i = 0; i <= 2; ++i) ymk(i).SetEnabled(on);
  SetSenColor->SetEnabled(on);
  WordSetSen->SetEnabled(on);
  WebListWord(3).SetEnabled(on);
  ShowKeySen->SetEnabled(on);
}

void Form2::LeaveKeySentenceView() {
  EnableKeySentenceMarking(true);
  app.state.ShowLessonMode = 0;
  ShowTextMode(0).SetChecked(true);
  ShowTextMode(1).SetChecked(false);
}

void Form2::ConnectNoteMenus() {
  connect(SetKeySen, &MenuItem::Click, this, [this](int) {
    ToggleKeySentence();
    const auto& s = app.state;
    auto& form = app.Form1.Get();
    // The message follows what the toggle did to the sentence.
    const LessonView view(form);
    const bool key = s.f >= 1 && s.f < view.recordSlots() && lesson::IsKeySentence(view.record(s.f));
    MsgBox(key ? QStringLiteral("已将当前句子设为重点句（快捷键：Ctrl+鼠标点击句子）")
               : QStringLiteral("已取消当前句子为重点句（快捷键：Ctrl+鼠标点击句子）"),
           vbInformation, kNoticeTitle);
  });
  connect(WordSetSen, &MenuItem::Click, this, [this](int) { ToggleKeySentence(); });
  ymk.Connect(&MenuItem::Click, this, [this](int index) {
    if (index == 0) app.fullText().AutoWordSen();
    if (index == 1) app.fullText().AutoNoteSen();
    if (index == 2) app.fullText().AutoDelSen();
  });
  ShowTextMode.Connect(&MenuItem::Click, this, [this](int index) { ShowTextMode_Click(index); });
  connect(ShowKeySen, &MenuItem::Click, this, [this](int) { ShowKeySen_Click(); });
  CurrentNoteIndex.Connect(&MenuItem::Click, this, [this](int index) { CurrentNoteIndex_Click(index); });
  connect(ToNote, &MenuItem::Click, this, [this](int) { ToNote_Click(); });
  connect(WordSetNote, &MenuItem::Click, this, [this](int) {
    const bool importing = app.state.CurrentBook != kNoteBook;
    ToNote_Click();
    // Over the mini strip the import notice would stand in the way: it goes out of sight.
    if (importing && app.state.ModeIndex == StudyMode::Mini) app.Form1->Picture7(elements::kImportNotice).SetTop(-2999);
    // The card the menu was opened from goes where it would cover the notice and its buttons.
    if (importing) app.wordCard().HideWordPictureFormOver(app.Form1->Picture7(elements::kImportNotice));
  });
  irk.Connect(&MenuItem::Click, this, [this](int index) {
    if (index == 0) ShowRenamePanel();
    if (index == 5) app.fullText().SetAnnoShow();
    if (index == 6) app.fullText().CopyTo();
  });
  connect(WordSetAll, &MenuItem::Click, this, [this](int) { app.fullText().WordSetAll_Click(); });
  connect(CopySen, &MenuItem::Click, this, [this](int) { app.fullText().SenCopyTo(); });
  TwoSen.Connect(&MenuItem::Click, this, [this](int index) { TwoSen_Click(index); });
  connect(&SenEdit(0), &MenuItem::Click, this, [this](int) { app.Form6->Open(); });
  connect(&SenEdit(1), &MenuItem::Click, this, [this](int) { app.Form12->Show(app.Form1.Get()); });
  connect(&SenEdit(3), &MenuItem::Click, this, [this](int) { app.library().SenDel(); });
}

void Form2::TwoSen_Click(int index) {
  if (index == 0) app.library().LastSaveAdd();
  if (index == 1) app.library().NextSaveAdd();
}

void Form2::ToggleKeySentence() {
  auto& s = app.state;
  s.AllSetWord = -1;
  app.fullText().SetAllKeySen();
  s.AllSetWord = 0;
}

void Form2::ShowTextMode_Click(int index) {
  if (index != 0 && index != 1) return;
  ShowTextMode(0).SetChecked(false);
  ShowTextMode(1).SetChecked(false);
  if (index == 0) {
    ShowTextMode(0).SetChecked(true);
    app.state.ShowLessonMode = 0;
    app.fullText().ShowAllSen();
    ShowKeySen->SetEnabled(true);
    SetSenColor->SetEnabled(app.state.TM25 != kKeySentenceHighlightOff);
  } else {
    ShowTextMode(1).SetChecked(true);
    app.state.ShowLessonMode = 1;
    app.fullText().ShowKeySen();
    ShowKeySen->SetEnabled(false);
  }
}

void Form2::ShowKeySen_Click() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const bool on = !ShowKeySen->Checked();
  ShowKeySen->SetChecked(on);
  SetSenColor->SetEnabled(on);
  const qint32 colour = on ? s.SenColor : form.AllWordTextPicture->BackColor();
  for (int i = 1; i <= s.AllWordCount && form.AllWordTextLabel.Exists(i); ++i) {
    DrawnLabel& token = form.AllWordTextLabel(i);
    if (token.BackStyle() == 1) token.SetBackColor(colour);
  }
  DrawnLabel& model = form.AllWordTextLabel(0);
  model.SetBackStyle(1);
  model.SetBackColor(colour);
  model.SetBackStyle(0);
  s.TM25 = QString(on ? kKeySentenceHighlightOn : kKeySentenceHighlightOff);
  app.fullText().SetKeyImage();
}

void Form2::CurrentNoteIndex_Click(int index) {
  if (index < 0 || index > 9) return;
  auto& s = app.state;
  s.NoteBookIndex = index + 1;
  for (int i = 0; i <= 9; ++i) CurrentNoteIndex(i).SetChecked(i == index);
  RichTextBox& buffer = *app.Form1->RichTextBox1;
  const auto path = NotebookFile(app.data, s.NoteBookIndex);
  if (!path || !QFileInfo::exists(*path) || !buffer.LoadFile(*path)) buffer.SetText(QStringLiteral("*"));
}

void Form2::ToNote_Click() {
  auto& s = app.state;
  if (s.CurrentBook != kNoteBook) {
    app.library().SetNote();
  } else if (s.ShowLessonMode == 1) {
    MsgBox(QStringLiteral("请切换回“显示全文”模式再删除"), vbInformation, kNoticeTitle);
  } else {
    app.library().ToDel();
  }
}

void Form2::ShowRenamePanel() {
  auto& form = app.Form1.Get();
  PictureBox& panel = form.Picture7(elements::kRenamePanel);
  const PictureBox& timing = form.Picture7(elements::kSentenceTiming);
  panel.Move(timing.Left(), timing.Top());
  panel.SetVisible(true);
  panel.ZOrder(0);
  form.Text1(elements::kRenameBox).SetText(form.Label1(elements::kFullTextTitle).Caption());
}

// The typed name is trimmed and checked; should either file fail to be read or written, a message
// says so and the files, the tree, the title and the menu item stay as they were.
bool Form2::RenameNotebook(const QString& typed) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (s.CurrentBook != kNoteBook) return false;
  // A separator in the name would shift every later notebook of the list.
  const QString name = typed.trimmed();
  if (!AcceptableNotebookName(name)) {
    MsgBox(QStringLiteral("笔记本名称不能为空，不能含有“^ * # / \\ ☆ ★”，也不能与课本同名。"), vbInformation,
           kNoticeTitle);
    return false;
  }
  const auto path = app.data.Under({"SETTING", "BookList", kNoteBook + ".dat"});
  const auto list = path ? ReadDocumentText(*path) : std::nullopt;
  const auto renamed = list ? RenamedList(*list, s.LessonIndex - 1, name) : std::nullopt;
  // The results file keeps each notebook's finished mark before its name.
  const auto results = app.data.Under({"SETTING", "Results", kNoteBook + ".dat"});
  std::optional<QString> resultsText;
  if (results && QFileInfo::exists(*results)) {
    resultsText = ReadDocumentText(*results);
    if (resultsText) resultsText = RenamedResults(*resultsText, s.LessonIndex - 1, name);
  }
  const bool withResults = results && QFileInfo::exists(*results);
  // 1 - 5. Both files or neither, the tree, the titles and the results the program holds: the
  // course edit's rename of a lesson.
  const bool readable = renamed && (!withResults || resultsText);
  const bool saved =
      readable && app.library().RetitleLesson(s.NodeIndex, name, LessonLibrary::TitleListEdit{*path, *list, *renamed},
                                              withResults ? resultsText : std::nullopt) ==
                      LessonLibrary::RetitleFailure::None;
  if (!saved) {
    MsgBox(QStringLiteral("笔记本名称无法保存。"), vbInformation, kNoticeTitle);
    return false;
  }
  // 6, 7.
  CurrentNoteIndex(s.LessonIndex - 1).SetCaption(name);
  form.Picture7(elements::kRenamePanel).SetVisible(false);
  return true;
}

}  // namespace sundrel
