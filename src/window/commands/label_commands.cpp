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
  // Compared directly with the clicked index.
  elements::Label1 label;
  StudyMode mode;
};
// Each mode listed has a box in ModeHelp, so none of these links ends in the null return of
// ShowModeHelp. A new row needs its case there as well.
constexpr HelpLink kHelpLinks[] = {
    {elements::kFullTextHelpLink, StudyMode::FullText},
    {elements::kDictationHelpLink, StudyMode::DictationTest},
    {elements::kFillInHelpLink, StudyMode::SentenceFillIn},
    {elements::kReverseHelpLink, StudyMode::ReverseDictation},
    {elements::kFreeSpellingHelpLink, StudyMode::FreeSpelling},
};

// The Chinese-line pairs of modes 9, 10 and 11: a click on either shows the other.
struct LinePair {
  elements::Label1 shown, other;
};
using elements::kFillInChinese, elements::kFillInMask, elements::kOrderingChinese, elements::kOrderingMask,
    elements::kReverseChinese, elements::kReverseMask;
// Each pair stands in both directions because the lookup matches `shown` alone; with one direction
// missing, the second click would not bring the first label back.
constexpr LinePair kChinesePairs[] = {
    {kFillInChinese, kFillInMask},   {kFillInMask, kFillInChinese},   {kOrderingChinese, kOrderingMask},
    {kOrderingMask, kOrderingChinese}, {kReverseChinese, kReverseMask}, {kReverseMask, kReverseChinese},
};

// Before scaling: the click multiplies it by DpiRatio.
constexpr float kOpenedTimingHeight = 2370;

}  // namespace

void Commands::ShowModeHelp(StudyMode mode) {
  // Looked up before anything else happens, so a mode without a box leaves the playback running.
  // Any non-zero WriteTestMode asks for the test variant.
  const HelpBox* box = ModeHelp(mode, app.state.WriteTestMode != 0);
  if (!box) return;
  app.media().VoicePause();
  MsgBox(box->Message(), vbInformation, box->title);
}

void Commands::Label1_Click(int index) {
  auto& s = app.state;
  Form1& form = *app.Form1;
  // Both tables are searched before the switch and a match returns at once, so a label listed in
  // one of them would never reach a case below.
  for (const HelpLink& link : kHelpLinks) {
    if (index == link.label) return ShowModeHelp(link.mode);
  }
  for (const LinePair& pair : kChinesePairs) {
    if (index != pair.shown) continue;
    form.Label1(pair.shown).SetVisible(false);
    form.Label1(pair.other).SetVisible(true);
    return;
  }
  switch (index) {
    case Number(elements::kWordBrowsingExamTagText):
    case 273:
      // The clicked label's own caption becomes the level, so one body serves both labels. It is
      // stored before msl() runs.
      s.CurrentWordLevel = form.Label1(index).Caption();
      app.words().msl();
      return;
    case 93:
    case 94:
      // The engine switch: the option is set without its own handler, then the move.
      form.Picture7(elements::kEngineTip).SetVisible(false);
      form.Option3->SetValue(true);
      app.media().ChangePlayMode();
      MsgBox(QStringLiteral("语音引擎更换完毕"), vbInformation, kNoticeTitle);
      return;
    // Unlike the pairs above, the line uncovered here is a separate control, and no row of this
    // handler puts the mask back. The dictation mask works the same way.
    case Number(elements::kByEarMask):
      form.Label1(elements::kByEarMask).SetVisible(false);
      form.ClickWordChineseLabel->SetVisible(true);
      return;
    case Number(elements::kDictationMask):
      form.Label1(elements::kDictationMask).SetVisible(false);
      form.WriteWordChineseLabel->SetVisible(true);
      return;
    case Number(elements::kChinesePlaceholder):
      form.Label1(elements::kChinesePlaceholder).SetVisible(false);
      form.SenChineseLabel->SetVisible(true);
      // The no-note picture shows only when the note text is empty; the note box itself is shown
      // in either case.
      form.NoneNotePicture->SetVisible(form.SenNoteText->Text().isEmpty());
      form.SenNoteText->SetVisible(true);
      return;
    case Number(elements::kLessonEndHintText):
    case Number(elements::kLessonEndHintLink):
      // These two modes go to the word step and every other mode to the sentence step. The fill-in
      // help box likewise describes PageUp and PageDown as moving by word.
      if (s.ModeIndex == StudyMode::WordBrowsing || s.ModeIndex == StudyMode::SentenceFillIn) {
        app.words().WordFrist();
      } else {
        app.modes().SenFrist();
      }
      return;
    case Number(elements::kWordBrowsingPhonetic): app.Form19->Show(form); return;
    case Number(elements::kWordBrowsingMeaning):
    case Number(elements::kWordBrowsingOriginTag):
    // The index is passed on, since three labels share this row.
    case Number(elements::kWordBrowsingChineseCover): app.words().Label1_Click(index); return;
    case 166:
      app.fullText().ListMode();
      // List rows count from 1, so 0 stands for no row; it is cleared together with the frame so
      // that the two agree after ListMode().
      s.LastHoverWordRow = 0;
      form.ModeShape(elements::kListHoverFrame).SetVisible(false);
      return;
    case Number(elements::kSentenceTipChinese): app.wordCard().HideWordPictureForm(); return;
    case Number(elements::kWordListBand):
      app.wordCard().HideWordPictureForm();
      form.Picture7(elements::kSentenceTipBox).SetVisible(false);
      return;
    // Sets a fixed height instead of adding to the present one, so a second click changes nothing.
    // At a DpiRatio of 1.5 it is 2370 * 1.5 = 3555.
    case 234: form.Picture7(elements::kSentenceTiming).SetHeight(kOpenedTimingHeight * s.DpiRatio); return;
    default: return;
  }
}

}  // namespace sundrel
