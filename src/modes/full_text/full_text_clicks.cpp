// The mouse on the full-text page: a release on a word selects and plays its sentence (left), or
// looks the word up with its card and reading (right, or Alt with the left), Ctrl toggling the
// key-sentence or new-word mark and Shift importing into the notebook; a double click shows the
// translation bubble while the page is English only; a held press opens word browsing (Timer25
// slot 39); the speaker icons always play their sentence; the Chinese lines and key icons close
// or explain. During the first clicks of the first runs two tips teach the look-up and the
// engine change.

#include "app/app.h"
#include "app/notice_title.h"
#include "app/platform.h"
#include "platform/media/interface_sound.h"
#include "library/course_catalogue.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"
#include "modes/full_text/full_text_page.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/input_codes.h"
#include "platform/dialogs.h"
#include "presentation/current_sentence.h"
#include "presentation/lesson_view.h"
#include "presentation/word_flow.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

using elements::kEngineTip;
using elements::kLookUpTip;
using elements::kSentenceTipBox;
constexpr float kSpeakerPress = 15;  // twips, not scaled: the pressed speaker's shift

bool IsPageWord(const DrawnLabel& token) { return word_flow::IsWord(token.Caption()); }

// Tokens 1..AllWordCount; an end token is no place to click.
bool IsPageToken(Form1& form, int k, int count) {
  return k >= 1 && k <= count && form.AllWordTextLabel.Exists(k) && !page::IsEndToken(form.AllWordTextLabel(k));
}

}  // namespace

void FullText::SelectClickedSentence(int k) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // 1, 2. The sentence's end token e; f counts the end tokens up to it.
  int e = k;
  while (e < s.AllWordCount && !page::IsEndToken(form.AllWordTextLabel(e))) ++e;
  int sentence = 0;
  for (int i = 1; i <= e; ++i) sentence += form.AllWordTextLabel(i).Caption().endsWith(u'#') ? 1 : 0;
  // 3. The end token before it, in the shared loop index.
  for (TokenLoopIndex = k; TokenLoopIndex >= 1; --TokenLoopIndex) {
    if (page::IsEndToken(form.AllWordTextLabel(TokenLoopIndex))) break;
  }
  ClickedEndToken = e;
  s.f = std::clamp(sentence, 1, std::max(1, s.AllSenCount));
  app.presentation().ShowCurrentSen();
}

void FullText::PlaceFirstRunTip(elements::Picture7 tip, const DrawnLabel& token, bool shown) {
  auto& form = app.Form1.Get();
  const float r = app.state.DpiRatio;
  PictureBox& box = form.Picture7(tip);
  box.SetVisible(shown);
  box.Move(token.Left() + token.Width() + 60 * r, token.Top() + token.Height() + 30 * r);
}

void FullText::LookUpPageWord(int k) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  WordLookup& words = app.words();
  // 3.1, 3.2 A mark looks up its neighbour: the word after an opening mark, else the one before.
  s.NoteReadSen = false;
  if (!IsPageWord(form.AllWordTextLabel(k))) k += (k == 1 || page::IsEndToken(form.AllWordTextLabel(k - 1))) ? 1 : -1;
  if (!IsPageToken(form, k, s.AllWordCount)) return;
  // 3.3, 3.4
  s.AllCurrentWord = k;
  form.Picture7(kLookUpTip).SetVisible(false);
  SelectClickedSentence(k);
  const int piece = k - TokenLoopIndex;
  // 3.5 With Ctrl the word's mark toggles first.
  s.ParseTokenIndex = piece;
  words.ParseSenWord();
  SetAllKeyWord();
  // 3.6
  s.PickedWordIndex = piece;
  words.GetWord();
  form.ReadTimer->setEnabled(false);
  // 3.7 The card and the reading.
  s.ParseTokenIndex = piece;
  words.ParseSenWord();
  s.CurrentWord = s.ParsedBaseForm;
  words.FindCurrentWord();
  app.wordCard().WordPictureSet();
  app.wordCard().ShowWordPicture();
  words.ReadWord();
  words.SetWordNavEnabled();
  // 3.8 The sentence placed at its start and paused; an untimed sentence of an own book is not
  // spoken at all.
  const bool untimed = s.CurrentBook.contains(QStringLiteral("自建")) &&
                       LessonView(form).record(s.f).contains(QStringLiteral("#0#0#"));
  if (!untimed) {
    app.media().VoiceSetPosition();
    app.media().VoicePlay();
    app.media().VoicePause();
  }
}

