// The word-by-word panel (mode 6): filling it from the current word, its layout, the held-back
// meaning, entering and leaving the temporary view, the origin tag's explanation, its buttons
// and its mouse handlers.

#include "app/app.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/drawn_controls.h"
#include "platform/dialogs.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/frame/window_frame.h"
#include "words/word_card.h"
#include "words/word_levels.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

using elements::kDictionaryFrame, elements::kWordBrowsingExamTag, elements::kWordBrowsingExamTagText,
    elements::kWordBrowsingHeadword, elements::kWordBrowsingPhonetic, elements::kWordBrowsingSpeaker;
// Picture7
// The word card's own exam tag, Picture7(64) of the card's window.
constexpr int kCardExamTag = 64;
constexpr qint32 kBlack = RGB(0, 0, 0);

float Right(const Control& c) { return c.Left() + c.Width(); }
float Right(const DrawnLabel& c) { return c.Left() + c.Width(); }

// Tells SetCnTop which tokens may open a new line: "house" may, while "," or "NATO" stays on the
// line it follows. An empty caption counts as no.
bool EndsInLowerLetter(const QString& caption) { return !caption.isEmpty() && caption.back() >= u'a' && caption.back() <= u'z'; }

// A badge's hover tip: under the badge at its left, in front of the panel's other controls; the
// other badge's tip goes.
void ShowBadgeTip(PictureBox& tip, const Control& badge, PictureBox& other, float r) {
  tip.SetLeft(badge.Left());
  // With r = 1, a badge at top 100 and 20 high puts its tip at 150.
  tip.SetTop(badge.Top() + badge.Height() + 30 * r);
  tip.SetVisible(true);
  tip.ZOrder(0);
  other.SetVisible(false);
}

}  // namespace

// Works from state prepared beforehand: the parsed token (ParsedBaseForm, ParseTokenIndex,
// CurrentWriteIndex) and the word card's labels, from which the phonetic and meaning are copied.
// The word therefore has to be parsed and looked up before the call. Labels and layout are filled
// in whatever mode is on; the sound and the dictionary entry come in word browsing alone.
void WordLookup::WordView() {
  auto* loaded = app.Form1.IfLoaded();
  if (!loaded) return;
  Form1& form = *loaded;
  auto& s = app.state;
  const float r = s.DpiRatio;
  const bool wordMode = s.ModeIndex == StudyMode::WordBrowsing;
  WordCard& card = app.wordCard();
  // 1 to 3.
  if (DrawnLabel* word = form.RecordWordLabel[s.CurrentWriteIndex]) word->SetForeColor(s.ToolColor);
  Label& headword = form.Label1(kWordBrowsingHeadword);
  headword.SetCaption(QString());
  headword.SetCaption(s.ParsedBaseForm);
  card.SetWordLevel();
  SetCnTop();
  // 4 to 6.
  form.Label1(kWordBrowsingPhonetic).SetCaption("[" + card.Window->WordPronTextLabel->Caption() + "]");
  form.Label1(elements::kWordBrowsingMeaning).SetCaption(card.WordChineseText());
  if (wordMode) ReadWord();
  form.Label1(elements::kWordBrowsingCounter).SetCaption(form.Label1(elements::kFillInWordCounter).Caption());
  // 7. The speaker and the level picture follow the word.
  Image& speaker = form.IconImage(kWordBrowsingSpeaker);
  Image& level = form.IconImage(elements::kWordBrowsingLevelIcon);
  // The row is chained from left to right: the speaker hangs on the headword's right edge and the
  // level icon on the speaker's, so the speaker has to be moved first.
  speaker.SetLeft(Right(headword) + 45 * r);
  // Centres the speaker on the headword, then lowers it by 30 * r: a headword at top 100 and 60
  // high with a speaker 40 high gives 100 + 30 - 20 + 30 = 140 at r = 1.
  speaker.SetTop(headword.Top() + headword.Height() / 2 - speaker.Height() / 2 + 30 * r);
  level.SetTop(speaker.Top() + 30 * r);
  form.Picture7(elements::kWordBrowsingReturnTip).SetTop(level.Top() - 90 * r);
  level.SetLeft(Right(speaker) + 60 * r);
  // 8.
  form.Text1(elements::kSpellingBox).SetText(QString());
  s.SpellRevealCount = 0;
  // 9. Where the word came from.
  Label& origin = form.Label1(elements::kWordBrowsingOriginTag);
  const DrawnLabel* parsed = form.SenWordLabel[s.ParseTokenIndex];
  // The order of the tests decides: a picked word is tagged as the user's choice even when it also
  // has the new-word colour.
  if (s.PickedWordIndex > 0) {
    origin.SetCaption(QStringLiteral("用户指定"));
  } else if (parsed && parsed->ForeColor() == s.WordColor) {
    origin.SetCaption(QStringLiteral("生词"));
  } else {
    origin.SetCaption(QStringLiteral("系统指定"));
  }
  form.IconImage(elements::kWordBrowsingHintIcon).SetLeft(Right(origin) + 45 * r);
  // 10, 11.
  MeaningMask = QString(form.Label1(elements::kWordBrowsingMeaning).Caption().size(), QChar(u'■'));
  // Has to come after the mask is built: while WordLate is ticked this call replaces the meaning's
  // caption by the mask, and the mask's length was taken from the real text.
  WordChineseSet();
  // 12 to 14.
  if (wordMode) {
    if (headword.Caption().contains(u'-') || headword.Caption().contains(u' ')) card.WordPictureSet();
    // FindDic takes no argument and shows the entry of CurrentDic, so the word is handed over here
    // first.
    s.CurrentDic = s.CurrentWord;
    FindDic();
  }
  // Applied once more after the entry is made, so that the dictionary box and its frame end up
  // hidden or shown as WordLate asks, whatever the steps between did to them.
  WordChineseSet();
  if (wordMode) FitDictionaryBox();
}

