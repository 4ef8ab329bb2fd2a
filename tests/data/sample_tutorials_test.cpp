// What the tutorial and help windows read from the sample folder: grammar topics that are
// captions of the tree, formatted and plain; the two help documents; the chart picture with each
// symbol inside its click area.
#include <QDir>
#include <QImage>
#include <QSet>
#include <cmath>
#include <QTextBlock>
#include <QTextDocument>
#include <gmock/gmock.h>

#include "data/sample_files.h"
#include "platform/rtf.h"
#include "platform/text_files.h"
#include "tutorials/form11.h"
#include "tutorials/form19.h"
#include "tutorials/grammar_topics.h"

namespace sundrel::sample {
namespace {

struct Formats {
  bool bold = false;
  bool colour = false;
  QSet<double> sizes;
};

// Walks every text fragment of every block and gathers what occurs anywhere in the document; a
// flag once set stays set, so one bold fragment is enough.
Formats FormatsOf(const QTextDocument& document) {
  Formats seen;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      seen.bold = seen.bold || format.fontWeight() >= QFont::Bold;
      // Asks whether a colour was set explicitly, whatever it is; text left at the default colour
      // does not count.
      seen.colour = seen.colour || format.hasProperty(QTextFormat::ForegroundBrush);
      // The point size is 0 when the fragment sets none, so only explicit sizes are collected.
      if (format.fontPointSize() > 0) seen.sizes.insert(format.fontPointSize());
    }
  }
  return seen;
}

TEST(SampleTutorials, GrammarTopicsOfTheFirstChapterAreThereFormattedOrPlain) {
  const QDir folder(ProgramPath("SETTING\\Grammar"));
  const QStringList files = folder.entryList(QDir::Files);
  ASSERT_FALSE(files.isEmpty());
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    ASSERT_TRUE(file.endsWith(".txt"));
    // Cuts off the four characters of ".txt", which the assertion above has made sure are there.
    EXPECT_TRUE(IsGrammarCaption(file.chopped(4))) << "a topic the tree can show";
  }
  const GrammarChapter& first = GrammarTopicList().front();
  // The chapter's own caption needs a file too, not just the topics below it.
  QStringList chapter{first.caption};
  for (const QString& topic : first.topics) chapter << topic;
  int plain = 0;
  for (const QString& topic : chapter) {
    SCOPED_TRACE(topic.toStdString());
    const auto bytes = ReadFileBytes(folder.filePath(topic + ".txt"));
    ASSERT_TRUE(bytes);
    // A plain topic has no formats to look at, so only its decoded text is checked and the loop
    // moves on.
    if (!rtf::IsRtf(*bytes)) {
      ++plain;
      EXPECT_TRUE(DecodeGbk(*bytes).startsWith(topic)) << "GBK text";
      continue;
    }
    QTextDocument document;
    rtf::ReadDocument(*bytes, document);
    EXPECT_TRUE(document.toPlainText().startsWith(topic));
    const Formats formats = FormatsOf(document);
    EXPECT_TRUE(formats.bold);
    EXPECT_TRUE(formats.colour);
    // Two different sizes at least, so a document set in a single size fails even if it is bold
    // and coloured.
    EXPECT_GE(formats.sizes.size(), 2);
  }
  // Exactly one plain file keeps both branches above exercised: with none, the GBK branch would go
  // untested.
  EXPECT_EQ(plain, 1);
}

TEST(SampleTutorials, TheVoicePackNoticeHoldsEachLinkTextOnce) {
  for (const char* rel : {"SETTING\\download.rtf", "SETTING\\word.rtf"}) {
    SCOPED_TRACE(rel);
    const auto text = ReadDocumentText(ProgramPath(rel));
    ASSERT_TRUE(text);
    // The same two texts are looked for in both documents: once each in download.rtf, and not at
    // all in word.rtf.
    const bool notice = QString(rel).contains("download");
    for (const char* link : {"离线语音包下载地址1（推荐）", "离线语音包下载地址2（备选）"})
      EXPECT_EQ(text->count(QString::fromUtf8(link)), notice ? 1 : 0);
  }
  // Its links are live where they stand.
  const QString notice = *ReadDocumentText(ProgramPath("SETTING\\download.rtf"));
  const qsizetype first = notice.indexOf(QString::fromUtf8("离线语音包下载地址1"));
  // Five characters past the start falls inside the first link's text rather than on its edge, and
  // exactly one page must be reported there.
  EXPECT_EQ(VoicePackLinksAt(notice, static_cast<int>(first) + 5), std::vector<WebPage>{WebPage::VoicePackUrl1});
}

TEST(SampleTutorials, TheTimingInstructionsNameTheDialogsButtons) {
  const auto text = ReadDocumentText(ProgramPath("SETTING\\sound.rtf"));
  ASSERT_TRUE(text);
  for (const char* button : {"添加MP3", "打开", "开始点", "结束点", "朗读句子", "下一句"})
    EXPECT_TRUE(text->contains(QString::fromUtf8(button))) << button;
}

TEST(SampleTutorials, TheChartShowsEachSymbolInsideItsClickArea) {
  const QImage chart = QImage(ProgramPath("Bitmap\\yb.jpg")).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(chart.isNull());
  for (int i = 1; i <= kPhoneticAreaCount; ++i) {
    SCOPED_TRACE(i);
    // Areas are numbered from 1 but the table is indexed from 0, hence i - 1; PhoneticAreaWidth
    // takes the number itself.
    const PhoneticArea& area = PhoneticSoundTable()[static_cast<std::size_t>(i - 1)];
    // The division by 15 brings the table's units to picture pixels: a left of 300 becomes column
    // 20.
    const QRect place(qRound(area.left / 15), qRound(area.top / 15), qRound(PhoneticAreaWidth(i) / 15),
                      qRound(kPhoneticAreaHeight / 15));
    // The symbol's ink: dark pixels, away from the cell's light border.
    int ink = 0;
    double sumX = 0;
    double sumY = 0;
    // QRect's bottom() is the last row inside the area, so three pixels are left out on each side:
    // rows 0 to 29 are scanned from 3 to 26.
    for (int y = place.top() + 3; y < place.bottom() - 2; ++y) {
      for (int x = place.left() + 3; x < place.right() - 2; ++x) {
        if (qGray(chart.pixel(x, y)) < 140) {
          ++ink;
          sumX += x;
          sumY += y;
        }
      }
    }
    // Must stay fatal and ahead of the averages below, which divide by the ink count.
    ASSERT_GE(ink, 10) << "a symbol is drawn in the area";
    // The mean position of the dark pixels, so it follows where the weight of the symbol lies and
    // not its bounding box; hence the tolerance of just under 6 pixels.
    const QPointF centre(sumX / ink, sumY / ink);
    EXPECT_LT(std::abs(centre.x() - place.center().x()), 6) << "centred across the area";
    EXPECT_LT(std::abs(centre.y() - place.center().y()), 6) << "centred down the area";
    // Nothing of the symbol spills over the area's edge.
    for (int x = place.left(); x <= place.right(); ++x) {
      // Checks the rows directly outside the area, across its whole width; the columns to its left
      // and right are not examined.
      EXPECT_GE(qGray(chart.pixel(x, place.top() - 1)), 140) << "above, x " << x;
      EXPECT_GE(qGray(chart.pixel(x, place.bottom() + 1)), 140) << "below, x " << x;
    }
  }
}

}  // namespace
}  // namespace sundrel::sample
