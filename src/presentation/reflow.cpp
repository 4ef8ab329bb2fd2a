// The current sentence's word labels after the main window has been laid out for a new size.
//
// The window re-layout gives the study panels their new widths first; the labels built for the
// sentence then flow again against those widths. Only places change: captions, colours, fonts,
// pointers and visibility stay as the build left them, and the caption bar over the video lays
// itself out. The sentence panel's lines stand closer after a reflow than after the build, until
// the next sentence is shown.

#include "app/app.h"
#include "modes/study_mode.h"
#include "presentation/current_sentence.h"
#include "presentation/logging.h"
#include "presentation/word_flow.h"
#include "window/design/form1.h"

namespace sundrel {

void CurrentSentence::ReflowSenWords() {
  const auto& s = app.state;
  Form1& f1 = form();
  const float r = s.DpiRatio;
  const int n = s.SenWordCount;
  // A missing element ends the reflow where it stands; what is already moved keeps its place.
  auto missing = [](const char* what, int i) {
    qCDebug(lcPresentation) << "ReflowSenWords: no element" << i << "of" << what << "- reflow ends there";
  };

  // 1. The tokens, their copies in the other panels and the underlines.
  for (int i = 1; i <= n; ++i) {
    DrawnLabel* word = f1.SenWordLabel[i];
    DrawnLabel* record = f1.RecordWordLabel[i];
    if (!word || !record) return missing("the sentence or word-browsing labels", i);
    word_flow::FlowAfter(*word, f1.SenWordLabel(i - 1), f1.SenWordLabel[1], f1.SenModePicture->Width() - 300 * r,
                         30 * r);
    word_flow::FlowAfter(*record, f1.RecordWordLabel(i - 1), f1.RecordWordLabel[1],
                         f1.VoiceModePicture->Width() - 500 * r, 0);
    for (auto* array : {&f1.ClickWordLabel, &f1.WriteWordLabel, &f1.CurrentWordSenLabel, &f1.OrderLabel, &f1.BackLabel}) {
      DrawnLabel* copy = (*array)[i];
      if (!copy) return missing("a panel's copy labels", i);
      copy->SetTop(word->Top());
      copy->SetLeft(word->Left());
    }
    const std::pair<DrawnArray<DrawnLine>*, DrawnArray<DrawnLabel>*> underlines[] = {
        {&f1.ClickWordLine, &f1.ClickWordLabel},
        {&f1.WriteWordLine, &f1.WriteWordLabel},
        {&f1.CurrentWordSenLine, &f1.CurrentWordSenLabel},
        {&f1.OrderLine, &f1.ClickWordLabel},  // the slots' labels are hidden; their twins stand there
    };
    for (const auto& [lines, labels] : underlines) {
      DrawnLine* line = (*lines)[i];
      if (!line) return missing("the underlines", i);
      word_flow::PlaceUnder(*line, (*labels)(i));
    }
  }

  // 2. The word bank under the slots: its first entry under the first slot, the entries 180
  // apart, wrapped lines starting under the first slot again.
  if (!f1.OrderLabel[n]) return missing("OrderLabel", n);
  f1.ShowClickLabel(0).SetTop(f1.OrderLabel(n).Top() + f1.OrderLabel(n).Height() + 140 * r);
  for (int k = 1; k <= n; ++k) {
    if (!f1.ShowClickLabel[k]) return missing("ShowClickLabel", k);
    word_flow::PlaceBankEntry(f1, k, r);
  }

  // 3. The marks after the last token.
  if (const DrawnLabel* last = f1.SenWordLabel[n]) word_flow::PlaceEndMarks(f1, *last, r);

  // 4. The dictation typing box over the blank being typed.
  const DrawnLabel& blank = f1.WriteWordLabel(s.CurrentBlankIndex);
  f1.WriteWordText->SetLeft(blank.Left());
  f1.WriteWordText->SetTop(blank.Top());

  // 5. The hint panel under its word, kept inside the window's right edge.
  if (s.ModeIndex == StudyMode::DictationTest || s.ModeIndex == StudyMode::ByEar) {
    PictureBox& hint = *f1.WordCuePicture;
    const DrawnLabel& word = f1.ClickWordLabel(s.HintWordIndex);
    hint.SetLeft(f1.BackModePicture->Left() + word.Left());
    hint.SetTop(word.Top() + word.Height() + 1045 * r);
    if (hint.Left() + hint.Width() > f1.Width() - 180 * r) hint.SetLeft(f1.Width() - hint.Width() - 180 * r);
  }
}

}  // namespace sundrel
