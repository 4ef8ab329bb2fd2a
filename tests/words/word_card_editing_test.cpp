// In-place editing on the word card: the phonetic and the meaning replace the whole library entry
// in WordData and lib.dll, the base form every copy of it in the current sentence's record and the
// lesson file (also under the key-sentence filter); Enter closes an editor, the keypad types into
// the phonetic editor, text that would break a record is refused with the editor kept open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <optional>

#include "app/app.h"
#include "app/fake_platform.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "platform/text_files.h"
#include "presentation/current_sentence.h"
#include "support/lesson_program.h"
#include "window/design/form1.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel::testing {
namespace {

constexpr int kEnter = 13;
const QString kLibrary = QStringLiteral("SETTING\\lib.dll");

// The base form of word token `k` (from 0) of a record.
QString Base(const QString& record, int k) {
  return lesson::WordTokenParts(lesson::Words(lesson::Field(record, 1).value_or(QString())).value(k))[1];
}
const QString kLibraryText =
    QStringLiteral("$walk[wo:k]v. 走$tree[tri:]n. 树$walk[wo:k]v. 走$school[sku:l]n. 学校$");

class WordCardEditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program.folder.WritePlain(kLibrary, kLibraryText);
    program.WriteLesson(kTextbook, 1,
                        Lesson({Record(QStringLiteral("Walk and walk"), QStringLiteral("走啊走")),
                                Record(QStringLiteral("I walk to school"), QStringLiteral("我走路上学")),
                                Record(QStringLiteral("A tree"), QStringLiteral("一棵树"))}));
    program.Start();
    program.app().wordCard().PointerPixels = [] { return QPointF(100, 200); };
    program.TakeMessages();
  }
  WordPictureForm& Pick(const QString& word) {
    SharedState& s = program.state();
    s.ParsedBaseForm = word;
    s.CurrentWord = word;
    program.app().words().FindCurrentWord();
    program.app().wordCard().WordPictureSet();
    program.app().wordCard().ShowWordPicture();
    return *program.app().wordCard().Window;
  }
  void Choose(int editItem) { program.app().Form2->EditSet(editItem).Action()->trigger(); }
  // Enter in an editor: its key-down, then its key-press, whose character it drops.
  int Enter(TextBox& editor) {
    emit editor.KeyDown(editor.Index(), kEnter, 0);
    int ascii = kEnter;
    emit editor.KeyPress(editor.Index(), ascii);
    return ascii;
  }
  QString LibraryOnDisk() { return DecodeGbk(program.folder.ReadBytes(kLibrary)); }
  QStringList LessonOnDisk() { return lesson::SplitRecords(program.LessonFile(kTextbook, 1)); }
  void Show(int f) {
    program.state().f = f;
    program.app().presentation().ShowCurrentSen();
  }
  std::vector<QString> Prompts() { return program.TakePrompts(); }

  LessonProgram program;
};

TEST_F(WordCardEditingTest, TheMeaningIsSavedNormalisedAndEnterAddsNoLineBreak) {
  WordPictureForm& card = Pick(QStringLiteral("walk"));
  WordCard& wordCard = program.app().wordCard();
  // A click on a meaning character opens the editor.
  card.Label5(1).Click(1);
  EXPECT_TRUE(program.state().WordEditMode);
  TextBox& editor = card.Text1(6);
  ASSERT_TRUE(editor.Visible());
  editor.SetText(QStringLiteral("v. 走； 散步\n跑步"));
  EXPECT_EQ(Enter(editor), 0) << "the Enter character is dropped";

  const QString saved = QStringLiteral("v. 走；散步 跑步");
  EXPECT_FALSE(editor.Visible());
  EXPECT_FALSE(program.state().WordEditMode);
  EXPECT_EQ(editor.Text(), saved);
  EXPECT_EQ(card.WordChineseTextLabel->Caption(), saved);
  EXPECT_EQ(wordCard.MeaningCharCount, saved.size());
  EXPECT_EQ(card.Label5(wordCard.MeaningCharCount).Caption(), QStringLiteral("步"));
  // Both copies of the entry, in memory and on disk.
  const QString expected = QStringLiteral("$walk[wo:k]") + saved + QStringLiteral("$tree[tri:]n. 树$walk[wo:k]") + saved +
                           QStringLiteral("$school[sku:l]n. 学校$");
  EXPECT_EQ(program.state().WordData, expected);
  EXPECT_EQ(LibraryOnDisk(), expected);
  EXPECT_TRUE(Prompts().empty());
}