void FullText::AllWordTextLabel_MouseUp(int k, int button) {
  auto& s = app.state;
  if (s.ModeIndex != StudyMode::FullText || !app.Form1.IsLoaded()) return;
  auto& form = app.Form1.Get();
  // 1.
  form.Timer25[Form1::kPageWordToBrowsing]->setEnabled(false);
  form.Timer25[Form1::kHideWordCard]->setEnabled(false);
  s.WordEditMode = false;
  s.ViewMode = 1;
  s.MenuWordSen = false;
  if (IsPageToken(form, k, s.AllWordCount)) {
    // 2. The left button selects and plays the sentence.
    if (button == vbLeftButton) {
      const DrawnLabel& token = form.AllWordTextLabel(k);
      s.NoteReadSen = true;
      ++WordClickCount;
      PlaceFirstRunTip(kLookUpTip, token, WordClickCount <= 1 && s.StartCount <= 2);
      PlaceFirstRunTip(kEngineTip, token, WordClickCount == 2 && s.StartCount <= 1);
      s.CurrentReadCount = 0;
      SelectClickedSentence(k);
      if (IsPageWord(token)) s.ParseTokenIndex = s.PickedWordIndex = k - TokenLoopIndex;
      app.words().GetWord();
      app.media().VoiceSetPosition();
      if (s.AllReadCount > 0) app.media().VoicePlay();
      form.ReadTimer->setEnabled(true);
      app.media().CloseTimer();
      app.wordCard().HideWordPictureForm();
      SetAllKeySen();
      // Shift imports the sentence into the notebook, or inside the notebook deletes it there.
      if (s.ShiftDown) app.Form2->ToNote_Click();
    }
    // 3. The right button, or Alt with the left, looks the word up.
    if (button == vbRightButton || (button == vbLeftButton && s.AltDown)) LookUpPageWord(k);
  }
  // 4.
  form.Picture7(kSentenceTipBox).SetVisible(false);
  app.modes().SetFoc();
}

void FullText::AllWordTextLabel_MouseDown(int k, int button) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  s.ski = true;
  if (form.Combo2) form.Combo2->SetFocus();
  s.WordPessMode = false;
  s.ViewMode = 1;
  s.nzc = k;
  if (button == vbLeftButton) form.Timer25[Form1::kPageWordToBrowsing]->setEnabled(true);
}

void FullText::AllWordTextLabel_MouseMove(int k) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const DrawnLabel* token = form.AllWordTextLabel[k];
  if (!s.WordEditMode && k != s.LastHoverIndex && token && IsPageWord(*token))
    form.Timer25[Form1::kHideWordCard]->setEnabled(true);
  s.LastHoverIndex = k;
}

void FullText::AllWordTextLabel_Click() { app.Form1->Picture7(elements::kFullTextTip).SetVisible(false); }

void FullText::AllWordTextLabel_DblClick(int k) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const float r = s.DpiRatio;
  PictureBox& bubble = form.Picture7(elements::kFullTextTip);
  const int first = TokenLoopIndex + 1;
  const int e = ClickedEndToken;
  if (s.AllChineseCheck == 0 && IsPageToken(form, k, s.AllWordCount) && e > TokenLoopIndex &&
      form.AllWordTextLabel.Exists(e)) {
    // 1.
    bubble.SetVisible(true);
    Label& text = form.Label1(elements::kFullTextTipText);
    text.SetCaption(form.ChineseTextLabel(s.f).Caption());
    // 2, 3. Under the sentence: from the margin, or in running text where the sentence starts.
    const DrawnLabel& end = form.AllWordTextLabel(e);
    float left = form.AllWordTextLabel(1).Left();
    if (CourseCatalogue::ArticleBookList().contains(s.CurrentBook) && !s.CurrentBook.isEmpty()) {
      const DrawnLabel& start = form.AllWordTextLabel(first);
      left = end.Top() != start.Top() ? end.Left() : start.Left();
    }
    bubble.Move(left, end.Top() + form.AllWordTextLabel(k).Height() + 30 * r);
    // 4.
    SizeTranslationBubble();
  }
  // 5. Kept inside the viewport, shown or not.
  KeepBubbleInViewport();
}

void FullText::KeepBubbleInViewport() {
  auto& form = app.Form1.Get();
  PictureBox& bubble = form.Picture7(elements::kFullTextTip);
  const float viewport = form.AllWordTextPicture->Width();
  if (bubble.Left() + bubble.Width() > viewport) bubble.SetLeft(viewport - bubble.Width() - 485 * app.state.DpiRatio);
}

