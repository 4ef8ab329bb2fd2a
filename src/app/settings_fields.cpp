// The settings fields: the master table, the built-in defaults and the record of a new
// installation.

#include "app/settings_fields.h"

#include "app/app.h"
#include "platform/dates.h"
#include "platform/values.h"
#include "media/caption_bar.h"
#include "menus/form2.h"
#include "modes/mode_pacing.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

using F = SettingsForm;
using R = SettingsRestorer;

// Short names for the rules, so that a table row stays readable. The form of a field does not
// settle its rule: the Switch fields 6 and 34 use kText, while the Switch field 19 uses kWhole.
// When adding a row, choose the rule together with the place the value goes to, not by the form
// alone.
constexpr auto kWhole = SettingsRule::WholeNumber;
// Used by the running totals kept in SharedState, fields 73 to 75, 84 and 85. The totals that are
// kept in label captions use kCounter instead.
constexpr auto kNumber = SettingsRule::Number;
constexpr auto kText = SettingsRule::Text;
// Used by field 66 alone. Its form is Boolean like that of the kMark rows, but its place is a
// SharedState member and not the check mark of a menu item.
constexpr auto kTruth = SettingsRule::Truth;
// Goes with MarkOf: the check mark of the menu item is the place of the value, so no second copy
// in SharedState is named in the row. Field 137 also describes a check mark, but it goes through a
// numbered slot and therefore has kSlot.
constexpr auto kMark = SettingsRule::Mark;
constexpr auto kFontName = SettingsRule::FontName;
constexpr auto kFontSize = SettingsRule::FontSize;
// Used by field 88 alone; the other seven fields of form Points take kFontSize.
constexpr auto kLeadingFontSize = SettingsRule::LeadingFontSize;
// Used by the two cover colours, fields 106 and 107, whose place is the back colour of a label.
// Colours kept as a number in SharedState, such as fields 27 and 39, take kWhole instead, and the
// page colour of field 87 has the next rule to itself.
constexpr auto kCoverColour = SettingsRule::CoverColour;
constexpr auto kPageColour = SettingsRule::PageColour;
// The value is the top of a control in twips, used for the recall page and its scroll thumb
// (fields 3 and 4). The two rows describe one scroll state, so a change to how one is treated
// normally concerns the other too.
constexpr auto kTop = SettingsRule::Top;
// The caption of a label is the place of these totals (field 78 and fields 80 to 83), so code that
// changes such a caption changes what the field stands for.
constexpr auto kCounter = SettingsRule::Counter;
// Used by field 68 alone, whose place is a timer. The pauses of the repeating modes have the form
// IntervalCode but are given kWhole by the loop after the table, because their places come from
// the pacing entries.
constexpr auto kInterval = SettingsRule::Interval;
// Goes with a TmSlot. In the rows the slot number is the field number less 109: field 110 has slot
// 1, field 139 slot 30 and field 151 slot 42. Field 138 belongs to the same run (TM29) but names
// neither rule nor slot, as it is handled by rules of its own.
constexpr auto kSlot = SettingsRule::Slot;

// The parameter type turns the captureless lambda of a row into a plain function pointer, and its
// return type tells the kinds of place apart. The table keeps the function and not the menu item,
// so building the table touches no form; the item is looked up only when the function is called
// with the App.
SettingsSlot MarkOf(MenuItem* (*of)(App&)) { return of; }
// The lambdas given to this one spell out ControlProperties* as their return type. Without it, a
// lambda returning a pointer to a derived control would have that derived type, and function
// pointers do not convert between return types even where the returned pointers would.
SettingsSlot ControlOf(ControlProperties* (*of)(App&)) { return of; }
// Takes the label itself and not its text, so whoever calls the function sees the caption as it is
// at that moment. The rows pass the address of a Label1 element chosen by a named index; a changed
// element index therefore has to be changed in the elements constants, not here.
SettingsSlot CaptionOf(Label* (*of)(App&)) { return of; }
// The function may return null, as the one of field 68 does when the timer array is too short, so
// the result has to be tested before it is used.
SettingsSlot TimerOf(Timer* (*of)(App&)) { return of; }

// What a "0" in a field stands for: a fixed text, or one made from the program as it starts.
SettingsZeroDefault ZeroMeans(const char* text) { return text; }
// A function name such as Today selects this overload, a string literal the one above. Only the
// function is stored, and it runs each time a default is asked for, so its result follows the
// context of that call. The overload for text stores the pointer and not a copy, so it needs text
// that lives as long as the table, as literals do.
SettingsZeroDefault ZeroMeans(SettingsMadeDefault made) { return made; }

