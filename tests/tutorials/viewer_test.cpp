// The rich-text viewer and the help items on the fake platform: documents shown with their title,
// the link test of a click by its caret, and the build's own addresses.
#include <gtest/gtest.h>

#include <QTest>
#include <QTextEdit>

#include "authoring/form10.h"
#include "menus/form4.h"
#include "platform/text_files.h"
#include "support/study_fixture.h"
#include "tutorials/form11.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;
using testing::StudySession;

QString U(const char* text) { return QString::fromUtf8(text); }

const QString kLink1 = U("离线语音包下载地址1（推荐）");
const QString kLink2 = U("离线语音包下载地址2（备选）");

TEST(VoicePackLinkTest, ACaretCountsFromJustAfterTheFirstCharacterToJustAfterTheLast) {
  // "ab" + link 1 (14 characters from offset 2) + "\n" + link 2 (from 17) + " " + link 1 again (32).
  const QString text = "ab" + kLink1 + "\n" + kLink2 + " " + kLink1;
  ASSERT_EQ(kLink1.size(), 14);
  const struct {
    int caret;
    std::vector<WebPage> pages;
  } cases[] = {
      {0, {}}, {2, {}},  // just before the first character
      {3, {WebPage::VoicePackUrl1}},  {16, {WebPage::VoicePackUrl1}},  // just after the last
      {17, {}}, {18, {WebPage::VoicePackUrl2}}, {31, {WebPage::VoicePackUrl2}},
      {32, {}}, {33, {}}, {46, {}},  // the second occurrence of link 1 is not live
  };
  for (const auto& c : cases) EXPECT_EQ(VoicePackLinksAt(text, c.caret), c.pages) << c.caret;
  EXPECT_TRUE(VoicePackLinksAt(U("使用说明：没有链接的文字"), 3).empty());
  // Both texts are tested on every click: where one ends the other begins.
  EXPECT_EQ(VoicePackLinksAt(kLink1 + kLink2, 14), (std::vector<WebPage>{WebPage::VoicePackUrl1}));
  EXPECT_EQ(VoicePackLinksAt(kLink1 + kLink2, 15), (std::vector<WebPage>{WebPage::VoicePackUrl2}));
}

TEST(VoicePackLinkTest, TheAddressesAreTheBuildsOwnSecurePages) {
  for (const WebPage page : {WebPage::HomePageUrl, WebPage::VoicePackUrl1, WebPage::VoicePackUrl2}) {
    const QUrl url = WebPageUrl(page);
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), QStringLiteral("https"));
  }
  EXPECT_NE(WebPageUrl(WebPage::VoicePackUrl1).host(), WebPageUrl(WebPage::VoicePackUrl2).host());
  EXPECT_EQ(WebPageUrl(WebPage::HomePageUrl).path(), QStringLiteral("/"));
}

std::unique_ptr<ProgramFolder> HelpFolder() {
  auto folder = std::make_unique<ProgramFolder>();
  // The notice holds both link texts, the second one inside a field whose address the viewer
  // never follows.
  const QByteArray notice = "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fcharset134 x;}}\\f0 "
                            "\\'cf\\'c2\\'d4\\'d8\\par {\\b " +
                            EncodeGbk(kLink1) +
                            "}\\par {\\field{\\*\\fldinst HYPERLINK \"https://elsewhere.example.com/\"}{\\fldrslt " +
                            EncodeGbk(kLink2) + "}}\\par }";
  folder->WriteBytes(U("SETTING/download.rtf"), notice);
  folder->WriteRtf(U("SETTING/word.rtf"), U("单词词形变化说明"));
  folder->WritePlain(U("SETTING/1.txt"), U("Good morning.\n早上好。"));
  folder->WritePlain(U("SETTING/2.txt"), U("早上好。\nGood morning."));
  folder->WritePlain(U("SETTING/question.htm"), U("<html></html>"));
  return folder;
}

// Clicks the viewer's document with the caret at `offset`, as the mouse would leave it.
void ClickAt(Form11& viewer, int offset) {
  auto* edit = viewer.RichTextBox1->findChild<QTextEdit*>();
  ASSERT_NE(edit, nullptr);
  QTextCursor cursor(edit->document());
  cursor.setPosition(offset);
  const QPoint at = edit->cursorRect(cursor).center();
  QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, at);
  ASSERT_EQ(viewer.RichTextBox1->SelStart(), offset);
}

