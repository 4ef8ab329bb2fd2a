// The main window's design: the tab strip of the study modes with its marks, the focus holders of
// the two text pages, the video preview above the course tree, and the timers that give the focus
// back and re-show the media-player window.

#include "app/app.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/design/form1_design.h"
#include "window/design/form1_tabs.h"

namespace sundrel {

using design::Hidden;

namespace {

constexpr float kTabTop = 345, kTabWidth = 1005, kTabHeight = 1095;
// The caption is 60 twips taller than the design gives, so that the font's descent shows.
constexpr float kCaptionTop = 645, kCaptionWidth = 720, kCaptionHeight = 240;

// A focus holder: a combo box too small to be seen, behind the page whose keys it takes.
ComboBox* FocusHolder(QWidget* container, const char* name) {
  auto* holder = new ComboBox(container, QString::fromLatin1(name));
  holder->Move(0, 0, 15, 15);
  holder->ZOrder(1);
  return holder;
}

}  // namespace

void Form1::CreateTabControls() {
  // The marks of the selected tab stand behind the tabs: two frames and a bar under the caption.
  Shape* outer = ModeShape.Add(elements::kSelectedTabOuter, this);
  outer->Move(tabs::kTabs[0].left - 30, kTabTop - 30, kTabWidth, kTabHeight);
  outer->SetBorderColor(RGB(110, 150, 210));
  Shape* inner = ModeShape.Add(elements::kSelectedTabInner, this);
  inner->Move(outer->Left() + 15, kTabTop - 15, 975, 1065);
  inner->SetBackStyle(1);
  inner->SetBackColor(RGB(226, 236, 250));
  inner->SetBorderColor(RGB(190, 208, 235));

  for (const tabs::TabDesign& tab : tabs::kTabs) {
    Image* image = TabImage.Add(tab.mode, this);
    image->Move(tab.left, kTabTop, kTabWidth, kTabHeight);
    image->LoadPicture(app.Path(QStringLiteral("Bitmap\\Tab%1.png").arg(tab.mode)));
    image->SetMousePointer(vbCustom);
    image->SetToolTipText(QString::fromUtf8(tab.caption));
    if (!Label1.Exists(tab.captionLabel)) {  // the three dictation tabs share one caption
      Label* caption = Label1.Add(tab.captionLabel, this);
      caption->Move(tab.captionLeft, kCaptionTop, kCaptionWidth, kCaptionHeight);
      caption->SetBackStyle(0);
      caption->SetAlignment(2);
      caption->SetFont(design::kSmallFont);
      caption->SetCaption(QString::fromUtf8(tab.caption));
      // A click on the caption is a click on its tab, which lies under it.
      caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
  }
  Image* marker = IconImage.Add(elements::kModeTabMark, this);
  marker->Move(tabs::kTabs[0].left, 930, kTabWidth, 90);
  marker->LoadPicture(app.Path(QStringLiteral("Bitmap\\TabMark.png")));
  marker->SetStretch(true);
  Image* drag = Hidden(IconImage.Add(elements::kTitleDragImage, this));
  drag->Move(tabs::kVideoTabLeft, kTabTop, kTabWidth, 675);
  drag->LoadPicture(app.Path(QStringLiteral("Bitmap\\TabDrag.png")));

  Combo2 = FocusHolder(AllWordModePicture, "Combo2");
  Combo1 = FocusHolder(TextModePicture, "Combo1");

  // The preview area and its backdrop, hidden until a video lesson is open.
  Label* backdrop = Hidden(Label1.Add(elements::kPreviewBackdrop, this));
  backdrop->Move(30, 1020, 2975, 2327);
  backdrop->SetBackColor(RGB(203, 221, 239));
  Picture6 = Hidden(new PictureBox(this, "Picture6"));
  Picture6->Move(30, 1020, 2955, 2310);
  Picture6->SetBackColor(RGB(0, 0, 0));

  ModeControl& modes = app.modes();
  TabImage.Connect(&Control::Click, this, [&modes](int index) { modes.TabImage_Click(ModeFromNumber(index)); });
}

}  // namespace sundrel
