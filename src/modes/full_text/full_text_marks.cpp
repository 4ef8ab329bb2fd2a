// New-word marks: Ctrl with the right button (or the word menu, or the new-word list's delete)
// toggles the "◆" of one word token. The label's colour says whether the word is marked; the
// token edited is the one of that label, found by its place in its sentence, and the edit is
// refused when the record's mark part does not agree (a second mark, or no mark to take away):
// then the label takes the colour of what the record holds and nothing is saved.

#include "app/app.h"
#include "library/lesson_library.h"
#include "modes/full_text/full_text.h"
#include "modes/full_text/full_text_page.h"
#include "modes/new_word_marks.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"

namespace sundrel {

namespace {

// The sentence of full-text token `token` and the end token before it (0 for the first sentence).
struct TokenPlace {
  int sentence = 0;
  int previousEnd = 0;
};

std::optional<TokenPlace> PlaceOfToken(Form1& form, int token, int tokenCount) {
  if (token < 1 || token > tokenCount || !form.AllWordTextLabel.Exists(token)) return std::nullopt;
  if (page::IsEndToken(form.AllWordTextLabel(token))) return std::nullopt;
  TokenPlace place{1, 0};
  for (int k = 1; k < token; ++k) {
    const DrawnLabel* label = form.AllWordTextLabel[k];
    if (label && page::IsEndToken(*label)) {
      ++place.sentence;
      place.previousEnd = k;
    }
  }
  return place;
}

}  // namespace

bool FullText::ToggleNewWordMark(int sentence, int piece, bool mark) {
  auto& form = app.Form1.Get();
  if (sentence < 1 || sentence > app.state.AllSenCount || !LessonView(form).hasRecord(sentence)) return false;
  const QString record = LessonView(form).record(sentence);
  const std::optional<QString> edited = marks::ToggledMark(record, piece, mark);
  if (!edited) {
    qCDebug(lcModes) << "new-word mark: the record does not agree with the label, nothing written" << sentence
                     << piece;
    return false;
  }
  WriteRecord(sentence, *edited);
  return true;
}

void FullText::RepaintMarkedWord(int pageToken, int sentence, int piece, bool marked) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (DrawnLabel* token = form.AllWordTextLabel[pageToken]; token && pageToken >= 1)
    token->SetForeColor(marked ? s.WordColor : form.AllWordTextLabel(0).ForeColor());
  // The sentence panel shows the current sentence only.
  if (DrawnLabel* word = form.SenWordLabel[piece]; word && sentence == s.f && piece >= 1 && piece <= s.SenWordCount)
    word->SetForeColor(marked ? s.WordColor : form.SenWordLabel(0).ForeColor());
}

void FullText::AfterMarkEdit(bool saved) {
  if (saved) app.library().SaveData();
  LoadWordList();
  ListMode();
  app.state.LastHoverWordRow = 0;
}

void FullText::SetAllKeyWord() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // 1.
  if (s.AllSetWord != -1) return;
  // 2. The clicked token, its sentence and its place in it.
  const auto place = PlaceOfToken(form, s.AllCurrentWord, s.AllWordCount);
  if (!place) return;
  const bool marking = form.AllWordTextLabel(s.AllCurrentWord).ForeColor() == form.AllWordTextLabel(0).ForeColor();
  const int piece = s.AllCurrentWord - place->previousEnd;
  // 3 - 5. The record and, while filtered, its own copy.
  const bool written = ToggleNewWordMark(place->sentence, piece, marking);
  const QString record = LessonView(form).record(place->sentence);
  const bool marked = written ? marking : marks::PieceHasMark(record, piece).value_or(false);
  // 4, 6. Both labels of the word.
  RepaintMarkedWord(s.AllCurrentWord, place->sentence, piece, marked);
  // 7.
  AfterMarkEdit(written);
  s.WordEditMode = true;
}

void FullText::SetSenKeyWord() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // 1.
  if (!s.SenSetWord) return;
  // 2. The current word's label of the sentence panel.
  const int piece = s.CurrentWriteIndex;
  DrawnLabel* label = piece >= 1 && piece <= s.SenWordCount ? form.SenWordLabel[piece] : nullptr;
  if (!label) return;
  const bool marking = label->ForeColor() == form.SenWordLabel(0).ForeColor();
  // 3 - 5.
  const bool written = ToggleNewWordMark(s.f, piece, marking);
  const bool marked = written ? marking : marks::PieceHasMark(LessonView(form).record(s.f), piece).value_or(false);
  // 2, 6. Both labels of the word.
  RepaintMarkedWord(s.PrevEndToken + piece, s.f, piece, marked);
  // 7.
  AfterMarkEdit(written);
}

}  // namespace sundrel
