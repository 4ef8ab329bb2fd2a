#pragma once
// Start-up and shut-down of the main window: the load handler's sequence, the settings
// file and the study logs.
//
// The load handler runs its steps in a fixed order, one function per step, because later
// steps read what earlier ones set. The settings record is read once (step 15) into the
// hidden SetRichTextBox; each restoring step takes the fields it owns out of it by number.
// `SetDat` is the only writer of the settings file and of the two study logs.

#include <QString>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "app/settings_record.h"

namespace sundrel {

class App;
class ControlProperties;
class DataRoot;
class MenuItem;

class StartUp {
 public:
  explicit StartUp(App& app) : app(app) {}

  // The main window's load handler: the start-up sequence.
  void Form_Load();

  // The title-bar exit button: saves, then unloads the windows, which ends the program.
  void ExitCommand_Click();

  // Saves the whole settings record and both study logs, each file replaced atomically.
  void SetDat();

  // The last step of the start-up: the text-style marks, the hint labels by the installed
  // fonts and the video window's state.
  void GetTime();
  // The tick of the one-shot WinTimer, after the load handler has returned: places the
  // video window, the first full-text row and the timing panel and reselects the tree node.
  void WinTimer_Timer();

  // Places the first row of the full-text page (speaker icon, horn and sentence number)
  // beside its first token.
  void PlaceFirstFullTextRow();

  // The settings record as read at start (every field present: a missing file or a short
  // record is completed from the built-in defaults), or as last saved.
  const SettingsRecord& Settings() const { return settings_; }
  // The text of field k as read at start or as last written, nullopt outside 0 to 151.
  std::optional<QString> SettingsField(int k) const { return settings_.Field(k); }

  // ---- The start-up sequence, one function per step, in the order Form_Load runs them
  void TellWhenFolderCannotBeWritten();  // before 1: the notice of a read-only folder
  void RemoveInterruptedSaves();       // before 1: leftovers of cut-off saves
  void SetLoaderSwitchAndFilmList();   // 1
  void LoadInterfacePictures();        // 2
  void SetLastDate();                  // 3
  void ScaleForScreen();               // 4
  void ResetPlaybackAndArrayCounts();  // 5
  void ReadStudyLogs();                // 6
  void SuppressTypingBoxMenus();       // 7
  void ClearCtrlFlags();               // 8
  void SetReverseDictationCaptions();  // 9
  void mlt();                          // 10: clears the settings-menu marks
  void SizeWindow();                   // 11
  void SetStartDisplaySwitches();      // 12
  void OpenOwnVoiceRecorder();         // 13
  void CopyTextPageColours();          // 14
  void ReadSettingsFile();             // 15
  void RestoreSentenceWordFont();      // 16: fields 92, 93
  void RestoreSavedSlots();            // 17: fields 110 to 151
  void RestoreSentencePanelFonts();    // 18: fields 94 to 104, 106 to 109
  void RestoreReadCountsAndPauses();   // 19
  void RestoreDisplaySwitches();       // 20
  void RestoreWordOrderOptions();      // 21: fields 76, 77
  void RestoreStudyCounters();         // 22: fields 78 to 86
  void RestoreColourThemeAndFonts();   // 23: fields 87 to 91
  void RestoreCoursePosition();        // 24: fields 46, 47, 0, 1, 2, 7, 8
  void RestoreDictationOptions();      // 25: fields 71, 72, 39, 62, 63
  // Before 26, with the default engine: the media-player host window, whose load finds out
  // whether its players work; without them the program runs on the backup engine.
  void LoadMediaHost();
  void OpenFirstLesson();              // 26: fields 6, 5, 40, 105, 3, 4, 32
  // After 26: the player's crop in the host window, and the size items for the step.
  void CropStartupVideo();
  // 27 and 31: PlaceFirstFullTextRow()
  void RestoreTestModeAndStudyTimes();  // 28: fields 41, 73 to 75
  void EnterSavedMode();                // 29: field 49
  void RestoreHintOrder();              // 30: field 61
  void RestoreWordBrowseOptions();      // 32: fields 64 to 68
                                        // 33: GetTime()

  // The Chinese sentence font copied to the Chinese lines and placeholders of the exercise
  // panels and to the meaning of the word-browse panel.
  void setfonts();

 private:
  // The lesson-file test of the first lesson, with the fallback to lesson 1 of the
  // default book.
  void FallBackWhenLessonIsMissing();
  void ShowFreeSpellingPanel();
  void CountBookLessons();
  // FristDay and StudyDate from the text of field 86.
  void RestoreFirstDay(const QString& field);

  // ---- The settings record
  // The text of field k as the fields are now: what the program holds for the fields it
  // restores, nullopt for a field whose value cannot be taken (its text as last read or
  // written is then kept).
  std::optional<QString> SavedFieldText(int k);
  // Field k as a number (the leading number of its text), nullopt when the record has no
  // field k.
  std::optional<double> FieldNumber(int k) const;
  // Field k taken into its place by the rule of its row in SettingsFields(); a text that cannot
  // be applied leaves the place as it was and is kept.
  void RestoreField(int field);
  // Field k read by the whole-number rule into a variable of its own rule's choosing; a value
  // beyond its range leaves the variable as it was and is kept.
  void RestoreWholeNumber(int field, int& target);
  // A field whose text could not be applied at start: as long as the state it goes to is
  // saved as `savedAsRead` (nobody changed it), the save writes the field's own text back.
  void KeepUnreadText(int field, const QString& savedAsRead);
  void RestoreToolColor();
  // The show-Chinese switch of one exercise panel: its menu caption, Chinese line and placeholder.
  void ShowChineseRule(int value, MenuItem* item, ControlProperties* line, ControlProperties* placeholder);
  // The engine from field 33: the host window tried for the default engine, the option buttons
  // and the speed menu.
  void RestorePlaybackEngine();
  // The practice or test layout of the dictation panels and menus.
  void ApplyPracticeOrTest();

  App& app;
  SettingsRecord settings_;
  // Each field's text as last read (with the built-in default in place of a "0" that
  // stands for one) or as last written: what the save writes for a field whose value
  // it cannot take from the program.
  std::array<QString, SettingsRecord::kFieldCount> lastFieldText_;
  // Whether each study log could be read at start: a log that exists but cannot be read
  // is not overwritten by the save, so its entries are never lost.
  std::map<int, QString> unreadFields_;
  bool studyLogLost_ = false;
  bool wordLogLost_ = false;
  // The saved place (the texts of fields 0 and 1) when the start could not find its lesson and
  // opened the default one at `fallbackNode`: until another lesson is opened, the save writes it
  // back, so a start on a folder that lacks the lesson for now does not lose the place.
  struct UnfoundPlace {
    QString node;
    QString sentence;
    int fallbackNode = 0;
  };
  std::optional<UnfoundPlace> unfoundPlace_;
};

// The notice of a program folder that cannot be written.
QString ReadOnlyFolderNotice(const QString& folder);

// A folder the program saves into, whose leftovers of cut-off saves the start-up removes: those
// younger than `minimumAgeSeconds` stay (0: none stays).
struct SaveLeftoverFolder {
  QString path;
  int minimumAgeSeconds = 0;
};
// Every folder the program saves into, of the program folder `data` and of the user's own.
std::vector<SaveLeftoverFolder> SaveLeftoverFolders(const DataRoot& data);
void RemoveSaveLeftoversIn(const std::vector<SaveLeftoverFolder>& folders);

}  // namespace sundrel