// Gives the first day of use when field 86 still holds "0". The slashes of the short date are
// turned into dashes, the style in which field 79 ships its date: a short date of 2000/1/2 becomes
// 2000-1-2.
std::optional<QString> Today(const SettingsDefaultContext& context) {
  // An invalid date gives no default at all, so that no empty or malformed text is offered as the
  // first day of use. The caller of SettingsFieldDefault then gets nullopt, just as for a field
  // that needs no replacement.
  if (!context.today.isValid()) return std::nullopt;
  return ShortDateText(context.today).replace(u'/', u'-');
}
// Makes "0" in field 139 stand for the word colour in the context and not for the colour number 0.
// The context has to carry the colour in force at the time of the call: with 255 there, the result
// is the text of the number 255.
std::optional<QString> CurrentWordColor(const SettingsDefaultContext& context) {
  return NumberText(context.wordColor);
}
// The normal window: 14700 x 10200 twips at the screen's ratio, centred horizontally on the screen
// and vertically in the height above the taskbar. Each is kept as a single-precision number, as the
// window frame stores them.
std::optional<QString> NormalWindowWidth(const SettingsDefaultContext& context) {
  // With a ratio of 1.25 this is 14700 x 1.25 = 18375 twips. The factor is a float literal, which
  // keeps the product in single precision when the ratio is a float.
  return SingleText(14700.0f * context.dpiRatio);
}
std::optional<QString> NormalWindowHeight(const SettingsDefaultContext& context) {
  // With a ratio of 1.25 this is 10200 x 1.25 = 12750 twips. The taskbar plays no part in the
  // height, only in the top of the window.
  return SingleText(10200.0f * context.dpiRatio);
}
// Half the screen less half the window: a screen 28800 wide and a window 14700 wide give 14400 -
// 7350 = 7050. The width comes from the context and is not worked out here, so the context must
// hold the window's real width before field 128 is asked for, although the width's own field, 130,
// comes later in the table. A window wider than the screen gives a negative left.
std::optional<QString> CentredWindowLeft(const SettingsDefaultContext& context) {
  return SingleText(context.screenWidth / 2 - context.windowWidth / 2);
}
// The taskbar height is taken off before halving, so the window is centred in the space above a
// taskbar at the bottom. With a screen 16200 high, a taskbar of 600 and a window of 10200 the top
// is 7800 - 5100 = 2700; without the subtraction it would be 3000, 300 twips too low. As with the
// left, the window height in the context must be set first.
std::optional<QString> CentredWindowTop(const SettingsDefaultContext& context) {
  return SingleText((context.screenHeight - context.taskbarHeight) / 2 - context.windowHeight / 2);
}

}  // namespace

