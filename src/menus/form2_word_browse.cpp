// Word browsing's own items of "跟读对比": the next word by hand or by itself, the readings of
// each word, the pause after each reading and the held-back meaning. The pause lives only in the
// interval of Timer25 slot 11.

#include "app/app.h"
#include "app/notice_title.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "menus/menu_builder.h"
#include "platform/dialogs.h"
#include "recorder/audio_recorder.h"
#include "window/design/form1.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

// In the automatic mode a held-back meaning shows only after the word's readings and pauses, and
// only when the sentence is read: the two notices say so, in their long form when the learner
// switches to the automatic mode and their short form when the meaning is held back in it.
void GiveHeldBackNotices(Form2& menus, bool longForm) {
  const QString lead = longForm ? QStringLiteral("自动模式下“点出词义”将转为词义自动缓出功能，") : QString();
  if (menus.WordReadNumSet(0).Checked() && menus.WordIntTimeSet(0).Checked()) {
    MsgBox(lead + QStringLiteral("如需调整词义缓出时间，请增加单词的朗读次数或间隔时间"), vbInformation, kNoticeTitle);
  }
  if (menus.RecordModeReadSet(0).Checked()) {
    MsgBox(lead + QStringLiteral("使用词义自动缓出功能，句子朗读至少1次"), vbInformation, kNoticeTitle);
  }
}

}  // namespace

void Form2::ConnectWordBrowseMenus() {
  RecordModeSet.Connect(&MenuItem::Click, this, [this](int index) { RecordModeSet_Click(index); });
  WordReadNumSet.Connect(&MenuItem::Click, this, [this](int index) { WordReadNumSet_Click(index); });
  WordIntTimeSet.Connect(&MenuItem::Click, this, [this](int index) { WordIntTimeSet_Click(index); });
  connect(WordLate, &MenuItem::Click, this, [this](int) { WordLate_Click(); });
}

void Form2::RecordModeSet_Click(int index) {
  if (index < 0 || index > 1) return;
  auto& s = app.state;
  if (index == 1) {
    // 1. The notices only inform; the switch is made in every case.
    if (WordLate->Checked()) GiveHeldBackNotices(*this, true);
    MarkAlone(RecordModeSet, 1);
    s.WordAutoMode = true;
    WordLate->SetCaption(QStringLiteral("词义缓出"));
  } else {
    // 2. Stepping by hand uses the recorder; once loaded it stays for the run.
    app.AudioRecorder.Get();
    MarkAlone(RecordModeSet, 0);
    s.WordAutoMode = false;
    WordLate->SetCaption(QStringLiteral("点出词义"));
  }
  // 3.
  KeepChoice(RecordModeSet, index);
}

void Form2::WordReadNumSet_Click(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(menus::kWordReadCounts))) return;
  ChooseIn(WordReadNumSet, index, [this, index] { app.state.WordReadCount = menus::kWordReadCounts[index]; });
}

void Form2::WordIntTimeSet_Click(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(menus::kWordPauses))) return;
  ChooseIn(WordIntTimeSet, index,
           [this, index] { app.Form1->Timer25[Form1::kNextWordReading]->setInterval(menus::kWordPauses[index]); });
}

void Form2::WordLate_Click() {
  // 1. Pausing also stops the word's next reading.
  app.media().VoicePause();
  if (WordLate->Checked()) {
    // 2.
    WordLate->SetChecked(false);
  } else {
    // 3.
    if (app.state.WordAutoMode) GiveHeldBackNotices(*this, false);
    WordLate->SetChecked(true);
  }
  // 4.
  app.words().WordChineseSet();
  app.words().ReadWord();
}

}  // namespace sundrel
