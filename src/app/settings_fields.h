#pragma once
// The fields of the settings record: what each of the 152 holds, in which form, and which
// stretch of the start-up restores it; the built-in defaults that a "0" stands for in a few
// of them; and the record a new installation ships with, which also fills the fields of a
// missing or short settings file.

#include <QDate>
#include <QString>
#include <array>
#include <optional>

#include "app/settings_record.h"

namespace sundrel {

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

struct SettingsField {
  int number;
  SettingsForm form;
  SettingsRestorer restorer;
  const char* holds;  // what the field holds; where it is saved from and restored into
};

// The master table: fields 0 to 151 in order.
const std::array<SettingsField, SettingsRecord::kFieldCount>& SettingsFields();

// ---- Built-in defaults ------------------------------------------------------------------------------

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

// Whether the field has a built-in default (fields 86, 110, 113, 115 to 117, 122, 128 to
// 131, 135, 137 and 139).
bool HasSettingsFieldDefault(int field);

// The text that replaces `text` in `field`: only the exact text "0" in a field with a
// default is replaced ("00", " 0" and the empty text are values like any other). nullopt
// when the text stays.
//  110 "1", 113 and 115 "[自建]课本1", 116 "[自建]课本2", 117 "[自建]课本3", 122 "1",
//  135 "90", 137 "True" (new-word highlight on), 139 the current WordColor, 86 today's
//  date with "-", 130 and 131 14700 and 10200 twips times DpiRatio, 128 the left that
//  centres the window on the screen, 129 the top that centres it above the taskbar.
std::optional<QString> SettingsFieldDefault(int field, const QString& text,
                                            const SettingsDefaultContext& context);

// ---- The record of a new installation ---------------------------------------------------------------

// The 152 values of the record the sample program folder ships as SETTING\SetFile.dat.
const std::array<QString, SettingsRecord::kFieldCount>& DefaultSettingsValues();

// `record` with every field it lacks taken from the default record, so that a missing file
// or a short record still gives all 152 fields, each in its own place. A record that holds
// all 152 fields is returned as it is.
SettingsRecord CompleteSettingsRecord(const SettingsRecord& record);

}  // namespace sundrel
