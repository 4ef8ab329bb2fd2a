#include "menus/form4.h"

#include "app/app.h"
#include "media/video.h"
#include "words/word_lookup.h"

namespace sundrel {

Form4::Form4(App& app_) : Form("Form4"), app(app_) {
  DownLoadLesson = new MenuItem(this, "DownLoadLesson");
  DownLoadLesson->SetCaption(QStringLiteral("下载离线语音包"));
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
}

}  // namespace sundrel

namespace sundrel {

void Form4::Form_Load() { app.words().ReadWordLibrary(); }

}  // namespace sundrel