// Each row: number, form, restorer, the value a new installation ships with, what the field holds,
// then its rule and place and what a "0" in it stands for, where it has them. A row with no rule
// named is read and written by rules of its own (SettingsRule::Own), except the read counts and
// pauses of the repeating modes, whose places the pacing table gives.
const std::array<SettingsField, SettingsRecord::kFieldCount>& SettingsFields() {
  // The table is built once, at the first call, and then stays constant; callers may keep
  // references to its rows for the rest of the run. The lambda is needed because the rows of the
  // repeating modes are completed after the list is written, which a constant array could not
  // allow.
  static const std::array<SettingsField, SettingsRecord::kFieldCount> fields = [] {
    // Rows must stand in the order of their numbers without a gap, since other code uses the field
    // number as the array index. Too many rows do not compile, but a row left out shifts those
    // after it and leaves a blank one at the end. What a row does not name at its end keeps its
    // default, which is why field 86 names SettingsRule::Own and an empty place: only so can it
    // reach the last member, the meaning of "0".
    std::array<SettingsField, SettingsRecord::kFieldCount> rows = {{
        // Ships with node 3: lesson 1 of 入门英语第一册 (node 1 基础教材, node 2 the book).
        {0, F::Number, R::CoursePosition, "3", "course-tree node of the open lesson; NodeIndex",
         kWhole, &SharedState::NodeIndex},
        {1, F::Number, R::CoursePosition, "1", "number of the current sentence; SavedSenIndex",
         kWhole, &SharedState::SavedSenIndex},
        {2, F::Number, R::CoursePosition, "2", "study mode; ModeIndex", kWhole, &SharedState::ModeIndex},
        {3, F::Twips, R::CoursePosition, "0",
         "scroll position of the text recall page (mode 3); top of MainPicture",
         kTop, ControlOf([](App& a) -> ControlProperties* { return a.Form1->MainPicture; })},
        {4, F::Twips, R::CoursePosition, "0", "position of that page's scroll thumb; top of MoveImage",
         kTop, ControlOf([](App& a) -> ControlProperties* { return a.Form1->MoveImage; })},
        {5, F::Text, R::CoursePosition, "0",
         "window state: \"1\" maximised, \"0\" normal; WindowsMode; read again by the first-view tick",
         kText, &SharedState::WindowsMode},
        {6, F::Switch, R::CoursePosition, "1", "Chinese lines on the full-text page; AllChineseCheck",
         kText, &SharedState::AllChineseCheck},
        {7, F::Text, R::CoursePosition, "1", "text-recall covering style 1, 2 or 3 (mode 3); ClickMode",
         kText, &SharedState::ClickMode},
        {8, F::Text, R::CoursePosition, "80", "dictation pass mark 60, 70, 80, 90 or 100; SetFraction",
         kText, &SharedState::SetFraction},
        {9, F::Count, R::ReadCountsAndPauses, "3", "read count of mode 2; SenReadCount"},
        {10, F::IntervalCode, R::ReadCountsAndPauses, "2000", "pause of mode 2; Timer3Interval"},
        {11, F::Count, R::ReadCountsAndPauses, "2", "read count of mode 4; WriteReadCount"},
        {12, F::IntervalCode, R::ReadCountsAndPauses, "3000", "pause of mode 4; Timer4Interval"},
        {13, F::Count, R::ReadCountsAndPauses, "1", "read count of mode 1; AllReadCount"},
        {14, F::IntervalCode, R::ReadCountsAndPauses, "1000", "pause of mode 1; Timer5Interval"},
        {15, F::Count, R::ReadCountsAndPauses, "2", "read count of mode 8; ClickReadCount"},
        {16, F::IntervalCode, R::ReadCountsAndPauses, "2000", "pause of mode 8; Timer6Interval"},
        {17, F::Count, R::ReadCountsAndPauses, "2", "read count of mode 7; PenReadCount"},
        {18, F::IntervalCode, R::ReadCountsAndPauses, "3000", "pause of mode 7; Timer7Interval"},
        {19, F::Switch, R::DisplaySwitches, "1", "Chinese shown in mode 2; SenChineseCheck",
         kWhole, &SharedState::SenChineseCheck},
        {20, F::Switch, R::DisplaySwitches, "1", "Chinese shown in mode 8; ClickChineseCheck",
         kWhole, &SharedState::ClickChineseCheck},
        {21, F::Switch, R::DisplaySwitches, "1", "Chinese shown in mode 4; WordChineseCheck",
         kWhole, &SharedState::WordChineseCheck},
        {22, F::Switch, R::DisplaySwitches, "0", "English shown in mode 7; WriteEnglishCheck",
         kWhole, &SharedState::WriteEnglishCheck},
        {23, F::Switch, R::DisplaySwitches, "1", "Chinese shown in mode 7; WriteChineseCheck",
         kWhole, &SharedState::WriteChineseCheck},
        {24, F::Number, R::DisplaySwitches, "1", "advance in mode 2: 0 manual, 1 automatic; PlayMode",
         kWhole, &SharedState::PlayMode},
        {25, F::Switch, R::DisplaySwitches, "1", "English subtitle in mode 5; VideoEnglishCheck",
         kWhole, &SharedState::VideoEnglishCheck},
        {26, F::Switch, R::DisplaySwitches, "1", "Chinese subtitle in mode 5; VideoChineseCheck",
         kWhole, &SharedState::VideoChineseCheck},
        {27, F::Colour, R::DisplaySwitches, "255", "colour of new words; WordColor", kWhole, &SharedState::WordColor},
        {28, F::Boolean, R::DisplaySwitches, "True",
         "fill-in cue \"提示词义\"; check mark of Form2.CurrentWordChinese",
         kMark, MarkOf([](App& a) { return a.Form2->CurrentWordChinese; })},
        {29, F::Boolean, R::DisplaySwitches, "True", "fill-in cue \"提示音标\"; check mark of Form2.CurrentWordPron",
         kMark, MarkOf([](App& a) { return a.Form2->CurrentWordPron; })},
        {30, F::Boolean, R::DisplaySwitches, "False",
         "fill-in cue \"提示单词\"; check mark of Form2.CurrentWordEnglish",
         kMark, MarkOf([](App& a) { return a.Form2->CurrentWordEnglish; })},
        {31, F::Boolean, R::DisplaySwitches, "True", "fill-in cue \"提示读音\"; check mark of Form2.CurrentWordRead",
         kMark, MarkOf([](App& a) { return a.Form2->CurrentWordRead; })},
        {32, F::Text, R::CoursePosition, "2", "dictation panel variant 1, 2 or 5; WriteMode",
         kText, &SharedState::WriteMode},
        // Own: kept as read until an engine switch has set it.
        {33, F::Text, R::DisplaySwitches, "2", "playback engine: 2 default, 1 backup; PlaybackEngineSetting"},
        {34, F::Switch, R::DisplaySwitches, "1", "sentence numbers on the full-text page; SenNumberMode",
         kText, &SharedState::SenNumberMode},
        {35, F::Count, R::ReadCountsAndPauses, "2", "read count of mode 10; OrderReadCount"},
        {36, F::IntervalCode, R::ReadCountsAndPauses, "2000", "pause of mode 10; Timer9Interval"},
        {37, F::Count, R::ReadCountsAndPauses, "2", "read count of mode 11; BackReadCount"},
        {38, F::IntervalCode, R::ReadCountsAndPauses, "3000", "pause of mode 11; Timer10Interval"},
        {39, F::Colour, R::DictationOptions, "10551295", "key-sentence highlight colour; SenColor",
         kWhole, &SharedState::SenColor},
        {40, F::Number, R::CoursePosition, "0", "lesson view: 0 all sentences, 1 filtered; ShowLessonMode",
         kWhole, &SharedState::ShowLessonMode},
        // Own: any number but 0 is the test.
        {41, F::Number, R::DictationOptions, "0", "dictation practice (0) or test (1); WriteTestMode"},
        {42, F::Count, R::ReadCountsAndPauses, "1", "read count of mode 12; MiniReadCount"},
        {43, F::IntervalCode, R::ReadCountsAndPauses, "2000", "pause of mode 12; Timer12Interval"},
        {44, F::Number, R::DisplaySwitches, "0",
         "Chinese line of the mini window hidden (1) or shown (0); MiniShowChinese",
         kWhole, &SharedState::MiniShowChinese},
        {45, F::Text, R::Reserved, "0", "reserved; a value of the main window, written back as read",
         kText, &SharedState::ReservedField45},
        {46, F::Number, R::CoursePosition, "0", "number of program starts; StartCount; raised by 1 at each start",
         kWhole, &SharedState::StartCount},
        {47, F::Text, R::Reserved, "0", "reserved; a value of the main window, written back as read",
         kText, &SharedState::ReservedField47},
        {48, F::Number, R::ReadCountsAndPauses, "1",
         "mini mode at the lesson end: 0 repeat the lesson, 1 go on through the book; MiniNextLesson",
         kWhole, &SharedState::MiniNextLesson},
        {49, F::Number, R::CoursePosition, "1", "own-voice record engine 1 or 2; RecordMode",
         kWhole, &SharedState::RecordMode},
        {50, F::Boolean, R::ReadCountsAndPauses, "True", "automatic cue \"提示词义\"; check mark of Form2.CueChinese",
         kMark, MarkOf([](App& a) { return a.Form2->CueChinese; })},
        {51, F::Boolean, R::ReadCountsAndPauses, "True", "automatic cue \"提示字母\"; check mark of Form2.CueFrist",
         kMark, MarkOf([](App& a) { return a.Form2->CueFrist; })},
        {52, F::Boolean, R::ReadCountsAndPauses, "True", "automatic cue \"提示读音\"; check mark of Form2.CueRead",
         kMark, MarkOf([](App& a) { return a.Form2->CueRead; })},
        {53, F::Boolean, R::ReadCountsAndPauses, "False", "automatic cue \"提示音标\"; check mark of Form2.CuePron",
         kMark, MarkOf([](App& a) { return a.Form2->CuePron; })},
        {54, F::Boolean, R::ReadCountsAndPauses, "False", "automatic cue \"提示单词\"; check mark of Form2.CueWord",
         kMark, MarkOf([](App& a) { return a.Form2->CueWord; })},
        // Own: the text as read; an empty one is written as the "0" it stands for.
        {55, F::Text, R::ReadCountsAndPauses, "0", "automatic cues on (1) or off (0); AutoCueMode"},
        {56, F::Boolean, R::DisplaySwitches, "True", "fill-in cue \"提示字母\"; check mark of Form2.CurrentWordFrist",
         kMark, MarkOf([](App& a) { return a.Form2->CurrentWordFrist; })},
        {57, F::Number, R::ReadCountsAndPauses, "1", "current notebook 1 to 10; NoteBookIndex",
         kWhole, &SharedState::NoteBookIndex},
        {58, F::Switch, R::DisplaySwitches, "1", "Chinese shown in mode 9; GetChineseCheck",
         kWhole, &SharedState::GetChineseCheck},
        {59, F::Switch, R::DisplaySwitches, "1", "Chinese shown in mode 10; OrderChineseCheck",
         kWhole, &SharedState::OrderChineseCheck},
        {60, F::Switch, R::DisplaySwitches, "1", "Chinese shown in mode 11; BackChineseCheck",
         kWhole, &SharedState::BackChineseCheck},
        {61, F::Number, R::DictationOptions, "1", "hint order 1 or 2; CueOrderMode",
         kWhole, &SharedState::CueOrderMode},
        {62, F::Number, R::DictationOptions, "0", "new-word list study mode 0 to 3; WordStudyIndex",
         kWhole, &SharedState::WordStudyIndex},
        {63, F::Number, R::DictationOptions, "0", "new-word list hidden (1) or shown (0); CloseWord",
         kWhole, &SharedState::CloseWord},
        {64, F::Boolean, R::WordOptions, "True",
         "mode 4: read the word after it is spelled; check mark of Form2.WriteReadWord",
         kMark, MarkOf([](App& a) { return a.Form2->WriteReadWord; })},
        {65, F::Boolean, R::WordOptions, "True",
         "mode 11: read the word after it is spelled; check mark of Form2.BackReadWord",
         kMark, MarkOf([](App& a) { return a.Form2->BackReadWord; })},
        {66, F::Boolean, R::WordOptions, "False",
         "mode 6 word advance: \"True\" automatic, \"False\" manual; WordAutoMode", kTruth, &SharedState::WordAutoMode},
        // Own: the leading number, its fraction cut off.
        {67, F::Number, R::WordOptions, "2", "mode 6 repeats of each word 1, 2, 3, 5, 8, 10 or 20; WordReadCount"},
        {68, F::Number, R::WordOptions, "2000", "mode 6 pause between words; interval of slot 11 of the Timer25 array",
         kInterval, TimerOf([](App& a) {
           // Taken by reference, so the vector is not copied and the timer found is the one the
           // form uses. The lookup happens at each call, so it sees the array as it is then and
           // not as it was when the table was built.
           std::vector<Timer*>& timers = a.Form1->Timer25;
           // The size is tested before indexing, as an index beyond the end of a vector is
           // undefined behaviour. For slot 11 the array needs at least 12 elements; with 11 it
           // ends at index 10 and the result is null. RestoreWordBrowseOptions makes the same test
           // before it restores field 68.
           return timers.size() > Form1::kNextWordReading ? timers[Form1::kNextWordReading] : nullptr;
         })},
        {69, F::Count, R::ReadCountsAndPauses, "1", "read count of mode 6 sentences; RecordReadCount"},
        {70, F::IntervalCode, R::ReadCountsAndPauses, "2000", "pause of mode 6 sentences; RecordInterval"},
        {71, F::Boolean, R::DictationOptions, "False",
         "mode 6 delayed word meaning \"词义缓出\"; check mark of Form2.WordLate",
         kMark, MarkOf([](App& a) { return a.Form2->WordLate; })},
        {72, F::Boolean, R::DictationOptions, "True",
         "go to the next lesson automatically \"自动跳转下一课\"; check mark of Form2.AutoNextLesson",
         kMark, MarkOf([](App& a) { return a.Form2->AutoNextLesson; })},
        {73, F::Number, R::DictationOptions, "0", "total study time; StudyTime", kNumber, &SharedState::StudyTime},
        {74, F::Number, R::DictationOptions, "0", "total read-aloud time; SpokenTime",
         kNumber, &SharedState::SpokenTime},
        {75, F::Number, R::DictationOptions, "0", "total sentence readings; SpokenNum",
         kNumber, &SharedState::SpokenNum},
        {76, F::Boolean, R::WordOptions, "False",
         "ordering word buttons by first letter \"按单词首字母排列\"; check mark of item 0 of "
         "Form2.WordOrderTab", kMark, MarkOf([](App& a) { return &a.Form2->WordOrderTab(0); })},
        {77, F::Boolean, R::WordOptions, "True",
         "read the sentence after the word \"读词后朗读句子\"; check mark of Form2.ReadWordSen",
         kMark, MarkOf([](App& a) { return a.Form2->ReadWordSen; })},
        {78, F::Number, R::StudyStatistics, "0", "total word readings; caption of Label1 element 172",
         kCounter, CaptionOf([](App& a) { return &a.Form1->Label1(elements::kWordReadingsTotal); })},
        // Own: read into the caption of the saved date, written from this run's date. Ships with a past
        // day, so that the first run's counts of the day start at zero.
        {79, F::Date, R::StudyStatistics, "2000-1-1",
         "date of the run that saved the record; saved from LastDate; restored into the caption of Label1 "
         "element 207"},
        {80, F::Number, R::StudyStatistics, "0", "today's new sentences; caption of Label1 element 201",
         kCounter, CaptionOf([](App& a) { return &a.Form1->Label1(elements::kNewSentencesToday); })},
        {81, F::Number, R::StudyStatistics, "0", "today's sentence readings; caption of Label1 element 202",
         kCounter, CaptionOf([](App& a) { return &a.Form1->Label1(elements::kSentenceReadingsToday); })},
        {82, F::Number, R::StudyStatistics, "0", "today's new words; caption of Label1 element 200",
         kCounter, CaptionOf([](App& a) { return &a.Form1->Label1(elements::kNewWordsToday); })},
        {83, F::Number, R::StudyStatistics, "0", "today's word readings; caption of Label1 element 199",
         kCounter, CaptionOf([](App& a) { return &a.Form1->Label1(elements::kWordReadingsToday); })},
        {84, F::Number, R::StudyStatistics, "0", "today's study time; TodayStudyTime",
         kNumber, &SharedState::TodayStudyTime},
        {85, F::Number, R::StudyStatistics, "0", "today's read-aloud time; TodaySpokenTime",
         kNumber, &SharedState::TodaySpokenTime},
        // Own: a "0" or a text that is no date, and the days of use counted from it.
        {86, F::Date, R::StudyStatistics, "0", "first day of use; FristDay", SettingsRule::Own, {}, ZeroMeans(Today)},
        {87, F::Colour, R::ColourThemeAndFonts, "16777215",
         "theme background colour; back colour of AllWordTextPicture",
         kPageColour, ControlOf([](App& a) -> ControlProperties* { return a.Form1->AllWordTextPicture; })},
        {88, F::Points, R::ColourThemeAndFonts, "12", "full-text word font size; element 0 of AllWordTextLabel",
         kLeadingFontSize, ControlOf([](App& a) -> ControlProperties* { return &a.Form1->AllWordTextLabel(0); })},
        {89, F::Text, R::ColourThemeAndFonts, "Times New Roman",
         "full-text word font name; element 0 of AllWordTextLabel",
         kFontName, ControlOf([](App& a) -> ControlProperties* { return &a.Form1->AllWordTextLabel(0); })},
        {90, F::Points, R::ColourThemeAndFonts, "10.5", "full-text Chinese font size; element 0 of AllChineseLabel",
         kFontSize, ControlOf([](App& a) -> ControlProperties* { return &a.Form1->AllChineseLabel(0); })},
        {91, F::Text, R::ColourThemeAndFonts, "宋体", "full-text Chinese font name; element 0 of AllChineseLabel",
         kFontName, ControlOf([](App& a) -> ControlProperties* { return &a.Form1->AllChineseLabel(0); })},
        {92, F::Text, R::SentencePanelFonts, "Times New Roman", "sentence word font name; element 0 of SenWordLabel",
         kFontName, ControlOf([](App& a) -> ControlProperties* { return &a.Form1->SenWordLabel(0); })},
        {93, F::Points, R::SentencePanelFonts, "18", "sentence word font size; element 0 of SenWordLabel",
         kFontSize, ControlOf([](App& a) -> ControlProperties* { return &a.Form1->SenWordLabel(0); })},
        {94, F::Points, R::SentencePanelFonts, "10.5", "sentence Chinese font size; SenChineseLabel",
         kFontSize, ControlOf([](App& a) -> ControlProperties* { return a.Form1->SenChineseLabel; })},
        {95, F::Text, R::SentencePanelFonts, "微软雅黑", "sentence Chinese font name; SenChineseLabel",
         kFontName, ControlOf([](App& a) -> ControlProperties* { return a.Form1->SenChineseLabel; })},
        {96, F::Points, R::SentencePanelFonts, "28", "caption-bar word font size; element 0 of Form15.Label1",
         kFontSize, ControlOf([](App& a) -> ControlProperties* { return &a.Form15->Label1(0); })},
        {97, F::Text, R::SentencePanelFonts, "Arial", "caption-bar word font name; element 0 of Form15.Label1",
         kFontName, ControlOf([](App& a) -> ControlProperties* { return &a.Form15->Label1(0); })},
        {98, F::Points, R::SentencePanelFonts, "18", "caption-bar Chinese font size; Form15.Label2",
         kFontSize, ControlOf([](App& a) -> ControlProperties* { return a.Form15->Label2; })},
        {99, F::Text, R::SentencePanelFonts, "微软雅黑", "caption-bar Chinese font name; Form15.Label2",
         kFontName, ControlOf([](App& a) -> ControlProperties* { return a.Form15->Label2; })},
        {100, F::Points, R::SentencePanelFonts, "14.25", "mini-strip word font size; element 0 of MiniEnglishTextLabel",
         kFontSize, ControlOf([](App& a) -> ControlProperties* { return &a.Form1->MiniEnglishTextLabel(0); })},
        {101, F::Text, R::SentencePanelFonts, "Arial", "mini-strip word font name; element 0 of MiniEnglishTextLabel",
         kFontName, ControlOf([](App& a) -> ControlProperties* { return &a.Form1->MiniEnglishTextLabel(0); })},
        {102, F::Points, R::SentencePanelFonts, "10.5", "mini-strip Chinese font size; MiniChineseTextLabel",
         kFontSize, ControlOf([](App& a) -> ControlProperties* { return a.Form1->MiniChineseTextLabel; })},
        {103, F::Text, R::SentencePanelFonts, "宋体", "mini-strip Chinese font name; MiniChineseTextLabel",
         kFontName, ControlOf([](App& a) -> ControlProperties* { return a.Form1->MiniChineseTextLabel; })},
        // Own: a text that is no colour number is 0.
        {104, F::Colour, R::SentencePanelFonts, "16711680", "mode 6 word marking colour; ToolColor"},
        // Own: read into VideoSizeIndex, written from CurrentVideoSize.
        {105, F::Number, R::CoursePosition, "2",
         "video size step 1 to 4; saved from CurrentVideoSize; restored into VideoSizeIndex and "
         "CurrentVideoSize"},
        {106, F::Colour, R::SentencePanelFonts, "15790320",
         "colour that covers hidden English text; back colour of the hidden label Label1 element 220",
         kCoverColour,
         ControlOf([](App& a) -> ControlProperties* { return &a.Form1->Label1(elements::kEnglishCover); })},
        {107, F::Colour, R::SentencePanelFonts, "15461355",
         "colour that covers hidden Chinese text; back colour of the hidden label Label1 element 221",
         kCoverColour,
         ControlOf([](App& a) -> ControlProperties* { return &a.Form1->Label1(elements::kChineseCover); })},
        {108, F::Text, R::SentencePanelFonts, "0", "web dictionary 0 to 3; DicIndex", kText, &SharedState::DicIndex},
        {109, F::Text, R::SentencePanelFonts, "",
         "last opened grammar topic (its path under the grammar folder); GraLesson", kText, &SharedState::GraLesson},
        {110, F::Text, R::SavedSlots, "1", "copy of PickIndex, the lesson number in the self-built book; TM1",
         kSlot, TmSlot{1}, ZeroMeans("1")},
        {111, F::Number, R::SavedSlots, "0", "English speech voice (position in the voice list); TM2",
         kSlot, TmSlot{2}},
        {112, F::Number, R::SavedSlots, "0", "English speech rate; TM3", kSlot, TmSlot{3}},
        {113, F::Text, R::SavedSlots, "[自建]课本1", "copy of PickBook; TM4", kSlot, TmSlot{4},
         ZeroMeans("[自建]课本1")},
        {114, F::Text, R::SavedSlots, "0",
         "line order of batch-added text: \"0\" English first, \"1\" Chinese first; TM5", kSlot, TmSlot{5}},
        {115, F::Text, R::SavedSlots, "[自建]课本1", "copy of NewBook1; TM6", kSlot, TmSlot{6},
         ZeroMeans("[自建]课本1")},
        {116, F::Text, R::SavedSlots, "[自建]课本2", "copy of NewBook2; TM7", kSlot, TmSlot{7},
         ZeroMeans("[自建]课本2")},
        {117, F::Text, R::SavedSlots, "[自建]课本3", "copy of NewBook3; TM8", kSlot, TmSlot{8},
         ZeroMeans("[自建]课本3")},
        {118, F::Text, R::SavedSlots, "0", "reserved; TM9", kSlot, TmSlot{9}},
        {119, F::Text, R::SavedSlots, "0",
         "end of continuous full-text play: 0 stop, 1 first sentence, 2 next lesson; TM10", kSlot, TmSlot{10}},
        {120, F::Number, R::SavedSlots, "0", "Chinese speech voice (position in the voice list); TM11",
         kSlot, TmSlot{11}},
        {121, F::Number, R::SavedSlots, "0", "Chinese speech rate; TM12", kSlot, TmSlot{12}},
        {122, F::Number, R::SavedSlots, "1", "repetitions of the Chinese read-aloud; TM13", kSlot, TmSlot{13},
         ZeroMeans("1")},
        {123, F::Text, R::SavedSlots, "0", "Chinese read-aloud \"1\" on, \"0\" off; TM14", kSlot, TmSlot{14}},
        {124, F::Text, R::SavedSlots, "0", "volume: \"0\" automatic by course, other manual; TM15", kSlot, TmSlot{15}},
        {125, F::Number, R::SavedSlots, "80", "manual sentence volume 0 to 100; TM16", kSlot, TmSlot{16}},
        {126, F::Number, R::SavedSlots, "80", "manual word volume 0 to 100; TM17", kSlot, TmSlot{17}},
        {127, F::Text, R::SavedSlots, "0", "\"1\" once the audio-download notice was shown; TM18", kSlot, TmSlot{18}},
        {128, F::Twips, R::SavedSlots, "0", "left of the normal window; TM19", kSlot, TmSlot{19},
         ZeroMeans(CentredWindowLeft)},
        {129, F::Twips, R::SavedSlots, "0", "top of the normal window; TM20", kSlot, TmSlot{20},
         ZeroMeans(CentredWindowTop)},
        {130, F::Twips, R::SavedSlots, "0", "width of the normal window; TM21", kSlot, TmSlot{21},
         ZeroMeans(NormalWindowWidth)},
        {131, F::Twips, R::SavedSlots, "0", "height of the normal window; TM22", kSlot, TmSlot{22},
         ZeroMeans(NormalWindowHeight)},
        {132, F::Number, R::SavedSlots, "0", "show the hidden Chinese while it is read aloud (1/0); TM23",
         kSlot, TmSlot{23}},
        {133, F::Text, R::SavedSlots, "0", "continuous sentence play \"1\" on, \"0\" off; TM24", kSlot, TmSlot{24}},
        {134, F::Text, R::SavedSlots, "1", "key-sentence highlighting, \"0\" off; TM25", kSlot, TmSlot{25}},
        {135, F::Text, R::SavedSlots, "90", "copy of OrderRightRes, the ordering completion standard; TM26",
         kSlot, TmSlot{26}, ZeroMeans("90")},
        {136, F::Text, R::SavedSlots, "0", "mode 8 click mode \"1\" or \"0\"; TM27", kSlot, TmSlot{27}},
        {137, F::Boolean, R::SavedSlots, "True", "new-word highlight (check mark of item 2 of Form2.nlf); TM28",
         kSlot, TmSlot{28}, ZeroMeans("True")},
        // Own: read into its slot; written back as read until the option it copies is restored.
        {138, F::Text, R::SavedSlots, "0", "video window \"0\" shown, \"1\" closed; TM29"},
        {139, F::Colour, R::SavedSlots, "0", "copy of LastWordColor; TM30", kSlot, TmSlot{30},
         ZeroMeans(CurrentWordColor)},
        {140, F::Text, R::SavedSlots, "0", "repeat the clicked word in a loop \"1\" on, \"0\" off; TM31",
         kSlot, TmSlot{31}},
        {141, F::Text, R::SavedSlots, "0", "TM32: no option; read at start and written back", kSlot, TmSlot{32}},
        {142, F::Text, R::SavedSlots, "0", "TM33: no option; read at start and written back", kSlot, TmSlot{33}},
        {143, F::Text, R::SavedSlots, "0", "TM34: no option; read at start and written back", kSlot, TmSlot{34}},
        {144, F::Text, R::SavedSlots, "0", "TM35: no option; read at start and written back", kSlot, TmSlot{35}},
        {145, F::Text, R::SavedSlots, "0", "TM36: no option; read at start and written back", kSlot, TmSlot{36}},
        {146, F::Text, R::SavedSlots, "0", "TM37: no option; read at start and written back", kSlot, TmSlot{37}},
        {147, F::Text, R::SavedSlots, "0", "TM38: no option; read at start and written back", kSlot, TmSlot{38}},
        {148, F::Text, R::SavedSlots, "0", "TM39: no option; read at start and written back", kSlot, TmSlot{39}},
        {149, F::Text, R::SavedSlots, "0", "TM40: no option; read at start and written back", kSlot, TmSlot{40}},
        {150, F::Text, R::SavedSlots, "0", "TM41: no option; read at start and written back", kSlot, TmSlot{41}},
        {151, F::Text, R::SavedSlots, "0", "TM42: no option; read at start and written back", kSlot, TmSlot{42}},
    }};
    // Fills in the rows that name neither rule nor place, the read counts and pauses of the
    // repeating modes. The pacing entries decide which field belongs to which mode, so that this
    // pairing is kept in one place. A mode without an entry would leave its two rows without a
    // place, and an entry with a wrong field number would overwrite the rule and place of another
    // row, so the numbers in the two tables must be changed together.
    for (const ModePacing& mode : ModePacings()) {
      rows[mode.countField].rule = kWhole;
      rows[mode.countField].slot = mode.count;
      // The pause is handled like the count, as a whole number. The shipped texts, such as "2000"
      // for field 10, go with this rule; only the place differs, and it comes from the same pacing
      // entry as the count.
      rows[mode.pauseField].rule = kWhole;
      rows[mode.pauseField].slot = mode.pause;
    }
    // Changes to the rows have to be made before this point: the result becomes the constant
    // static table.
    return rows;
  }();
  return fields;
}

