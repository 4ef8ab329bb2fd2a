// The main window's design: the video control bar's two subtitle check images and its volume icon,
// and the mouse events of the control bar, the next-sentence button and the backup engine's video
// surfaces.

#include "app/app.h"
#include "media/video.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

void Form1::CreateVideoPanelControls() {
  // The images and the volume icon close the bar's row, after the replay button; the bar is
  // widened for them.
  Picture4->SetWidth(6780);
  Image12 = new Image(Picture4, "Image12");
  Image12->Move(5640, 120, 225, 240);
  Image13 = new Image(Picture4, "Image13");
  Image13->Move(6030, 120, 225, 240);
  // The volume icon, IconImage(18): a press opens the volume dialog over the video.
  if (Image* volume = IconImage.Add(18, Picture4)) {
    volume->Move(6420, 120, 240, 240);
    volume->LoadPicture(app.Path(QStringLiteral("Bitmap\\Read_0.gif")));
  }

  // Never shown: one line of the Chinese caption font measures the wrapped Chinese caption; the
  // start-up and the font menu give it that font's name and size, its weight stays regular.
  Label* measure = Label1.Add(elements::kCaptionChineseMeasure, this);
  measure->SetVisible(false);
  measure->SetBackStyle(0);
  measure->SetAutoSize(true);
  measure->SetFont(FontSpec{QStringLiteral("新宋体"), 15.0f});
  measure->SetCaption(QStringLiteral("点击"));

  Video& video = app.video();
  connect(Image12, &Control::MouseUp, this, [&video](int, int, int, float, float) { video.SwitchEnglishSubtitle(); });
  connect(Image13, &Control::MouseUp, this, [&video](int, int, int, float, float) { video.SwitchChineseSubtitle(); });
  connect(Picture4, &Control::MouseDown, this, [&video](int, int, int, float, float) { video.Picture4_MouseDown(); });
  connect(Picture4, &Control::MouseMove, this, [&video](int, int, int, float, float) { video.Picture4_MouseMove(); });
  connect(VideoNextCommand, &Control::MouseMove, this,
          [&video](int, int, int, float, float) { video.VideoNextCommand_MouseMove(); });
  connect(Picture8, &Control::MouseMove, this, [&video](int, int, int, float, float) { video.Picture8_MouseMove(); });
  connect(Picture8, &Control::MouseUp, this, [&video](int, int, int, float, float) { video.Picture8_MouseUp(); });
  connect(Picture9, &Control::Click, this, [&video](int) { video.Picture9_Click(); });
  connect(Picture13, &Control::MouseDown, this,
          [&video](int, int, int, float x, float y) { video.Picture13_MouseDown(x, y); });
  connect(Picture13, &Control::MouseMove, this,
          [&video](int, int button, int, float x, float y) { video.Picture13_MouseMove(button, x, y); });
}

}  // namespace sundrel
