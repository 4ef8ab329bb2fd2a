// In-place editing on the word card: the phonetic, base-form and meaning editors are closed by
// whatever takes the focus from them (Enter gives it to the card's background), and closing saves
// at once: the phonetic and the meaning replace the whole entry in the word library, the base
// form every "$"-bounded copy of it in the current sentence's record, which then goes through the
// lesson file. A text that would break the record it goes into is refused with a message and the
// editor stays open; nothing is saved then.

#include "app/app.h"
#include "app/notice_title.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "modes/full_text/full_text.h"
#include "platform/dialogs.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

constexpr int kPronEditor = 4, kHeadwordEditor = 5, kMeaningEditor = 6;
constexpr int kPronKeypad = 48;
constexpr int kFirstKey = 209, kLastKey = 218;  // Label1: the keypad's digits "1" ... "9", "0"
constexpr int kEnter = 13;

// The separators of a library entry, and those of a sentence record and its word tokens.
constexpr QStringView kEntrySeparators = u"$[]";
constexpr QStringView kRecordSeparators = u"^$#*@~\r\n";

const QString kEntryRefusal =
    QStringLiteral("音标和词义中不能含有“$”“[”“]”符号，请修改后再按回车键确认。");
const QString kHeadwordRefusal =
    QStringLiteral("单词中不能含有“^”“$”“#”“*”“@”“~”符号或换行，请修改后再按回车键确认。");
const QString kLibraryUnsaved = QStringLiteral(
    "单词库文件（SETTING\\lib.dll）无法保存，本次修改只在程序运行期间有效。请检查程序文件夹是否可写。");
const QString kLessonUnsaved = QStringLiteral("课文文件无法保存，单词没有修改，请检查文件夹是否可写。");

bool HasAny(const QString& text, QStringView characters) {
  for (QChar c : characters) {
    if (text.contains(c)) return true;
  }
  return false;
}

// A library entry as the card shows it, bounded by "$" on both sides.
QString EntryKey(const QString& headword, const QString& pron, const QString& meaning) {
  return u'$' + headword + u'[' + pron + u']' + meaning + u'$';
}

}  // namespace

void WordCard::ConnectEditors(WordPictureForm& card) {
  // Enter hands the focus to the background, which closes the edit; where the window cannot take
  // the focus (it is not active), the edit is closed all the same.
  card.Text1.Connect(&Control::KeyDown, &card, [this](int index, int keyCode, int) {
    if (keyCode != kEnter) return;
    const int closesBefore = editorCloses_;
    Window->WordPicture->SetFocus();
    if (editorCloses_ == closesBefore) CloseEditor(index);
  });
  // The Enter character neither sounds nor breaks a line.
  card.Text1.Connect(&Control::KeyPress, &card, [](int, int& keyAscii) {
    if (keyAscii == kEnter) keyAscii = 0;
  });
  card.Text1.Connect(&Control::LostFocus, &card, [this](int index) { CloseEditor(index); });
  // The keypad's keys type their digit into the phonetic editor, which keeps the focus.
  card.Label1.Connect(&Control::MouseUp, &card, [this](int index, int, int, float, float) {
    if (index < kFirstKey || index > kLastKey) return;
    TextBox& editor = Window->Text1(kPronEditor);
    if (editor.Visible()) editor.SetSelText(Window->Label1(index).Caption());
  });
}

void WordCard::CloseEditor(int index) {
  WordPictureForm* card = Window.IfLoaded();
  // An editor closes once per opening: its own hiding, and a message it shows, move the focus too.
  if (!card || closingEditor_ || !card->Text1.Exists(index) || !card->Text1(index).Visible()) return;
  ++editorCloses_;
  closingEditor_ = true;
  bool closed = false;
  switch (index) {
    case kPronEditor: closed = LostFocus4(); break;
    case kHeadwordEditor: closed = LostFocus5(); break;
    case kMeaningEditor: closed = LostFocus6(); break;
    default: break;
  }
  closingEditor_ = false;
  if (closed) app.state.WordEditMode = false;
}

