#include "words/word_lookup.h"

#include "app/app.h"
#include "modes/study_mode.h"
#include "window/form1.h"

namespace sundrel {

void WordLookup::ParseSenWord() {
  auto& s = app.state;
  auto* form = app.Form1.IfLoaded();
  s.ParsedBaseForm.clear();
  if (!form || s.f < 1 || s.ParseTokenIndex < 1) return;
  const QString record = form->BasicLabel(s.f).Caption();
  // The token is the text after that many "^", up to the next "^".
  qsizetype at = -1;
  for (int n = 0; n < s.ParseTokenIndex; ++n) {
    at = record.indexOf(u'^', at + 1);
    if (at < 0) return;
  }
  const qsizetype end = record.indexOf(u'^', at + 1);
  const QString token = record.mid(at + 1, end < 0 ? -1 : end - at - 1);
  const qsizetype first = token.indexOf(u'$');
  if (first < 0) return;
  const qsizetype second = token.indexOf(u'$', first + 1);
  s.ParsedBaseForm = token.mid(first + 1, second < 0 ? -1 : second - first - 1);
}

void WordLookup::ReadWord() {
  const auto& s = app.state;
  if (s.ski && (s.ModeIndex == StudyMode::WordBrowsing || s.ModeIndex == StudyMode::SentenceFillIn)) return;
  app.Form1->Timer25[Form1::kWordSoundOpen]->setEnabled(true);
}

}  // namespace sundrel
