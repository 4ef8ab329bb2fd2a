#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "platform/controls/control.h"
#include "platform/fonts.h"
#include "support/fresh_process.h"
#include "build_paths.h"

namespace sundrel {
namespace {

// Installs the program's substitutions for one test and takes away what it added, so that the
// other tests of the program see Qt's own choices.
class FontSubstitutionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    before_ = QFont::substitutions();
    InstallFontSubstitutions();
  }
  void TearDown() override {
    for (const QString& name : QFont::substitutions()) {
      if (!before_.contains(name)) QFont::removeSubstitutions(name);
    }
  }

 private:
  QStringList before_;
};

TEST_F(FontSubstitutionsTest, AMissingFamilyTakesItsFirstInstalledSubstitute) {
  QFont::insertSubstitutions(QStringLiteral("Missing Family For Fonts Test"),
                             {QStringLiteral("No Such Font Either"), QStringLiteral("Liberation Mono")});
  QFont::insertSubstitution(QStringLiteral("Missing Everywhere For Fonts Test"), QStringLiteral("No Such Font"));
  struct Case {
    const char* name;
    const char* family;
  };
  const Case cases[] = {
      {"宋体", "Noto Serif CJK SC"},
      {"微软雅黑", "Noto Sans CJK SC"},
      {"Arial", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"},
      // Installed itself, though it has a substitute for the Chinese inside it.
      {"Liberation Sans", "Liberation Sans"},
      {"Missing Family For Fonts Test", "Liberation Mono"},
      // Nothing installed to take: the name stays, and Qt falls back as it would.
      {"Missing Everywhere For Fonts Test", "Missing Everywhere For Fonts Test"},
      {"No Substitutes For Fonts Test", "No Substitutes For Fonts Test"},
  };
  // Qt keeps substitutes in lower case and matches families regardless of case.
  for (const Case& c : cases) {
    EXPECT_EQ(InstalledFamily(QString::fromUtf8(c.name)).toLower(), QString::fromUtf8(c.family).toLower()) << c.name;
  }
}

TEST_F(FontSubstitutionsTest, AControlsFontIsDrawnInTheFamilyQtChoosesForItsName) {
  // Sizes no other test makes, so that the fonts are made here, after the substitutions.
  for (const char* name : {"宋体", "新宋体", "Arial", "Times New Roman", "Courier New"}) {
    const FontSpec spec{QString::fromUtf8(name), 9.75f};
    QFont asNamed(spec.name);
    asNamed.setPointSizeF(spec.size);
    EXPECT_EQ(QFontInfo(ToQFont(spec)).family(), QFontInfo(asNamed).family()) << name;
  }
}

// Fontconfig started in a thread while the main thread already asks for fonts: both come to one
// configuration, with every font of the machine, and the thread goes on to load the program's
// phonetic font and read Qt's font database while the waiting thread takes the fingerprint and,
// once the phonetic font is in, goes on. Fontconfig starts once in a process, so the check
// runs in a process of its own.
constexpr char kFreshFontProcess[] = "SUNDREL_FONT_CONFIGURATION_CHECK";

TEST(FontConfigurationAheadTest, TheFontsAreThoseOfAProcessThatStartedFontconfigItself) {
  const testing::FreshRun run = testing::RunInFreshProcess("FontConfigurationAheadInItsOwnProcess.*", kFreshFontProcess);
  EXPECT_TRUE(run.passed) << run.output.constData();
}

TEST(FontConfigurationAheadInItsOwnProcess, TheFontsAreTheSameWhileAndAfterItStarts) {
  if (!testing::InFreshProcess(kFreshFontProcess)) GTEST_SKIP() << "run by FontConfigurationAheadTest in a process of its own";
  FontConfigurationAhead ahead;
  const QStringList during = QFontDatabase::families();  // while the thread may still be starting it
  ahead.ThenLoadFonts(QStringLiteral(SUNDREL_PROGRAM_DIR));
  ahead.AwaitConfiguration();
  // Fonts may be asked for from here, while the thread may still read Qt's database: the phonetic
  // font is in it already, and the fingerprint is taken.
  EXPECT_FALSE(QFontDatabase::styles(QStringLiteral("pron")).isEmpty()) << "the phonetic font came first";
  EXPECT_FALSE(ahead.Configuration().isEmpty());
  ahead.Await();
  ahead.Await();  // a second wait is harmless
  QStringList after = QFontDatabase::families();
  EXPECT_TRUE(after.contains(QStringLiteral("pron"))) << "the thread loaded the phonetic font";
  EXPECT_FALSE(QFontDatabase::styles(QStringLiteral("pron")).isEmpty());
  after.removeAll(QStringLiteral("pron"));
  EXPECT_EQ(during, after);
  for (const char* family : {"Noto Serif CJK SC", "Noto Sans CJK SC", "Liberation Serif", "DejaVu Sans"})
    EXPECT_TRUE(after.contains(QString::fromUtf8(family))) << family;
  // The fingerprint of what fontconfig read, taken while the thread loaded the fonts, is the one
  // taken with nothing else going on.
  EXPECT_FALSE(ahead.Configuration().isEmpty());
  FontConfigurationAhead again;
  again.Await();
  EXPECT_EQ(again.Configuration(), ahead.Configuration());
}

}  // namespace
}  // namespace sundrel