TEST(ViewerTest, TheNoticesLinksOpenTheDownloadPagesByTheCaret) {
  StudySession session({}, 2, false, HelpFolder());
  session.app.Form4->DownLoadLesson->Action()->trigger();
  Form11& viewer = *session.app.Form11.IfLoaded();
  // The notice stands in front of the main window, which owns it.
  EXPECT_EQ(viewer.parentWidget(), &session.form());
  EXPECT_TRUE(viewer.isVisible());
  viewer.Show();
  EXPECT_EQ(viewer.Label1->Caption(), U("离线语音包"));
  const QString text = viewer.RichTextBox1->Text();
  ASSERT_EQ(text, U("下载") + "\n" + kLink1 + "\n" + kLink2);
  QList<QUrl>& opened = session.platform.fakeOpener.opened;

  ClickAt(viewer, 3);  // just before link 1
  EXPECT_TRUE(opened.isEmpty());
  ClickAt(viewer, 3 + 14);  // just after its last character
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0], WebPageUrl(WebPage::VoicePackUrl1));
  ClickAt(viewer, 3 + 15 + 5);  // inside link 2: the build's page, not the field's address
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[1], WebPageUrl(WebPage::VoicePackUrl2));
}

TEST(ViewerTest, OpeningAnotherDocumentReplacesTitleAndTextInTheSameWindow) {
  for (const int dpi : {96, 120}) {
    SCOPED_TRACE(dpi);
    StudySession session({}, 2, false, HelpFolder());
    session.platform.setScreenDpi(dpi);
    Form10& batch = session.app.Form10.Get();
    batch.Option1->SetValue(true);
    batch.Label7->Click(0);  // "查看示例文本"
    Form11& viewer = *session.app.Form11.IfLoaded();
    EXPECT_EQ(viewer.Label1->Caption(), U("示例文本"));
    EXPECT_EQ(viewer.RichTextBox1->Text(), U("Good morning.\n早上好。"));
    EXPECT_EQ(viewer.RichTextBox1->FontSize(), dpi == 96 ? 10.5f : 10.5f * 0.8f);
    const float width = viewer.Width();
    EXPECT_FLOAT_EQ(width, dpi == 96 ? 11985 : 11985 * 0.8f);

    viewer.Open(U("单词词形变化说明"), U("\\SETTING\\word.rtf"), session.form());
    EXPECT_EQ(session.app.Form11.IfLoaded(), &viewer);
    EXPECT_EQ(viewer.Label1->Caption(), U("单词词形变化说明"));
    EXPECT_EQ(viewer.RichTextBox1->Text(), U("单词词形变化说明"));
    EXPECT_FLOAT_EQ(viewer.Width(), width) << "scaled once per load";
    // A document without link texts opens nothing wherever it is clicked.
    viewer.Show();
    ClickAt(viewer, 3);
    EXPECT_TRUE(session.platform.fakeOpener.opened.isEmpty());
    // A missing document leaves the pane empty under its title.
    viewer.Open(U("使用说明"), U("\\SETTING\\sound.rtf"), session.form());
    EXPECT_EQ(viewer.Label1->Caption(), U("使用说明"));
    EXPECT_TRUE(viewer.RichTextBox1->Text().isEmpty());
  }
}

TEST(ViewerTest, TheHelpItemsOpenTheQuestionPageAndTheHomePage) {
  StudySession session({}, 2, false, HelpFolder());
  Form4& menus = session.app.Form4.Get();
  EXPECT_EQ(menus.MoreSoftware->Caption(), U("更多"));
  menus.tsn->Action()->trigger();
  menus.WebSite->Action()->trigger();
  const QList<QUrl>& opened = session.platform.fakeOpener.opened;
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[0], QUrl::fromLocalFile(session.folder->FilePath(U("SETTING/question.htm"))));
  EXPECT_EQ(opened[1], WebPageUrl(WebPage::HomePageUrl));
  EXPECT_FALSE(session.app.Form11.IsLoaded());
}

}  // namespace
}  // namespace sundrel
