// The message and input boxes as code under test meets them: through the scripted answerer.
#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "platform/clipboard.h"
#include "platform/controls/control.h"
#include "platform/fonts.h"

namespace sundrel {
namespace {

// Stands for program code that asks the user.
bool ConfirmDelete() {
  return MsgBox(QStringLiteral("确定要删除当前句吗？"), vbYesNo + vbQuestion + vbDefaultButton2,
                QStringLiteral("提示")) == vbYes;
}

TEST(DialogsTest, TheAnswererRecordsWhatWasShownAndAnswersFromItsQueue) {
  ScriptedDialogs dialogs;
  dialogs.AnswerMessage(vbYes);
  EXPECT_TRUE(ConfirmDelete());
  EXPECT_FALSE(ConfirmDelete());  // queue empty: the default button, here No
  EXPECT_EQ(MsgBox(QStringLiteral("文件不存在")), vbOK);

  ASSERT_EQ(dialogs.Log().size(), 3u);
  const auto& confirm = dialogs.Log()[0];
  EXPECT_EQ(confirm.prompt, QStringLiteral("确定要删除当前句吗？"));
  EXPECT_EQ(confirm.title, QStringLiteral("提示"));
  EXPECT_EQ(confirm.Icon(), vbQuestion);
  EXPECT_EQ(confirm.Buttons(), vbYesNo);
  const auto& missing = dialogs.Log()[2];
  EXPECT_EQ(missing.title, ApplicationTitle());
  EXPECT_EQ(missing.Icon(), 0);
  EXPECT_EQ(missing.Buttons(), vbOKOnly);
}

TEST(DialogsTest, InputBoxesGiveTheTextOrEmptyOnCancel) {
  ScriptedDialogs dialogs;
  dialogs.AnswerInput(QStringLiteral("[自建]口语"));
  dialogs.AnswerInput(QString());  // Cancel
  EXPECT_EQ(InputBox(QStringLiteral("请输入课本名称："), QStringLiteral("改名"), QStringLiteral("[自建]1")),
            QStringLiteral("[自建]口语"));
  EXPECT_EQ(InputBox(QStringLiteral("请输入课本名称："), QStringLiteral("改名"), QStringLiteral("[自建]1")),
            QString());
  EXPECT_EQ(InputBox(QStringLiteral("名称"), {}, QStringLiteral("默认")), QStringLiteral("默认"));
  ASSERT_EQ(dialogs.Log().size(), 3u);
  EXPECT_TRUE(dialogs.Log()[0].input);
  EXPECT_EQ(dialogs.Log()[0].defaultText, QStringLiteral("[自建]1"));
  EXPECT_EQ(dialogs.Log()[2].title, ApplicationTitle());
}

TEST(DialogsTest, AnAnswererInstalledInsideAnotherGivesItBackWhenItEnds) {
  ScriptedDialogs outer;
  {
    ScriptedDialogs inner;
    MsgBox(QStringLiteral("inner"));
    EXPECT_EQ(inner.Log().size(), 1u);
  }
  MsgBox(QStringLiteral("outer"));
  ASSERT_EQ(outer.Log().size(), 1u);
  EXPECT_EQ(outer.Log()[0].prompt, QStringLiteral("outer"));
}

TEST(DialogsTest, ButtonsOfEachStyle) {
  struct Case {
    int style;
    std::vector<int> buttons;
  };
  const Case cases[] = {{vbOKOnly, {vbOK}},
                        {vbOKCancel + vbInformation, {vbOK, vbCancel}},
                        {vbAbortRetryIgnore, {vbAbort, vbRetry, vbIgnore}},
                        {vbYesNoCancel + vbExclamation, {vbYes, vbNo, vbCancel}},
                        {vbYesNo + vbCritical, {vbYes, vbNo}},
                        {vbRetryCancel, {vbRetry, vbCancel}}};
  for (const auto& c : cases) EXPECT_EQ(MsgBoxButtons(c.style), c.buttons) << c.style;
}

// The common dialog: the font dialog starts at its properties and gives back only the family and
// the unrounded point size; a cancel, or an invalid colour, leaves the properties.
// The program's font substitutions, as it installs them at start, for one test; what they added
// is taken away again, so that the other tests see Qt's own choices. The fonts of these tests
// are made at sizes no other test makes (controls keep the fonts they made).
class FontDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    before_ = QFont::substitutions();
    InstallFontSubstitutions();
  }
  void TearDown() override {
    for (const QString& name : QFont::substitutions())
      if (!before_.contains(name)) QFont::removeSubstitutions(name);
  }

 private:
  QStringList before_;
};