// Lays the panel out as a chain in which a control is placed from the edge of the one before it:
// meaning, spelling group, sentence, Chinese line, dictionary frame, box. Later steps read
// positions set by earlier ones, so the order matters. Gaps are multiplied by DpiRatio.
void WordLookup::SetCnTop() {
  auto* loaded = app.Form1.IfLoaded();
  if (!loaded) return;
  Form1& form = *loaded;
  const auto& s = app.state;
  const float r = s.DpiRatio;
  PictureBox& panel = *form.VoiceModePicture;
  // 1. The exam tag boxes show only for a word that has a tag.
  const bool tagged = !form.Label1(kWordBrowsingExamTagText).Caption().isEmpty();
  // Set before the placing below, which asks tag.Visible() to find where the row ends.
  form.Label1(kWordBrowsingExamTagText).SetVisible(tagged);
  form.Picture7(kWordBrowsingExamTag).SetVisible(tagged);
  form.Picture7(elements::kFillInExamTag).SetVisible(tagged);
  if (auto* card = app.wordCard().Window.IfLoaded()) card->Picture7(kCardExamTag).SetVisible(tagged);
  // 2 to 4.
  PictureBox& tag = form.Picture7(kWordBrowsingExamTag);
  const Image& level = form.IconImage(elements::kWordBrowsingLevelIcon);
  tag.SetTop(level.Top() - 15 * r);
  // With the level icon hidden the tag moves back over its place: for a right edge of 200 and r =
  // 1 it goes to 275 beside a visible icon, to 140 otherwise.
  tag.SetLeft(level.Visible() ? Right(level) + 75 * r : Right(level) - 60 * r);
  form.Picture7(elements::kWordBrowsingReturnTip).SetLeft((tag.Visible() ? Right(tag) : Right(level)) + 150 * r);
  // 5 to 7. The spelling box under the meaning, the sentence under it.
  PictureBox& spelling = form.Picture7(elements::kSpellingGroup);
  const Label& meaning = form.Label1(elements::kWordBrowsingMeaning);
  spelling.SetTop(meaning.Top() + meaning.Height() + 75 * r);
  // Label 0 is the anchor of the sentence: the loop takes each top from the label before, so
  // moving this one moves the whole line.
  form.RecordWordLabel(0).SetTop(spelling.Top() + spelling.Height() + 60 * r);
  const float margin = panel.Width() - 500 * r;
  const DrawnLabel* first = form.RecordWordLabel[1];
  for (int k = 1; k <= s.SenWordCount; ++k) {
    DrawnLabel* word = form.RecordWordLabel[k];
    const DrawnLabel* before = form.RecordWordLabel[k - 1];
    // A gap in the array also leaves the label after it where it was, since that one has no
    // predecessor to be placed from.
    if (!word || !before) continue;
    word->SetTop(before->Top());
    word->SetLeft(Right(*before));
    // With a margin of 5500, a word at 5300 that is 400 wide ends at 5700 and wraps to the left
    // edge of label 1. A comma passing the margin stays, so punctuation does not start a line.
    if (EndsInLowerLetter(word->Caption()) && Right(*word) > margin) {
      word->SetTop(before->Top() + before->Height());
      if (first) word->SetLeft(first->Left());
    }
  }
  // 9.
  RichTextBox& box = *form.RichTextBox5;
  // The bound keeps the width from going negative on a narrow panel: 400 - 350 - 120 would be -70
  // and becomes 0.
  box.SetWidth(std::max(0.0f, panel.Width() - box.Left() - 120 * r));
  // 10 to 12. The Chinese line under the sentence, then the dictionary box in its frame.
  Label& chinese = *form.VoiceChineseTextLabel;
  // For a sentence without tokens this is label 0, so the Chinese line then stands under the
  // anchor. If the label is missing, the line keeps its old top.
  if (const DrawnLabel* last = form.RecordWordLabel[s.SenWordCount]) chinese.SetTop(last->Top() + last->Height() + 90 * r);
  form.Label1(elements::kWordBrowsingChineseCover).SetTop(chinese.Top());
  PictureBox& frame = form.Picture7(kDictionaryFrame);
  frame.SetTop(chinese.Top() + chinese.Height() + 240 * r);
  frame.SetWidth(box.Width());
  box.SetTop(frame.Top() + frame.Height() - 30 * r);
  // 8, once the box stands where it goes: sized from its old top, it would reach under the
  // panel's button row.
  if (s.ModeIndex == StudyMode::WordBrowsing) FitDictionaryBox();
  Image& frameIcon = form.IconImage(elements::kDictionaryFrameIcon);
  // The icon fills the right half of the frame: a frame 600 wide gives a width of 300 and a left
  // of 300.
  frameIcon.SetWidth(frame.Width() / 2);
  frameIcon.SetLeft(frameIcon.Width());
}

