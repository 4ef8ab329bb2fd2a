// Caption sizes kept from one start to the next: a start under the same fingerprint takes the
// sizes the last one measured, a file of another fingerprint or a damaged one gives none, and the
// file holds what the last start asked for.
#include "platform/controls/caption_sizes.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QGuiApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <optional>

#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/fonts.h"
#include "platform/units.h"

#ifdef SUNDREL_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace sundrel {
namespace {

// The fingerprint also picks the file, so a test that remembers under another one works on a
// different file in the same folder.
const QByteArray kFingerprint = QByteArrayLiteral("fingerprint one");

// Each test gets a folder and a form of its own, but the remembered sizes are reached through free
// functions and so outlive a test. A start of the program is played by RememberCaptionSizes, then
// labels asking for their sizes, then KeepRememberedCaptionSizes.
class CaptionSizesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  void TearDown() override {
    // Whatever a test left remembering, the others measure.
    RememberCaptionSizes(QString(), QByteArray());
  }

  // A subfolder that does not exist at first, so the code under test has to make it when it
  // writes.
  QString Folder() const { return dir_.filePath(QStringLiteral("cache")); }
  QString File() const { return CaptionSizesFile(Folder(), kFingerprint); }

  // The width in pixels an auto-sized label takes for `caption`.
  int LabelWidth(const QString& caption) {
    // A new label is made for each call, so the size is asked for again each time and not held
    // over in a control. While sizes are being remembered, the call also counts as a request for
    // this caption; some tests make it for that alone and drop the result.
    Label label(&form_, QStringLiteral("Label1"));
    label.SetFont(FontSpec{QStringLiteral("DejaVu Sans"), 10.5f});
    label.SetAutoSize(true);
    label.SetCaption(caption);
    return TwipsToPixels(label.Width());
  }

  // The measure a label of LabelWidth() asks for.
  QString MeasureOf(const QString& caption) {
    // Font name and size must stay the same as in LabelWidth(), because the font's key is part of
    // the measure. Were they to differ, sizes noted under this measure would not be found by the
    // labels there.
    Label label(&form_, QStringLiteral("Label1"));
    label.SetFont(FontSpec{QStringLiteral("DejaVu Sans"), 10.5f});
    return CaptionMeasure(label.font().key(), caption, false, 0, 0);
  }

  // A start that measured "Hello" as 777 by 33 pixels, and so left it in the file.
  void StartThatLeftAStrangeSize() {
    // Keeping writes the file and also ends the remembering, so after this helper labels are
    // measured again until the next RememberCaptionSizes.
    RememberCaptionSizes(Folder(), kFingerprint);
    NoteCaptionSize(MeasureOf(QStringLiteral("Hello")), QSize(777, 33));
    ASSERT_TRUE(KeepRememberedCaptionSizes());
  }

  QTemporaryDir dir_;
  Form form_{QStringLiteral("Form1")};
};

TEST_F(CaptionSizesTest, AStartUnderTheSameFingerprintTakesTheSizesTheLastOneMeasured) {
  // Both widths are taken while nothing is remembered, so they are true measures to compare the
  // later ones with.
  const int measured = LabelWidth(QStringLiteral("Hello"));
  const int longer = LabelWidth(QStringLiteral("Hello there"));
  // If the real width happened to be 777, a size from the file could not be told from a measured
  // one.
  ASSERT_NE(measured, 777);
  StartThatLeftAStrangeSize();
  ASSERT_TRUE(QFileInfo::exists(File())) << "the folder is made";

  RememberCaptionSizes(Folder(), kFingerprint);
  EXPECT_EQ(LabelWidth(QStringLiteral("Hello")), 777) << "taken from the file, not measured";
  EXPECT_EQ(LabelWidth(QStringLiteral("Hello there")), longer) << "what the file does not hold is measured";
  ASSERT_TRUE(KeepRememberedCaptionSizes());
  EXPECT_FALSE(RememberingCaptionSizes());
  EXPECT_EQ(LabelWidth(QStringLiteral("Hello")), measured) << "after the first view every size is measured";

  // Under another fingerprint (other fonts, another screen) nothing is taken from the file.
  RememberCaptionSizes(Folder(), QByteArrayLiteral("fingerprint two"));
  EXPECT_EQ(LabelWidth(QStringLiteral("Hello")), measured);
  // Nor is anything remembered without a fingerprint or a file.
  RememberCaptionSizes(Folder(), QByteArray());
  // No keep came after the start under "fingerprint two", so this call must also end whatever that
  // start began, not merely decline to begin anew.
  EXPECT_FALSE(RememberingCaptionSizes());
  RememberCaptionSizes(QString(), kFingerprint);
  EXPECT_FALSE(RememberingCaptionSizes());
  EXPECT_TRUE(KeepRememberedCaptionSizes()) << "nothing to keep";
}

