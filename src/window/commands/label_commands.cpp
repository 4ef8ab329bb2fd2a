// The click on a label of the main window's array Label1: the index alone decides, one row per
// index, and an index without a row does nothing.

#include "app/app.h"
#include "app/notice_title.h"
#include "media/playback.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/buttons.h"
#include "platform/dialogs.h"
#include "window/commands/commands.h"
#include "tutorials/form19.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/commands/help_texts.h"
#include "window/logging.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

// The "更多" links and the mode whose help box each opens.
struct HelpLink {
  int label;
  StudyMode mode;
};
constexpr HelpLink kHelpLinks[] = {
    {267, StudyMode::FullText},       {74, StudyMode::DictationTest},     {85, StudyMode::SentenceFillIn},
    {109, StudyMode::ReverseDictation}, {155, StudyMode::FreeSpelling},
};

// The Chinese-line pairs of modes 9, 10 and 11: a click on either shows the other.
struct LinePair {
  int shown, other;
};
constexpr LinePair kChinesePairs[] = {{118, 119}, {119, 118}, {120, 121}, {121, 120}, {116, 117}, {117, 116}};

constexpr int kEngineHint = 30, kTipSentenceBox = 49, kWordRowFrame = 29;
constexpr float kOpenedTimingHeight = 2370;

}  // namespace

void Commands::ShowModeHelp(StudyMode mode) {
  const HelpBox* box = ModeHelp(mode, app.state.WriteTestMode != 0);
  if (!box) return;
  app.media().VoicePause();
  MsgBox(box->Message(), vbInformation, box->title);
}

void Commands::Label1_Click(int index) {
  auto& s = app.state;
  Form1& form = *app.Form1;
  for (const HelpLink& link : kHelpLinks) {
    if (link.label == index) return ShowModeHelp(link.mode);
  }
  for (const LinePair& pair : kChinesePairs) {
    if (pair.shown != index) continue;
    form.Label1(pair.shown).SetVisible(false);
    form.Label1(pair.other).SetVisible(true);
    return;
  }
  switch (index) {
    case 272:
    case 273:
      s.CurrentWordLevel = form.Label1(index).Caption();
      app.words().msl();
      return;
    case 93:
    case 94:
      // The engine switch: the option is set without its own handler, then the move.
      form.Picture7(kEngineHint).SetVisible(false);
      form.Option3->SetValue(true);
      app.media().ChangePlayMode();
      MsgBox(QStringLiteral("语音引擎更换完毕"), vbInformation, kNoticeTitle);
      return;
    case 122:
      form.Label1(122).SetVisible(false);
      form.ClickWordChineseLabel->SetVisible(true);
      return;
    case 115:
      form.Label1(115).SetVisible(false);
      form.WriteWordChineseLabel->SetVisible(true);
      return;
    case Number(elements::kChinesePlaceholder):
      form.Label1(elements::kChinesePlaceholder).SetVisible(false);
      form.SenChineseLabel->SetVisible(true);
      form.NoneNotePicture->SetVisible(form.SenNoteText->Text().isEmpty());
      form.SenNoteText->SetVisible(true);
      return;
    case 127:
    case 128:
      if (s.ModeIndex == StudyMode::WordBrowsing || s.ModeIndex == StudyMode::SentenceFillIn) {
        app.words().WordFrist();
      } else {
        app.modes().SenFrist();
      }
      return;
    case 143: app.Form19->Show(form); return;
    case Number(elements::kWordBrowsingMeaning):
    case Number(elements::kWordBrowsingOriginTag):
    case Number(elements::kWordBrowsingChineseCover): app.words().Label1_Click(index); return;
    case 166:
      app.fullText().ListMode();
      s.LastHoverWordRow = 0;
      form.ModeShape(kWordRowFrame).SetVisible(false);
      return;
    case 227: app.wordCard().HideWordPictureForm(); return;
    case Number(elements::kWordListBand):
      app.wordCard().HideWordPictureForm();
      form.Picture7(kTipSentenceBox).SetVisible(false);
      return;
    case 234: form.Picture7(elements::kSentenceTiming).SetHeight(kOpenedTimingHeight * s.DpiRatio); return;
    default: return;
  }
}

}  // namespace sundrel
