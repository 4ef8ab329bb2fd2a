// The rules by which a settings field's text goes into its place at start and comes back out at
// the save. Each rule reads and writes in one place, so a field cannot be read one way and
// written another.

#include "app/app.h"
#include "app/settings_fields.h"
#include "platform/controls/label.h"
#include "platform/controls/menu_item.h"
#include "platform/timer.h"
#include "platform/values.h"
#include "presentation/sentence_values.h"

namespace sundrel {

namespace {

using Rule = SettingsRule;

// The address of the state variable the row points at, or null when the row's slot is of another
// kind. Callers turn that null into false or nullopt, so a row whose rule and slot disagree is
// passed over instead of being written through the wrong type.
template <typename T>
T* Place(App& app, const SettingsField& field) {
  if (const auto* member = std::get_if<T SharedState::*>(&field.slot)) return &(app.state.**member);
  return nullptr;
}

// The same test for slots that hold a function: it is called on each use to fetch the control, so
// no pointer to a control is kept in the table.
template <typename T>
T* Held(App& app, const SettingsField& field) {
  if (const auto* of = std::get_if<T* (*)(App&)>(&field.slot)) return (*of)(app);
  return nullptr;
}

// A font size the control takes exactly; a size it refuses or rounds counts as not applied.
bool ReadFontSize(ControlProperties* control, std::optional<double> number) {
  if (!control || !number) return false;
  bool ok = false;
  const float size = ToSingle(*number, &ok);
  // Zero and negative sizes are not handed to the control. The size is then read back and compared
  // in single precision, so 10.5 counts as applied only if the control reports exactly 10.5.
  if (ok && size > 0) control->SetFontSize(size);
  return ok && control->FontSize() == size;
}

std::optional<QString> NonEmpty(const QString& text) {
  if (text.isEmpty()) return std::nullopt;
  return text;
}

}  // namespace

// Works through a local value so that target changes only on success. Text such as "12 abc" gives
// 12, and empty text gives 0 and counts as read.
bool ReadWholeNumber(const QString& text, int& target) {
  bool ok = false;
  const qint32 value = RoundToInt32(Val(text), &ok);
  if (ok) target = value;
  return ok;
}

bool ReadSettingsField(App& app, const SettingsField& field, const QString& text) {
  switch (field.rule) {
    case Rule::WholeNumber: {
      // A row under this rule may point at a study mode or at a plain int. The mode goes through
      // its number, and is assigned only once the text has been read.
      if (StudyMode* mode = Place<StudyMode>(app, field)) {
        int number = ModeNumber(*mode);
        if (!ReadWholeNumber(text, number)) return false;
        *mode = ModeFromNumber(number);
        return true;
      }
      int* target = Place<int>(app, field);
      return target && ReadWholeNumber(text, *target);
    }
    case Rule::Number: {
      double* target = Place<double>(app, field);
      // Fails only for want of a place: empty text stores 0.
      if (target) *target = Val(text);
      return target != nullptr;
    }
    case Rule::Text:
      if (Loose* target = Place<Loose>(app, field)) {
        *target = text;
        return true;
      }
      if (QString* target = Place<QString>(app, field)) {
        *target = text;
        return true;
      }
      return false;
    case Rule::Truth: {
      bool* target = Place<bool>(app, field);
      // Starts from the present value and is copied back only after a successful read, so a
      // refused text leaves the variable alone.
      bool value = target && *target;
      if (!target || !ReadBoolInto(text, value)) return false;
      *target = value;
      return true;
    }
    case Rule::Mark: {
      MenuItem* item = Held<MenuItem>(app, field);
      bool checked = item && item->Checked();
      if (!item || !ReadBoolInto(text, checked)) return false;
      item->SetChecked(checked);
      return true;
    }
    case Rule::FontName:
      if (ControlProperties* control = Held<ControlProperties>(app, field)) {
        control->SetFontName(text);
        return true;
      }
      return false;
    case Rule::FontSize:
      // The two size rules differ only in how strictly they read: "10.5pt" is refused here, while
      // the leading-number rule below takes it as 10.5.
      return ReadFontSize(Held<ControlProperties>(app, field), NumberOf(text));
    case Rule::LeadingFontSize:
      return ReadFontSize(Held<ControlProperties>(app, field), Val(text));
    case Rule::CoverColour: {
      ControlProperties* control = Held<ControlProperties>(app, field);
      const auto number = NumberOf(text);
      bool ok = control && number;
      // The number is dereferenced only when both it and the control exist; ok then also reports
      // whether it fitted 32 bits. A number such as 33023 (255 + 256 * 128) must pass the colour
      // check before the control is asked to take it.
      const qint32 colour = ok ? RoundToInt32(*number, &ok) : 0;
      return ok && ColorFromNumber(colour) && control->SetBackColor(colour);
    }
    case Rule::PageColour: {
      ControlProperties* control = Held<ControlProperties>(app, field);
      bool ok = false;
      // Looser than the rule above: trailing text is ignored and there is no separate colour
      // check, so the control's own answer decides.
      const qint32 colour = RoundToInt32(Val(text), &ok);
      return control && ok && control->SetBackColor(colour);
    }
    case Rule::Top: {
      ControlProperties* control = Held<ControlProperties>(app, field);
      bool ok = false;
      const float top = ToSingle(Val(text), &ok);
      if (control && ok) control->SetTop(top);
      return control && ok;
    }
    case Rule::Counter:
      if (Label* label = Held<Label>(app, field)) {
        // The caption is rebuilt from the number, so anything after the leading digits is dropped.
        label->SetCaption(NumberText(Val(text)));
        return true;
      }
      return false;
    case Rule::Interval: {
      Timer* timer = Held<Timer>(app, field);
      bool ok = false;
      const qint32 interval = RoundToInt32(Val(text), &ok);
      if (timer && ok) timer->setInterval(interval);
      // Reading the interval back makes one that the timer did not keep count as not applied.
      return timer && ok && timer->interval() == interval;
    }
    case Rule::Slot: {
      const auto* slot = std::get_if<TmSlot>(&field.slot);
      Loose* target = slot ? app.state.TM(slot->n) : nullptr;
      // The text is stored as passed in. No default is looked up here, so one meant to replace a
      // "0" must already be in the text.
      if (target) *target = text;
      return target != nullptr;
    }
    // Nothing is touched for these rules, and false tells the caller so.
    case Rule::Kept:
    case Rule::Own:
      return false;
  }
  return false;
}

// The way back for each rule above, using the same slot lookups. When the save gets nullopt it
// writes the text the field last had, so a missing control does not blank its field.
std::optional<QString> SettingsFieldText(App& app, const SettingsField& field) {
  switch (field.rule) {
    case Rule::WholeNumber:
      if (const StudyMode* mode = Place<StudyMode>(app, field)) return NumberText(ModeNumber(*mode));
      if (const int* value = Place<int>(app, field)) return NumberText(*value);
      return std::nullopt;
    case Rule::Number:
      if (const double* value = Place<double>(app, field)) return NumberText(*value);
      return std::nullopt;
    case Rule::Text:
      if (const Loose* value = Place<Loose>(app, field)) return value->text();
      if (const QString* value = Place<QString>(app, field)) return *value;
      return std::nullopt;
    case Rule::Truth:
      if (const bool* value = Place<bool>(app, field)) return BoolText(*value);
      return std::nullopt;
    case Rule::Mark:
      if (const MenuItem* item = Held<MenuItem>(app, field)) return BoolText(item->Checked());
      return std::nullopt;
    case Rule::FontName:
      if (const ControlProperties* control = Held<ControlProperties>(app, field)) return control->FontName();
      return std::nullopt;
    case Rule::FontSize:
    case Rule::LeadingFontSize:
      // Written from single precision, the type the size was set in, so that an unchanged size
      // gives the same number again.
      if (const auto* control = Held<ControlProperties>(app, field)) return SingleText(control->FontSize());
      return std::nullopt;
    case Rule::CoverColour:
    // Both colour rules save alike; they differ only in what they accept when reading.
    case Rule::PageColour:
      if (const auto* control = Held<ControlProperties>(app, field)) return NumberText(control->BackColor());
      return std::nullopt;
    case Rule::Top:
      if (const ControlProperties* control = Held<ControlProperties>(app, field)) return SingleText(control->Top());
      return std::nullopt;
    case Rule::Counter:
      // An empty caption gives nullopt, so the save keeps the last count instead of writing an
      // empty field.
      if (const Label* label = Held<Label>(app, field)) return NonEmpty(label->Caption());
      return std::nullopt;
    case Rule::Interval:
      if (const Timer* timer = Held<Timer>(app, field)) return NumberText(timer->interval());
      return std::nullopt;
    case Rule::Slot: {
      const auto* slot = std::get_if<TmSlot>(&field.slot);
      const Loose* value = slot ? app.state.TM(slot->n) : nullptr;
      if (value) return value->text();
      return std::nullopt;
    }
    // The save handles fields with rules of their own before it calls this function; a kept field
    // does come here, and nullopt makes the save repeat its last text.
    case Rule::Kept:
    case Rule::Own:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace sundrel
