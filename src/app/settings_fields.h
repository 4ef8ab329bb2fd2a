#pragma once
// The fields of the settings record, one row each: what each of the 152 holds, in which form,
// which stretch of the start-up restores it, the value a new installation ships with and, in a
// few, the built-in default that a "0" stands for. The record of a new installation, made from
// the rows, also fills the fields of a missing or short settings file.

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <variant>

#include "app/settings_record.h"
#include "modes/study_mode.h"
#include "platform/loose.h"

namespace sundrel {

class App;
class ControlProperties;
class Label;
class MenuItem;
class Timer;
struct SharedState;

// How a field's value is written and read back.
enum class SettingsForm {
  Number,        // plain decimal text; read as the leading number (empty text reads 0)
  Count,         // a read count 0, 1, 2, 3, 5, 8, 10 or 20
  IntervalCode,  // a pause code: 10, 1000 to 60000, 70000 to 110000
  Colour,        // red + 256 * green + 65536 * blue, as a 32-bit integer
  Twips,         // a position in twips, single precision
  Points,        // a font size in points, single precision ("10.5")
  Boolean,       // "True" or "False"; a number also reads (0 false)
  Switch,        // 1 shown or on, 0 hidden or off
  Text,          // the text itself
  Date,          // the short date with "-" in place of "/"
};

// The stretch of the start-up that takes the field out of the record and applies it.
enum class SettingsRestorer {
  CoursePosition,       // course position, lesson, mode and the first view
  SavedSlots,           // the slots TM1 to TM42
  SentencePanelFonts,   // fonts of the sentence panels and related options
  ReadCountsAndPauses,  // read counts, pauses, lesson return, notebook, automatic cues
  DisplaySwitches,      // show-or-hide switches, colours of new words, cue marks
  ColourThemeAndFonts,  // theme colour and full-text fonts
  DictationOptions,     // dictation and hint options, study totals
  StudyStatistics,      // today's counters, dates
  WordOptions,          // word browsing, ordering and read-word options
  Reserved,             // no option: read at start and written back as read
};

// How a field's text goes into its place at start and comes back out of it at the save: one rule
// for both ways. A text that cannot be applied leaves the place as it was.
enum class SettingsRule {
  WholeNumber,      // a whole-number variable: the leading number, made whole / its number
  Number,           // a number variable: the leading number / its number
  Text,             // a text variable: the text as it stands / its text
  Truth,            // a truth variable: "True", "False" or a number / "True" or "False"
  Mark,             // a menu item's check mark, by the truth rule
  FontName,         // a control's font name
  FontSize,         // a control's font size, from a text that is wholly a positive number
  LeadingFontSize,  // a control's font size, from the leading number
  CoverColour,      // a control's back colour, from a text that is wholly a colour number
  PageColour,       // a control's back colour, from the leading number made whole
  Top,              // a control's top, in twips
  Counter,          // a label's caption holding a count: the leading number / the caption, unless empty
  Interval,         // a timer's interval: the leading number made whole / the interval
  Slot,             // a settings slot TMn: the text as read (a default in place of its "0") / its text
  Kept,             // no option reads it: the save writes back the text it was read with
  Own,              // read and written by rules of their own, in the step that restores it
};

// The TM slot a field is kept in (1 to 42).
struct TmSlot {
  int n;
};

// Where a field's value lives while the program runs.
using SettingsSlot = std::variant<std::monostate, int SharedState::*, double SharedState::*, Loose SharedState::*,
                                  QString SharedState::*, bool SharedState::*, MenuItem* (*)(App&),
                                  ControlProperties* (*)(App&), Label* (*)(App&), Timer* (*)(App&), TmSlot,
                                  StudyMode SharedState::*>;

// What the defaults of the window slots and the new-word colour depend on.
struct SettingsDefaultContext {
  float dpiRatio = 1.0f;
  qint32 wordColor = 0;  // the current WordColor
  QDate today;
  // The screen and the window as they now are, in twips; the taskbar height in twips.
  float screenWidth = 0;
  float screenHeight = 0;
  float taskbarHeight = 0;
  float windowWidth = 0;
  float windowHeight = 0;
};

// The text a "0" stands for in a field with a built-in default: a fixed text, or one made from the
// program as it starts (today's date, the screen, the new-word colour). nullopt keeps the "0".
using SettingsMadeDefault = std::optional<QString> (*)(const SettingsDefaultContext&);
using SettingsZeroDefault = std::variant<std::monostate, const char*, SettingsMadeDefault>;

// One field of the record: all that the program knows of it is in its row, the value a new
// installation ships with included (the sample folder's settings file is written from the rows).
struct SettingsField {
  int number;
  SettingsForm form;
  SettingsRestorer restorer;
  const char* shipped;  // the value in the record of a new installation, UTF-8
  const char* holds;    // what the field holds; where it is saved from and restored into
  SettingsRule rule = SettingsRule::Own;
  SettingsSlot slot = {};
  SettingsZeroDefault zero = {};  // none: a "0" is a value like any other
};

// The master table: fields 0 to 151 in order.
const std::array<SettingsField, SettingsRecord::kFieldCount>& SettingsFields();

// Takes `text` into the field's place by its rule; false when the text cannot be applied (the place
// keeps its value) or the field has a rule of its own.
bool ReadSettingsField(App& app, const SettingsField& field, const QString& text);
// The text the field's place now gives by its rule; nullopt when there is no place to take it from
// (the save then keeps the field's text) or the field has a rule of its own.
std::optional<QString> SettingsFieldText(App& app, const SettingsField& field);
// The whole-number rule on its own: the leading number, made whole; false (target unchanged) for a
// number that does not fit.
bool ReadWholeNumber(const QString& text, int& target);

// ---- Built-in defaults ------------------------------------------------------------------------------

// Whether the field's row gives a built-in default for its "0".
bool HasSettingsFieldDefault(int field);

// The text that replaces `text` in `field`: only the exact text "0" in a field with a
// default is replaced ("00", " 0" and the empty text are values like any other), by the
// row's default. nullopt when the text stays, and for a made default that cannot be made
// (today's date unknown).
std::optional<QString> SettingsFieldDefault(int field, const QString& text,
                                            const SettingsDefaultContext& context);

// ---- The record of a new installation ---------------------------------------------------------------

// The 152 values of the record of a new installation, each row's shipped value. The build writes
// the sample program folder's SETTING\SetFile.dat from them (tools/settings_table.cpp).
const std::array<QString, SettingsRecord::kFieldCount>& DefaultSettingsValues();

// `record` with every field it lacks taken from the default record, so that a missing file
// or a short record still gives all 152 fields, each in its own place. A record that holds
// all 152 fields is returned as it is.
SettingsRecord CompleteSettingsRecord(const SettingsRecord& record);

}  // namespace sundrel
