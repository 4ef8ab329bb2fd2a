#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <functional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include "app/settings_record.h"
#include "library/lesson_file.h"
#include "platform/rtf.h"
#include "platform/text_files.h"
#include "support/gbk_names.h"

namespace sundrel {
namespace {

QByteArray Utf8(const char* text) { return QByteArray(text); }
QByteArray Gbk(const char* utf8) { return EncodeGbk(QString::fromUtf8(utf8)); }

TEST(TextEncodingTest, GbkUnlessAnotherEncodingIsPlain) {
  struct Case {
    const char* what;
    QByteArray bytes;
    TextEncoding encoding;
  };
  const Case cases[] = {
      {"empty", QByteArray(), TextEncoding::kGbk},
      {"ascii", "*Hello#1.2#*", TextEncoding::kGbk},
      {"gbk", Gbk("*你好，世界#课本1#*"), TextEncoding::kGbk},
      // GBK that is valid UTF-8 too ("一业之" are C2-DF lead bytes with 80-BF
      // trails): a short text stays GBK.
      {"gbk valid as utf-8", Gbk("一业之"), TextEncoding::kGbk},
      {"utf-8 bom", "\xEF\xBB\xBF" + Utf8("你好"), TextEncoding::kUtf8},
      {"utf-8 bom, ascii", "\xEF\xBB\xBF" "abc", TextEncoding::kUtf8},
      {"utf-16le bom", QByteArray("\xFF\xFE" "a\0", 4), TextEncoding::kUtf16Le},
      {"utf-16be bom", QByteArray("\xFE\xFF\0a", 4), TextEncoding::kUtf16Be},
      // UTF-8 that is not valid GBK.
      {"utf-8 not gbk", Utf8("中 "), TextEncoding::kUtf8},
      // UTF-8 that happens to be valid GBK: short, so taken as GBK ...
      {"short utf-8 valid as gbk", Utf8("中文"), TextEncoding::kGbk},
      // ... long enough that it cannot be GBK by chance.
      {"long utf-8", Utf8("这是一个很长的中文句子，用来测试。"), TextEncoding::kUtf8},
      // Neither: GBK with replacement characters.
      {"garbage", QByteArray("\x80\xFF\xC0\x20", 4), TextEncoding::kGbk},
      {"overlong utf-8", QByteArray("\xC0\xAF"), TextEncoding::kGbk},
  };
  for (const auto& c : cases) EXPECT_EQ(DetectTextEncoding(c.bytes), c.encoding) << c.what;

  EXPECT_EQ(DecodePlainText(Gbk("*课本1*")), QString::fromUtf8("*课本1*"));
  EXPECT_EQ(DecodePlainText("\xEF\xBB\xBF" + Utf8("你好")), QString::fromUtf8("你好"));
  EXPECT_EQ(DecodePlainText(Utf8("这是一个很长的中文句子，用来测试。")),
            QString::fromUtf8("这是一个很长的中文句子，用来测试。"));
  EXPECT_EQ(DecodePlainText(QByteArray("\xFF\xFE\x60\x4F\x7D\x59", 6)), QString::fromUtf8("你好"));
  EXPECT_EQ(DecodePlainText(QByteArray("\xFE\xFF\x4F\x60\x59\x7D", 6)), QString::fromUtf8("你好"));
  // Characters outside GBK are written as four-byte GB18030 codes and read back.
  const QString outside = QString::fromUtf8("\xF0\x9F\x98\x80 \xE2\x82\xAC \xC3\xA9");
  EXPECT_EQ(DecodePlainText(EncodeGbk(outside)), outside);
}

class AtomicWriteTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString Put(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  QStringList Entries(const QString& folder) const {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir dir_;
};

TEST_F(AtomicWriteTest, ReplacesOrCreatesTheWholeFile) {
  const QString path = Put("1.dat", QByteArray(10000, 'x'));
  ASSERT_TRUE(WriteFileAtomic(path, "short"));
  EXPECT_EQ(ReadFileBytes(path), QByteArray("short"));

  ASSERT_TRUE(WriteFileAtomic(dir_.filePath("new.dat"), QByteArray()));
  EXPECT_EQ(ReadFileBytes(dir_.filePath("new.dat")), QByteArray());
  EXPECT_EQ(Entries(dir_.path()), (QStringList{"1.dat", "new.dat"}));  // no temporary files left

  ASSERT_TRUE(SaveDocumentPlain(path, QString::fromUtf8("*你好*")));
  EXPECT_EQ(ReadFileBytes(path), Gbk("*你好*"));
}

TEST_F(AtomicWriteTest, AFailedWriteLeavesNothingOrTheOldFile) {
  EXPECT_FALSE(WriteFileAtomic(dir_.filePath("no such folder/1.dat"), "x"));
  EXPECT_FALSE(QFile::exists(dir_.filePath("no such folder")));
  EXPECT_FALSE(WriteFileAtomic(QString(), "x"));
  EXPECT_FALSE(WriteFileAtomic(dir_.path(), "x"));  // a folder is not replaced

  // A write that fails half way (the file-size limit stops it after 64 KB, for
  // every user including root) leaves the old file as it was.
  const QByteArray old = "*old lesson*";
  const QString path = Put("big.dat", old);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  limited.rlim_cur = 64 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const bool written = WriteFileAtomic(path, QByteArray(1024 * 1024, 'y'));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadFileBytes(path), old);
  EXPECT_EQ(Entries(dir_.path()), QStringList{"big.dat"});
}

TEST_F(AtomicWriteTest, AReadOnlyFolderKeepsTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const QString folder = dir_.filePath("ro");
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString path = folder + "/SetFile.dat";
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old/");
  }
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
  const bool written = SaveDocumentRtf(path, "new/");
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadFileBytes(path), QByteArray("old/"));
}

