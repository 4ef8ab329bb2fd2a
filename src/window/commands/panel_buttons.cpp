// The one click dispatch of the panel buttons Command12: the backup video frame, the
// mini strip, the engine panel, the notebook tip, the note box, the timing panel, the full-text
// lesson steps, the statistics panel and the rename-notebook panel; and the click on the sentence
// panel's Chinese line.

#include "app/app.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "platform/controls/label.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/text_box.h"
#include "stats/statistics_panel.h"
#include "window/commands/commands.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/frame/window_frame.h"
#include "words/word_card.h"

namespace sundrel {

void Commands::Command12_Click(int index) {
  Form1& f1 = *app.Form1;
  using namespace elements;
  switch (index) {
    case 1:
      // The backup engine's video frame leaves the visible area past the window's left edge.
      if (f1.Picture13) f1.Picture13->SetLeft(-f1.Picture13->Width() - 60 * app.state.DpiRatio);
      app.modes().SetFoc();
      break;
    case 2:
      app.Form2->MiniExit_Click();
      break;
    case 3:
      app.frame().MiniMinimise_Click();
      break;
    case Number(kEngineClose):
      app.media().CloseEnginePanel();
      break;
    case Number(kImportNoticeClose):
    case Number(kImportNoticeCloseIcon):
      f1.Picture7(kImportNotice).SetVisible(false);
      app.modes().SetFoc();
      break;
    case Number(kImportNoticeOpen):
      app.library().OpenNotebook();
      break;
    case Number(kNoteClose):
      app.fullText().CloseNotePanel();
      break;
    case Number(kPreviousLessonButton):
      app.library().IntoBackLesson();
      break;
    case Number(kNextLessonButton):
      app.library().IntoNextLesson();
      break;
    case 26:
    case 27:
      StatisticsPanel(app).Close();
      break;
    case 28:
      StatisticsPanel(app).ShowRule();
      break;
    case Number(kRenameOk):
      app.Form2->RenameNotebook(f1.Text1(kRenameBox).Text());
      break;
    case Number(kRenameCancel):
    case Number(kRenameClose):
      f1.Picture7(kRenamePanel).SetVisible(false);
      break;
    default:
      if (index >= 15 && index <= 22) TimingCommand(index);
      break;
  }
}

void Commands::SenChineseLabel_Click() {
  Form1& f1 = *app.Form1;
  app.wordCard().HideWordPictureForm();
  f1.SenChineseLabel->SetVisible(false);
  f1.Label1(elements::kChinesePlaceholder).SetVisible(true);
  if (f1.NoneNotePicture) f1.NoneNotePicture->SetVisible(false);
  if (f1.SenNoteText) f1.SenNoteText->SetVisible(false);
}

}  // namespace sundrel
