// Finishing the first view: the last step of the start-up and the tick of WinTimer once
// the load handler has returned. Neither may end the program, so each step checks what it
// works on before it acts.

#include "app/app.h"
#include "app/platform.h"
#include "app/settings_slots.h"
#include "app/start_up.h"
#include "library/course_catalogue.h"
#include "media/playback.h"
#include "media/video.h"
#include "menus/form2.h"
#include "menus/form4.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/values.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {


void SelectNode(TreeView& tree, int node) {
  if (node >= 1 && node <= tree.NodeCount()) tree.Nodes(node).SetSelected(true);
}

}  // namespace

void StartUp::GetTime() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  Form2& menus = app.Form2.Get();
  // 1. The text-style marks follow the restored Chinese-lines switch.
  const bool bilingual = s.AllChineseCheck == 1;
  menus.TextStyle(0).SetChecked(bilingual);
  menus.TextStyle(1).SetChecked(!bilingual);
  // 2. Every font is looked at; "微软雅黑" anywhere in the list counts.
  s.WinOrder = 0;
  for (const QString& name : app.platform.screenFonts()) {
    if (name == QStringLiteral("微软雅黑")) s.WinOrder = 1;
  }
  // 3. The hint labels stand further right with that font.
  const float left = (s.WinOrder == 1 ? 690 : 645) * s.DpiRatio;
  for (Label* label : {form.CueChineseLabel, form.CueFristLabel, form.WordReadLabel, form.CuePronLabel,
                       form.CueWordTextLabel}) {
    label->SetLeft(left);
  }
  // 4. The video window's saved state.
  app.Form4->VideoSize(3).SetCaption(s.TM29 == kVideoWindowShown ? QStringLiteral("关闭视频")
                                                                 : QStringLiteral("打开视频"));
  // 5.
  app.video().CloseVideo();
}

void StartUp::WinTimer_Timer() {
  auto& s = app.state;
  Form1* loaded = app.Form1.IfLoaded();
  if (!loaded) return;
  Form1& form = *loaded;
  const float ratio = s.DpiRatio;
  // 1. Field 5 as read at start: a window saved maximised shows the video at its saved size.
  if (SettingsField(5) == QStringLiteral("1")) app.video().VideoSizeZoom();
  // 2.
  form.WinTimer->setEnabled(false);
  // 3 to 5.
  app.video().SetVideoFormPos();
  PlaceFirstFullTextRow();
  app.video().SetNoteVideo();
  // 6. The sentence timing panel, centred on the window and shifted right. Sizes are made
  // whole before they are halved.
  PictureBox& timing = form.Picture7(elements::kSentenceTiming);
  timing.SetLeft(IntDiv(form.Width(), 2) - IntDiv(timing.Width(), 2) + 400 * ratio);
  timing.SetTop(IntDiv(form.Height(), 2) - IntDiv(timing.Height(), 2));
  // 7. Word browsing starts with an empty typing box and the sentence paused at its start.
  if (s.ModeIndex == StudyMode::WordBrowsing) {
    TextBox& box = form.Text1(elements::kSpellingBox);
    box.SetText(QString());
    s.SpellRevealCount = 0;
    box.SetFocus();  // nothing happens while the box cannot take the focus
    s.NoteReadSen = false;
    app.media().VoicePause();
    app.Form1->Timer19->setEnabled(true);
  }
  // 8, 9.
  if (s.ModeIndex == StudyMode::Video) app.modes().SetMovieSize();
  if (s.CurrentBook == kNoteBook) {
    app.video().SetNoteVideo();
    app.modes().SetNoteTreeView();
  }
  // 10. Selecting the node before the open lesson's and then its own scrolls the selection
  // into view.
  SelectNode(*form.TreeView1, s.NodeIndex - 1);
  SelectNode(*form.TreeView1, s.NodeIndex);
  // 11, 12. The panel's layout fits the dictionary box to the panel once the box stands in place.
  app.words().SetCnTop();
}

}  // namespace sundrel