TEST_F(FontDialogTest, TheCommonDialogReadsBackFamilyAndSizeAndKeepsItsPropertiesOnACancel) {
  ScriptedDialogs dialogs;
  CommonDialog dialog;
  dialog.FontName = QStringLiteral("新宋体");
  dialog.FontSize = 10.25f;
  EXPECT_FALSE(dialog.ShowFont());
  ASSERT_EQ(dialogs.Log().size(), 1u);
  EXPECT_TRUE(dialogs.Log()[0].font);
  EXPECT_EQ(dialogs.Log()[0].defaultText, QFontInfo(ToQFont(FontSpec{QStringLiteral("新宋体"), 10.25f})).family());
  EXPECT_DOUBLE_EQ(dialogs.Log()[0].fontSize, 10.25);
  EXPECT_EQ(dialog.FontName, QStringLiteral("新宋体"));
  QFont chosen(QStringLiteral("Liberation Serif"));
  chosen.setPointSizeF(8.9985);
  chosen.setBold(true);
  dialogs.AnswerFont(chosen);
  EXPECT_TRUE(dialog.ShowFont());
  EXPECT_EQ(dialog.FontName, QStringLiteral("Liberation Serif"));
  EXPECT_FLOAT_EQ(dialog.FontSize, 8.9985f);
  QFont pixels(QStringLiteral("Arial"));
  pixels.setPixelSize(20);
  dialogs.AnswerFont(pixels);
  EXPECT_TRUE(dialog.ShowFont());
  EXPECT_EQ(dialog.FontName, QStringLiteral("Arial"));
  EXPECT_FLOAT_EQ(dialog.FontSize, 8.9985f) << "no point size to take";

  dialog.Color = 123;
  EXPECT_FALSE(dialog.ShowColor());
  EXPECT_EQ(dialog.Color, 123);
  dialogs.AnswerColour(QColor());
  EXPECT_FALSE(dialog.ShowColor());
  dialogs.AnswerColour(QColor(1, 2, 3));
  EXPECT_TRUE(dialog.ShowColor());
  EXPECT_EQ(dialog.Color, 1 + 256 * 2 + 65536 * 3);
  EXPECT_TRUE(dialogs.Log().back().colour);
}

// The font dialog opens on the font the page shows: the family that the program's name (a
// Windows name) is drawn in here, one of the dialog's own families, at the page's size. Taking
// that family again with another size keeps the name; taking the size it showed keeps the
// page's unrounded size; another family is taken by its name.
TEST_F(FontDialogTest, TheFontDialogOpensOnTheFontThePageShowsAndKeepsWhatIsNotChanged) {
  const QStringList families = QFontDatabase::families();
  struct Case {
    const char* name;
    float size;
    int shownSize;  // the whole size the dialog shows
  };
  for (const Case& c : {Case{"Arial", 17.75f, 18}, Case{"Times New Roman", 13.25f, 13}, Case{"新宋体", 11.5f, 12},
                        Case{"宋体", 9.25f, 9}, Case{"Liberation Sans", 12.75f, 13}}) {
    SCOPED_TRACE(c.name);
    const QString name = QString::fromUtf8(c.name);
    const QString shown = QFontInfo(ToQFont(FontSpec{name, c.size})).family();
    ScriptedDialogs dialogs;
    CommonDialog dialog;
    const auto ask = [&](const QString& family, double points) {
      dialog.FontName = name;
      dialog.FontSize = c.size;
      QFont answer(family);
      answer.setPointSizeF(points);
      dialogs.AnswerFont(answer);
      EXPECT_TRUE(dialog.ShowFont());
    };

    ask(shown, 24);
    EXPECT_EQ(dialogs.Log().back().defaultText.toStdString(), shown.toStdString());
    EXPECT_TRUE(families.contains(dialogs.Log().back().defaultText)) << "one of the dialog's families";
    EXPECT_DOUBLE_EQ(dialogs.Log().back().fontSize, c.size);
    EXPECT_EQ(dialog.FontName, name) << "only the size changed";
    EXPECT_FLOAT_EQ(dialog.FontSize, 24);

    ask(shown, c.shownSize);
    EXPECT_EQ(dialog.FontName, name) << "nothing changed";
    EXPECT_FLOAT_EQ(dialog.FontSize, c.size);

    ask(QStringLiteral("DejaVu Serif"), c.shownSize);
    EXPECT_EQ(dialog.FontName, QStringLiteral("DejaVu Serif")) << "another family";
    EXPECT_FLOAT_EQ(dialog.FontSize, c.size);
  }
}

// The real message box, placed by the window it belongs to. A window that went while it had the
// keyboard (as the word card goes before a notice) can still be the active one, or no window may
// be: the box then belongs to the program's own window, the largest shown one that nothing owns,
// and stands centred over it; a shown active window keeps its box.
TEST(DialogPlacementTest, ABoxWhoseWindowWentStandsOverTheProgramsWindow) {
  QWidget main;
  main.setGeometry(200, 150, 900, 600);
  main.show();
  QWidget small;  // another window that nothing owns, smaller than the program's
  small.setGeometry(0, 0, 200, 120);
  small.show();
  QWidget owned(&main, Qt::Window);  // a dialog of the program's window, larger than it
  owned.setGeometry(50, 50, 1000, 700);
  owned.show();
  QWidget card(nullptr, Qt::Tool);
  card.setGeometry(0, 0, 320, 180);
  card.show();
  card.hide();
  struct Case {
    const char* what;
    QWidget* active;
    QWidget* expected;
  };
  const Case cases[] = {
      {"the active window went", &card, &main},
      {"no active window", nullptr, &main},
      {"a shown active window keeps it", &small, &small},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QApplication::setActiveWindow(c.active);
    QWidget* parent = nullptr;
    QPoint centre;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      parent = box->parentWidget();
      centre = box->frameGeometry().center();
      box->done(0);
    });
    closer.start();
    MsgBox(QStringLiteral("没有可拆分的词组"), vbInformation, QStringLiteral("提示"));
    EXPECT_EQ(parent, c.expected);
    const QPoint expected = c.expected->frameGeometry().center();
    EXPECT_LE((centre - expected).manhattanLength(), 40) << "centred over its window";
  }
  QApplication::setActiveWindow(nullptr);
}

TEST(ClipboardTest, HoldsText) {
  SetClipboardText(QStringLiteral("Hello, world.\r\n你好，世界。"));
  EXPECT_EQ(ClipboardText(), QStringLiteral("Hello, world.\r\n你好，世界。"));
  ClearClipboard();
  EXPECT_EQ(ClipboardText(), QString());
}

}  // namespace
}  // namespace sundrel
