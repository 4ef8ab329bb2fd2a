// Qt's own dialogs speak the interface's language: after the program's start step, the font
// dialog and the standard buttons are Chinese under any system locale. A translator stays
// installed for the rest of its process, so each locale is checked in a process of its own.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLabel>
#include <QPushButton>

#include "platform/fonts.h"
#include "platform/interface_language.h"
#include "support/fresh_process.h"

namespace sundrel {
namespace {

constexpr char kFreshProcess[] = "SUNDREL_INTERFACE_LANGUAGE_CHECK";

// Sets an environment variable for the life of the object, then puts back what was there
// (or unsets it, if it was unset).
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value)
      : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), was_(qgetenv(name)) {
    if (value) qputenv(name, value); else qunsetenv(name);
  }
  ~ScopedEnvironment() {
    if (wasSet_) qputenv(name_, was_); else qunsetenv(name_);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  bool wasSet_;
  QByteArray was_;
};

TEST(InterfaceLanguageTest, QtsDialogsAreChineseUnderEveryLocale) {
  for (const char* locale : {"C", "en_US.UTF-8", "zh_CN.UTF-8"}) {
    SCOPED_TRACE(locale);
    const ScopedEnvironment lang("LANG", locale), all("LC_ALL", locale), language("LANGUAGE", nullptr);
    const testing::FreshRun run = testing::RunInFreshProcess("InterfaceLanguageInItsOwnProcess.*", kFreshProcess);
    EXPECT_TRUE(run.passed) << run.output.constData();
  }
}

TEST(InterfaceLanguageInItsOwnProcess, TheFontDialogAndItsButtonsAreChinese) {
  if (!testing::InFreshProcess(kFreshProcess)) GTEST_SKIP() << "run by InterfaceLanguageTest in a process of its own";
  ASSERT_TRUE(LoadQtChineseTranslations()) << "Qt's translations are missing (qt6-translations-l10n)";
  EXPECT_TRUE(LoadQtChineseTranslations()) << "a second call changes nothing";

  QFontDialog dialog;
  EXPECT_EQ(dialog.windowTitle().toStdString(), "选择字体");
  QStringList labels;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
  EXPECT_TRUE(labels.contains(QStringLiteral("字体(&F)"))) << labels.join(u'|').toStdString();
  EXPECT_FALSE(labels.contains(QStringLiteral("Font st&yle"))) << labels.join(u'|').toStdString();
  const QDialogButtonBox* buttons = dialog.findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text().toStdString(), "确定");
  EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().toStdString(), "取消");

  // In Chinese, the dialog still starts on the page's plain face, not on the first style of its
  // list (it looks the style up by a name that is now Chinese).
  InstallFontSubstitutions();
  for (const char* name : {"Times New Roman", "Arial", "新宋体"}) {
    SCOPED_TRACE(name);
    const QFont shown = ShownFont(QString::fromUtf8(name), 14.25);
    dialog.setCurrentFont(shown);
    EXPECT_EQ(dialog.currentFont().family().toStdString(), shown.family().toStdString());
    EXPECT_FALSE(dialog.currentFont().bold());
    EXPECT_FALSE(dialog.currentFont().italic());
  }
}

}  // namespace
}  // namespace sundrel
