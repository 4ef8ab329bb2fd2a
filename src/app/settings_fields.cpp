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

constexpr auto kWhole = SettingsRule::WholeNumber;
constexpr auto kNumber = SettingsRule::Number;
constexpr auto kText = SettingsRule::Text;
constexpr auto kTruth = SettingsRule::Truth;
constexpr auto kMark = SettingsRule::Mark;
constexpr auto kFontName = SettingsRule::FontName;
constexpr auto kFontSize = SettingsRule::FontSize;
constexpr auto kLeadingFontSize = SettingsRule::LeadingFontSize;
constexpr auto kCoverColour = SettingsRule::CoverColour;
constexpr auto kPageColour = SettingsRule::PageColour;
constexpr auto kTop = SettingsRule::Top;
constexpr auto kCounter = SettingsRule::Counter;
constexpr auto kInterval = SettingsRule::Interval;
constexpr auto kSlot = SettingsRule::Slot;

SettingsSlot MarkOf(MenuItem* (*of)(App&)) { return of; }
SettingsSlot ControlOf(ControlProperties* (*of)(App&)) { return of; }
SettingsSlot CaptionOf(Label* (*of)(App&)) { return of; }
SettingsSlot TimerOf(Timer* (*of)(App&)) { return of; }

}  // namespace

