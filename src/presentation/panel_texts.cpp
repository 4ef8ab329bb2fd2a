// The current sentence's texts in the single-sentence panels, their layout, the counters, the
// underline on the full-text page, the first blank and the text view's scroll.

#include "app/app.h"
#include "authoring/form6.h"
#include "media/caption_bar.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/exercises/exercises.h"
#include "modes/full_text/full_text_page.h"
#include "modes/study_mode.h"
#include "platform/values.h"
#include "presentation/current_sentence.h"
#include "presentation/elements_by_index.h"
#include "presentation/sentence_values.h"
#include "window/design/form1.h"
#include "window/design/form1_design.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {

void FitOrWrap(Label& label, float wrapWidth, const Label& lineHeight, float r) {
  label.SetWordWrap(false);
  label.SetAutoSize(true);
  if (label.Width() > wrapWidth) {
    label.SetAutoSize(false);
    bool ok = true;
    const qint32 lines = 1 + IntDiv(label.Width() + 45 * r, wrapWidth, &ok);
    if (ok) label.SetHeight(lines * lineHeight.Height());
    label.SetWidth(wrapWidth);
  }
}

void CurrentSentence::ShowEnglishLine() {
  form().SenEnglishTextLabel->SetCaption(form().EnglishTextLabel(app.state.f).Caption());
  BuildSenWords();
}

void CurrentSentence::CopyChineseLine() {
  Form1& f1 = form();
  f1.SenChineseLabel->SetCaption(f1.ChineseTextLabel(app.state.f).Caption());
  const QString chinese = f1.SenChineseLabel->Caption();
  app.Form15->Label2->SetCaption(chinese);
  f1.MiniChineseTextLabel->SetCaption(chinese);
  f1.MiniChineseTextLabel->SetAutoSize(true);
  f1.VoiceChineseTextLabel->SetCaption(chinese);
  f1.Label1(elements::kReverseChineseLine).SetCaption(chinese);
  f1.VoiceEnglishTextLabel->SetCaption(f1.SenEnglishTextLabel->Caption());
  // The sentence-edit dialog's boxes follow every sentence shown (it loads when it is not loaded).
  app.Form6->FollowCurrentSentence();
}

void CurrentSentence::ShowSpellingEnglish() {
  if (app.state.WriteEnglishCheck == 0) {
    app.dictation().SetWriteSenEnglishLabel();
    app.Form2->SetEnglishText->SetCaption(QStringLiteral("显示英文"));
  } else {
    app.dictation().ShowSpellingSentence();
    app.Form2->SetEnglishText->SetCaption(QStringLiteral("隐藏英文"));
  }
}

void CurrentSentence::ShowNote() {
  Form1& f1 = form();
  f1.SenNoteText->SetText(TrimBlanks(app.state.S3.text()));
  f1.NoneNotePicture->SetVisible(app.state.SenChineseCheck == 1 && f1.SenNoteText->Text().isEmpty());
  f1.AllNoteText->SetText(f1.SenNoteText->Text());
}

void CurrentSentence::ResetFillInDictation() {
  auto& s = app.state;
  form().WriteWordText->SetText(QString());
  s.RevealedLetterCount = 0;
  form().WordCuePicture->SetVisible(false);
  s.CueStep = 0;
  app.dictation().SetCueStart();
  s.SavedSenIndex = s.f;
}

// In test mode a sentence already dictated carries its mark; in practice the marks stay as they are.
void CurrentSentence::MarkDictatedSentence() {
  const auto& s = app.state;
  const bool done = s.S4 == "1";
  if (s.WriteTestMode == 1) form().Picture7(elements::kDictationDoneBanner).SetVisible(done);
  if (app.Form2->BackTestSet(1).Checked()) form().Picture7(elements::kReverseDoneBanner).SetVisible(done);
}