// Gathers the shipped text of each field into an array indexed by field number, once, at the first
// call. A shipped text is not yet the final value for a field whose "0" has a meaning: fields 128
// to 131 ship with "0", and their real place and size come from SettingsFieldDefault, which needs
// the screen and the ratio.
const std::array<QString, SettingsRecord::kFieldCount>& DefaultSettingsValues() {
  static const std::array<QString, SettingsRecord::kFieldCount> values = [] {
    std::array<QString, SettingsRecord::kFieldCount> shipped;
    // The place is taken from the row's number, whereas the lookups below use the row's position;
    // both agree only while the table is in order. The texts are read as UTF-8 because some, such
    // as the font name of field 95, are not plain ASCII.
    for (const SettingsField& field : SettingsFields()) shipped[field.number] = QString::fromUtf8(field.shipped);
    return shipped;
  }();
  // The array is shared by all callers and constant; a caller that wants to change values has to
  // copy it first, as CompleteSettingsRecord does.
  return values;
}

// Tells whether "0" in the field is a placeholder. An empty alternative in the row means that it
// is not: field 122 has a meaning for "0", while in field 19 a "0" is an ordinary setting, the
// switch turned off. The range is tested first, and the && keeps the table from being indexed with
// a number outside it, so -1 and kFieldCount simply give false.
bool HasSettingsFieldDefault(int field) {
  return field >= 0 && field < SettingsRecord::kFieldCount &&
         !std::holds_alternative<std::monostate>(SettingsFields()[field].zero);
}