// A row with no rule named is read and written by rules of its own (SettingsRule::Own), except
// the read counts and pauses of the repeating modes, whose places the pacing table gives.
const std::array<SettingsField, SettingsRecord::kFieldCount>& SettingsFields() {
  static const std::array<SettingsField, SettingsRecord::kFieldCount> fields = [] {
    std::array<SettingsField, SettingsRecord::kFieldCount> rows = {{
        {0, F::Number, R::CoursePosition, "course-tree node of the open lesson; NodeIndex",
         kWhole, &SharedState::NodeIndex},
        {1, F::Number, R::CoursePosition, "number of the current sentence; SavedSenIndex",
         kWhole, &SharedState::SavedSenIndex},
        {2, F::Number, R::CoursePosition, "study mode; ModeIndex", kWhole, &SharedState::ModeIndex},
        {3, F::Twips, R::CoursePosition,
         "scroll position of the text recall page (mode 3); top of MainPicture",
         kTop, ControlOf([](App& a) -> ControlProperties* { return a.Form1->MainPicture; })},
        {4, F::Twips, R::CoursePosition, "position of that page's scroll thumb; top of MoveImage",
         kTop, ControlOf([](App& a) -> ControlProperties* { return a.Form1->MoveImage; })},
        {5, F::Text, R::CoursePosition,
         "window state: \"1\" maximised, \"0\" normal; WindowsMode; read again by the first-view tick",
         kText, &SharedState::WindowsMode},
        {6, F::Switch, R::CoursePosition, "Chinese lines on the full-text page; AllChineseCheck",
         kText, &SharedState::AllChineseCheck},
        {7, F::Text, R::CoursePosition, "text-recall covering style 1, 2 or 3 (mode 3); ClickMode",
         kText, &SharedState::ClickMode},
        {8, F::Text, R::CoursePosition, "dictation pass mark 60, 70, 80, 90 or 100; SetFraction",
         kText, &SharedState::SetFraction},
        {9, F::Count, R::ReadCountsAndPauses, "read count of mode 2; SenReadCount"},
        {10, F::IntervalCode, R::ReadCountsAndPauses, "pause of mode 2; Timer3Interval"},
        {11, F::Count, R::ReadCountsAndPauses, "read count of mode 4; WriteReadCount"},
        {12, F::IntervalCode, R::ReadCountsAndPauses, "pause of mode 4; Timer4Interval"},
        {13, F::Count, R::ReadCountsAndPauses, "read count of mode 1; AllReadCount"},
        {14, F::IntervalCode, R::ReadCountsAndPauses, "pause of mode 1; Timer5Interval"},
        {15, F::Count, R::ReadCountsAndPauses, "read count of mode 8; ClickReadCount"},
        {16, F::IntervalCode, R::ReadCountsAndPauses, "pause of mode 8; Timer6Interval"},
        {17, F::Count, R::ReadCountsAndPauses, "read count of mode 7; PenReadCount"},
        {18, F::IntervalCode, R::ReadCountsAndPauses, "pause of mode 7; Timer7Interval"},
        {19, F::Switch, R::DisplaySwitches, "Chinese shown in mode 2; SenChineseCheck",
         kWhole, &SharedState::SenChineseCheck},
        {20, F::Switch, R::DisplaySwitches, "Chinese shown in mode 8; ClickChineseCheck",
         kWhole, &SharedState::ClickChineseCheck},
        {21, F::Switch, R::DisplaySwitches, "Chinese shown in mode 4; WordChineseCheck",
         kWhole, &SharedState::WordChineseCheck},
        {22, F::Switch, R::DisplaySwitches, "English shown in mode 7; WriteEnglishCheck",
         kWhole, &SharedState::WriteEnglishCheck},
        {23, F::Switch, R::DisplaySwitches, "Chinese shown in mode 7; WriteChineseCheck",
         kWhole, &SharedState::WriteChineseCheck},
        {24, F::Number, R::DisplaySwitches, "advance in mode 2: 0 manual, 1 automatic; PlayMode",
         kWhole, &SharedState::PlayMode},
        {25, F::Switch, R::DisplaySwitches, "English subtitle in mode 5; VideoEnglishCheck",
         kWhole, &SharedState::VideoEnglishCheck},
        {26, F::Switch, R::DisplaySwitches, "Chinese subtitle in mode 5; VideoChineseCheck",
         kWhole, &SharedState::VideoChineseCheck},
        {27, F::Colour, R::DisplaySwitches, "colour of new words; WordColor", kWhole, &SharedState::WordColor},
        {28, F::Boolean, R::DisplaySwitches,
         "fill-in cue \"提示词义\"; check mark of Form2.CurrentWordChinese",
         kMark, MarkOf([](App& a) { return a.Form2->CurrentWordChinese; })},
        {29, F::Boolean, R::DisplaySwitches, "fill-in cue \"提示音标\"; check mark of Form2.CurrentWordPron",
         kMark, MarkOf([](App& a) { return a.Form2->CurrentWordPron; })},
        {30, F::Boolean, R::DisplaySwitches,
         "fill-in cue \"提示单词\"; check mark of Form2.CurrentWordEnglish",
         kMark, MarkOf([](App& a) { return a.Form2->CurrentWordEnglish; })},
        {31, F::Boolean, R::DisplaySwitches, "fill-in cue \"提示读音\"; check mark of Form2.CurrentWordRead",
         kMark, MarkOf([](App& a) { return a.Form2->CurrentWordRead; })},
        {32, F::Text, R::CoursePosition, "dictation panel variant 1, 2 or 5; WriteMode",
         kText, &SharedState::WriteMode},
        // Own: kept as read until an engine switch has set it.
        {33, F::Text, R::DisplaySwitches, "playback engine: 2 default, 1 backup; PlaybackEngineSetting"},
        {34, F::Switch, R::DisplaySwitches, "sentence numbers on the full-text page; SenNumberMode",
         kText, &SharedState::SenNumberMode},
        {35, F::Count, R::ReadCountsAndPauses, "read count of mode 10; OrderReadCount"},
        {36, F::IntervalCode, R::ReadCountsAndPauses, "pause of mode 10; Timer9Interval"},
        {37, F::Count, R::ReadCountsAndPauses, "read count of mode 11; BackReadCount"},
        {38, F::IntervalCode, R::ReadCountsAndPauses, "pause of mode 11; Timer10Interval"},
        {39, F::Colour, R::DictationOptions, "key-sentence highlight colour; SenColor", kWhole, &SharedState::SenColor},
        {40, F::Number, R::CoursePosition, "lesson view: 0 all sentences, 1 filtered; ShowLessonMode",
         kWhole, &SharedState::ShowLessonMode},
        // Own: any number but 0 is the test.
        {41, F::Number, R::DictationOptions, "dictation practice (0) or test (1); WriteTestMode"},
        {42, F::Count, R::ReadCountsAndPauses, "read count of mode 12; MiniReadCount"},
        {43, F::IntervalCode, R::ReadCountsAndPauses, "pause of mode 12; Timer12Interval"},
        {44, F::Number, R::DisplaySwitches,
         "Chinese line of the mini window hidden (1) or shown (0); MiniShowChinese",
         kWhole, &SharedState::MiniShowChinese},
        {45, F::Text, R::Reserved, "reserved; a value of the main window, written back as read",
         kText, &SharedState::ReservedField45},
        {46, F::Number, R::CoursePosition, "number of program starts; StartCount; raised by 1 at each start",
         kWhole, &SharedState::StartCount},
        {47, F::Text, R::Reserved, "reserved; a value of the main window, written back as read",
         kText, &SharedState::ReservedField47},
        {48, F::Number, R::ReadCountsAndPauses,
         "mini mode at the lesson end: 0 repeat the lesson, 1 go on through the book; MiniNextLesson",
         kWhole, &SharedState::MiniNextLesson},
        {49, F::Number, R::CoursePosition, "own-voice record engine 1 or 2; RecordMode",
         kWhole, &SharedState::RecordMode},
        {50, F::Boolean, R::ReadCountsAndPauses, "automatic cue \"提示词义\"; check mark of Form2.CueChinese",
         kMark, MarkOf([](App& a) { return a.Form2->CueChinese; })},
        {51, F::Boolean, R::ReadCountsAndPauses, "automatic cue \"提示字母\"; check mark of Form2.CueFrist",
         kMark, MarkOf([](App& a) { return a.Form2->CueFrist; })},
        {52, F::Boolean, R::ReadCountsAndPauses, "automatic cue \"提示读音\"; check mark of Form2.CueRead",
         kMark, MarkOf([](App& a) { return a.Form2->CueRead; })},
        {53, F::Boolean, R::ReadCountsAndPauses, "automatic cue \"提示音标\"; check mark of Form2.CuePron",
         kMark, MarkOf([](App& a) { return a.Form2->CuePron; })},
        {54, F::Boolean, R::ReadCountsAndPauses, "automatic cue \"提示单词\"; check mark of Form2.CueWord",
         kMark, MarkOf([](App& a) { return a.Form2->CueWord; })},
        // Own: the text as read; an empty one is written as the "0" it stands for.
        {55, F::Text, R::ReadCountsAndPauses, "automatic cues on (1) or off (0); AutoCueMode"},
        {56, F::Boolean, R::DisplaySwitches, "fill-in cue \"提示字母\"; check mark of Form2.CurrentWordFrist",
         kMark, MarkOf([](App& a) { return a.Form2->CurrentWordFrist; })},
        {57, F::Number, R::ReadCountsAndPauses, "current notebook 1 to 10; NoteBookIndex",
         kWhole, &SharedState::NoteBookIndex},
        {58, F::Switch, R::DisplaySwitches, "Chinese shown in mode 9; GetChineseCheck",
         kWhole, &SharedState::GetChineseCheck},
        {59, F::Switch, R::DisplaySwitches, "Chinese shown in mode 10; OrderChineseCheck",
         kWhole, &SharedState::OrderChineseCheck},
        {60, F::Switch, R::DisplaySwitches, "Chinese shown in mode 11; BackChineseCheck",
         kWhole, &SharedState::BackChineseCheck},
        {61, F::Number, R::DictationOptions, "hint order 1 or 2; CueOrderMode", kWhole, &SharedState::CueOrderMode},
        {62, F::Number, R::DictationOptions, "new-word list study mode 0 to 3; WordStudyIndex",
         kWhole, &SharedState::WordStudyIndex},
        {63, F::Number, R::DictationOptions, "new-word list hidden (1) or shown (0); CloseWord",
         kWhole, &SharedState::CloseWord},
        {64, F::Boolean, R::WordOptions,
         "mode 4: read the word after it is spelled; check mark of Form2.WriteReadWord",
         kMark, MarkOf([](App& a) { return a.Form2->WriteReadWord; })},
        {65, F::Boolean, R::WordOptions,
         "mode 11: read the word after it is spelled; check mark of Form2.BackReadWord",
         kMark, MarkOf([](App& a) { return a.Form2->BackReadWord; })},
        {66, F::Boolean, R::WordOptions,
         "mode 6 word advance: \"True\" automatic, \"False\" manual; WordAutoMode", kTruth, &SharedState::WordAutoMode},
        // Own: the leading number, its fraction cut off.
        {67, F::Number, R::WordOptions, "mode 6 repeats of each word 1, 2, 3, 5, 8, 10 or 20; WordReadCount"},
        {68, F::Number, R::WordOptions, "mode 6 pause between words; interval of slot 11 of the Timer25 array",
         kInterval, TimerOf([](App& a) {
           std::vector<Timer*>& timers = a.Form1->Timer25;
           return timers.size() > Form1::kNextWordReading ? timers[Form1::kNextWordReading] : nullptr;
         })},
        {69, F::Count, R::ReadCountsAndPauses, "read count of mode 6 sentences; RecordReadCount"},
        {70, F::IntervalCode, R::ReadCountsAndPauses, "pause of mode 6 sentences; RecordInterval"},
        {71, F::Boolean, R::DictationOptions,
         "mode 6 delayed word meaning \"词义缓出\"; check mark of Form2.WordLate",
         kMark, MarkOf([](App& a) { return a.Form2->WordLate; })},
        {72, F::Boolean, R::DictationOptions,
         "go to the next lesson automatically \"自动跳转下一课\"; check mark of Form2.AutoNextLesson",
         kMark, MarkOf([](App& a) { return a.Form2->AutoNextLesson; })},
        {73, F::Number, R::DictationOptions, "total study time; StudyTime", kNumber, &SharedState::StudyTime},
        {74, F::Number, R::DictationOptions, "total read-aloud time; SpokenTime", kNumber, &SharedState::SpokenTime},
        {75, F::Number, R::DictationOptions, "total sentence readings; SpokenNum", kNumber, &SharedState::SpokenNum},
        {76, F::Boolean, R::WordOptions,
         "ordering word buttons by first letter \"按单词首字母排列\"; check mark of item 0 of "
         "Form2.WordOrderTab", kMark, MarkOf([](App& a) { return &a.Form2->WordOrderTab(0); })},
        {77, F::Boolean, R::WordOptions,
         "read the sentence after the word \"读词后朗读句子\"; check mark of Form2.ReadWordSen",
         kMark, MarkOf([](App& a) { return a.Form2->ReadWordSen; })},
        {78, F::Number, R::StudyStatistics, "total word readings; caption of Label1 element 172",
         kCounter, CaptionOf([](App& a) { return &a.Form1->Label1(elements::kWordReadingsTotal); })},
        // Own: read into the caption of the saved date, written from this run's date.
        {79, F::Date, R::StudyStatistics,
         "date of the run that saved the record; saved from LastDate; restored into the caption of Label1 "
         "element 207"},
        {80, F::Number, R::StudyStatistics, "today's new sentences; caption of Label1 element 201",
         kCounter, CaptionOf([](App& a) { return &a.Form1->Label1(elements::kNewSentencesToday); })},
        {81, F::Number, R::StudyStatistics, "today's sentence readings; caption of Label1 element 202",
         kCounter, CaptionOf([](App& a) { return &a.Form1->Label1(elements::kSentenceReadingsToday); })},
        {82, F::Number, R::StudyStatistics, "today's new words; caption of Label1 element 200",
         kCounter, CaptionOf([](App& a) { return &a.Form1->Label1(elements::kNewWordsToday); })},
        {83, F::Number, R::StudyStatistics, "today's word readings; caption of Label1 element 199",
         kCounter, CaptionOf([](App& a) { return &a.Form1->Label1(elements::kWordReadingsToday); })},
        {84, F::Number, R::StudyStatistics, "today's study time; TodayStudyTime",
         kNumber, &SharedState::TodayStudyTime},
        {85, F::Number, R::StudyStatistics, "today's read-aloud time; TodaySpokenTime",
         kNumber, &SharedState::TodaySpokenTime},
        // Own: a "0" or a text that is no date, and the days of use counted from it.
        {86, F::Date, R::StudyStatistics, "first day of use; FristDay"},
        {87, F::Colour, R::ColourThemeAndFonts, "theme background colour; back colour of AllWordTextPicture",
         kPageColour, ControlOf([](App& a) -> ControlProperties* { return a.Form1->AllWordTextPicture; })},
        {88, F::Points, R::ColourThemeAndFonts, "full-text word font size; element 0 of AllWordTextLabel",
         kLeadingFontSize, ControlOf([](App& a) -> ControlProperties* { return &a.Form1->AllWordTextLabel(0); })},
        {89, F::Text, R::ColourThemeAndFonts, "full-text word font name; element 0 of AllWordTextLabel",
         kFontName, ControlOf([](App& a) -> ControlProperties* { return &a.Form1->AllWordTextLabel(0); })},
        {90, F::Points, R::ColourThemeAndFonts, "full-text Chinese font size; element 0 of AllChineseLabel",
         kFontSize, ControlOf([](App& a) -> ControlProperties* { return &a.Form1->AllChineseLabel(0); })},
        {91, F::Text, R::ColourThemeAndFonts, "full-text Chinese font name; element 0 of AllChineseLabel",
         kFontName, ControlOf([](App& a) -> ControlProperties* { return &a.Form1->AllChineseLabel(0); })},
        {92, F::Text, R::SentencePanelFonts, "sentence word font name; element 0 of SenWordLabel",
         kFontName, ControlOf([](App& a) -> ControlProperties* { return &a.Form1->SenWordLabel(0); })},
        {93, F::Points, R::SentencePanelFonts, "sentence word font size; element 0 of SenWordLabel",
         kFontSize, ControlOf([](App& a) -> ControlProperties* { return &a.Form1->SenWordLabel(0); })},
        {94, F::Points, R::SentencePanelFonts, "sentence Chinese font size; SenChineseLabel",
         kFontSize, ControlOf([](App& a) -> ControlProperties* { return a.Form1->SenChineseLabel; })},
        {95, F::Text, R::SentencePanelFonts, "sentence Chinese font name; SenChineseLabel",
         kFontName, ControlOf([](App& a) -> ControlProperties* { return a.Form1->SenChineseLabel; })},
        {96, F::Points, R::SentencePanelFonts, "caption-bar word font size; element 0 of Form15.Label1",
         kFontSize, ControlOf([](App& a) -> ControlProperties* { return &a.Form15->Label1(0); })},
        {97, F::Text, R::SentencePanelFonts, "caption-bar word font name; element 0 of Form15.Label1",
         kFontName, ControlOf([](App& a) -> ControlProperties* { return &a.Form15->Label1(0); })},
        {98, F::Points, R::SentencePanelFonts, "caption-bar Chinese font size; Form15.Label2",
         kFontSize, ControlOf([](App& a) -> ControlProperties* { return a.Form15->Label2; })},
        {99, F::Text, R::SentencePanelFonts, "caption-bar Chinese font name; Form15.Label2",
         kFontName, ControlOf([](App& a) -> ControlProperties* { return a.Form15->Label2; })},
        {100, F::Points, R::SentencePanelFonts, "mini-strip word font size; element 0 of MiniEnglishTextLabel",
         kFontSize, ControlOf([](App& a) -> ControlProperties* { return &a.Form1->MiniEnglishTextLabel(0); })},
        {101, F::Text, R::SentencePanelFonts, "mini-strip word font name; element 0 of MiniEnglishTextLabel",
         kFontName, ControlOf([](App& a) -> ControlProperties* { return &a.Form1->MiniEnglishTextLabel(0); })},
        {102, F::Points, R::SentencePanelFonts, "mini-strip Chinese font size; MiniChineseTextLabel",
         kFontSize, ControlOf([](App& a) -> ControlProperties* { return a.Form1->MiniChineseTextLabel; })},
        {103, F::Text, R::SentencePanelFonts, "mini-strip Chinese font name; MiniChineseTextLabel",
         kFontName, ControlOf([](App& a) -> ControlProperties* { return a.Form1->MiniChineseTextLabel; })},
        // Own: a text that is no colour number is 0.
        {104, F::Colour, R::SentencePanelFonts, "mode 6 word marking colour; ToolColor"},
        // Own: read into VideoSizeIndex, written from CurrentVideoSize.
        {105, F::Number, R::CoursePosition,
         "video size step 1 to 4; saved from CurrentVideoSize; restored into VideoSizeIndex and "
         "CurrentVideoSize"},
        {106, F::Colour, R::SentencePanelFonts,
         "colour that covers hidden English text; back colour of the hidden label Label1 element 220",
         kCoverColour,
         ControlOf([](App& a) -> ControlProperties* { return &a.Form1->Label1(elements::kEnglishCover); })},
        {107, F::Colour, R::SentencePanelFonts,
         "colour that covers hidden Chinese text; back colour of the hidden label Label1 element 221",
         kCoverColour,
         ControlOf([](App& a) -> ControlProperties* { return &a.Form1->Label1(elements::kChineseCover); })},
        {108, F::Text, R::SentencePanelFonts, "web dictionary 0 to 3; DicIndex", kText, &SharedState::DicIndex},
        {109, F::Text, R::SentencePanelFonts,
         "last opened grammar topic (its path under the grammar folder); GraLesson", kText, &SharedState::GraLesson},
        {110, F::Text, R::SavedSlots, "copy of PickIndex, the lesson number in the self-built book; TM1",
         kSlot, TmSlot{1}},
        {111, F::Number, R::SavedSlots, "English speech voice (position in the voice list); TM2", kSlot, TmSlot{2}},
        {112, F::Number, R::SavedSlots, "English speech rate; TM3", kSlot, TmSlot{3}},
        {113, F::Text, R::SavedSlots, "copy of PickBook; TM4", kSlot, TmSlot{4}},
        {114, F::Text, R::SavedSlots,
         "line order of batch-added text: \"0\" English first, \"1\" Chinese first; TM5", kSlot, TmSlot{5}},
        {115, F::Text, R::SavedSlots, "copy of NewBook1; TM6", kSlot, TmSlot{6}},
        {116, F::Text, R::SavedSlots, "copy of NewBook2; TM7", kSlot, TmSlot{7}},
        {117, F::Text, R::SavedSlots, "copy of NewBook3; TM8", kSlot, TmSlot{8}},
        {118, F::Text, R::SavedSlots, "reserved; TM9", kSlot, TmSlot{9}},
        {119, F::Text, R::SavedSlots,
         "end of continuous full-text play: 0 stop, 1 first sentence, 2 next lesson; TM10", kSlot, TmSlot{10}},
        {120, F::Number, R::SavedSlots, "Chinese speech voice (position in the voice list); TM11", kSlot, TmSlot{11}},
        {121, F::Number, R::SavedSlots, "Chinese speech rate; TM12", kSlot, TmSlot{12}},
        {122, F::Number, R::SavedSlots, "repetitions of the Chinese read-aloud; TM13", kSlot, TmSlot{13}},
        {123, F::Text, R::SavedSlots, "Chinese read-aloud \"1\" on, \"0\" off; TM14", kSlot, TmSlot{14}},
        {124, F::Text, R::SavedSlots, "volume: \"0\" automatic by course, other manual; TM15", kSlot, TmSlot{15}},
        {125, F::Number, R::SavedSlots, "manual sentence volume 0 to 100; TM16", kSlot, TmSlot{16}},
        {126, F::Number, R::SavedSlots, "manual word volume 0 to 100; TM17", kSlot, TmSlot{17}},
        {127, F::Text, R::SavedSlots, "\"1\" once the audio-download notice was shown; TM18", kSlot, TmSlot{18}},
        {128, F::Twips, R::SavedSlots, "left of the normal window; TM19", kSlot, TmSlot{19}},
        {129, F::Twips, R::SavedSlots, "top of the normal window; TM20", kSlot, TmSlot{20}},
        {130, F::Twips, R::SavedSlots, "width of the normal window; TM21", kSlot, TmSlot{21}},
        {131, F::Twips, R::SavedSlots, "height of the normal window; TM22", kSlot, TmSlot{22}},
        {132, F::Number, R::SavedSlots, "show the hidden Chinese while it is read aloud (1/0); TM23",
         kSlot, TmSlot{23}},
        {133, F::Text, R::SavedSlots, "continuous sentence play \"1\" on, \"0\" off; TM24", kSlot, TmSlot{24}},
        {134, F::Text, R::SavedSlots, "key-sentence highlighting, \"0\" off; TM25", kSlot, TmSlot{25}},
        {135, F::Text, R::SavedSlots, "copy of OrderRightRes, the ordering completion standard; TM26",
         kSlot, TmSlot{26}},
        {136, F::Text, R::SavedSlots, "mode 8 click mode \"1\" or \"0\"; TM27", kSlot, TmSlot{27}},
        {137, F::Boolean, R::SavedSlots, "new-word highlight (check mark of item 2 of Form2.nlf); TM28",
         kSlot, TmSlot{28}},
        // Own: read into its slot; written back as read until the option it copies is restored.
        {138, F::Text, R::SavedSlots, "video window \"0\" shown, \"1\" closed; TM29"},
        {139, F::Colour, R::SavedSlots, "copy of LastWordColor; TM30", kSlot, TmSlot{30}},
        {140, F::Text, R::SavedSlots, "repeat the clicked word in a loop \"1\" on, \"0\" off; TM31", kSlot, TmSlot{31}},
        {141, F::Text, R::SavedSlots, "TM32: no option; read at start and written back", kSlot, TmSlot{32}},
        {142, F::Text, R::SavedSlots, "TM33: no option; read at start and written back", kSlot, TmSlot{33}},
        {143, F::Text, R::SavedSlots, "TM34: no option; read at start and written back", kSlot, TmSlot{34}},
        {144, F::Text, R::SavedSlots, "TM35: no option; read at start and written back", kSlot, TmSlot{35}},
        {145, F::Text, R::SavedSlots, "TM36: no option; read at start and written back", kSlot, TmSlot{36}},
        {146, F::Text, R::SavedSlots, "TM37: no option; read at start and written back", kSlot, TmSlot{37}},
        {147, F::Text, R::SavedSlots, "TM38: no option; read at start and written back", kSlot, TmSlot{38}},
        {148, F::Text, R::SavedSlots, "TM39: no option; read at start and written back", kSlot, TmSlot{39}},
        {149, F::Text, R::SavedSlots, "TM40: no option; read at start and written back", kSlot, TmSlot{40}},
        {150, F::Text, R::SavedSlots, "TM41: no option; read at start and written back", kSlot, TmSlot{41}},
        {151, F::Text, R::SavedSlots, "TM42: no option; read at start and written back", kSlot, TmSlot{42}},
    }};
    for (const ModePacing& mode : ModePacings()) {
      rows[mode.countField].rule = kWhole;
      rows[mode.countField].slot = mode.count;
      rows[mode.pauseField].rule = kWhole;
      rows[mode.pauseField].slot = mode.pause;
    }
    return rows;
  }();
  return fields;
}