void FullText::ShowReadAloudBubble() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const float r = s.DpiRatio;
  if (s.AllWordCount < 1 || !form.AllWordTextLabel.Exists(1) || !form.ChineseTextLabel.Exists(s.f)) return;
  PictureBox& bubble = form.Picture7(elements::kFullTextTip);
  bubble.SetVisible(true);
  form.Label1(elements::kFullTextTipText).SetCaption(form.ChineseTextLabel(s.f).Caption());
  // The last underlined token of the page (the current sentence's last); with none, token 1.
  int a = s.AllWordCount;
  while (a >= 1 && !(form.AllWordLine[a] && form.AllWordLine[a]->Visible())) --a;
  if (a < 1 || !form.AllWordTextLabel.Exists(a)) a = 1;
  const DrawnLabel& token = form.AllWordTextLabel(a);
  if (CourseCatalogue::ArticleBookList().contains(s.CurrentBook) && !s.CurrentBook.isEmpty()) {
    // Running text: under the token itself.
    bubble.Move(token.Left(), token.Top() + token.Height() + 30 * r);
  } else {
    // From the page's margin, under the line of the token before it (token 1 has none before it).
    const DrawnLabel& before = a >= 2 && form.AllWordTextLabel.Exists(a - 1) ? form.AllWordTextLabel(a - 1) : token;
    bubble.Move(form.AllWordTextLabel(1).Left(), before.Top() + token.Height() + 30 * r);
  }
  SizeTranslationBubble();
}

void FullText::SizeTranslationBubble() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const float r = s.DpiRatio;
  const float wrap = app.library().TextRowWidth;
  Label& text = form.Label1(elements::kFullTextTipText);
  text.Move(30 * r, 45 * r);
  text.SetWordWrap(false);
  text.SetAutoSize(true);
  const float lineHeight = text.Height();
  const float textWidth = text.Width();
  if (wrap > 0 && textWidth > wrap) {
    text.SetAutoSize(false);
    text.SetWordWrap(true);
    text.SetWidth(wrap);
    text.SetHeight(static_cast<float>(static_cast<int>((textWidth + 45 * r) / wrap) + 1) * lineHeight);
  }
  PictureBox& bubble = form.Picture7(elements::kFullTextTip);
  bubble.SetWidth(text.Width() + 60 * r);
  bubble.SetHeight(text.Height() + 90 * r);
}

void FullText::AllVoiceImage_MouseDown(int n) {
  auto& form = app.Form1.Get();
  DrawnImage* icon = form.AllVoiceImage[n];
  if (!icon) return;
  icon->Move(icon->Left() + kSpeakerPress, icon->Top() + kSpeakerPress);
  app.platform.sounds().play(app.Path(QStringLiteral("SETTING\\Sound\\MouDown.wav")));
}

void FullText::AllVoiceImage_MouseUp(int n, int button) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  DrawnImage* icon = form.AllVoiceImage[n];
  if (!icon || n < 1 || n > s.AllSenCount) return;
  // 1, 2.
  s.ViewMode = 1;
  ++VoiceClickCount;
  icon->Move(icon->Left() - kSpeakerPress, icon->Top() - kSpeakerPress);
  app.platform.sounds().play(app.Path(QStringLiteral("SETTING\\Sound\\MouUp.wav")));
  // 3, 4. The sentence played whatever the read count says.
  s.f = n;
  app.presentation().ShowCurrentSen();
  app.words().GetWord();
  s.CurrentReadCount = 0;
  app.media().VoiceSetPosition();
  app.media().VoicePlay();
  form.ReadTimer->setEnabled(true);
  app.media().CloseTimer();
  // 5. The engine tip and the speed menu belong to the default engine.
  if (!app.media().BackupEngine()) {
    PictureBox& tip = form.Picture7(kEngineTip);
    tip.SetVisible(VoiceClickCount <= 3 && s.StartCount == 1);
    tip.SetTop(icon->Top() + 330 * s.DpiRatio);
    if (button == vbRightButton) app.Form2->RightMenu->Popup();
  }
  // 6.
  if (form.Combo2) form.Combo2->SetFocus();
}

void FullText::AllVoiceImage_MouseMove(int n) {
  auto& form = app.Form1.Get();
  if (DrawnImage* icon = form.AllVoiceImage[n])
    icon->SetToolTipText(QStringLiteral("本课共有") + form.SenCountLabel->Caption() + QStringLiteral("句，当前是第") +
                         QString::number(n) + QStringLiteral("句"));
}

void FullText::AllChineseLabel_Click() {
  auto& form = app.Form1.Get();
  app.wordCard().HideWordPictureForm();
  form.Picture7(kSentenceTipBox).SetVisible(false);
  form.Timer25[Form1::kHideWordCard]->setEnabled(false);
  app.state.WordEditMode = false;
}

void FullText::AllChineseLabel_MouseMove() {
  if (!app.state.WordEditMode) app.Form1->Timer25[Form1::kHideWordCard]->setEnabled(true);
}

void FullText::KeyImage_Click() { MsgBox(QStringLiteral("当前句为重点句"), vbInformation, kNoticeTitle); }

}  // namespace sundrel
