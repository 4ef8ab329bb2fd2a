// Pictures decoded ahead in a thread while the windows are built: a control reading one gets the
// same picture as a file read gives, each once, whether the thread has reached it, is decoding it
// or has not started on it; large files and files that are no picture fall back to the read as
// before.
#include "platform/controls/pictures_ahead.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>

#include "platform/controls/control.h"

namespace sundrel {
namespace {

QImage Pattern(int size, int seed) {
  QImage image(size, size + 3, QImage::Format_RGB32);
  image.fill(QColor(seed * 37 % 256, seed * 91 % 256, seed * 13 % 256));
  QPainter painter(&image);
  painter.fillRect(1, 2, size / 2, size / 3, QColor(250 - seed % 200, 10, 120));
  return image;
}

QImage Comparable(const QPixmap& picture) { return picture.toImage().convertToFormat(QImage::Format_ARGB32); }

// A folder of pictures in the formats the program's folder holds, a file that is no picture and
// one that is broken.
class PicturesAheadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    const struct {
      const char* name;
      const char* format;
    } pictures[] = {{"a.png", "PNG"}, {"b.bmp", "BMP"}, {"c.jpg", "JPG"}, {"Tab1.png", "PNG"}, {"word4.bmp", "BMP"}};
    int seed = 1;
    for (const auto& p : pictures) {
      ASSERT_TRUE(Pattern(12 + seed, seed).save(Path(p.name), p.format)) << p.name;
      names_.push_back(QString::fromLatin1(p.name));
      ++seed;
    }
    // A large picture (a background, a photograph) is left to the read.
    QImage large(160, 160, QImage::Format_RGB32);
    for (int y = 0; y < large.height(); ++y)
      for (int x = 0; x < large.width(); ++x) large.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 256, (x * y) % 256, (x ^ y) % 256));
    ASSERT_TRUE(large.save(Path("large.png"), "PNG"));
    ASSERT_GT(QFileInfo(Path("large.png")).size(), 16 << 10);
    Write("notes.txt", "not a picture");
    Write("broken.png", "\x89PNG\r\n\x1a\n broken");
  }
  void TearDown() override { EndPicturesAhead(); }

  QString Path(const QString& name) const { return QDir(dir_.path()).filePath(name); }
  QString Path(const char* name) const { return Path(QString::fromLatin1(name)); }
  void Write(const char* name, const QByteArray& bytes) {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // What a read of the file itself gives.
  QImage FromFile(const QString& name) const {
    QPixmap picture;
    EXPECT_TRUE(picture.load(Path(name))) << name.toStdString();
    return Comparable(picture);
  }

  QTemporaryDir dir_;
  std::vector<QString> names_;
};

TEST_F(PicturesAheadTest, APictureTakenIsTheFilesPictureAndIsGivenOnce) {
  const PicturesAhead ahead(dir_.path());
  for (const QString& name : names_) {
    const std::optional<QImage> taken = TakePictureAhead(Path(name));
    // The thread may not have reached it yet: then the caller decodes it itself.
    if (taken) {
      EXPECT_EQ(Comparable(QPixmap::fromImage(*taken)), FromFile(name)) << name.toStdString();
    }
    EXPECT_FALSE(TakePictureAhead(Path(name))) << name.toStdString() << " given twice";
    const std::optional<QPixmap> read = ReadPicture(Path(name));
    ASSERT_TRUE(read) << name.toStdString();
    EXPECT_EQ(Comparable(*read), FromFile(name)) << name.toStdString();
  }
}

TEST_F(PicturesAheadTest, ReadsGiveTheFilesPicturesWhereverTheThreadIs) {
  // Many pictures, read from the last while the thread starts from the first: some are taken
  // decoded, some while being decoded, some before the thread reaches them.
  for (int i = 0; i < 60; ++i) {
    const QString name = QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0'));
    ASSERT_TRUE(Pattern(40 + i % 7, i).save(Path(name), "PNG"));
    names_.push_back(name);
  }
  const PicturesAhead ahead(dir_.path());
  for (auto name = names_.rbegin(); name != names_.rend(); ++name) {
    const std::optional<QPixmap> read = ReadPicture(Path(*name));
    ASSERT_TRUE(read) << name->toStdString();
    EXPECT_EQ(Comparable(*read), FromFile(*name)) << name->toStdString();
  }
}

TEST_F(PicturesAheadTest, WhatIsNoPictureOrNotAmongThemFallsBackToTheRead) {
  const PicturesAhead ahead(dir_.path());
  const struct {
    QString path;
    bool readable;
  } cases[] = {
      {Path("large.png"), true},
      {Path("notes.txt"), false},
      {Path("broken.png"), false},
      {Path("missing.png"), false},
      {QString(), true},  // an empty path is an empty picture, as before
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(TakePictureAhead(c.path)) << c.path.toStdString();
    const std::optional<QPixmap> read = ReadPicture(c.path);
    EXPECT_EQ(read.has_value(), c.readable) << c.path.toStdString();
  }
  // A file of another folder is not among them, and is read as before.
  QTemporaryDir other;
  const QString elsewhere = QDir(other.path()).filePath(QStringLiteral("a.png"));
  ASSERT_TRUE(Pattern(20, 9).save(elsewhere, "PNG"));
  EXPECT_FALSE(TakePictureAhead(elsewhere));
  ASSERT_TRUE(ReadPicture(elsewhere));
  EXPECT_EQ(Comparable(*ReadPicture(elsewhere)), Comparable(QPixmap::fromImage(Pattern(20, 9))));
}

TEST_F(PicturesAheadTest, NothingIsGivenWithoutAThreadOrAfterItsEnd) {
  EXPECT_FALSE(TakePictureAhead(Path("a.png")));
  const PicturesAhead ahead(dir_.path());
  {
    const PicturesAhead second(dir_.path());  // does nothing while the first lives
  }
  EndPicturesAhead();
  EndPicturesAhead();  // a second end is harmless
  for (const QString& name : names_) EXPECT_FALSE(TakePictureAhead(Path(name))) << name.toStdString();
  const std::optional<QPixmap> read = ReadPicture(Path("a.png"));
  ASSERT_TRUE(read);
  EXPECT_EQ(Comparable(*read), FromFile(QStringLiteral("a.png")));
}

}  // namespace
}  // namespace sundrel