// Gives the text that replaces a "0", or nullopt. For field 122 the text "0" gives "1", and "3"
// gives nullopt; for field 111 even "0" gives nullopt, since no meaning is named there. Nullopt
// has two causes, no replacement being called for or one that could not be made, and the caller
// cannot tell them apart from the result.
std::optional<QString> SettingsFieldDefault(int field, const QString& text,
                                            const SettingsDefaultContext& context) {
  // The comparison is exact, so "00" or "0.0" is not taken for the placeholder.
  // HasSettingsFieldDefault also checks the range, which the indexing in the next step relies on;
  // this test has to stay in front of it.
  if (text != QLatin1String("0") || !HasSettingsFieldDefault(field)) return std::nullopt;
  const SettingsZeroDefault& zero = SettingsFields()[field].zero;
  // The alternative stored is itself a pointer to characters, and get_if returns a pointer to the
  // alternative, hence the two levels. It is null when the row holds a function instead, and the
  // code then goes on to the call below.
  if (const char* const* fixed = std::get_if<const char*>(&zero)) return QString::fromUtf8(*fixed);
  // The empty alternative and the fixed text are ruled out by now, so the function is what is
  // left. A further kind of default added to the variant would need its own branch before this, or
  // std::get would throw. The function may itself return nullopt, as Today does for an invalid
  // date.
  return std::get<SettingsMadeDefault>(zero)(context);
}

