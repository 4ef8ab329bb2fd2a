// The rich-text box: loading and saving through the text-file services, text and selection formats.
#include "platform/controls/rich_text_box.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextEdit>

#include "platform/controls/form.h"
#include "platform/rtf.h"
#include "platform/text_files.h"

namespace sundrel {
namespace {

class RichTextBoxTest : public ::testing::Test {
 protected:
  QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
  QByteArray Bytes(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void Write(const QString& path, const QByteArray& bytes) const {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QTemporaryDir dir;
  Form form{QStringLiteral("Form1")};
  RichTextBox box{&form, QStringLiteral("LessonRichTextBox")};
};

TEST_F(RichTextBoxTest, LoadsAFilesTextAndKeepsItsTextWhenTheFileIsMissing) {
  const QString lesson = QStringLiteral("*^Hello$hello$$$$$$^#你好#0.5#1.2#*");
  Write(Path("1.dat"), EncodeGbk(lesson));
  ASSERT_TRUE(box.LoadFile(Path("1.dat")));
  EXPECT_EQ(box.Text(), lesson);
  EXPECT_EQ(box.Text(), *ReadDocumentText(Path("1.dat")));

  EXPECT_FALSE(box.LoadFile(Path("missing.dat")));
  EXPECT_EQ(box.Text(), lesson);
}

TEST_F(RichTextBoxTest, AFileShownByNameKeepsItsFormattingAndPlainTextTakesTheBoxsFont) {
  box.SetFontName(QStringLiteral("新宋体"));
  box.SetFontSize(10.5f);
  Write(Path("topic.txt"), "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fcharset134 x;}}\\f0 {\\b\\fs28 \\'c3\\'fb}\\'b4\\'ca\\par }");
  Write(Path("plain.txt"), EncodeGbk(QStringLiteral("名词\r\n复数")));
  Write(Path("bom.rtf"), "\xEF\xBB\xBF{\\rtf1 {\\i x}\\par }");

  ASSERT_TRUE(box.SetFileName(Path("topic.txt")));
  EXPECT_EQ(box.Text(), QStringLiteral("名词"));
  box.SetSelStart(0);
  box.SetSelLength(1);
  EXPECT_TRUE(box.SelBold());
  EXPECT_EQ(box.SelFontSize(), 14.0f);
  box.SetSelStart(1);
  box.SetSelLength(1);
  EXPECT_FALSE(box.SelBold());
  EXPECT_EQ(box.SelFontSize(), 10.5f) << "a size the document leaves open is the box's";

  ASSERT_TRUE(box.SetFileName(Path("plain.txt")));
  EXPECT_EQ(box.Text(), QStringLiteral("名词\n复数"));
  box.SetSelStart(0);
  box.SetSelLength(1);
  EXPECT_FALSE(box.SelBold()) << "nothing of the document before stays";
  EXPECT_EQ(box.SelFontSize(), 10.5f);
  EXPECT_EQ(box.SelFontName(), QStringLiteral("新宋体"));

  ASSERT_TRUE(box.SetFileName(Path("bom.rtf")));
  EXPECT_EQ(box.Text(), QStringLiteral("x"));
  EXPECT_FALSE(box.SetFileName(Path("missing.txt")));
  EXPECT_EQ(box.Text(), QStringLiteral("x"));
}

TEST_F(RichTextBoxTest, SavesThroughTheTextFileServices) {
  const QString record = QStringLiteral("0/1/2/新宋体/");
  box.SetText(record);
  ASSERT_TRUE(box.SaveFile(Path("SetFile.dat"), rtfRTF));
  EXPECT_EQ(Bytes(Path("SetFile.dat")), rtf::WriteDocument(record));
  ASSERT_TRUE(box.SaveFile(Path("StudyData.dat"), rtfText));
  EXPECT_EQ(Bytes(Path("StudyData.dat")), EncodeGbk(record));
  // A folder that does not exist: nothing written.
  EXPECT_FALSE(box.SaveFile(Path("no/such/folder/x.dat"), rtfText));
}

TEST_F(RichTextBoxTest, LoadChangesTheTextAndRaisesChange) {
  int changes = 0;
  QObject::connect(&box, &Control::Change, [&changes](int) { ++changes; });
  Write(Path("a.txt"), EncodeGbk(QStringLiteral("^第一课^第二课^")));
  box.LoadFile(Path("a.txt"));
  box.LoadFile(Path("a.txt"));  // the same text again
  box.SetText(QStringLiteral("*"));
  EXPECT_EQ(changes, 2);
}

TEST_F(RichTextBoxTest, SelectionPositionsCountLineBreaksAsOneCharacter) {
  box.SetText(QStringLiteral("<词性变化>\r\nword\nmore"));
  EXPECT_EQ(box.Text(), QStringLiteral("<词性变化>\nword\nmore"));
  box.SetSelStart(7);
  box.SetSelLength(4);
  EXPECT_EQ(box.SelText(), QStringLiteral("word"));
  box.SetSelText(QStringLiteral("WORD"));
  EXPECT_EQ(box.Text(), QStringLiteral("<词性变化>\nWORD\nmore"));
  box.SetSelStart(500);
  EXPECT_EQ(box.SelStart(), static_cast<int>(box.Text().size()));
}

// A box out of sight reads back the text set on it as its document holds it, line breaks of every
// kind included, before and after the document takes it; a font changed in between is not the text's.
TEST_F(RichTextBoxTest, ABoxOutOfSightReadsItsTextAsItsDocumentHoldsIt) {
  ASSERT_FALSE(box.isVisible());
  const QString texts[] = {QString(), QStringLiteral("one line"), QStringLiteral("a\r\nb\nc\rd"),
                           QStringLiteral("\r\r\n\n"), QStringLiteral("end\r"),
                           QStringLiteral("p\u2029l\u2028f\uFDD0g\uFDD1h"), QStringLiteral("tab\tnbsp\u00A0")};
  for (const QString& text : texts) {
    SCOPED_TRACE(text.toStdString());
    box.SetFontName(QStringLiteral("宋体"));
    box.SetText(text);
    box.SetFontName(QStringLiteral("Arial"));
    const QString held = box.Text();
    box.SetSelStart(0);  // the document takes the text
    EXPECT_EQ(box.Text(), held);
    if (!text.isEmpty()) {
      box.SetSelLength(1);
      EXPECT_EQ(box.SelFontName(), QStringLiteral("宋体"));
    }
  }
  // Shown, it shows the text set last while it was hidden.
  box.SetText(QStringLiteral("shown\r\ntext"));
  form.show();
  const QTextEdit* edit = box.findChild<QTextEdit*>();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->toPlainText(), QStringLiteral("shown\ntext"));
  EXPECT_EQ(box.Text(), QStringLiteral("shown\ntext"));
  box.SetSelStart(6);
  box.SetSelLength(4);
  EXPECT_EQ(box.SelText(), QStringLiteral("text"));
}

// What is set on a box out of sight reaches its editor when the box makes it; the box itself takes
// no palette meanwhile.
TEST_F(RichTextBoxTest, ABoxOutOfSightGivesItsEditorWhatWasSetMeanwhile) {
  ASSERT_FALSE(box.isVisible());
  box.SetLocked(true);
  box.SetBackColor(RGB(255, 255, 192));
  box.SetToolTipText(QStringLiteral("tip"));
  box.SetMousePointer(vbIbeam);
  box.SetText(QStringLiteral("held"));
  EXPECT_EQ(box.findChild<QTextEdit*>(), nullptr);
  EXPECT_FALSE(box.testAttribute(Qt::WA_SetPalette));
  box.SetSelStart(2);
  const QTextEdit* edit = box.findChild<QTextEdit*>();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->toPlainText(), QStringLiteral("held"));
  EXPECT_TRUE(edit->isReadOnly());
  EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(255, 255, 192));
  EXPECT_EQ(edit->toolTip(), QStringLiteral("tip"));
  EXPECT_EQ(edit->cursor().shape(), Qt::IBeamCursor);
  EXPECT_EQ(edit->contextMenuPolicy(), Qt::PreventContextMenu);
  EXPECT_EQ(edit->geometry(), box.rect());
  EXPECT_FALSE(box.testAttribute(Qt::WA_SetPalette));
}

// A box sized from its lines' measures plus its inset shows the whole text at every size, with no
// scroll bar; the inset it gives before it has its editor is the editor's own.
TEST_F(RichTextBoxTest, ABoxSizedForItsLinesAndInsetShowsThemWhole) {
  const float insetBefore = box.TextInsetTwips();
  form.show();
  EXPECT_GT(insetBefore, 0) << "the frame and the document's margin";
  for (const char* name : {"Times New Roman", "Arial"}) {
    for (float size : {6.0f, 9.0f, 18.0f, 36.0f, 72.0f}) {
      SCOPED_TRACE(std::string(name) + " " + std::to_string(size));
      const FontSpec font{QString::fromLatin1(name), size};
      const QStringList lines{QStringLiteral("____ __ _ _____ __ __ "), QStringLiteral("______.")};
      float width = 0, height = 0;
      for (const QString& line : lines) {
        const QSizeF measure = RichTextBox::LineSizeTwips(font, line.trimmed());
        width = std::max(width, static_cast<float>(measure.width()));
        height += static_cast<float>(measure.height());
      }
      box.SetFont(font);
      box.SetText(lines.join(QString()));
      box.Move(0, 0, width + 2 * box.TextInsetTwips(), height + 2 * box.TextInsetTwips());
      box.SetVisible(true);
      QTextEdit* edit = box.findChild<QTextEdit*>();
      ASSERT_NE(edit, nullptr);
      QCoreApplication::sendPostedEvents();
      EXPECT_FLOAT_EQ(box.TextInsetTwips(), insetBefore);
      EXPECT_EQ(edit->document()->firstBlock().layout()->lineCount(), 2) << "no line wraps before its end";
      EXPECT_LE(edit->document()->size().height(), edit->viewport()->height()) << "every line shows whole";
      EXPECT_FALSE(edit->verticalScrollBar()->isVisible());
    }
  }
}

// A box that takes no scroll bars shows none, however its text fits, whether its editor is made
// before or after the setting; the others show the bar the text needs.
TEST_F(RichTextBoxTest, ABoxWithoutScrollBarsShowsNoneEvenForTextTooLong) {
  form.show();
  const QString lines = QStringLiteral("one\ntwo\nthree\nfour\nfive\nsix\nseven\neight");
  box.Move(0, 0, 1500, 400);
  box.SetText(lines);
  box.SetVisible(true);
  QTextEdit* edit = box.findChild<QTextEdit*>();
  ASSERT_NE(edit, nullptr);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(box.ScrollBars(), 3);
  EXPECT_TRUE(edit->verticalScrollBar()->isVisible()) << "the bar the text needs";
  box.SetScrollBars(0);
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(edit->verticalScrollBar()->isVisible());
  EXPECT_FALSE(edit->horizontalScrollBar()->isVisible());

  RichTextBox late(&form, QStringLiteral("RichTextBox9"));
  late.SetScrollBars(0);
  late.Move(0, 0, 1500, 400);
  late.SetText(lines);
  late.SetVisible(true);
  QCoreApplication::sendPostedEvents();
  QTextEdit* lateEdit = late.findChild<QTextEdit*>();
  ASSERT_NE(lateEdit, nullptr);
  EXPECT_FALSE(lateEdit->verticalScrollBar()->isVisible());
  late.SetScrollBars(7);
  EXPECT_EQ(late.ScrollBars(), 0) << "no such setting";
}

TEST_F(RichTextBoxTest, SelectionFormatsApplyToTheSelectionOnly) {
  box.SetFontName(QStringLiteral("宋体"));
  box.SetText(QStringLiteral("Hello wrold"));
  box.SetSelStart(8);
  box.SetSelLength(1);
  EXPECT_TRUE(box.SetSelColor(RGB(255, 0, 0)));
  box.SetSelUnderline(true);
  box.SetSelFontName(QStringLiteral("Arial"));
  box.SetSelFontSize(10.5f);
  EXPECT_EQ(box.SelColor(), RGB(255, 0, 0));
  EXPECT_TRUE(box.SelUnderline());
  EXPECT_EQ(box.SelFontName(), QStringLiteral("Arial"));
  EXPECT_FLOAT_EQ(box.SelFontSize(), 10.5f);

  box.SetSelStart(7);
  box.SetSelLength(1);
  EXPECT_EQ(box.SelColor(), box.ForeColor());
  EXPECT_FALSE(box.SelUnderline());
  EXPECT_EQ(box.SelFontName(), QStringLiteral("宋体"));

  // The whole text anew is in the box's own format again.
  box.SetText(QStringLiteral("Hello wrold"));
  box.SetSelStart(8);
  box.SetSelLength(1);
  EXPECT_FALSE(box.SelUnderline());
  EXPECT_EQ(box.SelColor(), box.ForeColor());
}

// Edits in a block act at once on the text and the selection (a later step reads what an earlier
// one left), keep their formats, and are reported as one change when the block ends; a text set
// just before the block is the one it edits.
TEST_F(RichTextBoxTest, EditsInABlockActAtOnceAndAreReportedOnceAtItsEnd) {
  form.show();
  box.SetText(QStringLiteral("one two three"));
  int changes = 0;
  QObject::connect(&box, &Control::Change, &box, [&changes](int) { ++changes; });
  {
    const RichTextBox::EditBlock block(box);
    box.SetSelStart(4);
    box.SetSelLength(3);
    box.SetSelBold(true);
    box.SetSelStart(0);
    box.SetSelLength(4);
    box.SetSelText(QString());
    EXPECT_EQ(box.Text(), QStringLiteral("two three"));
    box.SetSelStart(0);
    box.SetSelLength(3);
    EXPECT_TRUE(box.SelBold());
    EXPECT_EQ(changes, 0) << "reported before the block ended";
  }
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(box.Text(), QStringLiteral("two three"));
  // The editor has the selection the block left.
  EXPECT_EQ(box.SelStart(), 0);
  EXPECT_EQ(box.SelLength(), 3);
  box.SetSelStart(4);
  box.SetSelLength(5);
  EXPECT_FALSE(box.SelBold());
  // The editor shows the block's text laid out: one line.
  auto* edit = box.findChild<QTextEdit*>();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->document()->firstBlock().layout()->lineCount(), 1);
}

TEST_F(RichTextBoxTest, BulletsBelongToParagraphs) {
  box.SetText(QStringLiteral("head\nmeaning one\nmeaning two"));
  box.SetSelStart(6);
  box.SetSelBullet(true);
  EXPECT_TRUE(box.SelBullet());
  box.SetSelStart(0);
  EXPECT_FALSE(box.SelBullet());
  box.SetSelStart(6);
  box.SetSelBullet(false);
  EXPECT_FALSE(box.SelBullet());
  EXPECT_EQ(box.Text(), QStringLiteral("head\nmeaning one\nmeaning two"));
}

}  // namespace
}  // namespace sundrel
