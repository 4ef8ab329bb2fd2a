#pragma once
// Word lookup, the word library and the dictionary.

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/controls/control_properties.h"
#include "words/logging.h"
#include "words/word_library.h"

namespace sundrel {

class App;
class TextBox;

class WordLookup {
 public:
  explicit WordLookup(App& app) : app(app) {}

  // ---- The current word and new-word navigation (current_word.cpp, word_navigation.cpp)
  // Picks and shows the current word of the current sentence: the clicked word (PickedWordIndex),
  // else the sentence's first new word, else the widest word; then the i / n counter and buttons.
  void GetWord();
  // Enables or disables the word panels' navigation by the new-word count n.
  void SetWordNavEnabled();
  // Reads token ParseTokenIndex of the current record: TokenStart, TokenEnd, TokenText and its base
  // form ParsedBaseForm; all four empty when the record holds no such word token.
  void ParseSenWord();
  // Shows token ParseTokenIndex as the current word, the typing box on token CurrentWriteIndex.
  void ShowCurrentWord();
  // Moves to the new word AllWordIndex of the full text: its sentence, placed and paused.
  void GoToWord();
  // The next and previous new word across sentences; nothing when there is none beyond.
  void Command1_Click();
  void Command5_Click();
  // The end button of the word panels: the next lesson or back to the first new word.
  void Command6_Click();
  // Back to the lesson's first new word.
  void WordFrist();
  // Asks for the current word to be heard: it is played 10 ms later (Timer25 slot 6), so that
  // requests close together give one reading; not while a full-text word is pressed in modes 6 and 9.
  void ReadWord();
  // Looks CurrentWord up in the word library and fills the word card; a word the library lacks is
  // appended with "暂无解释" and the library saved at once. The same CurrentWord again does nothing.
  void FindCurrentWord();
  // Entry lookup of BaseWord; on a hit WordMid, BaseWord (the stored headword), BasePron, BaseChinese.
  void wb();
  // The base form of InflectWord (which itself missed) by its ending: as wb for the first candidate
  // found; on none WordPos is 0 and BaseWord = InflectWord.
  void FindWinWord();
  // Writes WordData to SETTING\lib.dll, unless the file there could not be read at start; false
  // when nothing was written.
  bool SaveWordData();
  // Refills the card from the entry of the headword it shows; nothing on a miss.
  void ShowWordEntry();
  // The load step of Form4: WordData = the whole of SETTING\lib.dll (empty when missing).
  void ReadWordLibrary();

  // Shows the dictionary entry of CurrentDic in RichTextBox5 (the fallback entry when it has no file).
  void FindDic();
  // The tick of Timer25 slot 38: a phrase in the word-browsing panel refills the word card, then
  // the current word becomes CurrentDic and its entry shows.
  void ShowCurrentWordEntry();
  // Renders the dictionary block in RichTextBox5: cut, tags dropped, marks rewritten, styled.
  void hts();
  // The entry file Dic\<first character>\<word>.txt of a word; nullopt when the word cannot name
  // one file (empty, a separator, "..", ":" or a control character).
  std::optional<QString> DictionaryEntryPath(const QString& word) const;
  // Lays out the fill-in hint row and the bubbles that line up with it.
  void SetCue();
  // ---- The word-by-word panel, mode 6 (word_panel.cpp)
  // Fills the panel from the current word; reads it and shows its dictionary entry in mode 6.
  void WordView();
  // Lays the panel out: the exam tag, the spelling box, the sentence, the Chinese line, the box.
  void SetCnTop();
  // Holds the meaning back behind its mask while "词义缓出" is ticked, else shows it.
  void WordChineseSet();
  // Enters word-by-word study of the current navigation word.
  void IntoRecord();
  // Leaves the temporary view for the mode of the last tab click (or mini mode).
  void GoAll();
  // The box "说明" on the three kinds of current word.
  void WordHelp();
  // ---- The word card's more menu and editors (word_more_menu.cpp)
  // The information box on the exam level named by CurrentWordLevel; nothing for another caption.
  void msl();
  // Captions and shows the items of the word popup menu for the card and the current sentence,
  // then pops it up at the pointer.
  void WordMoreSet();
  // Open the card's editor over its headword, phonetic (with the keypad) or meaning, the whole
  // text selected.
  void EditWordEnglish();
  void EditWordPron();
  void EditWordChinese();
  void VoiceModeCommand_Click(int index);
  void VoiceModePicture_MouseDown(int button);
  void VoiceModePicture_MouseUp(int button);
  void VoiceModePicture_MouseMove();
  // The hover tips of the panel's level icon IconImage(64) (the frequency level, Label7(0)) and of
  // its exam tag Label1(272) ("四级词汇" for "(四级)"): each shows under its badge and hides the
  // other; a move over the panel hides both.
  void ShowLevelTip();
  void ShowExamTip();
  void VoiceChineseTextLabel_Click();
  void Label1_Click(int index);  // 144 the meaning, 150 the origin tag, 151 the Chinese cover
  // The spelling group Picture7(11) and the dictionary frame Picture7(62): a click leaves the
  // temporary view (the group first steps on once a held-back meaning shows); a press on the group
  // pauses, a move over it or the return tip gives the spelling box the focus.
  void Picture7_Click(int index);
  void Picture7_MouseDown(int index, int button);
  void Picture7_MouseMove(int index);
  // The dictionary box's release: a selection ends the temporary view in place, else it is left.
  void RichTextBox5_MouseUp();
  // While "词义缓出" holds the meaning back and the learner has shown it: on to the next word.
  void GoOnOnceTheMeaningShows();