TEST_F(CaptionSizesTest, ADamagedFileGivesNoSizesAndIsWrittenAnew) {
  StartThatLeftAStrangeSize();
  QFile file(File());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The bytes of a file the code wrote itself serve as the base for the cases that cut it short or
  // add to it.
  const QByteArray good = file.readAll();
  file.close();
  // Builds file contents by hand. The stream version is fixed because the way QDataStream writes a
  // type can change with it. The cases share one layout: a name, a format number, the fingerprint
  // and a count, then for each size its measure, width and height.
  const auto written = [](const std::function<void(QDataStream&)>& write) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_6_0);
    write(stream);
    return bytes;
  };
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"empty", QByteArray()},
      {"cut short", good.left(good.size() - 3)},
      {"something after the last size", good + QByteArrayLiteral("xyz")},
      {"another program's file",
       written([](QDataStream& s) { s << QByteArray("other program") << qint32(1) << kFingerprint << qint32(0); })},
      {"another format",
       written([](QDataStream& s) { s << QByteArray("sundrel caption sizes") << qint32(2) << kFingerprint << qint32(0); })},
      {"more sizes than are kept",
       written([](QDataStream& s) {
         // The count is one above the bound and no sizes follow. Keeping stops at the bound, so no
         // start writes such a count itself.
         s << QByteArray("sundrel caption sizes") << qint32(1) << kFingerprint << qint32(kMostRememberedCaptionSizes + 1);
       })},
      {"a negative size", written([this](QDataStream& s) {
         // The measure is the very one LabelWidth() asks for, so an accepted entry would show up
         // as a width of -5 in place of the measured one.
         s << QByteArray("sundrel caption sizes") << qint32(1) << kFingerprint << qint32(1)
           << MeasureOf(QStringLiteral("Hello")) << qint32(-5) << qint32(33);
       })},
  };
  // Taken before the loop, while remembering is off, so that no file has a part in it.
  const int measured = LabelWidth(QStringLiteral("Hello"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The file is opened by name for each case and so reaches whatever file the last keep left
    // there. Truncating leaves no tail of longer contents behind a short case.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.bytes);
    file.close();
    // The damaged bytes must be written and the file closed before this call, which is the one
    // that takes the sizes from it.
    RememberCaptionSizes(Folder(), kFingerprint);
    EXPECT_EQ(LabelWidth(QStringLiteral("Hello")), measured);
    ASSERT_TRUE(KeepRememberedCaptionSizes());
    // The measured size replaced the damage: the next start takes it.
    RememberCaptionSizes(Folder(), kFingerprint);
    EXPECT_EQ(LabelWidth(QStringLiteral("Hello")), measured);
    EXPECT_TRUE(RememberedCaptionSize(MeasureOf(QStringLiteral("Hello"))).has_value());
    // Ends this round's remembering, so the next case starts from its own damaged file alone.
    ASSERT_TRUE(KeepRememberedCaptionSizes());
  }
}

