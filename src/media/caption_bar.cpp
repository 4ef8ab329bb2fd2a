#include "media/caption_bar.h"

namespace sundrel {

// The bar's background: keyed out, so that only the text shows over the video and a press between
// the letters reaches the window below.
constexpr qint32 kKeyColour = RGB(0, 0, 255);

Form15::Form15(App& app_) : Form("Form15"), app(app_) {
  Move(0, 0, 9000, 1200);
  SetBackColor(kKeyColour);
  WordsPicture = new DrawnPictureBox(this, "WordsPicture");
  WordsPicture->Move(0, 0, 9000, 1200);
  WordsPicture->SetBackColor(kKeyColour);
  WordsPicture->SetBorderStyle(0);
  DrawnLabel* word = Label1.Add(0, WordsPicture);
  word->SetVisible(false);
  word->SetBackStyle(0);
  word->SetAutoSize(true);
  word->SetForeColor(RGB(255, 255, 255));
  word->SetFont(FontSpec{QStringLiteral("Arial"), 28.0f, /*bold=*/true});
  word->Move(0, 60);
  Label2 = new Label(WordsPicture, "Label2");
  Label2->SetBackStyle(0);
  Label2->SetForeColor(RGB(255, 255, 255));
  Label2->SetFont(FontSpec{QStringLiteral("微软雅黑"), 18.0f, /*bold=*/true});
  Label2->Move(0, 700, 9000, 450);
  SetColorKey(kKeyColour);
}

}  // namespace sundrel