// The card shows an edited meaning before the library is written (the save waits for the disk),
// within the same Enter and once: nothing of the card is left to paint after it (the meaning's
// characters are hidden and shown again, and each shown control asks for its paint by an event
// of its own).
TEST_F(WordCardEditingTest, TheCardShowsTheEditedMeaningBeforeTheLibraryIsWritten) {
  WordPictureForm& card = Pick(QStringLiteral("tree"));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
  QCoreApplication::processEvents();
  card.Label5(1).Click(1);
  TextBox& editor = card.Text1(6);
  ASSERT_TRUE(editor.Visible());
  editor.SetText(QStringLiteral("n. 大树"));
  // What the library file holds when the card first paints.
  struct OnDiskAtPaint : QObject {
    QWidget* card = nullptr;
    std::function<QString()> onDisk;
    std::optional<QString> seen;
    QStringList paintedLater;
    bool entered = false;
    bool eventFilter(QObject* object, QEvent* event) override {
      auto* widget = qobject_cast<QWidget*>(object);
      if (event->type() != QEvent::Paint || !widget || widget->window() != card) return false;
      if (!seen) seen = onDisk();
      if (entered) paintedLater << widget->objectName();
      return false;
    }
  } watch;
  watch.card = &card;
  watch.onDisk = [this] { return LibraryOnDisk(); };
  qApp->installEventFilter(&watch);
  Enter(editor);
  watch.entered = true;
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  qApp->removeEventFilter(&watch);
  ASSERT_TRUE(watch.seen.has_value()) << "the meaning was not painted within the Enter";
  EXPECT_TRUE(watch.paintedLater.isEmpty()) << "painted again after the Enter: " << watch.paintedLater.join(u' ').toStdString();
  EXPECT_EQ(*watch.seen, kLibraryText) << "the library was written before the card showed the edit";
  EXPECT_TRUE(LibraryOnDisk().contains(QStringLiteral("$tree[tri:]n. 大树$")));
  EXPECT_EQ(card.WordChineseTextLabel->Caption(), QStringLiteral("n. 大树"));
  EXPECT_TRUE(Prompts().empty());
}

TEST_F(WordCardEditingTest, AClearedPhoneticIsSavedAsEmptyBracketsAndTheKeypadTypesDigits) {
  WordPictureForm& card = Pick(QStringLiteral("walk"));
  const float r = program.state().DpiRatio;
  Choose(1);  // "修改音标"
  TextBox& editor = card.Text1(4);
  ASSERT_TRUE(editor.Visible());
  ASSERT_TRUE(card.Picture7(48).Visible());
  // The keys: the selection replaced, then typed in at the caret; the editor stays open.
  ASSERT_EQ(card.Label1(211).Caption(), QStringLiteral("3"));
  ASSERT_EQ(card.Label1(218).Caption(), QStringLiteral("0"));
  card.Label1(211).MouseUp(211, 1, 0, 0, 0);
  card.Label1(218).MouseUp(218, 2, 0, 0, 0);
  card.Label1(219).MouseUp(219, 1, 0, 0, 0);
  EXPECT_EQ(editor.Text(), QStringLiteral("30"));
  EXPECT_TRUE(editor.Visible());
  // Cleared and closed by the focus leaving it.
  editor.SetText(QString());
  emit editor.LostFocus(4);
  EXPECT_FALSE(editor.Visible());
  EXPECT_FALSE(card.Picture7(48).Visible());
  EXPECT_EQ(card.WordPronTextLabel->Caption(), QString());
  EXPECT_EQ(LibraryOnDisk(),
            QStringLiteral("$walk[]v. 走$tree[tri:]n. 树$walk[]v. 走$school[sku:l]n. 学校$")) << "both entries";
  const Label& pron = *card.WordPronTextLabel;
  EXPECT_FLOAT_EQ(card.Label1(90).Left(), pron.Left() + pron.Width() + 30 * r);
}

