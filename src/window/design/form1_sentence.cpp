// The main window's design: the current-sentence panels, their texts, counters, navigation buttons,
// bubbles and the timers that a sentence change prepares.

#include "window/design/form1.h"
#include "window/design/form1_design.h"
#include "window/frame/window_frame.h"

#include "app/app.h"
#include "modes/dictation/dictation.h"
#include "modes/full_text/full_text.h"
#include "window/commands/commands.h"
#include "window/design/form1_elements.h"
#include "window/design/link_in_gap.h"

namespace sundrel {

namespace {

using design::Bubble;
using design::ButtonRowTop;
using design::CaptionLabel;
using design::Hidden;
using design::kSentenceChineseFont;
using design::kSentenceLineFont;
using design::kSmallFont;
using design::Over;
using design::PanelButton;

// A line of text, as wide as its container leaves it with the same margin on the right.
Label* TextLabel(Control* container, const QString& name, float left, float top, const FontSpec& font) {
  auto* label = new Label(container, name);
  label->Move(left, top, container->Width() - left - 390, 400);
  label->SetBackStyle(0);
  label->SetFont(font);
  return label;
}

TextBox* TypingBox(QWidget* container, const QString& name, float left, float top, float width) {
  auto* box = new TextBox(container, name);
  box->Move(left, top, width, 375);
  return box;
}

Image* Icon(Image* icon, float left, float top, float size = 240) {
  icon->Move(left, top, size, size);
  return icon;
}

}  // namespace

void Form1::CreateSentenceControls() {
  // ---- Panels of their own: the backup engine's display window in the video area, the mini strip.
  Picture9 = new PictureBox(Picture8, "Picture9");
  Picture9->Move(2520, 1380, 4830, 3555);
  // The mini strip draws its word labels itself.
  MiniModePicture = new DrawnPictureBox(this, "MiniModePicture");
  MiniModePicture->Move(0, 0, 12255, 900);
  MiniModePicture->SetBackColor(design::kPageColor);
  MiniModePicture->SetVisible(false);

  // ---- Sentence panel (2)
  // The note box across the panel under the Chinese line (the layout moves both down with
  // the sentence), and the empty-note placeholder in front of it.
  SenNoteText = Hidden(new TextBox(SenModePicture, "SenNoteText"));
  SenNoteText->Move(420, 2400, 8385, 2385);
  SenNoteText->SetMultiLine(true);
  // Like every text box of the program, without a frame: it takes the page's colour, and the
  // placeholder over its upper left would cut a frame.
  SenNoteText->SetBorderStyle(0);
  NoneNotePicture = Hidden(new PictureBox(SenModePicture, "NoneNotePicture"));
  NoneNotePicture->Move(390, 2385, 4125, 1080);
  NoneNotePicture->SetBackColor(RGB(255, 255, 255));
  NoneNoteLabel = new Label(NoneNotePicture, "NoneNoteLabel");
  NoneNoteLabel->Move(120, 120, 3000, 255);
  NoneNoteLabel->SetBackStyle(0);
  NoneNoteLabel->SetAutoSize(true);
  NoneNoteLabel->SetForeColor(RGB(128, 128, 128));
  NoneNoteLabel->SetCaption(QStringLiteral("[点此添加注释]"));
  // A click on the placeholder or its caption puts the caret into the note box.
  for (Control* placeholder : std::initializer_list<Control*>{NoneNotePicture, NoneNoteLabel})
    connect(placeholder, &Control::Click, this, [this](int) { app.fullText().NoneNoteLabel_Click(); });
  // The caption "注释：" and its switch lie outside the panel's left edge.
  CaptionLabel(Label1, elements::kNoteCaption, SenModePicture, QStringLiteral("注释："), -800, 2325);
  SenNoteCheckImage = new Image(SenModePicture, "SenNoteCheckImage");
  SenNoteCheckImage->Move(-810, 2325, 195, 195);
  CaptionLabel(Label1, elements::kSentenceCounter, SenModePicture, QString(), 7800, 120);  // counter "f / N"
  // The button row: play, A-B repeat, own voice, then the steps; the first-sentence and
  // end-of-lesson twins lie over the step buttons.
  SenPlayCommand = PanelButton(new CommandButton(SenModePicture, "SenPlayCommand"), *SenModePicture, 1000,
                               QStringLiteral("朗读"));
  ABReadCommand = PanelButton(new CommandButton(SenModePicture, "ABReadCommand"), *SenModePicture, 2100,
                              QStringLiteral("A-B"));
  ABReadCommand->SetEnabled(false);
  RecordCommand = PanelButton(new CommandButton(SenModePicture, "RecordCommand"), *SenModePicture, 3200,
                              QStringLiteral("录音"));
  RecordStopCommand =
      Over(new CommandButton(SenModePicture, "RecordStopCommand"), *RecordCommand, QStringLiteral("停止"));
  UserVoiceCommand = PanelButton(new CommandButton(SenModePicture, "UserVoiceCommand"), *SenModePicture, 4300, QStringLiteral("您的读音"));
  SenBackCommand = PanelButton(new CommandButton(SenModePicture, "SenBackCommand"), *SenModePicture, 5400,
                               QStringLiteral("上一句"));
  SenNextCommand = PanelButton(new CommandButton(SenModePicture, "SenNextCommand"), *SenModePicture, 6500,
                               QStringLiteral("下一句"));
  Command2 = Over(new CommandButton(SenModePicture, "Command2"), *SenBackCommand, QStringLiteral("上一句"));
  SenBegainCommand =
      Over(new CommandButton(SenModePicture, "SenBegainCommand"), *SenNextCommand, QStringLiteral("首句"));
  Hidden(Icon(IconImage.Add(elements::kKeySentenceIcon, SenModePicture), 8400, 900));  // the key-sentence icon
  // Reference labels: the height of one English line (word-label font) and one Chinese line.
  Label* englishLine = CaptionLabel(Label1, elements::kEnglishLineReference, SenModePicture, QStringLiteral("Ag"));
  englishLine->SetFont(kSentenceLineFont);
  englishLine->SetVisible(false);
  Label* chineseLine = CaptionLabel(Label1, elements::kChineseLineReference, SenModePicture, QStringLiteral("中文"));
  chineseLine->SetFont(kSentenceChineseFont);
  chineseLine->SetVisible(false);
  CaptionLabel(Label1, elements::kChinesePlaceholder, SenModePicture, QString())->SetForeColor(RGB(224, 224, 224));  // mask

  // ---- Dictation test (4)
  WriteWordText = TypingBox(WriteWordModePicture, "WriteWordText", 390, 900, 1500);
  // The hint panel: one row per hint, each with its label. It is the main window's, above the
  // study panels, so that it opens under a word of the dictation and identification panels alike.
  CreateHintPanel();
  WriteWordChineseLabel = TextLabel(WriteWordModePicture, "WriteWordChineseLabel", 390, 2100, kSentenceChineseFont);
  WrongCountLabel = TextLabel(WriteWordModePicture, "WrongCountLabel", 390, 120, kSmallFont);
  NextCueCountLabel = TextLabel(WriteWordModePicture, "NextCueCountLabel", 1400, 120, kSmallFont);
  WordCueCountLabel = TextLabel(WriteWordModePicture, "WordCueCountLabel", 2400, 120, kSmallFont);
  SenFractionLabel = TextLabel(WriteWordModePicture, "SenFractionLabel", 3400, 120, kSmallFont);
  for (Label* count : {WrongCountLabel, NextCueCountLabel, WordCueCountLabel, SenFractionLabel}) count->SetWidth(900);
  CaptionLabel(Label1, elements::kFillInCounter, WriteWordModePicture, QString(), 7800, 120);
  CaptionLabel(Label1, elements::kDictationMask, WriteWordModePicture, QString())->SetForeColor(RGB(224, 224, 224));
  PanelButton(WriteCommand.Add(1, WriteWordModePicture), *WriteWordModePicture, 5400, QStringLiteral("上一句"));
  PanelButton(WriteCommand.Add(2, WriteWordModePicture), *WriteWordModePicture, 6500, QStringLiteral("下一句"));
  Over(WriteCommand.Add(9, WriteWordModePicture), WriteCommand(1), QStringLiteral("上一句"));
  Over(WriteCommand.Add(0, WriteWordModePicture), WriteCommand(2), QStringLiteral("首句"));
  PanelButton(WriteCommand.Add(5, WriteWordModePicture), *WriteWordModePicture, 2100, QStringLiteral("填写"));
  Over(WriteCommand.Add(4, WriteWordModePicture), WriteCommand(5), QStringLiteral("填写"));
  PanelButton(WriteCommand.Add(6, WriteWordModePicture), *WriteWordModePicture, 3200, QStringLiteral("删除"));
  PanelButton(WriteCommand.Add(3, WriteWordModePicture), *WriteWordModePicture, 2445, QStringLiteral("朗读"));
  PanelButton(WriteCommand.Add(7, WriteWordModePicture), *WriteWordModePicture, 6000, QStringLiteral("提示"));
  PanelButton(WriteCommand.Add(8, WriteWordModePicture), *WriteWordModePicture, 7185, QStringLiteral("重置"));
  Bubble(Picture7, elements::kDictationDoneBubble, WriteWordModePicture, 390, 2800, 5200);
  CaptionLabel(Label1, elements::kDictationDoneText, &Picture7(elements::kDictationDoneBubble), QString());
  Bubble(Picture7, elements::kWordSpelledBubble, WriteWordModePicture, 390, 2800, 5200);
  Bubble(Picture7, elements::kWrongWordBubble, WriteWordModePicture, 390, 2800, 5200);
  Bubble(Picture7, elements::kDictationTip, WriteWordModePicture, 390, 2800, 4200);
  Bubble(Picture7, elements::kDictationDoneBanner, WriteWordModePicture, 6000, 120, 1800);
  Text1.Add(elements::kDictationSentenceBox, WriteWordModePicture)->Move(390, 2400, 8000, 375);
  Text1(elements::kDictationSentenceBox).SetVisible(false);
  // The sentence-timing panel "语音调整": the start and end boxes with their step buttons, "朗读"
  // and "保存"; the batch row below the panel's first height shows once "批量调节>>" enlarges it.
  PictureBox* timing = Bubble(Picture7, elements::kSentenceTiming, this, 3100, 1400, 5940);
  timing->SetHeight(1890);
  CaptionLabel(Label1, 125, timing, QStringLiteral("语音调整"), 360, 150);
  design::RowButton(Command12.Add(22, timing), 5265, 0, QStringLiteral("×"), 645, 315);
  CaptionLabel(Label1, elements::kTimingStartCaption, timing, QStringLiteral("开始点："), 165, 885)->SetToolTipText(QStringLiteral("朗读状态下点击可以选取开始点"));
  ModeShape.Add(20, timing)->Move(975, 855, 1395, 360);
  Text1.Add(elements::kTimingStartBox, timing)->Move(990, 870, 1365, 330);
  design::RowButton(Command12.Add(16, timing), 2460, 600, QStringLiteral("-"), 420, 360);
  design::RowButton(Command12.Add(17, timing), 2460, 978, QStringLiteral("+"), 420, 360);
  CaptionLabel(Label1, elements::kTimingEndCaption, timing, QStringLiteral("结束点："), 3135, 885)->SetToolTipText(QStringLiteral("朗读状态下点击可以选取结束点"));
  ModeShape.Add(21, timing)->Move(3945, 855, 1320, 360);
  Text1.Add(elements::kTimingEndBox, timing)->Move(3960, 870, 1290, 330);
  design::RowButton(Command12.Add(18, timing), 5415, 600, QStringLiteral("-"), 420, 360);
  design::RowButton(Command12.Add(19, timing), 5415, 975, QStringLiteral("+"), 420, 360);
  design::RowButton(Command12.Add(20, timing), 3225, 1435, QStringLiteral("朗读"), 1290, 360);
  design::RowButton(Command12.Add(21, timing), 4545, 1440, QStringLiteral("保存"), 1290, 360);
  CaptionLabel(Label1, 234, timing, QStringLiteral("批量调节>>"), 165, 1575);
  CaptionLabel(Label1, 232, timing, QStringLiteral("从当前句至末句每句调节："), 135, 1980);
  ModeShape.Add(28, timing)->Move(2430, 1950, 840, 360);
  TextBox* offset = Text1.Add(elements::kTimingOffsetBox, timing);
  offset->Move(2445, 1965, 810, 330);
  offset->SetText(QStringLiteral("+0.5"));
  CaptionLabel(Label1, 233, timing, QStringLiteral("秒"), 3900, 1965);
  design::RowButton(Command12.Add(15, timing), 4530, 1860, QStringLiteral("修改"), 1290, 360);

  // ---- Word browsing (6)
  // The sentence's lines where the design has them, under the word row. The English line only
  // carries the sentence panel's line for its readers and never shows: the panel shows the sentence
  // as its words (a second copy would stand over the panel's rows); the layout moves the Chinese line
  // under the words.
  VoiceEnglishTextLabel = Hidden(TextLabel(VoiceModePicture, "VoiceEnglishTextLabel", 390, 5000, kSentenceLineFont));
  VoiceChineseTextLabel = TextLabel(VoiceModePicture, "VoiceChineseTextLabel", 405, 4888, kSentenceChineseFont);
  CaptionLabel(Label1, elements::kWordBrowsingChineseCover, VoiceModePicture, QString())->SetForeColor(RGB(235, 235, 235));
  CaptionLabel(Label1, elements::kWordBrowsingCounter, VoiceModePicture, QString(), 7800, 120);
  Over(VoiceModeCommand.Add(0, VoiceModePicture), *SenNextCommand, QStringLiteral("首词"));
  Bubble(Picture7, elements::kWordBrowseFirstNotice, VoiceModePicture, 5400, ButtonRowTop(*VoiceModePicture) - 450, 1600);
  // The word, its phonetic and its meaning over the dictionary box.
  CaptionLabel(Label1, elements::kWordBrowsingHeadword, VoiceModePicture, QString(), 390, 2900)->SetFont({QStringLiteral("Arial"), 12.0f, true});
  Label* pron = CaptionLabel(Label1, elements::kWordBrowsingPhonetic, VoiceModePicture, QString(), 390, 3250);
  pron->SetFont({QStringLiteral("pron"), 12.0f});
  pron->SetToolTipText(QStringLiteral("点击查看音标教程"));
  CaptionLabel(Label1, elements::kWordBrowsingMeaning, VoiceModePicture, QString(), 390, 3600);
  // The dictionary box under the Chinese line, over its frame; the spelling box's pointer and the
  // word's speaker.
  Hidden(Picture7.Add(elements::kDictionaryFrame, VoiceModePicture))->Move(375, 3585, 8230, 300);
  RichTextBox5 = new RichTextBox(VoiceModePicture, QStringLiteral("RichTextBox5"));
  RichTextBox5->Move(390, 3855, 8200, 2200);
  Hidden(Icon(IconImage.Add(elements::kWordBrowsingPointIcon, VoiceModePicture), 1380, 6060));
  Hidden(Icon(IconImage.Add(elements::kWordBrowsingSpeaker, VoiceModePicture), 390, 6060));

  // ---- Free spelling (7): the English line (or its letter mask) with its rich-text twin over it,
  // the Chinese line, their switches and captions, the typing box and the button row.
  WriteSenEnglishLabel = TextLabel(WriteModePicture, "WriteSenEnglishLabel", 1200, 640, kSentenceLineFont);
  WriteSenEnglishLabel->SetFontName(QStringLiteral("Arial"));
  RichTextBox2 = new RichTextBox(WriteModePicture, "RichTextBox2");
  RichTextBox2->Move(1200, 640, 7500, 400);
  RichTextBox2->SetScrollBars(0);  // sized for its text by the layout
  WriteSenChineseLabel = TextLabel(WriteModePicture, "WriteSenChineseLabel", 1200, 1500, kSentenceChineseFont);
  EnglishCheckImage = Icon(new Image(WriteModePicture, "EnglishCheckImage"), 150, 640, 210);
  ChineseCheckImage = Icon(new Image(WriteModePicture, "ChineseCheckImage"), 150, 1500, 210);
  CaptionLabel(Label1, elements::kEnglishCaption, WriteModePicture, QStringLiteral("英文："), 390, 640);
  CaptionLabel(Label1, elements::kDictationChineseCaption, WriteModePicture, QStringLiteral("中文："), 390, 1500);
  // The typing box's caption stands left of it, where the switches of the lines above stand.
  CaptionLabel(Label1, elements::kSpellingCaption, WriteModePicture, QStringLiteral("拼写："), 150, 2400);
  Hidden(CaptionLabel(Label1, elements::kAnswerMark, WriteModePicture, QStringLiteral("A:"), 150, 2385));
  CaptionLabel(Label1, elements::kFreeSpellingCounter, WriteModePicture, QString(), 7800, 120);
  // The row in the panel's order: previous, read, delete, fill, next, redo.
  WriteSenBackCommand = PanelButton(new CommandButton(WriteModePicture, "WriteSenBackCommand"), *WriteModePicture,
                                    1000, QStringLiteral("上一句"));
  PanelButton(WriteModeCommand.Add(0, WriteModePicture), *WriteModePicture, 2100, QStringLiteral("朗读"));
  PanelButton(WriteModeCommand.Add(4, WriteModePicture), *WriteModePicture, 3200, QStringLiteral("删除"));
  PanelButton(WriteModeCommand.Add(5, WriteModePicture), *WriteModePicture, 4300, QStringLiteral("填写"));
  WriteSenNextCommand = PanelButton(new CommandButton(WriteModePicture, "WriteSenNextCommand"), *WriteModePicture,
                                    5400, QStringLiteral("下一句"));
  PanelButton(WriteModeCommand.Add(1, WriteModePicture), *WriteModePicture, 6500, QStringLiteral("重置"));
  Over(WriteModeCommand.Add(2, WriteModePicture), *WriteSenBackCommand, QStringLiteral("上一句"));
  Over(WriteModeCommand.Add(3, WriteModePicture), *WriteSenNextCommand, QStringLiteral("首句"));
  Bubble(Picture7, elements::kSentenceRightBubble, WriteModePicture, 1200, 3000, 5600);

  // ---- Sentence identification by ear (8)
  ClickWordChineseLabel = TextLabel(ClickWordModePicture, "ClickWordChineseLabel", 390, 2100, kSentenceChineseFont);
  CaptionLabel(Label1, elements::kByEarMask, ClickWordModePicture, QString())->SetForeColor(RGB(230, 230, 230));
  CaptionLabel(Label1, elements::kRecallCounter, ClickWordModePicture, QString(), 7800, 120);
  WordBackCommand = PanelButton(new CommandButton(ClickWordModePicture, "WordBackCommand"), *ClickWordModePicture,
                                5400, QStringLiteral("上一句"));
  WordNextCommand = PanelButton(new CommandButton(ClickWordModePicture, "WordNextCommand"), *ClickWordModePicture,
                                6500, QStringLiteral("下一句"));
  Over(ClickWordModeCommand.Add(1, ClickWordModePicture), *WordBackCommand, QStringLiteral("上一句"));
  WordBegainCommand =
      Over(new CommandButton(ClickWordModePicture, "WordBegainCommand"), *WordNextCommand, QStringLiteral("首句"));
  ModeShape.Add(elements::kByEarWordFrame, ClickWordModePicture)->Move(300, 800, 8400, 1200);
  Bubble(Picture7, elements::kByEarEndBubble, ClickWordModePicture, 390, 2800, 1800);

  // ---- Sentence fill-in (9)
  CurrentWordWriteText = Hidden(TypingBox(CurrentWordModePicture, "CurrentWordWriteText", 390, 900, 1500));
  CurrentWordIndex = TextLabel(CurrentWordModePicture, "CurrentWordIndex", 390, 120, kSmallFont);
  CurrentWordIndex->SetVisible(false);
  CurrentWordIndex->SetCaption(QStringLiteral("0"));
  CaptionLabel(Label1, elements::kFillInWordCounter, CurrentWordModePicture, QString(), 7800, 120);
  CaptionLabel(Label1, elements::kFillInChinese, CurrentWordModePicture, QString());
  CaptionLabel(Label1, elements::kFillInMask, CurrentWordModePicture, QString())->SetForeColor(RGB(224, 224, 224));
  Command5 = PanelButton(new CommandButton(CurrentWordModePicture, "Command5"), *CurrentWordModePicture, 5400,
                         QStringLiteral("上一词"));
  Command1 = PanelButton(new CommandButton(CurrentWordModePicture, "Command1"), *CurrentWordModePicture, 6500,
                         QStringLiteral("下一词"));
  Command6 = Over(new CommandButton(CurrentWordModePicture, "Command6"), *Command1, QStringLiteral("首词"));
  PanelButton(Command7.Add(2, CurrentWordModePicture), *CurrentWordModePicture, 2100, QStringLiteral("删除"));
  Over(Command7.Add(3, CurrentWordModePicture), *Command5, QStringLiteral("上一词"));
  Over(Command7.Add(4, VoiceModePicture), *Command5, QStringLiteral("上一词"));
  Bubble(Picture7, elements::kFillInFirstNotice, CurrentWordModePicture, 5400, ButtonRowTop(*CurrentWordModePicture) - 450, 1600);
  // The hint row under the Chinese line, the word's level icon and exam tag, the word-done return tip.
  const FontSpec hintFonts[] = {{QStringLiteral("Arial"), 12.0f}, kSmallFont, {QStringLiteral("pron"), 12.0f},
                                {QStringLiteral("Arial"), 12.0f}, kSmallFont};
  for (int k = 0; k <= 4; ++k) {
    Label* hint = CaptionLabel(CurrentWordTextLabel, k, CurrentWordModePicture, QString(), 390, 2900);
    hint->SetFont(hintFonts[k]);
  }
  CurrentWordTextLabel(4).SetVisible(false);
  Hidden(Icon(IconImage.Add(elements::kFillInLevelIcon, CurrentWordModePicture), 390, 2900));
  PictureBox* examTag = Hidden(Picture7.Add(elements::kFillInExamTag, CurrentWordModePicture));
  examTag->Move(720, 2900, 900, 255);
  CaptionLabel(Label1, elements::kFillInExamTagText, examTag, QStringLiteral("初中词汇"), 0, 0);
  Bubble(Picture7, elements::kFillInReturnTip, CurrentWordModePicture, 390, 3400, 3600);
  // The cover that hides the panel while a lesson step reloads.
  PictureBox* cover = Hidden(Picture7.Add(elements::kFillInCover, CurrentWordModePicture));
  cover->Move(30, 30, CurrentWordModePicture->Width() - 60, CurrentWordModePicture->Height() - 60);
  cover->SetBackColor(RGB(255, 255, 255));

  // ---- Word ordering (10)
  CaptionLabel(Label1, elements::kOrderingCounter, OrderModePicture, QString(), 7800, 120);
  CaptionLabel(Label1, elements::kOrderingMask, OrderModePicture, QString())->SetForeColor(RGB(224, 224, 224));
  PanelButton(OrderModeCommand.Add(1, OrderModePicture), *OrderModePicture, 5400, QStringLiteral("上一句"));
  PanelButton(OrderModeCommand.Add(2, OrderModePicture), *OrderModePicture, 6500, QStringLiteral("下一句"));
  Over(OrderModeCommand.Add(5, OrderModePicture), OrderModeCommand(1), QStringLiteral("上一句"));
  Over(OrderModeCommand.Add(0, OrderModePicture), OrderModeCommand(2), QStringLiteral("首句"));
  Bubble(Picture7, elements::kOrderingBubble, OrderModePicture, 390, 3400, 3600);

  // ---- Reverse dictation (11): the Chinese line, the input area with the typing box
  // and its prompt, the button row and the bubbles.
  // Label1(69) only carries the sentence's Chinese and its top for the panel's readers; the line the
  // learner sees is Label1(116) under its mask (117), so 69 never shows (it would give the Chinese away
  // while it is hidden, and lie over 116 while it is shown).
  CaptionLabel(Label1, elements::kReverseChineseLine, BackModePicture, QString(), 390, 2100)->SetVisible(false);
  CaptionLabel(Label1, elements::kReverseCounter, BackModePicture, QString(), 7800, 120);
  CaptionLabel(Label1, elements::kReverseChinese, BackModePicture, QString());
  CaptionLabel(Label1, elements::kReverseMask, BackModePicture, QString())->SetForeColor(RGB(230, 230, 230));
  PictureBox* backInput = Picture7.Add(elements::kReverseTypingArea, BackModePicture);
  backInput->Move(390, 2600, 8000, 900);
  // The box's caption over it.
  CaptionLabel(Label1, elements::kReverseTypingCaption, backInput, QString(), 0, 0);
  BackText = TypingBox(backInput, "BackText", 0, 300, 6000);
  Hidden(Icon(IconImage.Add(elements::kReversePointIcon, backInput), 6090, BackText->Top() + 60));
  // The row in the panel's order: previous, next, read, fill, hint, redo (SetModeCommand
  // lays out the last three).
  PanelButton(BackModeCommand.Add(1, BackModePicture), *BackModePicture, 1000, QStringLiteral("上一句"));
  PanelButton(BackModeCommand.Add(2, BackModePicture), *BackModePicture, 2100, QStringLiteral("下一句"));
  PanelButton(BackModeCommand.Add(3, BackModePicture), *BackModePicture, 3200, QStringLiteral("朗读"));
  PanelButton(BackModeCommand.Add(7, BackModePicture), *BackModePicture, 4300, QStringLiteral("填写"));
  PanelButton(BackModeCommand.Add(4, BackModePicture), *BackModePicture, 5400, QStringLiteral("提示"));
  PanelButton(BackModeCommand.Add(5, BackModePicture), *BackModePicture, 6500, QStringLiteral("重置"));
  Over(BackModeCommand.Add(6, BackModePicture), BackModeCommand(1), QStringLiteral("上一句"));
  Over(BackModeCommand.Add(0, BackModePicture), BackModeCommand(2), QStringLiteral("首句"));
  PictureBox* backDone = Bubble(Picture7, elements::kCompletionBubble, BackModePicture, 390, 3600, 5000);
  CaptionLabel(Label1, elements::kReverseCompletionText, backDone, QStringLiteral("拼写完成！请按空格进入下一句，或按F12重做"));
  ModeShape.Add(elements::kCompletionFrame, backDone)->Move(0, 0, 5000, 375);
  Bubble(Picture7, elements::kWordRightBubble, BackModePicture, 390, 3600, 5000);
  Bubble(Picture7, elements::kReverseDoneBanner, BackModePicture, 6000, 120, 1800);

  // ---- Mini strip (12)
  MiniChineseTextLabel = TextLabel(MiniModePicture, "MiniChineseTextLabel", 300, 480, kSmallFont);
  design::WordTemplate(MiniEnglishTextLabel, MiniModePicture, FontSpec{QStringLiteral("Times New Roman"), 14.25f});
  // Never shown: the height of one line of the strip's Chinese line when it wraps.
  Hidden(CaptionLabel(Label1, elements::kMiniChineseLineReference, MiniModePicture, QStringLiteral("中文"), 300, 480, kSmallFont));
  app.frame().CreateMiniStrip(*this);

  // ---- Bubbles over the panels
  // The template, which is also the fill-in panel's word-done bubble.
  Bubble(Picture7, elements::kFillInWordDoneBubble, CurrentWordModePicture, 390, 3400, 5200);
  Bubble(Picture7, elements::kFirstSentenceNotice, SenModePicture, 5400, ButtonRowTop(*SenModePicture) - 450, 1600);
  Bubble(Picture7, elements::kWordHintTip, this, 3500, 4000, 3600);
  Bubble(Picture7, elements::kWordLabelTip, this, 3500, 4000, 3000);
  // The A-B button's hint stands over the button; its text says what the next press does.
  if (PictureBox* abHint = Bubble(Picture7, elements::kAbRepeatHint, SenModePicture, ABReadCommand->Left(),
                                  ButtonRowTop(*SenModePicture) - 450, 1800)) {
    CaptionLabel(Label1, elements::kAbRepeatHintText, abHint, QString(), 75, 60);
  }
  PictureBox* endHint = Bubble(Picture7, elements::kLessonEndHint, this, 9000, 2085, 3200);
  // The link "这里" stands in the gap of its sentence, measured in their fonts.
  Label* endText = CaptionLabel(Label1, elements::kLessonEndHintText, endHint, QStringLiteral("点击    或按Home键返回首句"));
  Label* endLink = CaptionLabel(Label1, elements::kLessonEndHintLink, endHint, QStringLiteral("这里"));
  if (endText && endLink) KeepLinkInGap(*endText, *endLink);
  PictureBox* videoHint = Bubble(Picture7, elements::kVideoLessonEndHint, this, 3100, 7600, 4000);
  CaptionLabel(Label1, elements::kVideoLessonEndText, videoHint, QStringLiteral("继续点击将进入下一课，点击“■”返回首句"));

  // ---- Marks the layout pass places: the word fill-in box's smallest width (one letter in the
  // word font), the ordering panel's slot marker and reverse dictation's pointer mark.
  Label* oneLetter = Hidden(CaptionLabel(Label1, elements::kOneLetterMeasure, this, QStringLiteral("A")));
  oneLetter->SetFont(design::kSentenceWordFont);
  // The slot marker is a small block in the colour of reverse dictation's pointer mark, shown by the
  // ordering while a slot waits for its word.
  Label* slotMarker = Hidden(CaptionLabel(Label1, elements::kSlotMarker, OrderModePicture, QString()));
  slotMarker->SetAutoSize(false);
  slotMarker->Move(0, 0, 120, 120);
  slotMarker->SetBackStyle(1);
  slotMarker->SetBackColor(design::kPointerMarkColour);
  Hidden(Picture7.Add(elements::kReversePointerMark, BackModePicture))->Move(0, 0, 60, 60);
  Picture7(elements::kReversePointerMark).SetBackColor(design::kPointerMarkColour);
}

}  // namespace sundrel
