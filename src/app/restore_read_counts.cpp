// Step 19 of the start-up: each repeating mode's read count and pause, what mini mode does at
// the end of a lesson, the current notebook and the automatic hints of dictation practice.

#include "app/app.h"
#include "app/settings_fields.h"
#include "app/start_up.h"
#include "menus/form2.h"
#include "menus/menu_builder.h"
#include "modes/mode_pacing.h"
#include "platform/values.h"
#include "presentation/sentence_values.h"

namespace sundrel {

namespace {

constexpr int kNotebooks = 10;

}  // namespace

// Stores the pauses without applying them: the pause menus get their marks and the repeat
// timers their intervals when the first sentence is shown.
void StartUp::RestoreReadCountsAndPauses() {
  auto& s = app.state;
  Form2& m = app.Form2.Get();
  // 1. The count ticks the item that stands for it, if any: a count no item stands for
  // (6, say) marks nothing and is still the number of readings.
  for (const ModePacing& mode : ModePacings()) {
    RestoreField(mode.countField);
    for (int item = 0; item < static_cast<int>(std::size(menus::kReadCounts)); ++item) {
      if (s.*mode.count == menus::kReadCounts[item]) (m.*mode.countMenu)(item).SetChecked(true);
    }
    RestoreField(mode.pauseField);
  }
  // 2. Any value but 0 goes on through the book.
  RestoreField(48);
  m.LessonReturnSet(0).SetChecked(s.MiniNextLesson == 0);
  m.LessonReturnSet(1).SetChecked(s.MiniNextLesson != 0);
  // 3. A number that names no notebook marks none and is kept as read.
  RestoreField(57);
  for (int i = 0; i < kNotebooks; ++i) m.CurrentNoteIndex(i).SetChecked(false);
  if (s.NoteBookIndex >= 1 && s.NoteBookIndex <= kNotebooks) m.CurrentNoteIndex(s.NoteBookIndex - 1).SetChecked(true);
  // 4. The five kinds of automatic hint, held only as marks.
  for (int field = 50; field <= 54; ++field) RestoreField(field);
  // 5, 6. The text as it stands; only a number other than 0 turns the hints on.
  const QString autoCue = settings_.Field(55).value_or(QString());
  s.AutoCueMode = autoCue;
  const auto number = NumberOf(autoCue);
  const bool on = number && *number != 0;
  m.OpenAutoCue->SetCaption(on ? QStringLiteral("关闭自动提示") : QStringLiteral("开启自动提示"));
  m.CueOption->SetVisible(m.OpenAutoCue->Caption() != QStringLiteral("开启自动提示"));
}

void StartUp::RestoreField(int field) {
  const auto& row = SettingsFields()[field];
  // The text as read, with the built-in default in place of a "0" that stands for one.
  if (!ReadSettingsField(app, row, lastFieldText_[field])) {
    if (const auto kept = SettingsFieldText(app, row)) KeepUnreadText(field, *kept);
  }
}

void StartUp::RestoreWholeNumber(int field, int& target) {
  if (!ReadWholeNumber(lastFieldText_[field], target)) KeepUnreadText(field, NumberText(target));
}

void StartUp::KeepUnreadText(int field, const QString& savedAsRead) { unreadFields_[field] = savedAsRead; }

}  // namespace sundrel