// The keys clicked as the learner clicks them: the editor keeps the focus and stays open, each key's
// digit goes in at the caret, and a click on the card's background then closes and saves the edit.
TEST_F(WordCardEditingTest, ClickedKeysTypeAtTheCaretAndTheEditorStaysOpenUntilTheBackgroundIsClicked) {
  WordPictureForm& card = Pick(QStringLiteral("walk"));
  Choose(1);  // "修改音标"
  TextBox& editor = card.Text1(4);
  ASSERT_TRUE(editor.Visible());
  card.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&card));
  ASSERT_TRUE(editor.SetFocus());
  auto* field = editor.findChild<QLineEdit*>();
  ASSERT_NE(field, nullptr);
  field->setCursorPosition(2);  // "wo|:k"
  for (int key : {211, 218}) {  // "3", "0"
    Label& pressed = card.Label1(key);
    QTest::mouseClick(&pressed, Qt::LeftButton, {}, pressed.rect().center());
  }
  EXPECT_TRUE(editor.Visible()) << "the keys take no focus, so the editor stays open";
  EXPECT_TRUE(program.state().WordEditMode);
  EXPECT_EQ(editor.Text(), QStringLiteral("wo30:k"));
  EXPECT_EQ(QApplication::focusWidget(), field);
  // The card's background takes the focus and so closes the edit.
  QTest::mouseClick(card.WordPicture, Qt::LeftButton, {}, QPoint(card.WordPicture->width() - 4, card.WordPicture->height() - 4));
  EXPECT_FALSE(editor.Visible());
  EXPECT_FALSE(program.state().WordEditMode);
  EXPECT_EQ(card.WordPronTextLabel->Caption(), QStringLiteral("wo30:k"));
  EXPECT_EQ(LibraryOnDisk(), QStringLiteral("$walk[wo30:k]v. 走$tree[tri:]n. 树$walk[wo30:k]v. 走$school[sku:l]n. 学校$"));
}

TEST_F(WordCardEditingTest, ClosingAnEditorUnchangedLeavesTheLibraryFileByteForByte) {
  const QByteArray before = program.folder.ReadBytes(kLibrary);
  WordPictureForm& card = Pick(QStringLiteral("tree"));
  for (int item : {0, 1}) {
    SCOPED_TRACE(item);
    Choose(item);
    TextBox& editor = card.Text1(item == 0 ? 6 : 4);
    ASSERT_TRUE(editor.Visible());
    Enter(editor);
    EXPECT_FALSE(editor.Visible());
    EXPECT_EQ(program.folder.ReadBytes(kLibrary), before);
  }
}

TEST_F(WordCardEditingTest, TextThatWouldBreakARecordIsRefusedAndTheEditorStaysOpen) {
  WordPictureForm& card = Pick(QStringLiteral("walk"));
  const QString lessonBefore = program.LessonFile(kTextbook, 1);
  const struct {
    int item;    // EditSet
    int editor;  // Text1
    const char* text;
  } cases[] = {
      {0, 6, "v. 走$散步"}, {0, 6, "v. [走]"}, {1, 4, "wo:k]"},  {1, 4, "$"},    {2, 5, "wa^lk"},
      {2, 5, "wa$lk"},      {2, 5, "wa#lk"},   {2, 5, "wa*lk"},  {2, 5, "wa@lk"}, {2, 5, "wa~lk"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Choose(c.item);
    program.TakeMessages();
    TextBox& editor = card.Text1(c.editor);
    ASSERT_TRUE(editor.Visible());
    editor.SetText(QString::fromUtf8(c.text));
    Enter(editor);
    const std::vector<QString> prompts = Prompts();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_TRUE(prompts[0].contains(QStringLiteral("不能含有")));
    EXPECT_TRUE(editor.Visible()) << "kept open";
    EXPECT_TRUE(program.state().WordEditMode);
    EXPECT_EQ(program.state().WordData, kLibraryText);
    EXPECT_EQ(LibraryOnDisk(), kLibraryText);
    EXPECT_EQ(program.LessonFile(kTextbook, 1), lessonBefore);
    // Mended, the same editor closes.
    editor.SetText(c.editor == 4 ? QStringLiteral("wo:k") : c.editor == 5 ? QStringLiteral("walk") : QStringLiteral("v. 走"));
    Enter(editor);
    EXPECT_FALSE(editor.Visible());
  }
}

TEST_F(WordCardEditingTest, TheBaseFormChangesEveryCopyInTheSentenceAndTheLessonFile) {
  WordPictureForm& card = Pick(QStringLiteral("walk"));
  bool hiddenMeanwhile = false;
  program.platform.dialogs.OnShown = [&](const ScriptedDialogs::Shown&) { hiddenMeanwhile = !card.isVisible(); };
  Choose(2);  // "修改单词": told first, the card hidden meanwhile
  program.platform.dialogs.OnShown = nullptr;
  const std::vector<ScriptedDialogs::Shown> shown = program.TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].prompt.startsWith(QStringLiteral("注意：此处修改的是查词窗口中的单词")));
  EXPECT_EQ(shown[0].Icon(), vbInformation);
  EXPECT_TRUE(hiddenMeanwhile);
  EXPECT_TRUE(card.isVisible()) << "shown again for the editor";
  TextBox& editor = card.Text1(5);
  ASSERT_TRUE(editor.Visible());
  EXPECT_EQ(editor.Text(), QStringLiteral("walk"));
  editor.SetText(QStringLiteral("stroll"));
  Enter(editor);
  EXPECT_FALSE(editor.Visible());
  EXPECT_FALSE(program.state().WordEditMode);
  EXPECT_EQ(Base(LessonOnDisk().value(0), 0), QStringLiteral("stroll"));
  EXPECT_EQ(Base(LessonOnDisk().value(0), 2), QStringLiteral("stroll")) << "every copy";
  EXPECT_EQ(Base(LessonOnDisk().value(1), 1), QStringLiteral("walk"))
      << "only the current sentence";
  EXPECT_EQ(program.form().BasicLabel(1).Caption(), LessonOnDisk().value(0)) << "the lesson loaded again";
  EXPECT_EQ(program.state().f, 1);
  EXPECT_TRUE(LibraryOnDisk().startsWith(kLibraryText)) << "no library entry was edited";
}