// Brings a record with fewer fields up to the full number: what it holds keeps its field number
// and the rest gets the shipped values. A record of 110 fields keeps its fields 0 to 109, and
// field 110 becomes "1". For this to work, new fields must be added at the end of the table; one
// inserted in the middle would shift the meaning of the values already saved. A "0" placeholder
// stays as it is and is resolved later by SettingsFieldDefault.
SettingsRecord CompleteSettingsRecord(const SettingsRecord& record) {
  // A complete record has one separator for each field, so the separator count serves as the
  // number of fields. Such a record is returned as it is, without being taken apart and built
  // again.
  if (record.SeparatorCount() == SettingsRecord::kFieldCount) return record;
  // A copy, since the values of the record are written over it and the shared defaults must stay
  // as shipped.
  std::array<QString, SettingsRecord::kFieldCount> values = DefaultSettingsValues();
  // The array already holds the shipped values, so a field that yields no value simply falls back
  // to its own default, and the fields after the record's last one are not touched by the loop.
  for (int k = 0; k < record.SeparatorCount(); ++k) values[k] = record.Field(k).value_or(values[k]);
  // The result is a new record built from the full set of values; the one passed in is left
  // unchanged, so a caller has to go on with the returned one.
  return SettingsRecord(SettingsRecord::Build(values));
}

}  // namespace sundrel