void CurrentSentence::LayOutSentencePanels() {
  auto& s = app.state;
  Form1& f1 = form();
  const float r = s.DpiRatio;
  Label& english = *f1.SenEnglishTextLabel;
  Label& chinese = *f1.SenChineseLabel;
  const Label& englishLine = f1.Label1(elements::kEnglishLineReference);
  const Label& chineseLine = f1.Label1(elements::kChineseLineReference);

  // English line of the sentence panel, wrapped within the text panel (the video area in full screen).
  const bool fullScreen = app.Form2->AllScreen->Caption() != QStringLiteral("全屏播放");
  s.SenTextWidth = (fullScreen ? f1.Picture8->Width() : f1.TextPicture->Width()) - 800 * r;
  FitOrWrap(english, s.SenTextWidth, englishLine, r);
  f1.VoiceEnglishTextLabel->SetWidth(english.Width());
  f1.VoiceEnglishTextLabel->SetHeight(english.Height());
  f1.VoiceEnglishTextLabel->SetFontSize(english.FontSize());

  // Free spelling: its words, its font and the rich-text view over its label.
  s.WriteLineWidth = f1.TextPicture->Width() - 760 * r;
  app.dictation().SplitWriteSentence();
  Label& spelling = *f1.WriteSenEnglishLabel;
  if (s.WriteEnglishCheck == 1 && spelling.FontName() == QStringLiteral("Times New Roman")) {
    spelling.SetFontName(QStringLiteral("Arial"));
    f1.RichTextBox2->SetFontName(QStringLiteral("Arial"));
  }
  f1.RichTextBox2->SetTop(spelling.Top());
  f1.RichTextBox2->SetLeft(spelling.Left());
  app.dictation().FitSentenceBox();

  // Chinese line under the last word label, wrapped like the English line.
  const DrawnLabel& lastWord = f1.SenWordLabel(s.SenWordCount);
  chinese.SetTop(lastWord.Top() + lastWord.Height() + 135 * r);
  f1.Label1(elements::kReverseChineseLine).SetTop(chinese.Top());
  FitOrWrap(chinese, s.SenTextWidth, chineseLine, r);
  f1.VoiceChineseTextLabel->SetWidth(chinese.Width());
  f1.VoiceChineseTextLabel->SetHeight(chinese.Height());

  // Note under the Chinese line.
  const float noteTop = chinese.Top() + chinese.Height() + 155 * r;
  f1.SenNoteText->SetTop(noteTop);
  f1.NoneNotePicture->SetTop(noteTop);
  f1.Label1(elements::kNoteCaption).SetTop(noteTop);
  f1.SenNoteCheckImage->SetTop(f1.Label1(elements::kNoteCaption).Top());
  app.words().SetCnTop();

  // Free spelling: the Chinese row under the English row, the typing box under that.
  Label& spellingChinese = *f1.WriteSenChineseLabel;
  spellingChinese.SetTop(spelling.Top() + spelling.Height() + 125 * r);
  f1.SenNoteText->SetHeight(f1.SenModePicture->Height() - f1.SenNoteText->Top() - design::kAboveButtonRowRise * r);
  spellingChinese.SetHeight(chinese.Height());
  spellingChinese.SetWidth(chinese.Width());
  f1.Label1(elements::kDictationChineseCaption).SetTop(spellingChinese.Top());
  f1.ChineseCheckImage->SetTop(chineseLine.Height() / 2 - f1.ChineseCheckImage->Height() / 2 +
                               spellingChinese.Top() - 15 * r);
  app.dictation().PlaceTypingBox(spellingChinese.Top() + spellingChinese.Height() + 110 * r);
  f1.Label1(elements::kSpellingCaption)
      .SetTop(englishLine.Height() / 2 - f1.Label1(elements::kSpellingCaption).Height() / 2 +
              f1.WriteText->Top());
  f1.Label1(elements::kAnswerMark)
      .SetTop(f1.Label1(elements::kSpellingCaption).Top() - 15);
}

void CurrentSentence::ShowSentenceCounters() {
  const auto& s = app.state;
  const QString counter = NumberText(s.f) + QStringLiteral(" / ") + NumberText(s.AllSenCount);
  for (auto i : elements::kSentenceCounters) form().Label1(i).SetCaption(counter);
}

void CurrentSentence::ShowSentenceChinese() {
  const auto& s = app.state;
  Form1& f1 = form();
  const Label& chinese = *f1.SenChineseLabel;
  f1.SenChineseLabel->SetVisible(s.SenChineseCheck != 0);
  f1.WrongCountLabel->SetCaption(QStringLiteral("0"));
  f1.NextCueCountLabel->SetCaption(QStringLiteral("0"));
  f1.WordCueCountLabel->SetCaption(QStringLiteral("0"));
  f1.SenFractionLabel->SetCaption(QStringLiteral("100"));
  app.wordCard().HideWordPictureForm();
  Label& dictation = *f1.WriteWordChineseLabel;
  dictation.SetCaption(chinese.Caption());
  dictation.SetWidth(chinese.Width());
  dictation.SetHeight(chinese.Height());
  dictation.SetTop(chinese.Top() + 30 * s.DpiRatio);
  Label& identification = *f1.ClickWordChineseLabel;
  identification.SetCaption(chinese.Caption());
  identification.SetWidth(chinese.Width());
  identification.SetHeight(chinese.Height());
  identification.SetTop(chinese.Top());
}

// The tokens of sentence f are those after the f-th end token's predecessor: the walk from the f-th
// end token down shows their underlines and the underline of the previous end token, and leaves
// PrevEndToken at that token (0 for sentence 1; one past the last token when there is no walk).
void CurrentSentence::UnderlineFullText() {
  auto& s = app.state;
  Form1& f1 = form();
  const auto lines = ElementsByIndex(f1.AllWordLine, s.AllWordCount);
  const auto tokens = ElementsByIndex(f1.AllWordTextLabel, s.AllWordCount);
  auto isEndToken = [&tokens](int i) { return tokens[i] && page::IsEndToken(*tokens[i]); };
  for (int i = 1; i <= s.AllWordCount; ++i) {
    if (lines[i] && lines[i]->Visible()) lines[i]->SetVisible(false);
  }
  int position = s.AllWordCount + 1;
  int ends = 0;
  for (int j = 1; j <= s.AllWordCount; ++j) {
    if (!isEndToken(j) || ++ends != s.f) continue;
    for (position = j - 1; position >= 1; --position) {
      if (lines[position]) lines[position]->SetVisible(true);
      if (isEndToken(position)) break;
    }
    break;
  }
  s.PrevEndToken = position;
}

void CurrentSentence::GoToFirstBlank() {
  app.state.CurrentBlankIndex = 0;
  form().WriteWordText->SetVisible(true);
  app.dictation().GotoNextBlank();
}

void CurrentSentence::ScrollTextView() {
  if (app.state.ModeIndex != StudyMode::TextRecall) app.exercises().ScrollTextToCurrent();
}

}  // namespace sundrel
