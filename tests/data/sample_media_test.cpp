// Interface pictures and sounds of the sample program folder: every file the program opens by
// name is there and loads, at the size of the control or window that shows it.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gmock/gmock.h>

#include "data/sample_files.h"
#include "platform/text_files.h"

namespace sundrel::sample {
namespace {

TEST(SampleMedia, InterfacePicturesLoadAtTheSizeOfTheirControls) {
  struct Case {
    const char* rel;
    int width;  // 0: any size
    int height;
  };
  const Case cases[] = {
      {"Bitmap\\check_0.jpg", 13, 13},       {"Bitmap\\check_1.jpg", 13, 13},
      {"Bitmap\\EnglishCheck_0.jpg", 15, 16}, {"Bitmap\\EnglishCheck_1.jpg", 15, 16},
      {"Bitmap\\ChineseCheck_0.jpg", 15, 16}, {"Bitmap\\ChineseCheck_1.jpg", 15, 16},
      {"Bitmap\\Point.gif", 16, 16},          {"Bitmap\\Read_0.gif", 16, 16},
      {"Bitmap\\Read_1.gif", 16, 16},         {"Bitmap\\SenRead.gif", 17, 18},
      {"Bitmap\\Star_0.jpg", 16, 16},         {"Bitmap\\Star_1.jpg", 16, 16},
      {"Bitmap\\WordAdd.gif", 17, 17},        {"Bitmap\\face01.jpg", 800, 600},
      {"Bitmap\\face02.jpg", 379, 211},       {"Bitmap\\face03.jpg", 430, 267},
      {"Bitmap\\face04.jpg", 531, 367},       {"Bitmap\\face05.jpg", 642, 439},
      {"Bitmap\\face06.jpg", 0, 0},           {"Bitmap\\yb.jpg", 544, 479},
      {"Bitmap\\TreeCategory.png", 16, 16},   {"Bitmap\\TreeBook.png", 16, 16},
      {"Bitmap\\TreeLesson.png", 16, 16},
      // The frame's skin and the panels' hint icon, at their controls' design sizes.
      {"Bitmap\\SkinFace.png", 92, 70},     {"Bitmap\\SkinLeft.png", 1, 71},
      {"Bitmap\\SkinRight.png", 1, 71},     {"Bitmap\\SkinBottom.png", 210, 27},
      {"Bitmap\\SkinDivider.png", 22, 69},  {"Bitmap\\SkinCorner.png", 16, 33},
      {"Bitmap\\SkinTopRight.png", 1, 27},  {"Bitmap\\SkinGrip.png", 25, 31},
      {"Bitmap\\Hint.png", 16, 16},
      // The done notices' icon, the lesson-edit dialogs' title icon and the hint panel's badges.
      {"Bitmap\\Done.png", 16, 16},       {"Bitmap\\DialogIcon.png", 16, 16},
      {"Bitmap\\CueBadge1.png", 47, 26},  {"Bitmap\\CueBadge2.png", 47, 26},
      {"Bitmap\\CueBadge3.png", 47, 26},  {"Bitmap\\CueBadge4.png", 47, 26},
      {"Bitmap\\CueBadge5.png", 47, 26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rel);
    QImage image(ProgramPath(c.rel));
    ASSERT_FALSE(image.isNull());
    if (c.width) { EXPECT_EQ(image.size(), QSize(c.width, c.height)); }
  }
  // The level pictures: word<N>.bmp on the word card, wordcue<N>.bmp in the hint panel,
  // word<N>.gif in the panels and the new-word list; one size for the five levels of each kind.
  for (const char* kind : {"word%1.bmp", "wordcue%1.bmp", "word%1.gif"}) {
    QSize size;
    for (int n = 1; n <= 5; ++n) {
      const QString rel = "Bitmap\\" + QString(kind).arg(n);
      SCOPED_TRACE(rel.toStdString());
      QImage image(ProgramPath(rel));
      ASSERT_FALSE(image.isNull());
      if (n == 1) size = image.size();
      EXPECT_EQ(image.size(), size);
    }
  }
}

TEST(SampleMedia, InterfaceAndPhoneticSoundsArePresent) {
  QStringList sounds = {"MouDown.wav", "MouUp.wav", "Reg.wav",       "SenDone.wav", "SenWrong.wav",
                        "WordRight.wav", "Wrong.wav", "wrong.wav", "type.wav"};
  for (QString& s : sounds) s = "SETTING\\Sound\\" + s;
  // The phonetic chart's sounds, one for each of its 47 files.
  for (const char* name :
       {"p", "t", "k", "f", "si", "s", "ss", "h", "tss", "ts", "tr", "b", "d", "g", "v", "qq",
        "z", "n3", "r", "d3", "dz", "dr", "j", "w", "m", "n", "ng", "l", "i-sound2", "er-sound",
        "a-sound2", "o-sound2", "u-sound2", "i-sound", "e-sound", "an-sound", "^-sound", "o-sound",
        "u-sound", "ei", "ai", "oi", "eu", "ao", "ir", "er", "uer"}) {
    sounds << QString("SETTING\\Sound\\pron\\%1.mp3").arg(name);
  }
  ASSERT_EQ(sounds.size(), 9 + 47);
  for (const QString& rel : sounds) {
    SCOPED_TRACE(rel.toStdString());
    auto bytes = ReadFileBytes(ProgramPath(rel));
    ASSERT_TRUE(bytes);
    if (rel.endsWith(".wav")) {
      EXPECT_TRUE(bytes->startsWith("RIFF") && bytes->mid(8, 4) == "WAVE");
      EXPECT_GT(bytes->size(), 44);
    } else {
      // An MP3 with the encoder's info tag or a bare frame header.
      EXPECT_TRUE(bytes->startsWith("ID3") ||
                  (static_cast<unsigned char>(bytes->at(0)) == 0xFF &&
                   (static_cast<unsigned char>(bytes->at(1)) & 0xE0) == 0xE0));
      EXPECT_GT(bytes->size(), 1000);
    }
  }
}

}  // namespace
}  // namespace sundrel::sample
