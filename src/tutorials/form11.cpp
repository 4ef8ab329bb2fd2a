/*
 * Shows a titled document in a window and opens web pages from it. Open sets title and text; a
 * click then compares the caret with known link texts, turns a hit into a WebPage and looks up its
 * address in a fixed table. Addresses therefore come from that table, not from the document. The
 * help items' free functions use the same table, the same window or the desktop opener.
 */
#include "tutorials/form11.h"

#include "app/app.h"
#include "app/platform.h"
#include "platform/services/desktop_opener.h"
#include "platform/values.h"
#include "tutorials/logging.h"
#include "tutorials/tutorial_window.h"

namespace sundrel {

namespace {

constexpr int kTitleIcon = 24;

// The build's addresses, the only ones the viewer and the help items open.
struct WebAddress {
  WebPage page;
  const char* url;
};
constexpr WebAddress kWebAddresses[] = {
    {WebPage::HomePageUrl, "https://sundrel.example.org/"},
    {WebPage::VoicePackUrl1, "https://sundrel.example.org/voice-packs/"},
    {WebPage::VoicePackUrl2, "https://mirror.sundrel.example.net/voice-packs/"},
};

struct VoicePackLink {
  const char16_t* text;
  WebPage page;
};
constexpr VoicePackLink kVoicePackLinks[] = {
    {u"离线语音包下载地址1（推荐）", WebPage::VoicePackUrl1},
    {u"离线语音包下载地址2（备选）", WebPage::VoicePackUrl2},
};

}  // namespace

QUrl WebPageUrl(WebPage page) {
  for (const WebAddress& address : kWebAddresses) {
    if (address.page == page) return QUrl(QString::fromLatin1(address.url));
  }
  // A page without a row in the table gives an empty QUrl.
  return {};
}

// Only the first occurrence of each link text counts. The caret must be past its first edge and
// may stand at its end: a text of 10 characters starting at 5 is hit by carets 6 to 15.
std::vector<WebPage> VoicePackLinksAt(const QString& text, int caret) {
  std::vector<WebPage> pages;
  for (const VoicePackLink& link : kVoicePackLinks) {
    const QStringView linkText(link.text);
    const qsizetype start = text.indexOf(linkText);
    if (start >= 0 && start < caret && caret <= start + linkText.size()) pages.push_back(link.page);
  }
  return pages;
}

void tsn_Click(App& app) {
  // No test first: a missing page opens nothing, without a word.
  app.platform.opener().openPath(app.Path(QStringLiteral("\\SETTING\\question.htm")));
}

void DownLoadLesson_Click(App& app, Form& owner) {
  app.Form11->Open(QStringLiteral("离线语音包"), QStringLiteral("\\SETTING\\download.rtf"), owner);
}

void WebSite_Click(App& app) { app.platform.opener().openUrl(WebPageUrl(WebPage::HomePageUrl)); }

Form11::Form11(App& app_) : Form("Form11"), app(app_) {
  SetCaption(QStringLiteral("Form11"));
  SetShowInTaskbar(false);
  SetBackColor(RGB(240, 247, 255));
  Move(0, 0, 11985, 9000);
  TitleIcon(*IconImage.Add(kTitleIcon, this), app.Path(QStringLiteral("Bitmap\\TreeBook.png")), 90, 150);
  Label1 = new Label(this, "Label1");
  TitleLabel(*Label1, 420, 180, QStringLiteral("示例文本"));
  ExitCommand = CloseButton(*this, 11325);
  RichTextBox1 = new RichTextBox(this, "RichTextBox1");
  RichTextBox1->Move(60, 510, 11880, 8430);
  // The font of a plain-text document.
  RichTextBox1->SetFontName(QStringLiteral("新宋体"));
  RichTextBox1->SetFontSize(10.5f);
  RichTextBox1->SetLocked(true);
  connect(RichTextBox1, &Control::Click, this, [this](int) { RichTextBox1_Click(); });
  DragByBackground();
}

void Form11::Form_Load() {
  // 1.
  if (!LoadPicture(app.Path(QStringLiteral("Bitmap\\face01.jpg")))) qCDebug(lcTutorials) << "Form11: no background picture";
  // 2.
  ScaleForOwnScreen(*this, app.platform.screenDpi());
  // Comes after the scaling, so that the window is centred at its final size.
  CenterOnScreen();
}

void Form11::Open(const QString& title, const QString& document, Form& owner) {
  Label1->SetCaption(title);
  if (!RichTextBox1->SetFileName(app.Path(document))) {
    qCDebug(lcTutorials) << "Form11: document missing or unreadable:" << document;
    // Without this, the previous document would stay visible under the new title.
    RichTextBox1->SetText(QString());
  }
  Show(owner);
}

void Form11::RichTextBox1_Click() {
  // Depends on the link texts in the document matching kVoicePackLinks exactly; a reworded link no
  // longer opens anything.
  for (WebPage page : VoicePackLinksAt(RichTextBox1->Text(), RichTextBox1->SelStart())) {
    // A page that no program opens is left unopened without a word.
    app.platform.opener().openUrl(WebPageUrl(page));
  }
}

}  // namespace sundrel