bool WordCard::RefuseEdit(TextBox& editor, QStringView separators, const QString& message) {
  if (!HasAny(editor.Text(), separators)) return false;
  MsgBox(message, vbInformation, kNoticeTitle);
  editor.SetFocus();
  return true;
}

void WordCard::ReplaceEntry(const QString& pron, const QString& meaning) {
  WordPictureForm& card = *Window;
  const QString headword = card.WordEnglishTextLabel->Caption();
  // A card without a word names no entry.
  if (headword.isEmpty()) return;
  QString& data = app.state.WordData;
  data.replace(EntryKey(headword, card.WordPronTextLabel->Caption(), card.WordChineseTextLabel->Caption()),
               EntryKey(headword, pron, meaning));
  libraryDue_ = true;
}

void WordCard::SaveLibraryAfterShowing() {
  if (!libraryDue_) return;
  libraryDue_ = false;
  Window->PaintNow();
  if (app.words().SaveWordData() || libraryUnsavedTold_) return;
  libraryUnsavedTold_ = true;
  MsgBox(kLibraryUnsaved, vbInformation, kNoticeTitle);
}

bool WordCard::LostFocus4() {
  WordPictureForm& card = *Window;
  TextBox& editor = card.Text1(kPronEditor);
  if (RefuseEdit(editor, kEntrySeparators, kEntryRefusal)) return false;
  const QString pron = editor.Text();
  // 1-3 (the save once the card shows the edit).
  ReplaceEntry(pron, card.WordChineseTextLabel->Caption());
  // 4.
  editor.SetVisible(false);
  card.WordPronTextLabel->SetCaption(pron);
  card.Picture7(kPronKeypad).SetVisible(false);
  // 5.
  PlacePronBracket();
  SaveLibraryAfterShowing();
  return true;
}

bool WordCard::LostFocus5() {
  SharedState& s = app.state;
  WordPictureForm& card = *Window;
  TextBox& editor = card.Text1(kHeadwordEditor);
  if (RefuseEdit(editor, kRecordSeparators, kHeadwordRefusal)) return false;
  const QString headword = card.WordEnglishTextLabel->Caption();
  // 1. The shown record and, under the key-sentence filter, the whole lesson's copy that the save
  // writes. A card without a word names no base form ("$$" stands in every token).
  Form1& form = *app.Form1;
  LessonView view(form);
  if (!headword.isEmpty() && s.f >= 1 && s.f <= s.AllSenCount && view.hasRecord(s.f)) {
    const QString before = view.record(s.f);
    QString record = before;
    record.replace(u'$' + headword + u'$', u'$' + editor.Text() + u'$');
    // 2. A lesson that cannot be written keeps what its file holds.
    if (app.library().SaveRecordOrPutBack(s.f, record, kLessonUnsaved)) {
      s.SavedSenIndex = s.f;
      app.library().ReloadEditedLesson();
    }
  }
  // 3-4.
  app.media().VoicePause();
  editor.SetVisible(false);
  return true;
}

bool WordCard::LostFocus6() {
  WordPictureForm& card = *Window;
  TextBox& editor = card.Text1(kMeaningEditor);
  if (RefuseEdit(editor, kEntrySeparators, kEntryRefusal)) return false;
  // 1. A blank after a full-width semicolon goes, each line break becomes a blank.
  QString meaning = editor.Text();
  meaning.replace(QStringLiteral("； "), QStringLiteral("；"));
  meaning.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  meaning.replace(u'\n', u' ');
  meaning.replace(u'\r', u' ');
  editor.SetText(meaning);
  // 2-3 (the save once the card shows the edit).
  ReplaceEntry(card.WordPronTextLabel->Caption(), meaning);
  // 4.
  editor.SetVisible(false);
  card.WordChineseTextLabel->SetCaption(meaning);
  // 5.
  app.words().MeaningWrapWidth = 24 * card.Label5(0).Width() * Ratio();
  bmr();
  SaveLibraryAfterShowing();
  return true;
}

}  // namespace sundrel
