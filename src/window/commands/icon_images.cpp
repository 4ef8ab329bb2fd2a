// The one set of mouse handlers of the icon array IconImage, whichever panel an icon stands on:
// the title icon's drag and double-click, the level icons' message, the speakers, the mini
// strip's settings icon, the finished-sentence marks, the volume icon, the rating stars' tip, the
// word-browse level icon's tip, the help and key-sentence icons and the two rewrite icons. Every other index does nothing.

#include "app/app.h"
#include "app/notice_title.h"
#include "media/form17.h"
#include "media/playback.h"
#include "media/video_form.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "platform/controls/image.h"
#include "platform/controls/menu_item.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/text_box.h"
#include "platform/dialogs.h"
#include "stats/statistics_panel.h"
#include "window/commands/commands.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/frame/window_frame.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

void Commands::IconImage_MouseDown(int index, float x, float y) {
  Form1& f1 = *app.Form1;
  // 1.
  if (index == 64 || index == 66 || index == 67) app.wordCard().skl();
  // 2.
  if (index == elements::kTitleDragImage) app.frame().DragSource_MouseDown(x, y);
  // 3. A picture that cannot be read leaves the icon as it was.
  if (index == elements::kWordBrowsingSpeaker)
    f1.IconImage(elements::kWordBrowsingSpeaker).LoadPicture(app.Path(QStringLiteral("Bitmap\\Read_1.gif")));
  // 4.
  if (index == 17) app.Form2->MiniSet->Popup();
  // 5.
  if (index == 55 || index == 56) app.dictation().DoneIcon_MouseDown();
  // 6.
  if (index == 18) app.Form17->Show(app.VideoForm.Get());
}

void Commands::IconImage_MouseMove(int index, int button, float x, float y) {
  // 1, 3. The drag of the title strip; the window's pointer becomes the arrow whatever the buttons.
  if (index == elements::kTitleDragImage) app.frame().DragSource_MouseMove(WindowFrame::DragSource::TitleIcon, button, x, y);
  // 2.
  if (!StarTipText(index).isEmpty()) StatisticsPanel(app).ShowStarTip(index);
  // 4. The word-browse level icon's tip.
  if (index == elements::kWordBrowsingLevelIcon) app.words().ShowLevelTip();
}

void Commands::IconImage_MouseUp(int index) {
  Form1& f1 = *app.Form1;
  if (index == elements::kTitleDragImage) app.frame().DragSource_MouseUp();
  // 1.
  if (index == 2) {
    app.media().VoicePause();
    app.words().WordHelp();
  }
  // 2.
  if (index == elements::kDictationResultsIcon) app.dictation().ShowResults();
  // 3.
  if (index == elements::kKeySentenceIcon) MsgBox(QStringLiteral("当前句为重点句"), vbInformation, kNoticeTitle);
  // 4.
  if (index == 23) {
    app.dictation().RewriteBlank();
    f1.Picture7(elements::kRewriteStrip).SetVisible(false);
  }
  // 5.
  if (index == elements::kWordBrowsingSpeaker) {
    f1.IconImage(elements::kWordBrowsingSpeaker).LoadPicture(app.Path(QStringLiteral("Bitmap\\Read_0.gif")));
    app.media().VoicePause();
    app.words().ReadWord();
  }
  // 6. Only while the word-right bubble shows.
  if (index == 13) app.dictation().RewriteBackWord();
}

void Commands::IconImage_DblClick(int index) {
  if (index == elements::kTitleDragImage) app.frame().ToggleMaximised();
}

}  // namespace sundrel