TEST_F(CaptionSizesTest, TheFileHoldsWhatTheLastStartAskedForAndIsLeftAloneWhenThatIsUnchanged) {
  RememberCaptionSizes(Folder(), kFingerprint);
  for (const char* caption : {"one", "two", "three"}) LabelWidth(QString::fromUtf8(caption));
  ASSERT_TRUE(KeepRememberedCaptionSizes());
  // A file written again is a new file, under the old name.
  const auto fileNumber = [this] {
    // The inode number tells a replaced file from one left alone, even when name and contents are
    // equal. A failed stat gives 0, which is why the first number is checked against 0 before it
    // is compared.
    struct stat info {};
    return stat(QFile::encodeName(File()).constData(), &info) == 0 ? info.st_ino : 0;
  };
  const auto firstWrite = fileNumber();
  ASSERT_NE(firstWrite, 0u);

  // The same captions, asked in another order: the file stays as it is.
  RememberCaptionSizes(Folder(), kFingerprint);
  // "one" is asked for twice and the order differs, yet the captions are still the same three, so
  // neither repeats nor order may count as a change.
  for (const char* caption : {"three", "one", "two", "one"}) LabelWidth(QString::fromUtf8(caption));
  ASSERT_TRUE(KeepRememberedCaptionSizes());
  EXPECT_EQ(fileNumber(), firstWrite) << "not written again";

  // Fewer captions: the file keeps only those.
  RememberCaptionSizes(Folder(), kFingerprint);
  // The start read three sizes but asks for one. What is written follows the requests, not what
  // was read, so "one" and "three" drop out.
  LabelWidth(QStringLiteral("two"));
  ASSERT_TRUE(KeepRememberedCaptionSizes());
  EXPECT_NE(fileNumber(), firstWrite);
  RememberCaptionSizes(Folder(), kFingerprint);
  EXPECT_TRUE(RememberedCaptionSize(MeasureOf(QStringLiteral("two"))).has_value());
  EXPECT_FALSE(RememberedCaptionSize(MeasureOf(QStringLiteral("one"))).has_value());
  EXPECT_FALSE(RememberedCaptionSize(MeasureOf(QStringLiteral("three"))).has_value());
}

TEST_F(CaptionSizesTest, TheFileKeepsTheFirstSizesAskedForUpToItsBound) {
  RememberCaptionSizes(Folder(), kFingerprint);
  const int asked = kMostRememberedCaptionSizes + 100;
  // Sizes are noted directly, without labels, under plain numbers as measures. Each width equals
  // its number, so a size found under the wrong measure would be noticed.
  for (int i = 0; i < asked; ++i) NoteCaptionSize(QString::number(i), QSize(i, 1));
  ASSERT_TRUE(KeepRememberedCaptionSizes());
  RememberCaptionSizes(Folder(), kFingerprint);
  // A width of 0 is a valid size and comes back as one, unlike the negative width in the damaged
  // file.
  EXPECT_EQ(RememberedCaptionSize(QStringLiteral("0")), QSize(0, 1));
  // Counting starts at 0, so the last size within the bound has the number
  // kMostRememberedCaptionSizes - 1, and the one numbered with the bound itself is the first left
  // out.
  EXPECT_EQ(RememberedCaptionSize(QString::number(kMostRememberedCaptionSizes - 1)),
            QSize(kMostRememberedCaptionSizes - 1, 1));
  EXPECT_FALSE(RememberedCaptionSize(QString::number(kMostRememberedCaptionSizes)).has_value());
}

