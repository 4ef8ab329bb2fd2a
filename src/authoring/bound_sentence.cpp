/*
 * Ties a lesson edit to one sentence and carries that edit out. `Current` notes which lesson is
 * loaded, the sentence's index among the shown records, its index in the whole lesson and its
 * text. `SamePlace` and `StillCurrent` later compare these notes with the live state, and
 * `Replace` and `WholeLessonWith` use the two indexes to find what to rewrite. Neither of those
 * two repeats the comparison, so a caller has to make it first.
 */
#include "authoring/bound_sentence.h"

#include <algorithm>

#include "app/app.h"
#include "app/notice_title.h"
#include "library/lesson_library.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/dialogs.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"

namespace sundrel {

// With 40 full records, 41 labels and 12 shown sentences, min(40, 40) >= 12 holds and `Label2`
// counts as the full copy. With fewer labels than shown sentences it does not, and `Label2` is
// left alone.
bool BoundSentence::FullCopies(App& app) {
  const auto& s = app.state;
  return s.ShowLessonMode != 0 && std::min(s.FullSenCount, app.Form1->Label2.Count() - 1) >= s.AllSenCount;
}

BoundSentence BoundSentence::Current(App& app) {
  const auto& s = app.state;
  Form1& form = *app.Form1;
  const LessonLibrary& library = app.library();
  BoundSentence bound;
  bound.book_ = library.LoadedBook;
  bound.lessonIndex_ = library.LoadedLessonIndex;
  bound.node_ = library.LoadedNodeIndex;
  bound.shown_ = s.f >= 1 && s.f <= s.AllSenCount && s.f < LessonView(form).recordSlots() ? s.f : 0;
  bound.record_ = bound.shown_ > 0 ? LessonView(form).record(bound.shown_) : QString();
  // The two indexes differ only under the filter: if the third shown sentence has 8 in
  // `FilteredSourceIndex`, `shown_` is 3 and `whole_` is 8.
  bound.whole_ = bound.shown_;
  if (bound.shown_ > 0 && s.ShowLessonMode != 0 && bound.shown_ < static_cast<int>(s.FilteredSourceIndex.size()))
    bound.whole_ = s.FilteredSourceIndex[bound.shown_];
  return bound;
}

// An empty binding has `shown_` 0 and fails at once. `s.f` is not compared here, so a caller that
// cares about the current sentence checks it against `Shown()`.
bool BoundSentence::SamePlace(App& app) const {
  const auto& s = app.state;
  const LessonLibrary& library = app.library();
  return shown_ > 0 && library.LoadedBook == book_ && library.LoadedLessonIndex == lessonIndex_ &&
         library.LoadedNodeIndex == node_ && s.NodeIndex == node_ && shown_ <= s.AllSenCount &&
         shown_ < LessonView(*app.Form1).recordSlots() &&
         (!FullCopies(app) || (whole_ >= 1 && whole_ <= s.FullSenCount &&
                               LessonView(*app.Form1).record(shown_) == app.Form1->Label2(whole_).Caption()));
}

bool BoundSentence::StillCurrent(App& app) const { return SamePlace(app) && CurrentRecord(app) == record_; }

QString BoundSentence::CurrentRecord(App& app) const { return LessonView(*app.Form1).record(shown_); }

bool BoundSentence::Replace(App& app, const QString& record) const {
  Form1& form = *app.Form1;
  const bool copies = FullCopies(app);
  // Both old texts are read before either copy changes, so a failed save can put them back.
  const QString shownBefore = LessonView(form).record(shown_);
  const QString copyBefore = copies ? form.Label2(whole_).Caption() : QString();
  LessonView(form).setRecord(shown_, record);
  if (copies) form.Label2(whole_).SetCaption(record);
  if (app.library().SaveData()) return true;
  LessonView(form).setRecord(shown_, shownBefore);
  if (copies) form.Label2(whole_).SetCaption(copyBefore);
  return false;
}

QStringList BoundSentence::WholeLessonWith(App& app, const QStringList& records) const {
  QStringList whole = app.library().WholeLessonRecords();
  // `whole_` is 1-based: replacing record 3 of 5 by two records puts them at places 3 and 4 of 6.
  // An index outside the lesson returns the list unchanged.
  if (whole_ >= 1 && whole_ <= whole.size()) {
    whole.removeAt(whole_ - 1);
    for (qsizetype k = 0; k < records.size(); ++k) whole.insert(whole_ - 1 + k, records[k]);
  }
  return whole;
}

void ConfirmSentenceEdit(App& app, Form& dialog, Label& waitText) {
  // Must be set before the reload, which rebuilds the lesson around the sentence to stand on.
  app.state.SavedSenIndex = app.state.f;
  app.library().ReloadEditedLesson();
  dialog.Hide();
  waitText.SetVisible(false);
  MsgBox(QStringLiteral("句子修改完毕"), vbInformation, kNoticeTitle);
}

}  // namespace sundrel
