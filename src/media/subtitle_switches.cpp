// The subtitle switches: the items of the video settings menu "视频播放设置" and the control bar's
// two check images switch the English and the Chinese caption line, with the same captions,
// pictures and caption-bar effects.

#include "app/app.h"
#include "media/caption_bar.h"
#include "media/video.h"
#include "menus/form2.h"
#include "platform/controls/image.h"
#include "platform/controls/menu_item.h"
#include "window/design/form1.h"

namespace sundrel {

void Video::SwitchEnglishSubtitle() {
  SharedState& s = app.state;
  Form15& bar = *app.Form15;
  // Shown only at exactly 1, as start-up shows it.
  const bool show = s.VideoEnglishCheck != 1;
  s.VideoEnglishCheck = show ? 1 : 0;
  app.Form1->Image12->LoadPicture(
      app.Path(show ? QStringLiteral("Bitmap\\EnglishCheck_1.jpg") : QStringLiteral("Bitmap\\EnglishCheck_0.jpg")));
  app.Form2->VideoSetEnglish->SetCaption(show ? QStringLiteral("关闭英文字幕") : QStringLiteral("显示英文字幕"));
  // The words keep the places of the last layout, which places them hidden too.
  for (int i = 1; i <= s.SenWordCount; ++i) {
    if (DrawnLabel* word = bar.Label1[i]) word->SetVisible(show);
  }
}

void Video::SwitchChineseSubtitle() {
  SharedState& s = app.state;
  // Hidden only at exactly 0, as start-up shows it.
  const bool show = s.VideoChineseCheck == 0;
  s.VideoChineseCheck = show ? 1 : 0;
  app.Form1->Image13->LoadPicture(
      app.Path(show ? QStringLiteral("Bitmap\\ChineseCheck_1.jpg") : QStringLiteral("Bitmap\\ChineseCheck_0.jpg")));
  app.Form2->VideoSetChinese->SetCaption(show ? QStringLiteral("关闭中文字幕") : QStringLiteral("显示中文字幕"));
  app.Form15->Label2->SetVisible(show);
  // The bar's height depends on the Chinese line.
  xdp();
}

}  // namespace sundrel