// A small file system of its own (a 256 KB tmpfs, mounted for the test), filled up to
// `room` free bytes by a filler file.
class FullDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system for the full-disk case needs root";
    ASSERT_TRUE(dir_.isValid());
    if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, "size=256k") != 0)
      GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    mounted_ = true;
  }
  void TearDown() override {
    if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
  }

  void Fill(qint64 room) {
    QFile filler(dir_.filePath("filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(1024, 'f');
    while (filler.write(block) == block.size()) {
    }
    filler.close();
    ASSERT_TRUE(filler.resize(filler.size() - room));
  }

  QString Put(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
  }

  QTemporaryDir dir_;
  bool mounted_ = false;
};

TEST_F(FullDiskTest, ASaveThatCannotWriteEveryByteKeepsTheOldFile) {
  std::array<QString, SettingsRecord::kFieldCount> fields;
  // About 6 KB, as a settings file with its paths and font names.
  for (int k = 0; k < SettingsRecord::kFieldCount; ++k) fields[k] = QString::number(k * 7).repeated(12);
  const QString settings = SettingsRecord::Build(fields);
  QStringList records;
  for (int i = 0; i < 400; ++i)
    records << lesson::MakeWordToken(u"Hello", u"hello", false) + QString::fromUtf8("#你好#") + QString::number(i) + "#";
  const QString lessonText = lesson::JoinRecords(records);  // about 20 KB as RTF

  struct Case {
    const char* what;
    QString name;
    std::function<bool(const QString&)> save;
  };
  const Case saves[] = {
      {"settings file", "SetFile.dat", [&](const QString& path) { return SaveDocumentRtf(path, settings); }},
      {"lesson file", "1.dat", [&](const QString& path) { return lesson::SaveLessonFile(path, lessonText); }},
  };
  // No room at all (the old fault: the buffered bytes were lost in the flush and the empty
  // file replaced the old one), and room for part of the new text only.
  for (const qint64 room : {qint64(0), qint64(4096)}) {
    for (const Case& c : saves) {
      SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(room) + " bytes free");
      const QByteArray old = rtf::WriteDocument("*old record*");
      const QString path = Put(c.name, old);
      Fill(room);
      EXPECT_FALSE(c.save(path));
      EXPECT_EQ(ReadFileBytes(path), old);
      QStringList entries = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
      entries.removeOne("filler");
      EXPECT_EQ(entries, QStringList{c.name}) << "no temporary file is left";
      // With room again the same save replaces the file.
      QFile::remove(dir_.filePath("filler"));
      EXPECT_TRUE(c.save(path));
      EXPECT_NE(ReadFileBytes(path), old);
      QFile::remove(path);
    }
  }
}

