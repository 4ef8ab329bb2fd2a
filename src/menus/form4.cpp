#include "menus/form4.h"

#include "app/app.h"
#include "words/word_lookup.h"

namespace sundrel {

Form4::Form4(App& app_) : Form("Form4"), app(app_) {
  DownLoadLesson = new MenuItem(this, "DownLoadLesson");
  DownLoadLesson->SetCaption(QStringLiteral("下载离线语音包"));
  RichTextBox1 = new RichTextBox(this, QStringLiteral("RichTextBox1"));
  RichTextBox1->SetVisible(false);
  RichTextBox2 = new RichTextBox(this, QStringLiteral("RichTextBox2"));
  RichTextBox2->SetVisible(false);
  VideoSize.Add(0, this)->SetCaption(QStringLiteral("放大视频"));
  VideoSize.Add(1, this)->SetCaption(QStringLiteral("缩小视频"));
  VideoSize.Add(2, this)->SetCaption(QStringLiteral("-"));
  VideoSize.Add(3, this)->SetCaption(QStringLiteral("关闭视频"));
}

}  // namespace sundrel

namespace sundrel {

void Form4::Form_Load() { app.words().ReadWordLibrary(); }

}  // namespace sundrel