// Switches the panel between held back and shown. The Chinese line and its cover are set to
// opposite visibility, and the dictionary box goes with the meaning, as the entry would give it
// away.
void WordLookup::WordChineseSet() {
  auto* loaded = app.Form1.IfLoaded();
  if (!loaded) return;
  Form1& form = *loaded;
  const bool late = app.Form2->WordLate && app.Form2->WordLate->Checked();
  Label& meaning = form.Label1(elements::kWordBrowsingMeaning);
  if (late) {
    // The cover's colour on the meaning doubles as the held-back state: Label1_Click compares the
    // two colours to decide which way to toggle. Another colour here would break that test.
    meaning.SetForeColor(form.Label1(elements::kChineseCover).BackColor());
    meaning.SetMousePointer(vbCustom);
    meaning.SetCaption(MeaningMask);
  } else {
    meaning.SetForeColor(kBlack);
    meaning.SetMousePointer(vbArrow);
    meaning.SetCaption(app.wordCard().WordChineseText());
  }
  form.VoiceChineseTextLabel->SetMousePointer(late ? vbCustom : vbArrow);
  form.VoiceChineseTextLabel->SetVisible(!late);
  form.Label1(elements::kWordBrowsingChineseCover).SetVisible(late);
  form.RichTextBox5->SetVisible(!late);
  form.Picture7(kDictionaryFrame).SetVisible(!late);
}

