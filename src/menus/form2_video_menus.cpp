// The video settings menu "视频播放设置" of the hidden menu window Form2: its subtitle items (the
// switches are Video's), "全屏播放", and the font submenu "字体设置", which chooses either caption
// line's font or restores both.

#include "app/app.h"
#include "library/lesson_library.h"
#include "media/caption_bar.h"
#include "media/video.h"
#include "menus/form2.h"
#include "platform/controls/menu_item.h"
#include "platform/dialogs.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

const QString kFullScreenOn = QStringLiteral("退出全屏");
constexpr int kEnglishFont = 0, kChineseFont = 1, kDefaultFonts = 3;
// Screen fonts only, with a Help button.
constexpr int kFontDialogFlags = 5;

}  // namespace

void Form2::ConnectVideoMenus() {
  Video& video = app.video();
  connect(VideoSetEnglish, &MenuItem::Click, this, [&video](int) { video.SwitchEnglishSubtitle(); });
  connect(VideoSetChinese, &MenuItem::Click, this, [&video](int) { video.SwitchChineseSubtitle(); });
  connect(AllScreen, &MenuItem::Click, this, [this](int) { AllScreen_Click(); });
  VideoSize.Connect(&MenuItem::Click, this, [this](int index) { VideoSize_Click(index); });
}

void Form2::VideoSize_Click(int index) {
  if (index != kEnglishFont && index != kChineseFont && index != kDefaultFonts) return;
  // 1, 2. The dialog opens over the windowed, paused video.
  if (AllScreen->Caption() == kFullScreenOn) xxcc();
  app.video().VideoPauseCommand_Click();
  Form15& bar = *app.Form15;
  Form1& form = *app.Form1;
  DrawnLabel& words = bar.Label1(0);
  Label& chinese = *bar.Label2;
  Label& measure = form.Label1(elements::kCaptionChineseMeasure);
  CommonDialog& dialog = form.CommonDialog1;
  auto setWordFont = [&bar, &words](const QString& name, float size) {
    words.SetFontSize(size);
    words.SetFontName(name);
    for (int i = 1; i <= bar.Label1.UBound(); ++i) {
      if (DrawnLabel* word = bar.Label1[i]) {
        word->SetFontSize(size);
        word->SetFontName(name);
      }
    }
  };
  auto copyToMeasure = [&chinese, &measure] {
    measure.SetFontSize(chinese.FontSize());
    measure.SetFontName(chinese.FontName());
  };
  switch (index) {
    case kEnglishFont:
      dialog.FontSize = words.FontSize();
      dialog.FontName = words.FontName();
      dialog.Flags = kFontDialogFlags;
      // Cancelled, the fonts stay and the lesson is not reloaded.
      if (!dialog.ShowFont()) return;
      setWordFont(dialog.FontName, dialog.FontSize);
      break;
    case kChineseFont:
      dialog.FontSize = chinese.FontSize();
      dialog.FontName = chinese.FontName();
      dialog.Flags = kFontDialogFlags;
      if (!dialog.ShowFont()) return;
      chinese.SetFontSize(dialog.FontSize);
      chinese.SetFontName(dialog.FontName);
      copyToMeasure();
      break;
    default:
      words.SetFontSize(26.25f);
      words.SetFontName(QStringLiteral("Arial"));
      chinese.SetFontSize(21.75f);
      chinese.SetFontName(QStringLiteral("新宋体"));
      setWordFont(QStringLiteral("Arial"), words.FontSize());
      copyToMeasure();
      break;
  }
  // The reload builds the caption tokens again in the new font and lays the bar out.
  app.library().LoadData();
}

}  // namespace sundrel