TEST_F(WordCardEditingTest, UnderTheKeySentenceFilterTheBaseFormReachesTheWholeLesson) {
  Form2& menus = *program.app().Form2;
  Show(2);
  menus.SetKeySen->Action()->trigger();
  menus.ShowTextMode_Click(1);
  ASSERT_EQ(program.state().AllSenCount, 1);
  Show(1);
  WordPictureForm& card = Pick(QStringLiteral("walk"));
  Choose(2);
  card.Text1(5).SetText(QStringLiteral("stroll"));
  Enter(card.Text1(5));
  const QStringList onDisk = LessonOnDisk();
  ASSERT_EQ(onDisk.size(), 3);
  EXPECT_EQ(Base(onDisk[1], 1), QStringLiteral("stroll"));
  EXPECT_EQ(Base(onDisk[0], 0), QStringLiteral("walk"));
  EXPECT_TRUE(program.form().BasicLabel(1).Caption().contains(QStringLiteral("$stroll$"))) << "the view reloaded";
  menus.ShowTextMode_Click(0);
  EXPECT_TRUE(program.form().BasicLabel(2).Caption().contains(QStringLiteral("$stroll$")));
}

TEST_F(WordCardEditingTest, AnEmptyCardAndAnUnwritableLibraryNeitherCrashNorSaveAndAreToldOnce) {
  WordPictureForm& card = *program.app().wordCard().Window;
  const QString lessonBefore = program.LessonFile(kTextbook, 1);
  // No word on the card: every editor opens and closes, nothing changes.
  for (Label* label : {card.WordEnglishTextLabel, card.WordPronTextLabel, card.WordChineseTextLabel})
    label->SetCaption(QString());
  for (int item : {0, 1, 2}) {
    SCOPED_TRACE(item);
    Choose(item);
    TextBox& editor = card.Text1(item == 0 ? 6 : item == 1 ? 4 : 5);
    editor.SetText(QStringLiteral("x"));
    Enter(editor);
    EXPECT_FALSE(editor.Visible());
  }
  EXPECT_EQ(program.state().WordData, kLibraryText);
  EXPECT_EQ(LibraryOnDisk(), kLibraryText);
  EXPECT_EQ(program.LessonFile(kTextbook, 1), lessonBefore);
  program.TakeMessages();

  // The library file cannot be replaced any more: two edits, one message; the card keeps the edit.
  QDir setting(program.folder.FilePath(QStringLiteral("SETTING")));
  ASSERT_TRUE(setting.remove(QStringLiteral("lib.dll")));
  ASSERT_TRUE(setting.mkpath(QStringLiteral("lib.dll/x")));
  Pick(QStringLiteral("tree"));
  for (const char* meaning : {"n. 树木", "n. 大树"}) {
    Choose(0);
    card.Text1(6).SetText(QString::fromUtf8(meaning));
    Enter(card.Text1(6));
    EXPECT_EQ(card.WordChineseTextLabel->Caption(), QString::fromUtf8(meaning));
  }
  const std::vector<QString> prompts = Prompts();
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_TRUE(prompts[0].contains(QStringLiteral("lib.dll")));
}

}  // namespace
}  // namespace sundrel::testing
