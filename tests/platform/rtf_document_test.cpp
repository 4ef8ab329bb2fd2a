// Rich-text documents read for showing: the text as the plain reader gives it, in blocks and runs
// that carry the document's own formatting, and nothing of what a document may hide in pictures,
// objects or fields.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include "platform/rtf.h"

namespace sundrel {
namespace {

// Runs short RTF bodies through rtf::ReadDocument and inspects the QTextDocument it fills.
// Document wraps each body in one header: code page 936, a Chinese font 0, Arial as font 1, a red
// colour 1, a green colour 2 and 9 pt text, since \fs counts half points. It also adds a closing
// \par, which must not show up as an extra block. FormatAt then looks at single characters and
// PlainText at the whole text, which is compared with a literal or with what rtf::ReadText makes
// of the same bytes.
QByteArray Document(const QByteArray& body) {
  return "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'d0\\'c2\\'cb\\'ce\\'cc\\'e5;}"
         "{\\f1\\fswiss\\fcharset0 Arial;}}\r\n"
         "{\\colortbl ;\\red192\\green0\\blue0;\\red0\\green112\\blue60;}\r\n"
         "\\viewkind4\\uc1\\pard\\f0\\fs18 " +
         body + "\\par\r\n}\r\n";
}

// The format of the character at `position` (the one after it).
QTextCharFormat FormatAt(QTextDocument& document, int position) {
  QTextCursor cursor(&document);
  // QTextCursor::charFormat describes the character before the cursor, so the cursor has to stand
  // one past the one asked for.
  cursor.setPosition(position + 1);
  return cursor.charFormat();
}

// toRawText is used because toPlainText would turn no-break spaces into ordinary ones, and the
// body with \~ would then differ from the plain reader's text.
QString PlainText(const QTextDocument& document) {
  QString text = document.toRawText();
  text.replace(QChar::ParagraphSeparator, u'\n');
  text.replace(QChar::LineSeparator, u'\n');
  return text;
}

TEST(RtfDocumentTest, CharactersKeepTheirFormatAndAGroupEndsIt) {
  QTextDocument document;
  rtf::ReadDocument(Document("{\\b\\fs28 \\'c3\\'fb}\\'d7\\'d6 {\\i it}{\\ul u\\ulnone n}\\cf1 red\\cf0 "
                             "{\\f1 Arial}\\b b\\plain p"),
                    document);
  // The positions in the table depend on this exact text: the space is 2, "it" starts at 3, u is
  // 5, n 6, "red" 7 to 9, "Arial" 10 to 14, b 15 and p 16. A mismatch therefore ends the test.
  ASSERT_EQ(PlainText(document), QString::fromUtf8("名字 itunredArialbp"));
  struct Case {
    int position;
    bool bold;
    bool italic;
    bool underline;
    double points;       // 0: the document's default size
    const char* colour;  // nullptr: the automatic colour
    const char* family;
  };
  const Case cases[] = {
      {0, true, false, false, 14, nullptr, "新宋体"},   // 名: bold at 14 pt
      {1, false, false, false, 9, nullptr, "新宋体"},   // 字: the group has ended
      {3, false, true, false, 9, nullptr, "新宋体"},    // i
      {5, false, false, true, 9, nullptr, "新宋体"},    // u
      {6, false, false, false, 9, nullptr, "新宋体"},   // n after \ulnone
      {7, false, false, false, 9, "#c00000", "新宋体"},  // red
      {10, false, false, false, 9, nullptr, "Arial"},   // \f1
      {15, true, false, false, 9, nullptr, "新宋体"},   // \b
      {16, false, false, false, 0, nullptr, "新宋体"},  // \plain drops the size too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    const QTextCharFormat format = FormatAt(document, c.position);
    EXPECT_EQ(format.fontWeight() >= QFont::Bold, c.bold);
    EXPECT_EQ(format.fontItalic(), c.italic);
    EXPECT_EQ(format.fontUnderline(), c.underline);
    // fontPointSize returns 0 when no size is set, which is what the table's 0 stands for. \fs28
    // gives 28 / 2 = 14.
    EXPECT_EQ(format.fontPointSize(), c.points);
    if (c.colour) {
      EXPECT_EQ(format.foreground().color(), QColor(QString::fromLatin1(c.colour)));
    } else {
      // Automatic colour means no foreground property at all. An explicit black would fail here.
      EXPECT_FALSE(format.hasProperty(QTextFormat::ForegroundBrush));
    }
    // The family checked is the first in the list, so others may follow it as fallbacks.
    EXPECT_EQ(format.fontFamilies().toStringList().value(0), QString::fromUtf8(c.family));
  }
}

TEST(RtfDocumentTest, ParagraphsAreBlocksWithTheirOwnAlignment) {
  QTextDocument document;
  // \pard puts the alignment back to left, while \par alone carries it on, so \qr also holds for
  // the empty paragraph and for "last".
  rtf::ReadDocument(Document("\\qc Title\\par\\pard left\\line more\\par\\qr right\\par\\par last"), document);
  // The final paragraph mark makes no empty block; \line stays inside its paragraph.
  ASSERT_EQ(document.blockCount(), 5);
  const struct {
    const char* text;
    Qt::Alignment align;
  } blocks[] = {{"Title", Qt::AlignHCenter},
                {"left\xE2\x80\xA8more", Qt::AlignLeft},
                {"right", Qt::AlignRight},
                {"", Qt::AlignRight},
                {"last", Qt::AlignRight}};
  QTextBlock block = document.begin();
  for (const auto& expected : blocks) {
    SCOPED_TRACE(expected.text);
    ASSERT_TRUE(block.isValid());
    EXPECT_EQ(block.text(), QString::fromUtf8(expected.text));
    // The mask drops any vertical flags. A block with no alignment set reports AlignLeft, so
    // "left" passes either way.
    EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, expected.align);
    block = block.next();
  }
}

TEST(RtfDocumentTest, PicturesObjectsAndFieldsLeaveOnlyText) {
  QTextDocument document;
  // The letters a to e stand between the skipped groups, so a skip that ended too early or too
  // late would change the text.
  rtf::ReadDocument(Document("a{\\*\\shppict{\\pict\\pngblip 89504e47}}{\\pict\\wmetafile8 0100}b"
                             "{\\object\\objemb{\\*\\objclass Package}{\\*\\objdata 0105000002}"
                             "{\\result{\\pict 00}}}c"
                             "{\\field{\\*\\fldinst HYPERLINK \"https://example.org/x\"}{\\fldrslt {\\ul link}}}d"
                             "{\\field{\\*\\fldinst {INCLUDETEXT \"/etc/passwd\"}}{\\fldrslt }}e"),
                    document);
  // The first field leaves its result, "link", and the second has an empty result and leaves
  // nothing. Neither instruction appears as text.
  EXPECT_EQ(PlainText(document), QStringLiteral("abclinkde"));
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      // The link's text is kept as plain underlined characters, with no anchor that could be
      // followed.
      EXPECT_FALSE(it.fragment().charFormat().isAnchor()) << it.fragment().text().toStdString();
      EXPECT_FALSE(it.fragment().charFormat().isImageFormat());
    }
  }
}

