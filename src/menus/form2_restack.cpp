// After a font change of the single-sentence panels, the two masters (the sentence panel's word
// template and its Chinese line) carried on to the labels that follow them at a fixed scale, and
// word browsing's lines stacked again at their new heights. The lesson reload that the font menu
// runs afterwards flows the word rows again from the templates set here.

#include "app/app.h"
#include "app/start_up.h"
#include "menus/form2.h"
#include "menus/logging.h"
#include "menus/panel_fonts.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

using namespace panel_fonts;

namespace {

constexpr float kPhoneticGap = 90, kMeaningGap = 150, kFollowReadGap = 30, kChineseGap = 90;

// Labels size themselves to their text: the height read is the one after the font change.
void PlaceBelow(ControlProperties& label, const ControlProperties& above, float gap) {
  label.SetTop(above.Top() + above.Height() + gap);
}

}  // namespace

// No error handling of its own: a step that fails ends the restack there, and the font item
// that called it goes on with its reload.
void Form2::ndm() {
  const auto& s = app.state;
  Form1& f = app.Form1.Get();
  const float r = s.DpiRatio;
  const DrawnLabel& english = f.SenWordLabel(0);
  const Label* chinese = f.SenChineseLabel;
  Label* voiceChinese = f.VoiceChineseTextLabel;
  if (!chinese || !voiceChinese) {
    qCDebug(lcMenus) << "ndm: no sentence Chinese line, the restack ends";
    return;
  }
  Label& headword = f.Label1(elements::kWordBrowsingHeadword);
  Label& phonetic = f.Label1(elements::kWordBrowsingPhonetic);
  Label& meaning = f.Label1(elements::kWordBrowsingMeaning);
  // 1, 2. The phonetic line keeps its own font name.
  headword.SetFontName(english.FontName());
  headword.SetFontSize(Scaled(english.FontSize(), kHeadwordScale));
  phonetic.SetFontSize(Scaled(english.FontSize(), kPhoneticScale));
  // 3, 4.
  PlaceBelow(phonetic, headword, kPhoneticGap * r);
  PlaceBelow(meaning, phonetic, kMeaningGap * r);
  meaning.SetFontName(chinese->FontName());
  meaning.SetFontSize(chinese->FontSize());
  // 5 to 7. The follow-read template's right edge, where the row's first word starts, stays at fwl.
  DrawnLabel& followRead = f.RecordWordLabel(0);
  PlaceBelow(followRead, f.Picture7(elements::kSpellingGroup), kFollowReadGap * r);
  followRead.SetFontSize(Scaled(english.FontSize(), kFollowReadScale));
  followRead.SetLeft(s.fwl * r - followRead.Width());
  // 8. Every follow-read word on the first row; the reload flows them again. The Chinese line's
  // place and size do not depend on i and are set only when the loop runs.
  for (int i = 1; i <= f.SenWordLabel.UBound(); ++i) {
    DrawnLabel* word = f.RecordWordLabel[i];
    const DrawnLabel* last = f.RecordWordLabel[s.SenWordCount];
    if (!word || !last) {
      qCDebug(lcMenus) << "ndm: no follow-read label" << i << "or" << s.SenWordCount << ", the restack ends";
      return;
    }
    word->SetTop(followRead.Top());
    word->SetFontSize(followRead.FontSize());
    word->SetFontName(followRead.FontName());
    PlaceBelow(*voiceChinese, *last, kChineseGap * r);
    voiceChinese->SetFontSize(chinese->FontSize());
  }
  // 9.
  f.CurrentWordSenLabel(0).SetLeft(english.Left());
  // 10. The fill-in hints: 1 the meaning, 2 the phonetic (size only), 3 the first letter, 0 the word.
  Label& meaningHint = f.CurrentWordTextLabel(1);
  meaningHint.SetFontName(chinese->FontName());
  meaningHint.SetFontSize(chinese->FontSize());
  f.CurrentWordTextLabel(2).SetFontSize(chinese->FontSize());
  for (int hint : {3, 0}) {
    f.CurrentWordTextLabel(hint).SetFontName(chinese->FontName());
    f.CurrentWordTextLabel(hint).SetFontSize(chinese->FontSize());
  }
  // 11, 12. The masks, then the meaning once more: the start-up's copy does both.
  app.startUp().setfonts();
}

}  // namespace sundrel