void WordLookup::IntoRecord() {
  auto* loaded = app.Form1.IfLoaded();
  if (!loaded) return;
  Form1& form = *loaded;
  auto& s = app.state;
  form.Text1(elements::kSpellingBox).SetText(QString());
  s.SpellRevealCount = 0;
  form.Text1(elements::kSpellingBox).SetFocus();
  // Turns the full-text token number into one within the sentence: token 57 after a previous end
  // token 50 is token 7. The lookup goes first because the reading and the entry below are for the
  // word it sets.
  LookUpToken(s.AllWordIndex - s.PrevEndToken);
  ReadWord();
  // The entry shows with the panel; the slot's tick, 10 ms after the panel is drawn, finds it in
  // place and draws nothing (the panel's lower part was drawn again with the new word's entry).
  ShowCurrentWordEntry();
  form.Timer25[Form1::kWordDictionary]->setEnabled(true);
}

// The visible return tip is what marks the temporary view, so hiding the tip is enough to make the
// view stay. VideoWrite holds the return back for a single call, since it is cleared here whether
// or not the return took place.
void WordLookup::GoAll() {
  auto* loaded = app.Form1.IfLoaded();
  if (!loaded) return;
  auto& s = app.state;
  if (loaded->Picture7(elements::kWordBrowsingReturnTip).Visible() && !s.VideoWrite) ReturnToTabMode(true);
  s.WordEditMode = false;
  s.VideoWrite = false;
}

void WordLookup::ReturnToTabMode(bool panelClick) {
  auto& s = app.state;
  ModeControl& modes = app.modes();
  // Mini mode is entered through the window frame instead; the mode selection, tab marking and
  // focus steps below are skipped for it.
  if (s.TabModeIndex == StudyMode::Mini) {
    app.frame().EnterMiniMode();
    return;
  }
  // Stored before ModeSelect, which is given no mode as an argument; MarkModeTab then gets the
  // value as it stands after the selection.
  s.ModeIndex = s.TabModeIndex;
  modes.ModeSelect();
  modes.MarkModeTab(s.ModeIndex);
  if (panelClick) modes.sck();
  modes.SetFoc();
}

void WordLookup::WordHelp() {
  // The three bracketed headings match the captions WordView gives the origin tag, whose click
  // opens this box; a caption changed there needs its heading changed here.
  const QStringList lines = {
      QStringLiteral("“单词浏览”和“句子填空”界面中所选单词的类型："),
      QString(),
      QStringLiteral("【生词】"),
      QStringLiteral("课文中高亮显示的单词为默认生词（与课文下方生词列表中的单词相同），如需添加生词请在“全文浏览”界面中Ctrl+鼠标右键点击设置。"),
      QStringLiteral("显示方式：通过“上一词”、“下一词”按钮切换显示。"),
      QString(),
      QStringLiteral("【用户指定】"),
      QStringLiteral("正在进行点击操作的单词，例如：当前界面（“单词浏览”或“句子填空”）中点击选择的单词；“全文浏览”或“听辨句子”等界面中正在查词或点击的单词。"),
      QStringLiteral("显示方式：当前界面中直接点击显示，或在其他界面进行了单词点击操作后，进入当前界面时将会显示所点击的单词。"),
      QString(),
      QStringLiteral("【系统指定】"),
      QStringLiteral("如果当前句子中既没有生词，也没有进行查词或点击操作，系统会自动指定一个单词为当前单词。"),
      QStringLiteral("显示方式：进入“单词浏览”或“句子填空”界面时自动显示。"),
  };
  MsgBox(lines.join(QStringLiteral("\r\n")), vbInformation, QStringLiteral("说明"));
}