TEST(RtfDocumentTest, TheShownTextIsThePlainReadersText) {
  const QByteArray bodies[] = {
      "*^Hi$hi$$$$$^#\\'c4\\'e3\\'ba\\'c3#1.2#2.5#####*",
      "\\u20320?\\u22909? {\\uc2\\u20320\\'c4\\'e3 x}",
      "a\\tab b\\line c\\par\\par d",
      "{\\b\\i\\ul\\fs40\\cf2 \\'d3\\'ef\\'b7\\'a8}\\'bd\\'cc\\'b3\\'cc",
      "x\\~y\\emdash z\\{\\}\\\\",
      "{\\*\\unknown junk}{\\stylesheet{\\s0 Normal;}}text",
  };
  for (const QByteArray& body : bodies) {
    SCOPED_TRACE(body.toStdString());
    QTextDocument document;
    rtf::ReadDocument(Document(body), document);
    EXPECT_EQ(PlainText(document), rtf::ReadText(Document(body)));
  }
  // Damaged documents end where the reading ends, as the plain reader's do.
  for (const QByteArray& damaged : {QByteArray("{\\rtf1 {\\b bold"), QByteArray("{\\rtf1 \\'c"),
                                    QByteArray("{\\rtf1 \\fs99999999999 big\\cf77777 x}")}) {
    // The three inputs are a group left open, a hex escape cut after one digit, and a size and
    // colour index far out of range.
    QTextDocument document;
    rtf::ReadDocument(damaged, document);
    EXPECT_EQ(PlainText(document), rtf::ReadText(damaged));
  }
}

}  // namespace
}  // namespace sundrel