TEST_F(CaptionSizesTest, TheFolderKeepsTheFilesOfTheFingerprintsUsedLast) {
  // Five fingerprints, the first used longest ago; then the oldest is used again.
  const QByteArray fingerprints[] = {"first", "second", "third", "fourth", "fifth"};
  // The ages are set by hand, because files written within moments of each other could not be
  // ordered reliably by time. The first four get 100, 90, 80 and 70 seconds before now, the first
  // being the oldest.
  const QDateTime now = QDateTime::currentDateTime();
  for (int i = 0; i < 4; ++i) {
    RememberCaptionSizes(Folder(), fingerprints[i]);
    LabelWidth(QStringLiteral("Hello"));
    ASSERT_TRUE(KeepRememberedCaptionSizes());
    QFile file(CaptionSizesFile(Folder(), fingerprints[i]));
    // The file must be open for its time to be set, and ReadWrite opens it without emptying it,
    // which WriteOnly alone would do.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(now.addSecs(-100 + 10 * i), QFileDevice::FileModificationTime));
  }
  // Lists the names in the order of the array above, not by age, so the expected lists below say
  // nothing about which file is older.
  const auto kept = [&] {
    QStringList names;
    for (const QByteArray& fingerprint : fingerprints) {
      if (QFileInfo::exists(CaptionSizesFile(Folder(), fingerprint))) names << QString::fromLatin1(fingerprint);
    }
    return names;
  };
  ASSERT_EQ(kept(), QStringList({"first", "second", "third", "fourth"}));
  QFile other(Folder() + QStringLiteral("/other-cache"));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  // At 1000 seconds this is the oldest file in the folder, so a clean-up that went by age alone
  // would remove it first.
  ASSERT_TRUE(other.setFileTime(now.addSecs(-1000), QFileDevice::FileModificationTime));
  other.close();
  // The first, used again unchanged, counts as used last.
  RememberCaptionSizes(Folder(), fingerprints[0]);
  LabelWidth(QStringLiteral("Hello"));
  // The contents are unchanged, but the file's age must still be renewed. That moves "first" from
  // oldest to newest and leaves "second", at 90 seconds, as the next to go when "fifth" comes as
  // one file too many.
  ASSERT_TRUE(KeepRememberedCaptionSizes());
  RememberCaptionSizes(Folder(), fingerprints[4]);
  LabelWidth(QStringLiteral("Hello"));
  ASSERT_TRUE(KeepRememberedCaptionSizes());
  EXPECT_EQ(kept(), QStringList({"first", "third", "fourth", "fifth"}));
  EXPECT_TRUE(QFileInfo::exists(Folder() + QStringLiteral("/other-cache"))) << "other files stay";
}

TEST_F(CaptionSizesTest, TheMeasureTellsApartWhatASizeDependsOn) {
  // Each of the others changes exactly one argument of this call, so a measure that left that
  // argument out would equal the base and fail.
  const QString base = CaptionMeasure(QStringLiteral("font"), QStringLiteral("text"), true, 100, 2);
  const QString others[] = {
      CaptionMeasure(QStringLiteral("font2"), QStringLiteral("text"), true, 100, 2),
      CaptionMeasure(QStringLiteral("font"), QStringLiteral("text2"), true, 100, 2),
      CaptionMeasure(QStringLiteral("font"), QStringLiteral("text"), false, 100, 2),
      CaptionMeasure(QStringLiteral("font"), QStringLiteral("text"), true, 101, 2),
      CaptionMeasure(QStringLiteral("font"), QStringLiteral("text"), true, 100, 0),
  };
  for (const QString& other : others) EXPECT_NE(other, base);
  // A label that does not wrap is measured whatever its width.
  EXPECT_EQ(CaptionMeasure(QStringLiteral("f"), QStringLiteral("t"), false, 100, 0),
            CaptionMeasure(QStringLiteral("f"), QStringLiteral("t"), false, 300, 0));
}

// The fingerprint the sizes are kept under follows the fonts and the settings that change how text
// is measured.
TEST(FontEnvironmentFingerprintTest, ItFollowsThePhoneticFontAndTheSettingsThatChangeMeasures) {
  // Await() comes before Configuration() is read, since the configuration is fetched ahead and has
  // to be ready first.
  FontConfigurationAhead fontConfiguration;
  fontConfiguration.Await();
  ASSERT_FALSE(fontConfiguration.Configuration().isEmpty()) << "fontconfig is loaded with Qt";
  // Without a configuration the fingerprint is empty, and RememberCaptionSizes takes an empty
  // fingerprint as a reason to remember nothing.
  EXPECT_TRUE(FontEnvironmentFingerprint(QByteArray(), QStringLiteral("/nowhere")).isEmpty());

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString font = PhoneticFontPath(folder.path());
  // Worked out anew at each call from the files and the environment as they are then, so the steps
  // below only change one thing and call it again.
  const auto fingerprint = [&] { return FontEnvironmentFingerprint(fontConfiguration.Configuration(), folder.path()); };
  const QByteArray withoutFont = fingerprint();
  EXPECT_EQ(fingerprint(), withoutFont) << "the same at every call";
  // The font's path may lie in subfolders of the temporary folder, and opening a file for writing
  // does not make them.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(font).absolutePath()));
  QFile file(font);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("first font");
  file.close();
  const QByteArray withFont = fingerprint();
  EXPECT_NE(withFont, withoutFont);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // The new contents are 20 bytes against 10 before, so the change does not hang on the clock
  // alone when both writes come close together.
  file.write("another, longer font");
  file.close();
  EXPECT_NE(fingerprint(), withFont) << "another phonetic font";
  const QByteArray now = fingerprint();

  for (const char* name : {"QT_FONT_DPI", "QT_SCALE_FACTOR", "FONTCONFIG_FILE"}) {
    SCOPED_TRACE(name);
    const QByteArray before = qgetenv(name);
    // qgetenv gives an empty result both for an unset variable and for one set to nothing, so this
    // flag decides between putting the value back and unsetting it. The environment belongs to the
    // whole process, and later tests read it too.
    const bool wasSet = qEnvironmentVariableIsSet(name);
    qputenv(name, "144");
    EXPECT_NE(fingerprint(), now);
    if (wasSet) {
      qputenv(name, before);
    } else {
      qunsetenv(name);
    }
    EXPECT_EQ(fingerprint(), now);
  }
}