TEST_F(AtomicWriteTest, LeftoversOfCutOffSavesAreRemovedAndNothingElse) {
  // A save cut off before its rename leaves its complete temporary file beside the file.
  const QString lesson = Put("1.dat", "*old*");
  ASSERT_TRUE(QDir().mkpath(dir_.filePath("Book/课本/deeper")));
  const QStringList leftovers = {
      "1.dat.k3j9x2" + QString(kSaveTempSuffix),
      "Book/课本/2.dat.a" + QString(kSaveTempSuffix),
      "Book/课本/deeper/.hidden.dat.0" + QString(kSaveTempSuffix),
  };
  // Names the program's saves never give: other programs' temporary and backup files.
  const QStringList kept = {"1.dat", "1.dat.backup", "1.dat.k3j9x2", "Book/课本/2.dat~", "Book/课本/sundrel-save",
                            "Book/课本/2.dat.sundrel-save.txt", "Book/课本/2.DAT.A.SUNDREL-SAVE"};
  for (const QString& name : leftovers + kept.mid(1)) Put(name, "*complete new text*");
  EXPECT_EQ(RemoveSaveLeftovers(dir_.path()), leftovers.size());
  for (const QString& name : leftovers) EXPECT_FALSE(QFile::exists(dir_.filePath(name))) << name.toStdString();
  for (const QString& name : kept) EXPECT_TRUE(QFile::exists(dir_.filePath(name))) << name.toStdString();
  EXPECT_EQ(ReadFileBytes(lesson), QByteArray("*old*"));
  EXPECT_EQ(RemoveSaveLeftovers(dir_.filePath("no such folder")), 0);

  // The names the saves give their temporary files are the ones removed.
  const QString cutOff = SaveTempPath(lesson);
  EXPECT_EQ(QFileInfo(cutOff).absolutePath(), dir_.path());
  QFile::copy(lesson, cutOff);
  EXPECT_EQ(RemoveSaveLeftovers(dir_.path()), 1);
  EXPECT_EQ(Entries(dir_.path()), (QStringList{"1.dat", "1.dat.backup", "1.dat.k3j9x2", "Book"}));
}

// Whether a file read whole: what the reader could not use (the end of a document cut short,
// bytes that are no text) would be lost by a save over it.
TEST(DocumentReadsWholeTest, ADocumentCutShortOrNoTextDoesNotReadWhole) {
  const QByteArray document = rtf::WriteDocument(QString::fromUtf8("*^Hi$hi$$$$$^#你好#1#2#*"));
  struct Case {
    const char* what;
    QByteArray bytes;
    bool whole;
  };
  const Case cases[] = {
      {"as the program writes it", document, true},
      {"with line breaks and a NUL after it", document + QByteArray("\r\n\0\0", 4), true},
      {"behind a UTF-8 byte-order mark", "\xEF\xBB\xBF" + document, true},
      {"braces escaped and in binary data", "{\\rtf1 a\\{b\\}{\\*\\x \\bin3 }}}}c}", true},
      {"cut short", document.left(document.size() - 3), false},
      {"cut in its binary data", "{\\rtf1 {\\*\\x \\bin30 abc}}", false},
      {"text after its end", document + "more", false},
      {"a group closed too often", "{\\rtf1 a}}", false},
      {"plain GBK text", Gbk("*你好#1#2#*"), true},
      {"plain UTF-8 text", Utf8("*这是一个很长的中文句子，用来测试。*"), true},
      {"empty", QByteArray(), true},
      {"zeros", QByteArray(64, '\0'), false},
      {"bytes that are no GBK", QByteArray("*a\x81\x20" "b*"), false},
      {"UTF-16 with a NUL character", QByteArray("\xFF\xFE" "a\0\0\0", 6), false},
  };
  for (const Case& c : cases) EXPECT_EQ(DocumentReadsWhole(c.bytes), c.whole) << c.what;
}

// The leftovers of killed saves are found in folders whose names Qt cannot spell (GBK from a zip
// made on Windows) as well; in a folder others may save into, only those an hour old or more go.
TEST_F(AtomicWriteTest, LeftoversAreRemovedBelowGbkNamesAndByAge) {
  const testing::GbkNamesRemovedAtEnd cleanUp{dir_.path()};
  const QString leftover = QString::fromUtf8("Book/入门英语第一册/1.dat.x1") + QString(kSaveTempSuffix);
  ASSERT_TRUE(testing::WriteUnderGbkNames(dir_.path(), leftover, "complete"));
  ASSERT_TRUE(testing::WriteUnderGbkNames(dir_.path(), QString::fromUtf8("Book/入门英语第一册/1.dat"), "lesson"));
  EXPECT_EQ(RemoveSaveLeftovers(dir_.path()), 1);
  EXPECT_FALSE(testing::ExistsUnderGbkNames(dir_.path(), leftover));
  EXPECT_TRUE(testing::ExistsUnderGbkNames(dir_.path(), QString::fromUtf8("Book/入门英语第一册/1.dat")));

  const QString fresh = Put("2.dat.a" + QString(kSaveTempSuffix), "a save under way");
  const QString old = Put("3.dat.b" + QString(kSaveTempSuffix), "a save killed yesterday");
  QFile file(old);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-2 * 3600), QFileDevice::FileModificationTime));
  file.close();
  EXPECT_EQ(RemoveSaveLeftovers(dir_.path(), 3600), 1);
  EXPECT_TRUE(QFile::exists(fresh));
  EXPECT_FALSE(QFile::exists(old));
}

}  // namespace
}  // namespace sundrel
