// Phrase splitting (the word menu's and the list menu's "拆分词组"): the record edit, then the save,
// the reload that rebuilds every panel from the new tokens, and the message.

#include "modes/full_text/phrase_splitting.h"

#include "app/app.h"
#include "app/notice_title.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "modes/full_text/full_text.h"
#include "platform/dialogs.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"
#include "words/word_card.h"
#include "words/word_card_geometry.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace phrase {

std::optional<QString> SplitPhraseToken(const QString& record, const QString& surface, const QString& base,
                                        const QStringList& cardParts) {
  // 1, 2.1, 2.2. The card's own rule: a hyphen wins over a blank, at most three parts.
  const word_card::PhraseSplit split = word_card::SplitPhrase(surface, QString());
  if (!split.IsPhrase()) return std::nullopt;
  // 2.3. The unmarked token first; the marked one only when the record holds no unmarked copy.
  QString find = lesson::MakeWordToken(surface, base, false);
  if (!record.contains(find)) find = lesson::MakeWordToken(surface, base, true);
  if (!record.contains(find)) return std::nullopt;
  // 2.4. One unmarked token per part, the separator between them.
  QString replacement;
  for (int k = 0; k < split.parts.size(); ++k) {
    const QString& part = split.parts[k];
    const QString partBase = k < cardParts.size() && !cardParts[k].isEmpty() ? cardParts[k] : part;
    if (k > 0) replacement += split.cutChar;
    replacement += lesson::MakeWordToken(part, partBase, false);
  }
  // 2.5. Every copy, case-sensitively.
  QString edited = record;
  edited.replace(find, replacement, Qt::CaseSensitive);
  return edited;
}

}  // namespace phrase

namespace {

// The card's headwords of phrase parts 1 to 3.
constexpr int kPartWords[] = {153, 158, 161};

// The message of the split. The reload of a split lesson takes the card away before it; where
// nothing was reloaded the card goes too, so that the notice stands alone over the main window
// rather than over the card, and nothing of the card covers it.
void TellSplit(App& app, const QString& message) {
  app.wordCard().HideWordPictureForm();
  MsgBox(message, vbInformation, kNoticeTitle);
}

}  // namespace

void FullText::CutWord() {
  auto& s = app.state;
  Form1& form = *app.Form1;
  const DrawnLabel* word = form.SenWordLabel[s.CurrentWriteIndex];
  const QString surface = word ? word->Caption() : QString();
  WordPictureForm& card = *app.wordCard().Window;
  QStringList parts;
  for (int k : kPartWords) parts << card.Label1(k).Caption();
  const LessonView view(form);
  const std::optional<QString> split =
      s.f >= 1 && view.hasRecord(s.f) ? phrase::SplitPhraseToken(view.record(s.f), surface, s.ParsedBaseForm, parts)
                                      : std::nullopt;
  if (!split) {
    // Nothing replaced: nothing to save, and the learner is told so.
    app.media().VoicePause();
    TellSplit(app, QStringLiteral("没有可拆分的词组"));
    return;
  }
  // 2.5, 2.6. Record f and exactly its own unfiltered copy; 3. saved, or put back when the lesson
  // cannot be written, and the learner told which.
  const bool saved = app.library().SaveRecordOrPutBack(s.f, *split, QString());
  if (saved) app.library().ReloadEditedLesson();
  app.media().VoicePause();
  TellSplit(app, saved ? QStringLiteral("词组拆分完毕") : QStringLiteral("课文文件无法保存，词组没有拆分。"));
}

void FullText::CutListSet() {
  auto& s = app.state;
  s.CurrentWord = s.ParsedBaseForm;
  app.words().FindCurrentWord();
  app.wordCard().WordPictureSet();
  app.words().SetWordNavEnabled();
  CutWord();
}

}  // namespace sundrel
