#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextDocument>

#include "platform/rtf.h"
#include "platform/text_files.h"

namespace sundrel {
namespace {

// A document as the Windows rich-edit control saves a lesson: font table with a
// GBK font name, Chinese as \'hh pairs, one final \par.
const QByteArray kRichEditLesson =
    "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\r\n"
    "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 *^Hi$hi$$$$$^#\\'c4\\'e3\\'ba\\'c3#1.2#2.5#####*\\par\r\n"
    "}\r\n";

QByteArray Body(const QByteArray& body, const QByteArray& codePage = "936") {
  return "{\\rtf1\\ansi\\ansicpg" + codePage +
         "\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}{\\f1\\fswiss\\fcharset0 Arial;}}\r\n"
         "\\viewkind4\\uc1\\pard\\f0 " +
         body + "\\par\r\n}\r\n";
}

TEST(RtfReaderTest, RichEditLessonReadsToExactlyItsText) {
  EXPECT_EQ(rtf::ReadText(kRichEditLesson), QString::fromUtf8("*^Hi$hi$$$$$^#你好#1.2#2.5#####*"));

  // The same with the extras a newer rich-edit control writes.
  const QByteArray riched20 =
      "{\\rtf1\\ansi\\ansicpg936\\deff0\\nouicompat\\deflang1033\\deflangfe2052"
      "{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}{\\f1\\fnil\\fcharset0 Arial;}}\r\n"
      "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
      "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
      "\\pard\\sa200\\sl276\\slmult1\\lang2052\\f0\\fs18 *^Hi$hi$$$$$^#\\'c4\\'e3\r\n"
      "\\'ba\\'c3#1.2#2.5#####*\\f1\\lang1033\\par\r\n}\r\n\0";
  EXPECT_EQ(rtf::ReadText(riched20), QString::fromUtf8("*^Hi$hi$$$$$^#你好#1.2#2.5#####*"));
}

TEST(RtfReaderTest, ControlWordsEscapesAndSourceLineBreaks) {
  struct Case {
    const char* body;
    const char* text;  // UTF-8
  };
  const Case cases[] = {
      // \uN with its fallback skipped (\uc1 by default), negative N, surrogate pairs.
      {"\\u20320?\\u22909?", "你好"},
      {"a\\u-4064?b", "a\xEF\x80\xA0" "b"},
      {"\\u-10179?\\u-8704?", "\xF0\x9F\x98\x80"},
      {"\\uc2\\u20320\\'c4\\'e3 x", "你 x"},
      {"\\uc0\\u20320 A", "你A"},
      {"{\\uc3 x}\\u20320?y", "x你y"},             // \uc ends with its group
      {"\\u20320{?}z", "你?z"},                    // a group ends the skipping
      // Escaped characters and character words.
      {"a\\\\b\\{c\\}d", "a\\b{c}d"},
      {"a\\tab b\\line c", "a\tb\nc"},
      {"x\\~y\\emdash z", "x\xC2\xA0y\xE2\x80\x94z"},
      {"\\'41\\'42", "AB"},
      // Paragraphs: all but the final mark are line breaks; \pard is no paragraph.
      {"one\\par two", "one\ntwo"},
      {"one\\par ", "one\n"},  // with the document's own final \par
      {"\\pard one", "one"},
      {"one\\\r\ntwo", "one\ntwo"},  // a backslash before a line break is a paragraph
      // Source line breaks are no text, even inside a GBK pair.
      {"ab\r\ncd\ref\ngh", "abcdefgh"},
      {"\\'c4\r\n\\'e3", "你"},
      {"\\'c4\\f0 \\'e3", "你"},  // a run continues over formatting words
      // A control word's delimiting space belongs to it; a second space is text.
      {"\\b bold\\b0  plain", "bold plain"},
      {"\\fs18 1", "1"},
      // Destinations are skipped.
      {"a{\\*\\shppict{\\pict\\pngblip 89504e47}}b", "ab"},
      {"a{\\colortbl;\\red0\\green0\\blue0;}b{\\stylesheet{\\s0 Normal;}}c", "abc"},
      {"a{\\info{\\title T}{\\author X}}b{\\*\\unknowndest junk {nested}}c", "abc"},
      {"a{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}b", "alinkb"},
      {"a{\\*\\x\\bin4 }{}}}b", "ab"},  // \bin data may hold braces
      // Fonts: a font's character set names the code page of its bytes.
      {"\\f1 caf\\'e9", "caf\xC3\xA9"},
  };
  for (const auto& c : cases) {
    const QByteArray codePage = QByteArray(c.body).contains("caf") ? "1252" : "936";
    EXPECT_EQ(rtf::ReadText(Body(c.body, codePage)), QString::fromUtf8(c.text)) << c.body;
  }
  // A Chinese font in a Western document still decodes as GBK.
  EXPECT_EQ(rtf::ReadText(Body("\\'c4\\'e3", "1252")), QString::fromUtf8("你"));
  // Without \ansicpg the program's own code page applies.
  EXPECT_EQ(rtf::ReadText("{\\rtf1\\ansi \\'c4\\'e3\\par }"), QString::fromUtf8("你"));
  // A document that changes its code page again and again: each run decodes in the codec its
  // code page names (two may share one), in any order; a code page without one gives U+FFFD.
  QByteArray mixed = "{\\rtf1\\ansi";
  QString expected;
  for (int round = 0; round < 3; ++round) {
    for (const char* codePage : {"1252", "99", "936", "1251", "54936", "123456", "1252"}) {
      const QByteArray cp(codePage);
      mixed += "\\ansicpg" + cp + " \\'c4\\'e3";
      expected += cp == "1252"                    ? QString::fromUtf8("Äã")
                  : cp == "1251"                  ? QString::fromUtf8("Дг")
                  : cp == "99" || cp == "123456" ? QString::fromUtf8("\uFFFD\uFFFD")
                                                  : QString::fromUtf8("你");
    }
  }
  EXPECT_EQ(rtf::ReadText(mixed + "}"), expected);
}

// Documents as other programs write them: a word processor's English font in a Chinese
// document, other code pages, a character cut off at the end of its group, page breaks. The
// plain text and the shown document read the same.
TEST(RtfReaderTest, DocumentsOtherProgramsWroteReadAsTheirWritersMeant) {
  // A document of code page `codePage` whose font 0 is Chinese, font 1 English (\fcharset0)
  // and font 2 of the default character set (\fcharset1).
  const auto document = [](const char* codePage, const QByteArray& body) {
    return "{\\rtf1\\ansi\\ansicpg" + QByteArray(codePage) +
           "\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}{\\f1\\froman\\fcharset0 Times New Roman;}"
           "{\\f2\\fswiss\\fcharset1 Arial;}{\\f3\\fnil\\fcharset0\\cpg10001 Osaka;}}\r\n"
           "\\viewkind4\\uc1\\pard\\f0\\fs21 " +
           body + "\\par\r\n}\r\n";
  };
  struct Case {
    const char* what;
    const char* codePage;
    const char* body;
    const char* text;  // UTF-8
  };
  const Case cases[] = {
      // \fcharset0 is Windows-1252 whatever the document's code page.
      {"accents in the English font", "936", "\\'c4\\'e3 {\\f1 caf\\'e9 na\\'efve}", "你 café naïve"},
      {"curly quotes in the English font", "936", "{\\f1 don\\'92t \\'93ok\\'94}\\'ba\\'c3",
       "don\xE2\x80\x99t \xE2\x80\x9Cok\xE2\x80\x9D好"},
      {"the English font switched on and off", "936", "\\f1 caf\\'e9\\f0 \\'c4\\'e3", "café你"},
      {"the English font in a Big5 document", "950", "{\\f1 \\'a9 2024}{\\f2 \\'a7\\'41}", "© 2024你"},
      // \fcharset1, the default character set, follows the document.
      {"the default character set in a Chinese document", "936", "{\\f2 \\'c4\\'e3}", "你"},
      {"the default character set in a Western document", "1252", "{\\f2 caf\\'e9}", "café"},
      // A code page without a codec here reads nothing into another language.
      {"Mac Japanese", "10001", "{\\f2 ab\\'82\\'a0cd}", "ab\xEF\xBF\xBD\xEF\xBF\xBD" "cd"},
      {"a code page no one has", "31337", "{\\f2 \\'c4\\'e3!}", "\xEF\xBF\xBD\xEF\xBF\xBD!"},
      {"a font's own code page without a codec", "936", "{\\f3 \\'82\\'a0}\\'c4\\'e3",
       "\xEF\xBF\xBD\xEF\xBF\xBD你"},
      {"a code page that has a codec here", "866", "{\\f2 \\'8f\\'e0\\'a8\\'ac\\'a5\\'e0}", "Пример"},
      // A character that its group begins and does not finish.
      {"a lone lead byte, then a group", "936", "{\\'c4\\'e3\\'b0}{abc}", "你\xEF\xBF\xBD" "abc"},
      {"a lone lead byte before a group", "936", "\\'b0{\\'c4\\'e3}", "\xEF\xBF\xBD你"},
      {"a lone lead byte before a paragraph mark", "936", "\\'b0\\par x", "\xEF\xBF\xBD\nx"},
      {"a lone lead byte at the end", "936", "{\\b \\'c4\\'e3\\'b0}", "你\xEF\xBF\xBD"},
      {"a character over a formatting word is whole", "936", "\\'c4\\b \\'e3\\b0", "你"},
      // A page break ends its paragraph once, where writers put it.
      {"a page break between paragraphs", "936", "one\\par \\page two", "one\ntwo"},
      {"a page break before a paragraph mark", "936", "one\\page\\par two", "one\ntwo"},
      {"a page break inside a paragraph", "936", "one\\page two", "one\ntwo"},
      {"a page break in a group of its own", "936", "one\\par {\\page }two\\par three", "one\ntwo\nthree"},
      {"an empty paragraph stays", "936", "one\\par\\par \\page two", "one\n\ntwo"},
      {"a page break at the end", "936", "one\\page ", "one"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QByteArray rtf = document(c.codePage, c.body);
    EXPECT_EQ(rtf::ReadText(rtf), QString::fromUtf8(c.text));
    QTextDocument shown;
    rtf::ReadDocument(rtf, shown);
    QString shownText = shown.toRawText();
    shownText.replace(QChar::ParagraphSeparator, u'\n');
    EXPECT_EQ(shownText, QString::fromUtf8(c.text)) << "the viewers show the same text";
  }
}

TEST(RtfWriterTest, WritesTheRichEditForm) {
  const QString text = QString::fromUtf8("a{b}\\你◆\n") + QChar(0x00E9) + QStringLiteral("\t") +
                       QString::fromUtf8("\xF0\x9F\x98\x80");
  const QByteArray expected =
      "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052{\\fonttbl{\\f0\\fnil\\fcharset134 "
      "\\'cb\\'ce\\'cc\\'e5;}}\r\n"
      "\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 a\\{b\\}\\\\\\'c4\\'e3\\'a1\\'f4\\par\r\n"
      "\\'a8\\'a6\\tab \\u-10179?\\u-8704?\\par\r\n}\r\n";
  EXPECT_EQ(rtf::WriteDocument(text), expected);
  EXPECT_EQ(rtf::WriteDocument(QString()),
            "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052{\\fonttbl{\\f0\\fnil\\fcharset134 "
            "\\'cb\\'ce\\'cc\\'e5;}}\r\n\\viewkind4\\uc1\\pard\\lang2052\\f0\\fs18 \\par\r\n}\r\n");
}

TEST(RtfWriterTest, WhatIsWrittenReadsBackToTheSameTextAndBytes) {
  QString ascii;
  for (char16_t c = 0x20; c < 0x7F; ++c) ascii.append(QChar(c));
  QString controls;
  for (char16_t c = 0; c < 0x20; ++c) controls.append(QChar(c));
  QString longText;
  for (int i = 0; i < 20000; ++i)
    longText += QString::fromUtf8("*^Word$word$◆$$$$^ ^x$x$$$$$^, #第%1句#1.5#2.5#{注释}\\#1#").arg(i);

  const QString texts[] = {
      QString(),
      QString::fromUtf8("*"),
      QString::fromUtf8("◆＄★☆■"),
      QString::fromUtf8("中文 English 混合，标点。"),
      QString::fromUtf8("ends with a line break\n"),
      QString::fromUtf8("\n\nlines\n\n"),
      QString::fromUtf8("1starts with a digit"),
      QString::fromUtf8(" leading and trailing spaces "),
      QString::fromUtf8("tab\tafter\t"),
      QString::fromUtf8("\xF0\x9F\x98\x80 emoji, \xE2\x82\xAC euro, \xC3\xA9 accent, \xE3\x81\x82 kana"),
      QString(QChar(0xD800)) + QStringLiteral("lone surrogate") + QChar(0xDC00),
      QStringLiteral("\\par \\u20320? {\\*\\x} \\'c4"),  // RTF syntax as text
      ascii,
      controls,
      longText,
  };
  for (const QString& text : texts) {
    const QByteArray written = rtf::WriteDocument(text);
    ASSERT_TRUE(rtf::IsRtf(written));
    const QString read = rtf::ReadText(written);
    EXPECT_EQ(read, text) << text.left(60).toStdString();
    EXPECT_EQ(rtf::WriteDocument(read), written) << text.left(60).toStdString();
  }
}

TEST(RtfWriterTest, EveryBmpCharacterRoundTrips) {
  QString all;
  for (char32_t c = 1; c <= 0xFFFF; ++c)
    if (c < 0xD800 || c > 0xDFFF) all.append(QChar(static_cast<char16_t>(c)));
  const QByteArray written = rtf::WriteDocument(all);
  EXPECT_EQ(rtf::ReadText(written), all);
  // Chinese goes out as GBK byte pairs, not as Unicode escapes.
  EXPECT_TRUE(rtf::WriteDocument(QString::fromUtf8("你好◆")).contains("\\fs18 \\'c4\\'e3\\'ba\\'c3\\'a1\\'f4\\par"));
}

TEST(RtfReaderTest, DamagedDocumentsGiveWhatWasRead) {
  // Truncated anywhere: no crash, and what comes back is the start of the text
  // (a lone GBK lead byte at the cut may read as one replacement character).
  const QString full = rtf::ReadText(kRichEditLesson);
  for (qsizetype n = 0; n <= kRichEditLesson.size(); ++n) {
    QString read = rtf::ReadText(kRichEditLesson.left(n));
    if (read.endsWith(QChar(0xFFFD))) read.chop(1);
    EXPECT_TRUE(full.startsWith(read)) << n << ": " << read.toStdString();
  }

  struct Case {
    QByteArray rtf;
    const char* text;
  };
  const Case cases[] = {
      {"", ""},
      {"{\\rtf1", ""},
      {"{\\rtf1 abc}}}def", "abc"},         // text after the document's end is ignored
      {"{\\rtf1 {{{abc", "abc"},            // unclosed groups
      {"{\\rtf1 a}}}}", "a"},
      {"{\\rtf1 a\\", "a"},                 // a lone backslash at the end
      {"{\\rtf1 a\\'", "a"},                // a broken escape
      {"{\\rtf1 a\\'zzb}", "azzb"},
      {"{\\rtf1 a\\u99999999999999999999 b}", "a"},
      {"{\\rtf1 \\uc99999999999 \\u20320 abc}", "你"},
      {"{\\rtf1 \\uc-5 \\u20320 abc}", "你abc"},
      {"{\\rtf1 \\ansicpg99999999999 \\f99999999999 \\fs-99999999999 ok}", "ok"},
      {"{\\rtf1 ok\\bin999999999999 }", "ok"},
      {"{\\rtf1 a\\abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz b}", "ab"},
  };
  for (const auto& c : cases) EXPECT_EQ(rtf::ReadText(c.rtf), QString::fromUtf8(c.text)) << c.rtf.data();

  // Very deep nesting.
  QByteArray deep = "{\\rtf1 " + QByteArray(200000, '{') + "x" + QByteArray(200000, '}') + "y}";
  EXPECT_EQ(rtf::ReadText(deep), QStringLiteral("xy"));

  // Binary garbage after the header: no crash, no hang.
  QRandomGenerator random(20240607);
  for (int round = 0; round < 20; ++round) {
    QByteArray garbage = "{\\rtf1 ";
    for (int i = 0; i < 65536; ++i) garbage.append(static_cast<char>(random.bounded(256)));
    (void)rtf::ReadText(garbage);
    // Garbage made of RTF's own syntax characters.
    const char alphabet[] = "{}\\'u0123456789-abcdefpar ";
    QByteArray syntax = "{\\rtf1 ";
    for (int i = 0; i < 65536; ++i) syntax.append(alphabet[random.bounded(int(sizeof(alphabet) - 1))]);
    (void)rtf::ReadText(syntax);
  }
}

TEST(DocumentTextTest, FilesAreReadAsRichTextOrPlainText) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto write = [&](const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return dir.filePath(name);
  };
  EXPECT_EQ(ReadDocumentText(write("rich.dat", kRichEditLesson)),
            QString::fromUtf8("*^Hi$hi$$$$$^#你好#1.2#2.5#####*"));
  EXPECT_EQ(ReadDocumentText(write("plain.dat", EncodeGbk(QString::fromUtf8("*你好#*")))),
            QString::fromUtf8("*你好#*"));
  EXPECT_EQ(ReadDocumentText(write("bom.dat", "\xEF\xBB\xBF" + kRichEditLesson)),
            QString::fromUtf8("*^Hi$hi$$$$$^#你好#1.2#2.5#####*"));
  EXPECT_EQ(ReadDocumentText(write("empty.dat", QByteArray())), QString());
  EXPECT_EQ(ReadDocumentText(dir.filePath("missing.dat")), std::nullopt);
  EXPECT_EQ(ReadDocumentText(dir.path()), std::nullopt);  // a folder is no document

  // Saved as rich text, read back the same.
  const QString text = QString::fromUtf8("*^Hello$hello$◆$$$$^#你好＄#0#0#####*");
  ASSERT_TRUE(SaveDocumentRtf(dir.filePath("saved.dat"), text));
  EXPECT_EQ(ReadDocumentText(dir.filePath("saved.dat")), text);
  ASSERT_TRUE(SaveDocumentPlain(dir.filePath("saved.txt"), text));
  EXPECT_EQ(ReadDocumentText(dir.filePath("saved.txt")), text);
}

}  // namespace
}  // namespace sundrel