  // ---- The fill-in panel, mode 9 (fill_in.cpp, fill_in_hints.cpp)
  void IntoWordMode();
  // The typing check, after every change of the box's text.
  void CurrentWordWriteText_Change();
  void CurrentWordWriteText_KeyPress(int& keyAscii);
  void CurrentWordWriteText_MouseUp(int button);
  void Command8_Click();  // "读句"
  void Command9_Click();  // "填写"
  void Command7_MouseUp(int index, int button);
  void CurrentWordSenLabel_MouseUp(int index);
  void CurrentWordTextLabel_Click();
  // The panel's background: the left button pauses, the release returns while the return tip
  // shows; a move hides the end tip and, unless the card is edited, the card after 200 ms.
  void CurrentWordModePicture_MouseDown(int button);
  void CurrentWordModePicture_MouseMove();
  void CurrentWordModePicture_MouseUp();
  // The pointer onto the end button: the back-to-start tip for 1500 ms.
  void Command6_MouseMove();
  // A press on a word of the sentence panel: it becomes the current word, is read and shown on
  // the card; held, it opens word browsing.
  void SenWordLabel_MouseDown(int index, int button);
  void SenWordLabel_MouseMove(int index);
  void SenWordLabel_MouseUp();
  // The marks a press on word token `index` of the current sentence sets while a modifier is
  // held: the right button with Ctrl the word's new-word mark; another button with Ctrl the
  // sentence's key-sentence mark, with Shift a copy into the current notebook (not while the
  // notebook book itself is open).
  void MarkPressedWord(int index, int button);
  // Selects in `box` the letters of `text` from its first one that differs from `target` (letter
  // case aside; letters past the target's end differ); the number of letters before it.
  static int SelectFromFirstWrongLetter(TextBox& box, const QString& text, const QString& target);
  // The word-done message for the state of the navigation and InputMethodCode.
  QString WordDoneMessage();
  // The sequential hint, the hint-menu hint pmk, fill the word, reveal one more letter.
  void TextCueOrder();
  void TextWordMenu();
  void hmk();
  void hmc();
  // From a done word: the next new word, else the first word or the next lesson.
  void GoOnFromDoneWord();
  // The current word parsed and looked up again, so that a hint copies the card's labels for it.
  void ParseWordAgain();
  // Token `index` of the current sentence parsed and looked up: CurrentWord and the word card's
  // labels.
  void LookUpToken(int index);
  // The lookup of a clicked word of the current sentence: GetWord on it, its card's labels filled.
  void PickSentenceWord(int index);
  // The clicked word read aloud and shown on the card, the navigation switched by n.
  void ShowWordCardOfCurrentWord();
  // The word of the current sentence under the pointer in `text` (a line showing the sentence),
  // from the one-based seek `position`: the letters around it, their word label, and for a word
  // label the lookup with the card (Ctrl held: its new-word mark toggled first). Nothing when no
  // letter or no label matches.
  void LookUpPointedWord(const QString& text, int position);
  // Hint `entry` in the hint menu's order: 0 meaning, 1 one more letter, 2 reading, 3 phonetic,
  // 4 the whole word.
  void GiveHint(int entry);
  // The clicks of the cue items of "提示选项", by cue label: 0 the word, 1 the meaning, 2 the
  // phonetic, 3 the first letter, 4 the reading (no label: the word is read when ticked).
  void HintItem_Click(int hint);
  // Back to TabModeIndex (mini mode when it is 12); `panelClick` adds sck.
  void ReturnToTabMode(bool panelClick);

  // The lookup's own variables (1-based positions in WordData, 0 = not found).
  qsizetype WordPos = 0;
  qsizetype WordEndPos = 0;
  QString LastFindWord;
  QString InflectWord;
  QString BaseWord;
  QString BasePron;
  QString BaseChinese;
  float MeaningWrapWidth = 0;
  // False when SETTING\lib.dll exists but could not be read or decoded: it is then never written over.
  bool WordLibraryWritable = true;

 private:
  // Entry lookup of `word` in WordData through the index: sets WordPos, WordEndPos.
  WordEntry LookUp(const QString& word);
  void FillMeaning(const QString& meaning);
  // Full-text tokens 1..last whose fore colour differs from the template's.
  int CountNewWords(int last);
  // The next and previous buttons by the counter i / n.
  void SetSteps();
  void PlaceWordDoneBubble();
  // In mode 6 the dictionary box reaches down to the button row.
  void FitDictionaryBox();
  bool StepToNewWord(int step);
  // One "■" per character of the meaning in Label1(144); built by WordView.
  QString MeaningMask;
  // The typing check's run in progress (its text), so that a nested run with the same text ends.
  QStringList checkRuns_;
  // What the dictionary box's entry was made from, and the text it left in the box: an entry made
  // again from the same source (the same word looked up when its panel shows) is already there.
  struct DictionarySource {
    QString word;      // CurrentDic
    bool fromFile = false;
    QString source;    // the file's text, or the short entry with its parts
    FontSpec font;     // the box's font and colour, which the whole text takes
    qint32 color = 0;
    float ratio = 0;
    bool operator==(const DictionarySource&) const = default;
  };
  std::optional<DictionarySource> shownDic_;
  QString shownDicText_;

  App& app;
  WordLibraryIndex index_;
};

// The message that explains an exam-level tag such as "(四级)"; empty for any other caption.
QString ExamLevelMessage(const QString& tag);

}  // namespace sundrel
