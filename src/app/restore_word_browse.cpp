// Step 32 of the start-up: reading the word after it is spelled in the two dictation modes, the
// word-browse pacing (manual or automatic next word, the readings of each word and the pause
// between them), the recording-engine marks and the closing layout steps.

#include "app/app.h"
#include "app/start_up.h"
#include "authoring/form6.h"
#include "menus/form2.h"
#include "menus/menu_builder.h"
#include "platform/values.h"
#include "recorder/audio_recorder.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

using menus::kWordPauses;
using menus::kWordReadCounts;

void StartUp::RestoreWordBrowseOptions() {
  auto& s = app.state;
  Form1& form = app.Form1.Get();
  Form2& m = app.Form2.Get();
  const float ratio = s.DpiRatio;
  // 1, 2. A ticked read-word moves the notice out of its place.
  RestoreField(64);
  if (m.WriteReadWord->Checked()) form.Picture7(elements::kWordSpelledBubble).SetTop(-380 * ratio);
  RestoreField(65);
  form.Picture7(elements::kWordRightBubble).SetTop((m.BackReadWord->Checked() ? -505 : 505) * ratio);
  // 3, 4. Manual browsing uses the recorder, loaded once for the whole run and never unloaded
  // from here.
  RestoreField(66);
  m.RecordModeSet(1).SetChecked(s.WordAutoMode);
  m.RecordModeSet(0).SetChecked(!s.WordAutoMode);
  m.WordLate->SetCaption(s.WordAutoMode ? QStringLiteral("词义缓出") : QStringLiteral("点出词义"));
  if (!s.WordAutoMode) app.AudioRecorder.Get();
  // 5.
  m.SenRecSet(0).SetChecked(s.RecordMode == 1);
  m.SenRecSet(1).SetChecked(s.RecordMode != 1);
  // 6. A count no item stands for is kept as it is.
  if (const auto count = FieldNumber(67)) s.WordReadCount = *count;
  for (int item = 0; item < static_cast<int>(std::size(kWordReadCounts)); ++item) {
    m.WordReadNumSet(item).SetChecked(s.WordReadCount == kWordReadCounts[item]);
  }
  // 7. The timer is the pause's only store; an interval it refuses leaves the one it has.
  Timer* pause = form.Timer25.size() > Form1::kNextWordReading ? form.Timer25[Form1::kNextWordReading] : nullptr;
  if (pause) {
    RestoreField(68);
    for (int item = 0; item < static_cast<int>(std::size(kWordPauses)); ++item) {
      if (pause->interval() == kWordPauses[item]) m.WordIntTimeSet(item).SetChecked(true);
    }
  }
  // 8, 9. The player's crop and the video-size items were set after the first lesson opened.
  // 10.
  form.Picture7(elements::kRewriteStrip).SetHeight(form.SenWordLabel(0).Height());
  // 11. Loaded hidden, above the screen; not scaled.
  app.Form6.Get().SetTop(-8560);
  // 12. The engine panel in the middle of the window.
  PictureBox& engines = form.Picture7(elements::kEnginePanel);
  engines.SetLeft(CentredOffset(form.Width(), engines.Width()) + 760 * ratio);
  engines.SetTop(CentredOffset(form.Height(), engines.Height()));
}

}  // namespace sundrel
