#pragma once
// The rich-text viewer Form11: one document, rich text with its formatting or plain text, under a
// one-line title. Each opener gives the title and the document; opening it again with another
// document replaces both in the same window. Two texts of a document are live links: a click
// inside the first "离线语音包下载地址1（推荐）" or "离线语音包下载地址2（备选）" opens the
// maker's first or second download page for offline voice packs.
//
// The addresses are the build's own (WebPageUrl), never taken from a document: a document only
// decides where its link texts stand.

#include <QString>
#include <QUrl>
#include <vector>

#include "platform/controls/buttons.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/rich_text_box.h"

namespace sundrel {

class App;

// The maker's pages that the program opens in the default program.
enum class WebPage { HomePageUrl, VoicePackUrl1, VoicePackUrl2 };
QUrl WebPageUrl(WebPage page);

// The download pages whose link text a caret at `caret` (a character offset into `text`) lies in,
// link 1 first: a link counts when its first occurrence starts at s and s < caret <= s + its length.
std::vector<WebPage> VoicePackLinksAt(const QString& text, int caret);

// The help items of the menu "更多": "常见问题" opens SETTING\question.htm in the default program,
// "下载离线语音包" the viewer on the offline voice-pack notice, owned by `owner` (the main window),
// "访问主页" the maker's home page.
void tsn_Click(App& app);
void DownLoadLesson_Click(App& app, Form& owner);
void WebSite_Click(App& app);

class Form11 : public Form {
  Q_OBJECT

 public:
  explicit Form11(App& app);

  void Form_Load() override;

  // Shows `document` (a path under the program folder, "\SETTING\word.rtf") titled `title`, in
  // front of `owner`. A document that cannot be read leaves the pane empty.
  void Open(const QString& title, const QString& document, Form& owner);

  // The link test of a click in the document.
  void RichTextBox1_Click();

  App& app;

  ControlArray<Image> IconImage{"IconImage"};  // 24: the title icon
  Label* Label1 = nullptr;                     // the title
  CommandButton* ExitCommand = nullptr;
  RichTextBox* RichTextBox1 = nullptr;
};

}  // namespace sundrel
