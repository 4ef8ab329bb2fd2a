/*
 * Builds a tree of popup menus in the constructor and loads the word data in Form_Load. Clicks do
 * little here: they go on to handlers that get the App, or to the video and word objects reached
 * through it. The level and exam lists are kept in WordLists as decoded text, while the library is
 * read by WordLookup. A list that cannot be read ends as an empty string, and the loading goes on
 * with the next one.
 */
#include "menus/form4.h"

#include "app/app.h"
#include "app/notice_title.h"
#include "media/video.h"
#include "menus/logging.h"
#include "platform/dialogs.h"
#include "platform/text_files.h"
#include "tutorials/form11.h"
#include "window/design/form1.h"
#include "words/word_lookup.h"

namespace sundrel {

Form4::Form4(App& app_) : Form("Form4"), app(app_) {
  MoreSoftware = new MenuItem(this, "MoreSoftware");
  MoreSoftware->SetCaption(QStringLiteral("更多"));
  tsn = new MenuItem(MoreSoftware, "tsn");
  tsn->SetCaption(QStringLiteral("常见问题"));
  DownLoadLesson = new MenuItem(MoreSoftware, "DownLoadLesson");
  DownLoadLesson->SetCaption(QStringLiteral("下载离线语音包"));
  WebSite = new MenuItem(MoreSoftware, "WebSite");
  WebSite->SetCaption(QStringLiteral("访问主页"));
  connect(tsn, &MenuItem::Click, this, [this](int) { tsn_Click(app); });
  // Form1 is fetched when the click comes, so this connection does not need it while the
  // constructor runs.
  connect(DownLoadLesson, &MenuItem::Click, this, [this](int) { DownLoadLesson_Click(app, app.Form1.Get()); });
  connect(WebSite, &MenuItem::Click, this, [this](int) { WebSite_Click(app); });
  RichTextBox1 = new RichTextBox(this, QStringLiteral("RichTextBox1"));
  RichTextBox1->SetVisible(false);
  RichTextBox2 = new RichTextBox(this, QStringLiteral("RichTextBox2"));
  RichTextBox2->SetVisible(false);
  VideoWin = new MenuItem(this, "VideoWin");
  VideoWin->SetCaption(QStringLiteral("视频窗口"));
  VideoSize.Add(0, VideoWin)->SetCaption(QStringLiteral("放大视频"));
  VideoSize.Add(1, VideoWin)->SetCaption(QStringLiteral("缩小视频"));
  VideoSize.Add(2, VideoWin)->SetCaption(QStringLiteral("-"));
  VideoSize.Add(3, VideoWin)->SetCaption(QStringLiteral("关闭视频"));
  VideoSize.Connect(&MenuItem::Click, this, [this](int index) { app.video().VideoSize_Click(index); });
  WordCueMenu = new MenuItem(this, "WordCueMenu");
  WordCueMenu->SetCaption(QStringLiteral("填空提示"));
  const char* hints[] = {"词义(F1)", "字母(F2)", "读词(F3)", "音标(F4)", "单词(F5)"};
  // The position in hints is both the item's index and the value a click puts in pmk: "读词(F3)" is
  // item 2.
  for (int k = 0; k < 5; ++k) WordCueMenuSet.Add(k, WordCueMenu)->SetCaption(QString::fromUtf8(hints[k]));
  WordCueMenuSet.Connect(&MenuItem::Click, this, [this](int index) {
    // TextWordMenu takes no argument, so the choice has to be in the shared state before the call.
    app.state.pmk = index;
    app.words().TextWordMenu();
  });
}

}  // namespace sundrel

namespace sundrel {

namespace {

// One list file, read whole as GBK text; empty when it is missing or cannot be read.
QString ReadWordList(App& app, const QString& relative) {
  const QString path = app.Path(relative);
  if (path.isEmpty()) return {};
  const std::optional<QByteArray> bytes = ReadFileBytes(path);
  if (!bytes) {
    // The category starts at warning level, so this message shows only when debug output is
    // switched on for it.
    qCDebug(lcMenus) << "Form4: word list missing or unreadable:" << path;
    return {};
  }
  return DecodeGbk(*bytes);
}

}  // namespace

// File numbers start at 1 and the arrays at 0: 1.dat fills levels[0] and S7.dat fills sorts[6].
void Form4::Form_Load() {
  // 1.
  for (int n = 1; n <= 5; ++n)
    WordLists.levels[n - 1] = ReadWordList(app, QStringLiteral("SETTING\\Level\\%1.dat").arg(n));
  // 2. A library that is there but unreadable is kept from every save; the user hears of it once.
  WordLookup& words = app.words();
  words.ReadWordLibrary();
  if (!words.WordLibraryWritable)
    MsgBox(QStringLiteral("单词库文件 SETTING\\lib.dll 无法读取，本次运行中对单词库的修改不会保存，以免覆盖原文件。"),
           vbInformation, kNoticeTitle);
  // 3.
  for (int n = 1; n <= 7; ++n)
    WordLists.sorts[n - 1] = ReadWordList(app, QStringLiteral("SETTING\\Level\\S%1.dat").arg(n));
}

}  // namespace sundrel