void WordLookup::VoiceModeCommand_Click(int index) {
  Form1& form = *app.Form1;
  auto& s = app.state;
  ModeControl& modes = app.modes();
  switch (index) {
    case 0:
      if (form.Command6->Enabled()) Command6_Click();
      // Refills the panel even when the button is disabled and no step was made.
      WordView();
      break;
    case 1:
      if (form.Command5->Enabled()) Command5_Click();
      WordView();
      break;
    case 2:
      // No WordView here: after a step Command1_Click calls it itself in word browsing.
      if (form.Command1->Enabled()) Command1_Click();
      break;
    case 6:
      // Button 6 is button 3 with these two flags set first, hence the fall through.
      s.NoteReadSen = true;
      s.PickReadSen = true;
      [[fallthrough]];
    case 3: modes.SenPlayCommand_Click(); break;
    case 4:
      // The lesson's sound is paused first, so that it does not run on under the word.
      app.media().VoicePause();
      ReadWord();
      break;
    default: break;
  }
  modes.SetFoc();
}

// The left button alone pauses; hiding the card, taking the focus and stepping on happen for
// whichever button is pressed. Leaving the temporary view waits for the release.
void WordLookup::VoiceModePicture_MouseDown(int button) {
  if (button == vbLeftButton) app.media().VoicePause();
  // The right button's menu (and the end of the temporary view) is the menu openers'.
  app.wordCard().HideWordPictureForm();
  app.modes().SetFoc();
  GoOnOnceTheMeaningShows();
  app.state.WordEditMode = false;
}

void WordLookup::GoOnOnceTheMeaningShows() {
  const bool late = app.Form2->WordLate && app.Form2->WordLate->Checked();
  // While the meaning is held back its caption is the mask, so a caption equal to the real text
  // means the learner has uncovered it. With WordLate unticked nothing happens, although the
  // meaning is in view.
  if (late && app.Form1->Label1(elements::kWordBrowsingMeaning).Caption() == app.wordCard().WordChineseText())
    GoOnFromDoneWord();
}

void WordLookup::Picture7_Click(int index) {
  if (index == elements::kSpellingGroup) {
    app.modes().SetFoc();
    // Comes before GoAll, which may leave word browsing, the mode in which the step to another
    // word refills this panel.
    GoOnOnceTheMeaningShows();
  }
  if (index == elements::kSpellingGroup || index == kDictionaryFrame) GoAll();
}

void WordLookup::Picture7_MouseDown(int index, int button) {
  if (index == elements::kSpellingGroup && button == vbLeftButton) app.media().VoicePause();
}

void WordLookup::Picture7_MouseMove(int index) {
  // While the card is being edited the focus stays where it is; otherwise a mere pointer move
  // would take it from the editor in mid-typing.
  if ((index == elements::kSpellingGroup || index == elements::kWordBrowsingReturnTip) && !app.state.WordEditMode)
    app.Form1->Text1(elements::kSpellingBox).SetFocus();
}

void WordLookup::RichTextBox5_MouseUp() {
  Form1& form = *app.Form1;
  // Text picked out of the entry keeps the panel: the temporary view ends where it is.
  if (form.RichTextBox5->SelLength() > 0) form.Picture7(elements::kWordBrowsingReturnTip).SetVisible(false);
  // Reads the tip's visibility, so a selection must have hidden it by now.
  GoAll();
}

void WordLookup::VoiceModePicture_MouseUp(int button) {
  // Cleared before the view can change: while it is set, ReadWord asks for no sound in word
  // browsing.
  app.state.ski = false;
  if (button == vbLeftButton) GoAll();
}