#ifdef SUNDREL_HAVE_XCB
// The root window's X resources, set from a connection of the test's own.
class XResources {
 public:
  // The constructor saves the property as it was and the destructor puts it back, so a test may
  // call Set() freely. Replies from xcb are the caller's to free, hence the std::free calls.
  XResources() : connection_(xcb_connect(nullptr, nullptr)) {
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    constexpr char kName[] = "RESOURCE_MANAGER";
    // The length leaves out the closing zero of the array: 17 bytes less 1 gives the 16 letters of
    // the name. The 0 before it has the server make the atom if there is none yet.
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof kName - 1, kName), nullptr);
    atom_ = atom->atom;
    std::free(atom);
    // The length is counted in units of four bytes, so 1 << 20 asks for up to 4 MiB of the text.
    xcb_get_property_reply_t* before = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, root_, atom_, XCB_ATOM_STRING, 0, 1u << 20), nullptr);
    // A type of none means the property does not exist. before_ then stays without a value, and
    // the destructor deletes the property where it would otherwise write back a text.
    if (before && before->type != XCB_ATOM_NONE) {
      before_ = QByteArray(static_cast<const char*>(xcb_get_property_value(before)),
                           xcb_get_property_value_length(before));
    }
    std::free(before);
  }
  ~XResources() {
    if (before_) {
      Set(*before_);
    } else {
      xcb_delete_property(connection_, root_, atom_);
      Sync();
    }
    xcb_disconnect(connection_);
  }
  // Waits for the server before returning. Requests are buffered on this connection, and the code
  // that reads the resources is not given it, so it might otherwise still see the old text.
  void Set(const QByteArray& text) {
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_, atom_, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(text.size()), text.constData());
    Sync();
  }

 private:
  // Once the server has answered, it has made the change.
  void Sync() { std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
  xcb_atom_t atom_ = 0;
  std::optional<QByteArray> before_;
};

TEST(CaptionSizesOnScreen, TheFingerprintFollowsTheXResourcesThatSetHowFontsAreDrawn) {
  // The skip comes before XResources is made, because its constructor uses the connection and the
  // screen without checking for them.
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "needs an X screen (Xvfb)";
  FontConfigurationAhead fontConfiguration;
  fontConfiguration.Await();
  const auto fingerprint = [&] { return FontEnvironmentFingerprint(fontConfiguration.Configuration(), QStringLiteral("/nowhere")); };
  XResources resources;
  resources.Set("Xft.hintstyle:\thintfull\n");
  const QByteArray full = fingerprint();
  resources.Set("Xft.hintstyle:\thintslight\n");
  const QByteArray slight = fingerprint();
  EXPECT_NE(slight, full);
  // The line for the hint style is the same as before, so the added XTerm line is all that could
  // change the fingerprint here.
  resources.Set("XTerm*background:\tblack\nXft.hintstyle:\thintslight\n");
  EXPECT_EQ(fingerprint(), slight) << "only the font resources count";
  resources.Set("Xft.hintstyle:\thintfull\n");
  EXPECT_EQ(fingerprint(), full);
}
#endif

}  // namespace
}  // namespace sundrel
