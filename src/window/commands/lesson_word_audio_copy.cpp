// The maintenance tool that gathers the word audio of the open lesson into the copy folder: it
// walks the lesson from its first sentence, looks each word of the shown sentence up on the word
// card and copies the word's recording from Word\<initial>\ to copy\<initial>\.

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "modes/mode_control.h"
#include "platform/controls/control_properties.h"
#include "platform/text_files.h"
#include "platform/values.h"
#include "presentation/current_sentence.h"
#include "presentation/lesson_view.h"
#include "window/commands/font_stepping.h"
#include "window/design/form1.h"
#include "window/logging.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

const QString kNotFoundMarker = QStringLiteral("<没找到!>");

}  // namespace

int FontStepping::WalkedSentenceCount() {
  auto& form = app.Form1.Get();
  // Only a whole positive count is walked: the caption reads "-1" before any lesson is loaded,
  // and the walk must end whatever it reads.
  const double count = LessonView(form).sentenceCountNumber();
  if (!(count >= 1) || count != std::floor(count)) return 0;
  return static_cast<int>(std::min<double>(count, std::max(0, form.BasicLabel.UBound())));
}

bool FontStepping::CopyWordAudio(const QString& headword) {
  // The headword names a file: only a single path component without a way up, so that no word of
  // the library can make the copy read or write outside the two folders.
  if (!DataRoot::IsSafeName(headword)) return false;
  const QString initial = headword.left(1);
  const QString file = headword + QStringLiteral(".wav");
  const auto source = app.data.Under({QStringLiteral("Word"), initial, file});
  const auto target = app.data.Under({QStringLiteral("copy"), initial, file});
  if (!source || !target) return false;
  // No folder is made: a missing copy\<initial>\ skips the word.
  if (!QFileInfo(*target).dir().exists()) return false;
  const auto bytes = ReadFileBytes(*source);
  return bytes && WriteFileAtomic(*target, *bytes);
}

void FontStepping::CopyLessonWordAudio() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  WordLookup& words = app.words();
  WordCard& card = app.wordCard();
  const int sentences = WalkedSentenceCount();
  if (sentences == 0) return;
  // The walk starts at the first sentence, so that each sentence is visited once.
  s.f = 1;
  app.presentation().ShowCurrentSen();
  for (int pass = 1; pass <= sentences; ++pass) {
    for (int k = 1; k <= s.SenWordCount; ++k) {
      const DrawnLabel* label = form.SenWordLabel[k];
      if (!label || label->MousePointer() != vbCustom) continue;
      // Each word label's own word is looked up, not the sentence's current word every time.
      s.ParseTokenIndex = k;
      words.ParseSenWord();
      if (s.ParsedBaseForm.isEmpty()) continue;
      s.CurrentWord = s.ParsedBaseForm;
      words.FindCurrentWord();
      const QString headword = card.WordEnglishText();
      CopyWordAudio(headword);
      card.WordPictureSet();
      // The not-found line is kept nowhere the learner sees; the developer's log has it.
      if (card.WordChineseText() == kNotFoundMarker)
        qCDebug(lcWindow).noquote() << headword + u' ' + s.CurrentBook + QString::number(s.LessonIndex) +
                                           QStringLiteral("课第") + QString::number(s.SavedSenIndex) +
                                           QStringLiteral("句");
    }
    app.modes().SenNextCommand_Click();
  }
}

}  // namespace sundrel