const std::array<QString, SettingsRecord::kFieldCount>& DefaultSettingsValues() {
  // The same record as data/sample/settings_defaults.txt, from which the sample folder's
  // SETTING\SetFile.dat is written.
  static const std::array<QString, SettingsRecord::kFieldCount> values = {{
      QStringLiteral("3"),                // 0
      QStringLiteral("1"),                // 1
      QStringLiteral("2"),                // 2
      QStringLiteral("0"),                // 3
      QStringLiteral("0"),                // 4
      QStringLiteral("0"),                // 5
      QStringLiteral("1"),                // 6
      QStringLiteral("1"),                // 7
      QStringLiteral("80"),               // 8
      QStringLiteral("3"),                // 9
      QStringLiteral("2000"),             // 10
      QStringLiteral("2"),                // 11
      QStringLiteral("3000"),             // 12
      QStringLiteral("1"),                // 13
      QStringLiteral("1000"),             // 14
      QStringLiteral("2"),                // 15
      QStringLiteral("2000"),             // 16
      QStringLiteral("2"),                // 17
      QStringLiteral("3000"),             // 18
      QStringLiteral("1"),                // 19
      QStringLiteral("1"),                // 20
      QStringLiteral("1"),                // 21
      QStringLiteral("0"),                // 22
      QStringLiteral("1"),                // 23
      QStringLiteral("1"),                // 24
      QStringLiteral("1"),                // 25
      QStringLiteral("1"),                // 26
      QStringLiteral("255"),              // 27
      QStringLiteral("True"),             // 28
      QStringLiteral("True"),             // 29
      QStringLiteral("False"),            // 30
      QStringLiteral("True"),             // 31
      QStringLiteral("2"),                // 32
      QStringLiteral("2"),                // 33
      QStringLiteral("1"),                // 34
      QStringLiteral("2"),                // 35
      QStringLiteral("2000"),             // 36
      QStringLiteral("2"),                // 37
      QStringLiteral("3000"),             // 38
      QStringLiteral("10551295"),         // 39
      QStringLiteral("0"),                // 40
      QStringLiteral("0"),                // 41
      QStringLiteral("1"),                // 42
      QStringLiteral("2000"),             // 43
      QStringLiteral("0"),                // 44
      QStringLiteral("0"),                // 45
      QStringLiteral("0"),                // 46
      QStringLiteral("0"),                // 47
      QStringLiteral("1"),                // 48
      QStringLiteral("1"),                // 49
      QStringLiteral("True"),             // 50
      QStringLiteral("True"),             // 51
      QStringLiteral("True"),             // 52
      QStringLiteral("False"),            // 53
      QStringLiteral("False"),            // 54
      QStringLiteral("0"),                // 55
      QStringLiteral("True"),             // 56
      QStringLiteral("1"),                // 57
      QStringLiteral("1"),                // 58
      QStringLiteral("1"),                // 59
      QStringLiteral("1"),                // 60
      QStringLiteral("1"),                // 61
      QStringLiteral("0"),                // 62
      QStringLiteral("0"),                // 63
      QStringLiteral("True"),             // 64
      QStringLiteral("True"),             // 65
      QStringLiteral("False"),            // 66
      QStringLiteral("2"),                // 67
      QStringLiteral("2000"),             // 68
      QStringLiteral("1"),                // 69
      QStringLiteral("2000"),             // 70
      QStringLiteral("False"),            // 71
      QStringLiteral("True"),             // 72
      QStringLiteral("0"),                // 73
      QStringLiteral("0"),                // 74
      QStringLiteral("0"),                // 75
      QStringLiteral("False"),            // 76
      QStringLiteral("True"),             // 77
      QStringLiteral("0"),                // 78
      QStringLiteral("2000-1-1"),         // 79
      QStringLiteral("0"),                // 80
      QStringLiteral("0"),                // 81
      QStringLiteral("0"),                // 82
      QStringLiteral("0"),                // 83
      QStringLiteral("0"),                // 84
      QStringLiteral("0"),                // 85
      QStringLiteral("0"),                // 86
      QStringLiteral("16777215"),         // 87
      QStringLiteral("12"),               // 88
      QStringLiteral("Times New Roman"),  // 89
      QStringLiteral("10.5"),             // 90
      QStringLiteral("宋体"),             // 91
      QStringLiteral("Times New Roman"),  // 92
      QStringLiteral("18"),               // 93
      QStringLiteral("10.5"),             // 94
      QStringLiteral("微软雅黑"),         // 95
      QStringLiteral("28"),               // 96
      QStringLiteral("Arial"),            // 97
      QStringLiteral("18"),               // 98
      QStringLiteral("微软雅黑"),         // 99
      QStringLiteral("14.25"),            // 100
      QStringLiteral("Arial"),            // 101
      QStringLiteral("10.5"),             // 102
      QStringLiteral("宋体"),             // 103
      QStringLiteral("16711680"),         // 104
      QStringLiteral("2"),                // 105
      QStringLiteral("15790320"),         // 106
      QStringLiteral("15461355"),         // 107
      QStringLiteral("0"),                // 108
      QString(),                          // 109
      QStringLiteral("1"),                // 110
      QStringLiteral("0"),                // 111
      QStringLiteral("0"),                // 112
      QStringLiteral("[自建]课本1"),      // 113
      QStringLiteral("0"),                // 114
      QStringLiteral("[自建]课本1"),      // 115
      QStringLiteral("[自建]课本2"),      // 116
      QStringLiteral("[自建]课本3"),      // 117
      QStringLiteral("0"),                // 118
      QStringLiteral("0"),                // 119
      QStringLiteral("0"),                // 120
      QStringLiteral("0"),                // 121
      QStringLiteral("1"),                // 122
      QStringLiteral("0"),                // 123
      QStringLiteral("0"),                // 124
      QStringLiteral("80"),               // 125
      QStringLiteral("80"),               // 126
      QStringLiteral("0"),                // 127
      QStringLiteral("0"),                // 128
      QStringLiteral("0"),                // 129
      QStringLiteral("0"),                // 130
      QStringLiteral("0"),                // 131
      QStringLiteral("0"),                // 132
      QStringLiteral("0"),                // 133
      QStringLiteral("1"),                // 134
      QStringLiteral("90"),               // 135
      QStringLiteral("0"),                // 136
      QStringLiteral("True"),             // 137
      QStringLiteral("0"),                // 138
      QStringLiteral("0"),                // 139
      QStringLiteral("0"),                // 140
      QStringLiteral("0"),                // 141
      QStringLiteral("0"),                // 142
      QStringLiteral("0"),                // 143
      QStringLiteral("0"),                // 144
      QStringLiteral("0"),                // 145
      QStringLiteral("0"),                // 146
      QStringLiteral("0"),                // 147
      QStringLiteral("0"),                // 148
      QStringLiteral("0"),                // 149
      QStringLiteral("0"),                // 150
      QStringLiteral("0"),                // 151
  }};
  return values;
}

