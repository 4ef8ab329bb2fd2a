#pragma once
// The jumps from a word to word browsing (mode 6) or word fill-in (mode 9): from a held word (the
// timer slots of Timer25) and from the word menu and the new-word list menu. Every jump takes the
// same steps in the same order and differs only in which of them it takes.

#include "modes/study_mode.h"
#include "window/design/element_indexes.h"

namespace sundrel {

class App;

struct WordJump {
  bool leaveVideoAndMini;  // first: full-screen video left, mini mode closed
  enum class Reading { Always, WhenAsked, None } reading;  // WhenAsked: "提示读音" ticked
  StudyMode mode;
  enum class Focus { ModeControl, WordBrowseBox, FillInBox } focus;
  bool intoRecord;    // entry step IntoRecord
  bool intoWordMode;  // entry step IntoWordMode
  elements::Picture7 notice;  // the return bubble shown
  bool hideLevelBoxes;
  bool sck;
  bool dictionary;    // start slot 38 at the end
  bool focusAtEnd;    // the mode's control takes the focus once more at the very end
};

// Runs the jump's steps: first steps, reading, the mode, the focus, the tab marks, the entry step,
// the bubble, the boxes hidden, the last steps.
void JumpToWordMode(App& app, const WordJump& jump);

// The menu jumps: the word menu's "单词详细解释" and "用该单词做填空", the list menu's "单词详细解释" and
// "用当前单词做填空".
extern const WordJump kFindThisWord;
extern const WordJump kWriteThisWord;
extern const WordJump kToRecordMode;
extern const WordJump kListToWrite;

}  // namespace sundrel
