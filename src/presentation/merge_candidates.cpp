// The closing steps of a sentence change: a running own-voice recording is stopped, the sentence-edit
// dialog and the notice bubbles follow the sentence, the records for merging it with a neighbour are
// composed and the two merge items enabled by its position, and the ordering and identification
// panels are refreshed. Also the masked Chinese line.

#include "presentation/merge_candidates.h"

#include <array>

#include "app/app.h"
#include "media/video.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/exercises/exercises.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/values.h"
#include "presentation/current_sentence.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

// The English, Chinese, start, end and note of a record: the texts before and between its first
// five "#", each found after the one before.
std::optional<std::array<QString, 5>> FirstFiveFields(QStringView record) {
  std::array<QString, 5> fields;
  qsizetype start = 0;
  for (QString& field : fields) {
    const qsizetype hash = record.indexOf(u'#', start);
    if (hash < 0) return std::nullopt;
    field = record.mid(start, hash - start).toString();
    start = hash + 1;
  }
  return fields;
}

QString MergeTail(const std::array<QString, 5>& a, const std::array<QString, 5>& b) {
  return QStringLiteral("#") + a[1] + QStringLiteral(" ") + b[1] + QStringLiteral("#") + a[2] + QStringLiteral("#") +
         b[3] + QStringLiteral("#") + a[4] + b[4] + QString(13, u'#');
}

}  // namespace

std::optional<QString> NextMergeRecordOf(QStringView earlier, QStringView later) {
  const auto a = FirstFiveFields(earlier);
  const auto b = FirstFiveFields(later);
  if (!a || !b) return std::nullopt;
  QString english = (*a)[0];
  if (english.endsWith(QStringLiteral("$^"))) english += QStringLiteral(" ^");
  english += (*b)[0].mid(1);
  return english + MergeTail(*a, *b);
}

std::optional<QString> LastMergeRecordOf(QStringView earlier, QStringView later) {
  const auto a = FirstFiveFields(earlier);
  const auto b = FirstFiveFields(later);
  if (!a || !b || (*a)[0].isEmpty()) return std::nullopt;
  QString english = (*a)[0].chopped(1);
  if (english.endsWith(u'$')) english += QStringLiteral("^ ");
  english += (*b)[0];
  return english + MergeTail(*a, *b);
}

QString MaskedChineseLine(QStringView chinese) {
  static constexpr QStringView kKept = u"。，！？";
  QString mask;
  mask.reserve(chinese.size());
  for (QChar c : chinese) mask += kKept.contains(c) ? c : QChar(u'■');
  return mask;
}

void CurrentSentence::FinishSentenceChange() {
  auto& s = app.state;
  Form1& f1 = form();
  Form2& f2 = *app.Form2;
  const float r = s.DpiRatio;

  // A recording running at the change is ended; the new sentence has no recording to replay.
  if (recordingAtStart_) {
    app.modes().RecordStopCommand_Click();
    f1.UserVoiceCommand->SetEnabled(false);
  }

  // The word-by-word panel's new-word counter follows the fill-in panel's.
  f1.Label1(elements::kWordBrowsingCounter).SetCaption(f1.Label1(elements::kFillInWordCounter).Caption());

  // The sentence-edit dialog takes the sentence's texts once that dialog exists.

  // Notices under the new sentence; their visibility stays.
  f1.Picture7(elements::kDictationDoneBubble)
      .SetTop(f1.SenChineseLabel->Top() + f1.SenChineseLabel->Height() + 180 * r);
  f1.Picture7(elements::kSentenceRightBubble)
      .SetTop(f1.WriteText->Top() + f1.WriteSenEnglishLabel->Height() + 140 * r);

  // Merge candidates: the items are the only guard of the merges, and a record composed earlier
  // stays in place while its item is disabled.
  const LessonView view(f1);
  if (s.f != view.sentenceCount()) {
    f2.TwoSen(1).SetEnabled(true);
    const QString current = view.record(s.f);
    if (const auto merged = NextMergeRecordOf(current, view.record(s.f + 1))) {
      s.NextMergeRecord = *merged;
    }
  } else {
    f2.TwoSen(1).SetEnabled(false);
  }
  if (s.f != 1) {
    f2.TwoSen(0).SetEnabled(true);
    const QString previous = view.record(s.f - 1);
    if (const auto merged = LastMergeRecordOf(previous, view.record(s.f))) {
      s.LastMergeRecord = *merged;
    }
  } else {
    f2.TwoSen(0).SetEnabled(false);
  }

  if (s.ModeIndex == StudyMode::Video) app.video().xdp();
  f1.ModeShape(elements::kByEarWordFrame).SetVisible(false);
  app.exercises().OrderRes();
  s.OrderSenScore = 0;
  if (s.ModeIndex == StudyMode::ByEar) app.exercises().ClickModeRest();
  Label& identification = *f1.ClickWordChineseLabel;
  f1.Picture7(elements::kByEarEndBubble).SetTop(identification.Top() + identification.Height() + 150 * r);
  f1.Picture7(elements::kByEarEndBubble).SetVisible(false);
  app.dictation().SetUseNum();
}

}  // namespace sundrel