bool HasSettingsFieldDefault(int field) {
  switch (field) {
    case 86:
    case 110:
    case 113:
    case 115:
    case 116:
    case 117:
    case 122:
    case 128:
    case 129:
    case 130:
    case 131:
    case 135:
    case 137:
    case 139:
      return true;
    default:
      return false;
  }
}

std::optional<QString> SettingsFieldDefault(int field, const QString& text,
                                            const SettingsDefaultContext& context) {
  if (text != QLatin1String("0") || !HasSettingsFieldDefault(field)) return std::nullopt;
  const float ratio = context.dpiRatio;
  switch (field) {
    case 110:
      return QStringLiteral("1");
    case 113:
      return QStringLiteral("[自建]课本1");
    case 115:
      return QStringLiteral("[自建]课本1");
    case 116:
      return QStringLiteral("[自建]课本2");
    case 117:
      return QStringLiteral("[自建]课本3");
    case 122:
      return QStringLiteral("1");
    case 135:
      return QStringLiteral("90");
    case 137:
      return BoolText(true);
    case 139:
      return NumberText(context.wordColor);
    case 86: {
      if (!context.today.isValid()) return std::nullopt;
      return ShortDateText(context.today).replace(u'/', u'-');
    }
    // The normal window: 14700 x 10200 twips at the screen's ratio, centred horizontally on
    // the screen and vertically in the height above the taskbar. Each is kept as a
    // single-precision number, as the window frame stores them.
    case 130:
      return SingleText(14700.0f * ratio);
    case 131:
      return SingleText(10200.0f * ratio);
    case 128:
      return SingleText(context.screenWidth / 2 - context.windowWidth / 2);
    case 129:
      return SingleText((context.screenHeight - context.taskbarHeight) / 2 - context.windowHeight / 2);
    default:
      return std::nullopt;
  }
}

SettingsRecord CompleteSettingsRecord(const SettingsRecord& record) {
  if (record.SeparatorCount() == SettingsRecord::kFieldCount) return record;
  std::array<QString, SettingsRecord::kFieldCount> values = DefaultSettingsValues();
  for (int k = 0; k < record.SeparatorCount(); ++k) values[k] = record.Field(k).value_or(values[k]);
  return SettingsRecord(SettingsRecord::Build(values));
}

}  // namespace sundrel