void WordLookup::VoiceModePicture_MouseMove() {
  Form1& form = *app.Form1;
  auto& s = app.state;
  s.ski = false;
  // A hint whose timer is running is left for the timer to hide, so a slight pointer move does not
  // cut it short.
  if (form.Picture7(elements::kLessonEndHint).Visible() && !form.Timer25[Form1::kHideEndHints]->enabled())
    form.Picture7(elements::kLessonEndHint).SetVisible(false);
  form.Picture7(elements::kWordBrowsingLevelTip).SetVisible(false);
  if (!s.WordEditMode) {
    form.Timer25[Form1::kHideWordCard]->setEnabled(true);
    form.Text1(elements::kSpellingBox).SetFocus();
  }
  form.Picture7(elements::kWordBrowsingExamTip).SetVisible(false);
}

void WordLookup::ShowLevelTip() {
  Form1& form = *app.Form1;
  ShowBadgeTip(form.Picture7(elements::kWordBrowsingLevelTip), form.IconImage(elements::kWordBrowsingLevelIcon),
               form.Picture7(elements::kWordBrowsingExamTip), app.state.DpiRatio);
  form.Label1(elements::kWordBrowsingLevelTipText).SetCaption(form.Label7(0).Caption());
}

void WordLookup::ShowExamTip() {
  Form1& form = *app.Form1;
  PictureBox& tip = form.Picture7(elements::kWordBrowsingExamTip);
  ShowBadgeTip(tip, form.Picture7(elements::kWordBrowsingExamTag), form.Picture7(elements::kWordBrowsingLevelTip),
               app.state.DpiRatio);
  Label& text = form.Label1(elements::kWordBrowsingExamTipText);
  // The caption is set before the width is read, as the tip is sized from the label: 480 wide
  // gives a tip of 600 at r = 1.
  text.SetCaption(ExamVocabularyText(form.Label1(elements::kWordBrowsingExamTagText).Caption()));
  tip.SetWidth(text.Width() + 120 * app.state.DpiRatio);
}

// The next new word has precedence over the end button; with both disabled the word stays.
void WordLookup::GoOnFromDoneWord() {
  Form1& form = *app.Form1;
  if (form.Command1->Enabled()) {
    Command1_Click();
  } else if (form.Command6->Enabled()) {
    Command6_Click();
  }
}

// Covers the line again; a click on the cover, handled in Label1_Click, brings it back. The next
// WordChineseSet overrides both.
void WordLookup::VoiceChineseTextLabel_Click() {
  Form1& form = *app.Form1;
  form.Label1(elements::kWordBrowsingChineseCover).SetVisible(true);
  form.VoiceChineseTextLabel->SetVisible(false);
}

void WordLookup::Label1_Click(int index) {
  Form1& form = *app.Form1;
  switch (index) {
    case Number(elements::kWordBrowsingMeaning): {
      Label& meaning = form.Label1(elements::kWordBrowsingMeaning);
      const qint32 cover = form.Label1(elements::kChineseCover).BackColor();
      // Decided from the colour on screen and not from WordLate, so each click flips the meaning,
      // and the dictionary box with it, whether or not the option is ticked.
      const bool show = meaning.ForeColor() == cover;
      meaning.SetForeColor(show ? kBlack : cover);
      meaning.SetCaption(show ? app.wordCard().WordChineseText() : MeaningMask);
      form.RichTextBox5->SetVisible(show);
      form.Picture7(kDictionaryFrame).SetVisible(show);
      break;
    }
    case Number(elements::kWordBrowsingOriginTag): WordHelp(); break;
    case Number(elements::kWordBrowsingChineseCover):
      form.Label1(elements::kWordBrowsingChineseCover).SetVisible(false);
      form.VoiceChineseTextLabel->SetVisible(true);
      break;
    default: break;
  }
}

}  // namespace sundrel
