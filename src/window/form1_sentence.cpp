// The main window's design: the current-sentence panels, their texts, counters, navigation buttons,
// bubbles and the timers that a sentence change prepares.

#include "window/form1.h"
#include "window/form1_design.h"

#include "app/app.h"

namespace sundrel {

namespace {

using design::Ensure;

// Every study panel stands where the sentence panel stands.
constexpr float kPanelLeft = 3045, kPanelTop = 1020, kPanelWidth = 12255 - 90 - 3045,
                kPanelHeight = 9115 - 400 - 1020;
// The row of stepping buttons near the bottom of a panel.
constexpr float kButtonTop = kPanelHeight - 645, kButtonWidth = 1000, kButtonHeight = 375;

// Makes a white panel in the common study-panel place. It starts hidden, because panels sharing
// one place would cover each other. The constants above work out to 9120 by 7695 twips, the space
// that the fixed positions below have to fit.
PictureBox* Panel(QWidget* container, const QString& name) {
  auto* panel = new PictureBox(container, name);
  panel->Move(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
  panel->SetBackColor(RGB(255, 255, 255));
  panel->SetVisible(false);
  return panel;
}

// The label is 8200 by 400 whatever its text. Background style 0 is transparent, so overlapping
// labels do not blot each other out. CaptionLabel is the variant that fits itself to its text.
Label* TextLabel(QWidget* container, const QString& name, float left, float top, const FontSpec& font) {
  auto* label = new Label(container, name);
  label->Move(left, top, 8200, 400);
  label->SetBackStyle(0);
  label->SetFont(font);
  return label;
}

// Gives a button the common size and, by default, the row near the panel's bottom: top 7050,
// ending 270 twips above the edge. It returns the button so that a caller can create, place and
// store it in one expression. Callers space the lefts by 1100, a width of 1000 plus a gap of 100.
template <typename Button>
Button* Place(Button* button, float left, const QString& caption, float top = kButtonTop) {
  button->Move(left, top, kButtonWidth, kButtonHeight);
  button->SetCaption(caption);
  return button;
}

// A twin (first-sentence notice button, end-of-lesson button) lies exactly over its button.
template <typename Button>
Button* Over(Button* twin, const Control& button, const QString& caption) {
  // The place is copied once, so the button underneath needs its final geometry before this call,
  // and moving it later leaves the twin behind.
  twin->Move(button.Left(), button.Top(), button.Width(), button.Height());
  twin->SetCaption(caption);
  twin->SetVisible(false);
  return twin;
}

// A bubble or notice: a hidden picture box with one caption label of Label1.
PictureBox* Bubble(ControlArray<PictureBox>& pictures, int index, QWidget* container, float left, float top,
                   float width) {
  PictureBox* bubble = Ensure(pictures, index, container);
  // The height is fixed at 375, so a caller that needs more room sets it afterwards. Left and top
  // count from the container, which makes a bubble in a panel move with that panel.
  bubble->Move(left, top, width, 375);
  bubble->SetBackColor(RGB(255, 255, 225));
  bubble->SetBorderStyle(1);
  bubble->SetVisible(false);
  return bubble;
}

Label* CaptionLabel(ControlArray<Label>& labels, int index, QWidget* container, const QString& caption,
               float left = 60, float top = 60) {
  Label* label = Ensure(labels, index, container);
  label->Move(left, top, 3000, 255);
  label->SetBackStyle(0);
  // With auto-size on, the 3000 by 255 set above is only a starting size, and the label then
  // follows its caption.
  label->SetAutoSize(true);
  label->SetCaption(caption);
  return label;
}

const FontSpec kEnglishFont{QStringLiteral("Times New Roman"), 18.0f};
const FontSpec kChineseFont{QStringLiteral("微软雅黑"), 14.0f};
const FontSpec kSmallFont{QStringLiteral("微软雅黑"), 9.0f};

}  // namespace

// Fills the panels one mode after another. SenModePicture and VideoModePicture serve as containers
// but are not created here, so they must exist before the call. A null check marks a control that
// may already have been made; where the check encloses the geometry too, an existing control keeps
// its own place.
void Form1::CreateSentenceControls() {
  // ---- Panels
  if (!AllWordModePicture) AllWordModePicture = Panel(this, "AllWordModePicture");
  if (!AllWordTextPicture) {
    AllWordTextPicture = new PictureBox(AllWordModePicture, "AllWordTextPicture");
    // The text area runs from 390 to 6585. The note box AllNoteText, made further down, starts at
    // 7695 - 1050 = 6645, which leaves 60 twips between them, so change both together.
    AllWordTextPicture->Move(90, 390, kPanelWidth - 180, kPanelHeight - 1500);
    AllWordTextPicture->SetBackColor(RGB(255, 255, 255));
  }
  if (!TextModePicture) TextModePicture = Panel(this, "TextModePicture");
  if (!TextPicture) {
    TextPicture = new PictureBox(TextModePicture, "TextPicture");
    TextPicture->Move(90, 390, kPanelWidth - 180, kPanelHeight - 480);
    TextPicture->SetBackColor(RGB(255, 255, 255));
  }
  if (!WriteWordModePicture) WriteWordModePicture = Panel(this, "WriteWordModePicture");
  if (!Picture8) {
    Picture8 = new PictureBox(VideoModePicture, "Picture8");
    // The picture ends at 365 + 6495 = 6860 and the button strip Picture4 starts at 7015, so the
    // two do not overlap.
    Picture8->Move(75, 365, kPanelWidth - 150, kPanelHeight - 1200);
    Picture8->SetBackColor(RGB(0, 0, 0));
  }
  Picture9 = new PictureBox(Picture8, "Picture9");
  Picture9->Move(0, 0, kPanelWidth - 150, 4500);
  if (!Picture4) {
    Picture4 = new PictureBox(VideoModePicture, "Picture4");
    Picture4->Move(75, kPanelHeight - 680, kPanelWidth - 150, 600);
  }
  if (!VoiceModePicture) VoiceModePicture = Panel(this, "VoiceModePicture");
  if (!WriteModePicture) WriteModePicture = Panel(this, "WriteModePicture");
  if (!ClickWordModePicture) ClickWordModePicture = Panel(this, "ClickWordModePicture");
  if (!CurrentWordModePicture) CurrentWordModePicture = Panel(this, "CurrentWordModePicture");
  if (!OrderModePicture) OrderModePicture = Panel(this, "OrderModePicture");
  if (!BackModePicture) BackModePicture = Panel(this, "BackModePicture");
  MiniModePicture = Panel(this, "MiniModePicture");
  // Replaces the common study-panel place that Panel gave it with a 900 high strip at the window's
  // top left corner.
  MiniModePicture->Move(0, 0, 12255, 900);

  // ---- Full text (1) and text view (3): templates of the per-sentence arrays.
  AllNoteText = new TextBox(AllWordModePicture, "AllNoteText");
  AllNoteText->Move(90, kPanelHeight - 1050, kPanelWidth - 180, 900);
  AllNoteText->SetMultiLine(true);

  // ---- Sentence panel (2)
  // The word template stands with its right edge at the word left margin: the first word of
  // a sentence starts there.
  Label& firstWord = *Ensure(SenWordLabel, 0, SenModePicture);
  firstWord.SetVisible(false);
  // The template's right edge lands on 390: a template 200 wide gets left 190, and a word placed
  // at that left plus that width starts at 390.
  firstWord.SetLeft(390 - firstWord.Width());
  // The note box across the panel under the Chinese line (the layout moves both down with
  // the sentence), and the empty-note placeholder in front of it.
  if (!SenNoteText) SenNoteText = design::Hidden(new TextBox(SenModePicture, "SenNoteText"));
  // This stands outside the check above, so a note box created earlier is given the same place.
  SenNoteText->Move(390, 2385, kPanelWidth - 780, 2000);
  SenNoteText->SetMultiLine(true);
  NoneNotePicture = design::Hidden(new PictureBox(SenModePicture, "NoneNotePicture"));
  NoneNotePicture->Move(390, 2385, 4125, 1080);
  NoneNotePicture->SetBackColor(RGB(255, 255, 255));
  NoneNoteLabel = new Label(NoneNotePicture, "NoneNoteLabel");
  NoneNoteLabel->Move(120, 120, 3000, 255);
  NoneNoteLabel->SetBackStyle(0);
  NoneNoteLabel->SetAutoSize(true);
  NoneNoteLabel->SetForeColor(RGB(128, 128, 128));
  NoneNoteLabel->SetCaption(QStringLiteral("[点此添加注释]"));
  // The caption "注释：" and its switch lie outside the panel's left edge.
  CaptionLabel(Label1, 2, SenModePicture, QStringLiteral("注释："), -800, 2325);
  SenNoteCheckImage = new Image(SenModePicture, "SenNoteCheckImage");
  SenNoteCheckImage->Move(-810, 2325, 195, 195);
  CaptionLabel(Label1, 9, SenModePicture, QString(), 7800, 120);  // counter "f / N"
  // The button row: play, A-B repeat, own voice, then the steps; the first-sentence and
  // end-of-lesson twins lie over the step buttons.
  SenPlayCommand = Place(new CommandButton(SenModePicture, "SenPlayCommand"), 1000, QStringLiteral("播放"));
  ABReadCommand = Place(new CommandButton(SenModePicture, "ABReadCommand"), 2100, QStringLiteral("A-B"));
  ABReadCommand->SetEnabled(false);
  RecordCommand = Place(new CommandButton(SenModePicture, "RecordCommand"), 3200, QStringLiteral("录音"));
  // Record and stop share one spot, so one can be swapped for the other. RecordCommand has to be
  // placed first, because Over reads its position.
  RecordStopCommand =
      Over(new CommandButton(SenModePicture, "RecordStopCommand"), *RecordCommand, QStringLiteral("停止"));
  UserVoiceCommand = Place(new CommandButton(SenModePicture, "UserVoiceCommand"), 4300, QStringLiteral("回放"));
  SenBackCommand = Place(new CommandButton(SenModePicture, "SenBackCommand"), 5400, QStringLiteral("上一句"));
  SenNextCommand = Place(new CommandButton(SenModePicture, "SenNextCommand"), 6500, QStringLiteral("下一句"));
  // The caption equals that of SenBackCommand, so showing this twin changes which button takes the
  // click but not the text the user sees.
  Command2 = Over(new CommandButton(SenModePicture, "Command2"), *SenBackCommand, QStringLiteral("上一句"));
  // Unlike Command2, this twin changes the caption: the next-sentence spot then offers the first
  // sentence. Its click is connected in CreatePlaybackControls.
  SenBegainCommand =
      Over(new CommandButton(SenModePicture, "SenBegainCommand"), *SenNextCommand, QStringLiteral("首句"));
  Ensure(IconImage, 28, SenModePicture)->Move(8400, 900, 240, 240);  // the key-sentence icon
  IconImage(28).SetVisible(false);
  // Reference labels: the height of one English line (word-label font) and one Chinese line.
  Label* englishLine = CaptionLabel(Label1, 57, SenModePicture, QStringLiteral("Ag"));
  englishLine->SetFont(kEnglishFont);
  englishLine->SetVisible(false);
  Label* chineseLine = CaptionLabel(Label1, 53, SenModePicture, QStringLiteral("中文"));
  chineseLine->SetFont(kChineseFont);
  chineseLine->SetVisible(false);
  CaptionLabel(Label1, 114, SenModePicture, QString())->SetForeColor(RGB(224, 224, 224));  // mask

  // ---- Dictation test (4)
  if (!WriteWordText) {
    WriteWordText = new TextBox(WriteWordModePicture, "WriteWordText");
    WriteWordText->Move(390, 900, 1500, 375);
  }
  WordCuePicture = new PictureBox(WriteWordModePicture, "WordCuePicture");
  WordCuePicture->Move(390, 1400, 1935, 1200);
  WordCuePicture->SetVisible(false);
  WriteWordChineseLabel = TextLabel(WriteWordModePicture, "WriteWordChineseLabel", 390, 2100, kChineseFont);
  // These four share one row and are each 8200 wide, so their boxes overlap: the first spans 390
  // to 8590 while the second starts at 1400. They stay readable as long as each text ends before
  // the next left, about 1000 twips on.
  WrongCountLabel = TextLabel(WriteWordModePicture, "WrongCountLabel", 390, 120, kSmallFont);
  NextCueCountLabel = TextLabel(WriteWordModePicture, "NextCueCountLabel", 1400, 120, kSmallFont);
  WordCueCountLabel = TextLabel(WriteWordModePicture, "WordCueCountLabel", 2400, 120, kSmallFont);
  SenFractionLabel = TextLabel(WriteWordModePicture, "SenFractionLabel", 3400, 120, kSmallFont);
  CaptionLabel(Label1, 71, WriteWordModePicture, QString(), 7800, 120);
  CaptionLabel(Label1, 115, WriteWordModePicture, QString())->SetForeColor(RGB(224, 224, 224));
  // Buttons 1 and 2 come before their twins 9 and 0, which copy their geometry: twin 9 ends up at
  // 5400, 7050 like button 1. CreatePlaybackControls connects buttons 1 and 2 as the back and next
  // steps of this panel.
  Place(Ensure(WriteCommand, 1, WriteWordModePicture), 5400, QStringLiteral("上一句"));
  Place(Ensure(WriteCommand, 2, WriteWordModePicture), 6500, QStringLiteral("下一句"));
  Over(Ensure(WriteCommand, 9, WriteWordModePicture), WriteCommand(1), QStringLiteral("上一句"));
  Over(Ensure(WriteCommand, 0, WriteWordModePicture), WriteCommand(2), QStringLiteral("首句"));
  Place(Ensure(WriteCommand, 5, WriteWordModePicture), 2100, QStringLiteral("填写"));
  Over(Ensure(WriteCommand, 4, WriteWordModePicture), WriteCommand(5), QStringLiteral("填写"));
  Place(Ensure(WriteCommand, 6, WriteWordModePicture), 3200, QStringLiteral("删除"));
  // Shares its corner with bubble 33 below, so if both were shown one would cover the other.
  Bubble(Picture7, 5, WriteWordModePicture, 390, 2800, 5200);
  CaptionLabel(Label1, 72, &Picture7(5), QString());
  Bubble(Picture7, 33, WriteWordModePicture, 390, 2800, 4200);
  Bubble(Picture7, 35, WriteWordModePicture, 6000, 120, 1800);
  Ensure(Text1, 2, WriteWordModePicture)->Move(390, 2400, 8000, 375);
  Text1(2).SetVisible(false);
  // The sentence-timing panel and its two boxes.
  PictureBox* timing = Bubble(Picture7, 20, this, 3100, 1400, 3600);
  // Bubble made it 375 high, which would cut off the two boxes below: they start at 400 and end at
  // 730.
  timing->SetHeight(900);
  Ensure(Text1, 0, timing)->Move(120, 400, 1500, 330);
  Ensure(Text1, 1, timing)->Move(1900, 400, 1500, 330);

  // ---- Video (5)
  Label3(0).SetBackColor(RGB(200, 200, 200));
  Label3(0).SetVisible(false);
  // The top is passed because these buttons sit in Picture4, which is 600 high when made here. The
  // default of 7050 is meant for a full panel and would put them out of view.
  VideoBegainCommand = Place(new CommandButton(Picture4, "VideoBegainCommand"), 120, QStringLiteral("首句"), 110);
  VideoBackCommand = Place(new CommandButton(Picture4, "VideoBackCommand"), 1220, QStringLiteral("上一句"), 110);
  VideoNextCommand = Place(new CommandButton(Picture4, "VideoNextCommand"), 2320, QStringLiteral("下一句"), 110);

  // ---- Word browsing (6)
  VoiceEnglishTextLabel = TextLabel(VoiceModePicture, "VoiceEnglishTextLabel", 390, 900, kEnglishFont);
  VoiceChineseTextLabel = TextLabel(VoiceModePicture, "VoiceChineseTextLabel", 390, 2100, kChineseFont);
  CaptionLabel(Label1, 151, VoiceModePicture, QString())->SetForeColor(RGB(235, 235, 235));
  CaptionLabel(Label1, 147, VoiceModePicture, QString(), 7800, 120);
  // SenNextCommand belongs to another panel, yet its coordinates fit: positions count from the
  // container's corner, and the study panels share one place. The twin therefore takes the
  // next-button spot of this panel.
  Over(VoiceModeCommand.Add(0, VoiceModePicture), *SenNextCommand, QStringLiteral("首词"));
  // From 6600 the bubble reaches 6975, which leaves 75 twips above the button row. Notices 28 and
  // 29 use the same position in their own panels.
  Bubble(Picture7, 19, VoiceModePicture, 5400, kButtonTop - 450, 1600);

  // ---- Free spelling (7)
  if (!WriteSenEnglishLabel) {
    WriteSenEnglishLabel = TextLabel(WriteModePicture, "WriteSenEnglishLabel", 1200, 640, kEnglishFont);
    WriteSenEnglishLabel->SetFontName(QStringLiteral("Arial"));
  }
  if (!RichTextBox2) {
    RichTextBox2 = new RichTextBox(WriteModePicture, "RichTextBox2");
    // Begins at the same 1200, 640 as the label above, so both occupy the English row and cannot
    // be read at the same time.
    RichTextBox2->Move(1200, 640, 8260, 400);
  }
  if (!WriteSenChineseLabel) WriteSenChineseLabel = TextLabel(WriteModePicture, "WriteSenChineseLabel", 1200, 1500, kChineseFont);
  if (!WriteText) {
    WriteText = new TextBox(WriteModePicture, "WriteText");
    WriteText->Move(1200, 2400, 7000, 2000);
    WriteText->SetMultiLine(true);
  }
  if (!EnglishCheckImage) {
    EnglishCheckImage = new Image(WriteModePicture, "EnglishCheckImage");
    EnglishCheckImage->Move(150, 640, 210, 210);
  }
  if (!ChineseCheckImage) {
    ChineseCheckImage = new Image(WriteModePicture, "ChineseCheckImage");
    ChineseCheckImage->Move(150, 1500, 210, 210);
  }
  // The English and Chinese rows hold a check image at 150, ending at 360, then the caption at 390
  // and the field at 1200. The tops 640, 1500 and 2400 have to match those of the fields above.
  CaptionLabel(Label1, 3, WriteModePicture, QStringLiteral("英文："), 390, 640);
  CaptionLabel(Label1, 4, WriteModePicture, QStringLiteral("中文："), 390, 1500);
  CaptionLabel(Label1, 5, WriteModePicture, QStringLiteral("拼写："), 390, 2400);
  CaptionLabel(Label1, 6, WriteModePicture, QString(), 390, 2385);
  CaptionLabel(Label1, 10, WriteModePicture, QString(), 7800, 120);
  if (!WriteSenBackCommand) WriteSenBackCommand = Place(new CommandButton(WriteModePicture, "WriteSenBackCommand"), 5400, QStringLiteral("上一句"));
  if (!WriteSenNextCommand) WriteSenNextCommand = Place(new CommandButton(WriteModePicture, "WriteSenNextCommand"), 6500, QStringLiteral("下一句"));
  // Copies the button's actual geometry, so it also fits a WriteSenBackCommand that existed
  // earlier and was left where it stood.
  Over(WriteModeCommand.Add(2, WriteModePicture), *WriteSenBackCommand, QStringLiteral("上一句"));
  Over(WriteModeCommand.Add(3, WriteModePicture), *WriteSenNextCommand, QStringLiteral("首句"));
  Bubble(Picture7, 31, WriteModePicture, 1200, 3000, 5600);

  // ---- Sentence identification by ear (8)
  ClickWordChineseLabel = TextLabel(ClickWordModePicture, "ClickWordChineseLabel", 390, 2100, kChineseFont);
  CaptionLabel(Label1, 122, ClickWordModePicture, QString())->SetForeColor(RGB(230, 230, 230));
  CaptionLabel(Label1, 43, ClickWordModePicture, QString(), 7800, 120);
  if (!WordBackCommand) WordBackCommand = Place(new CommandButton(ClickWordModePicture, "WordBackCommand"), 5400, QStringLiteral("上一句"));
  if (!WordNextCommand) WordNextCommand = Place(new CommandButton(ClickWordModePicture, "WordNextCommand"), 6500, QStringLiteral("下一句"));
  Over(ClickWordModeCommand.Add(1, ClickWordModePicture), *WordBackCommand, QStringLiteral("上一句"));
  WordBegainCommand =
      Over(new CommandButton(ClickWordModePicture, "WordBegainCommand"), *WordNextCommand, QStringLiteral("首句"));
  Ensure(ModeShape, 31, ClickWordModePicture)->Move(300, 800, 8400, 1200);
  Bubble(Picture7, 57, ClickWordModePicture, 390, 2800, 1800);

  // ---- Sentence fill-in (9)
  if (!CurrentWordWriteText) {
    CurrentWordWriteText = new TextBox(CurrentWordModePicture, "CurrentWordWriteText");
    CurrentWordWriteText->Move(390, 900, 1500, 375);
  }
  CurrentWordIndex = TextLabel(CurrentWordModePicture, "CurrentWordIndex", 390, 120, kSmallFont);
  CurrentWordIndex->SetVisible(false);
  CurrentWordIndex->SetCaption(QStringLiteral("0"));
  CaptionLabel(Label1, 49, CurrentWordModePicture, QString(), 7800, 120);
  CaptionLabel(Label1, 118, CurrentWordModePicture, QString());
  CaptionLabel(Label1, 119, CurrentWordModePicture, QString())->SetForeColor(RGB(224, 224, 224));
  Command5 = Place(new CommandButton(CurrentWordModePicture, "Command5"), 5400, QStringLiteral("上一词"));
  Command1 = Place(new CommandButton(CurrentWordModePicture, "Command1"), 6500, QStringLiteral("下一词"));
  Command6 = Over(new CommandButton(CurrentWordModePicture, "Command6"), *Command1, QStringLiteral("首词"));
  Place(Command7.Add(2, CurrentWordModePicture), 2100, QStringLiteral("清除"));
  Over(Command7.Add(3, CurrentWordModePicture), *Command5, QStringLiteral("上一词"));
  // Lies in the word browsing panel but is measured against Command5 of the fill-in panel. The two
  // panels share one geometry, so 5400, 7050 is right in both.
  Over(Command7.Add(4, VoiceModePicture), *Command5, QStringLiteral("上一词"));
  Bubble(Picture7, 28, CurrentWordModePicture, 5400, kButtonTop - 450, 1600);
  // The cover that hides the panel while a lesson step reloads.
  PictureBox* cover = Ensure(Picture7, 14, CurrentWordModePicture);
  // The inset of 30 leaves a thin rim: the cover spans 30 to 9090 across and 30 to 7665 down. Its
  // white equals the panel's, so the panel looks empty while it is shown.
  cover->Move(30, 30, kPanelWidth - 60, kPanelHeight - 60);
  cover->SetBackColor(RGB(255, 255, 255));
  cover->SetVisible(false);

  // ---- Word ordering (10)
  Ensure(ShowClickLabel, 0, OrderModePicture)->Move(390, 2400, 600, 330);
  ShowClickLabel(0).SetVisible(false);
  CaptionLabel(Label1, 20, OrderModePicture, QString(), 7800, 120);
  CaptionLabel(Label1, 120, OrderModePicture, QString());
  CaptionLabel(Label1, 121, OrderModePicture, QString())->SetForeColor(RGB(224, 224, 224));
  Place(OrderModeCommand.Add(1, OrderModePicture), 5400, QStringLiteral("上一句"));
  Place(OrderModeCommand.Add(2, OrderModePicture), 6500, QStringLiteral("下一句"));
  // Twins 5 and 0 read the geometry of buttons 1 and 2, so these lines cannot move above the two
  // Place calls.
  Over(OrderModeCommand.Add(5, OrderModePicture), OrderModeCommand(1), QStringLiteral("上一句"));
  Over(OrderModeCommand.Add(0, OrderModePicture), OrderModeCommand(2), QStringLiteral("首句"));
  Bubble(Picture7, 1, OrderModePicture, 390, 3400, 3600);

  // ---- Reverse dictation (11)
  CaptionLabel(Label1, 69, BackModePicture, QString(), 390, 2100);
  CaptionLabel(Label1, 83, BackModePicture, QString(), 7800, 120);
  CaptionLabel(Label1, 116, BackModePicture, QString());
  CaptionLabel(Label1, 117, BackModePicture, QString())->SetForeColor(RGB(230, 230, 230));
  PictureBox* backInput = Ensure(Picture7, 3, BackModePicture);
  // The input area is set up even if BackText was made earlier. A BackText created here counts its
  // 0, 0 from this box, so moving the box moves the text field.
  backInput->Move(390, 2600, 8000, 900);
  if (!BackText) {
    BackText = new TextBox(backInput, "BackText");
    BackText->Move(0, 0, 6000, 375);
  }
  Place(BackModeCommand.Add(1, BackModePicture), 5400, QStringLiteral("上一句"));
  Place(BackModeCommand.Add(2, BackModePicture), 6500, QStringLiteral("下一句"));
  Over(BackModeCommand.Add(6, BackModePicture), BackModeCommand(1), QStringLiteral("上一句"));
  Over(BackModeCommand.Add(0, BackModePicture), BackModeCommand(2), QStringLiteral("首句"));
  PictureBox* backDone = Bubble(Picture7, 2, BackModePicture, 390, 3600, 5000);
  CaptionLabel(Label1, 64, backDone, QStringLiteral("拼写完成！请按空格进入下一句，或按F12重做"));
  // Has the same 5000 by 375 as the bubble that holds it, so a change to the bubble's width has to
  // be repeated here.
  Ensure(ModeShape, 14, backDone)->Move(0, 0, 5000, 375);
  // Occupies exactly the spot of bubble 2, so showing both at once leaves just one readable.
  Bubble(Picture7, 6, BackModePicture, 390, 3600, 5000);
  Bubble(Picture7, 42, BackModePicture, 6000, 120, 1800);

  // ---- Mini strip (12)
  MiniChineseTextLabel = TextLabel(MiniModePicture, "MiniChineseTextLabel", 300, 480, kSmallFont);

  // ---- Bubbles over the panels
  Ensure(Picture7, 0, this)->SetVisible(false);  // the template
  Bubble(Picture7, 29, SenModePicture, 5400, kButtonTop - 450, 1600);
  Bubble(Picture7, 26, this, 3500, 4000, 3600);
  Bubble(Picture7, 43, this, 3500, 4000, 3000);
  Bubble(Picture7, 39, SenModePicture, 390, 2800, 1800);
  // Belongs with bubble 15 below: the tick of slot 7 at the end of this method hides both.
  PictureBox* endHint = Bubble(Picture7, 17, this, 9000, 2085, 3200);
  CaptionLabel(Label1, 128, endHint, QStringLiteral("这里"));
  CaptionLabel(Label1, 127, endHint, QStringLiteral("点击    或按Home键返回首句"), 60, 300);
  PictureBox* videoHint = Bubble(Picture7, 15, this, 3100, 7600, 4000);
  CaptionLabel(Label1, 131, videoHint, QStringLiteral("继续点击将进入下一课，点击“■”返回首句"));

  // ---- Timers
  auto oneShot = [this](int interval) {
    auto* timer = new Timer(app.timers, interval, this);
    timer->setSingleShot(true);
    return timer;
  };
  Timer3 = oneShot(10);
  Timer4 = oneShot(10);
  Timer5 = oneShot(10);
  Timer6 = oneShot(10);
  Timer7 = oneShot(10);
  Timer9 = oneShot(10);
  Timer10 = oneShot(10);
  Timer12 = oneShot(10);
  Timer19 = oneShot(50);
  SetFocusTimer = oneShot(500);
  // push_back decides the index, so Timer25 has to be empty on entry. The loop then creates slots
  // 0 to 42, which makes the fixed indices below valid.
  for (int slot = 0; slot < 43; ++slot) Timer25.push_back(oneShot(0));
  Timer25[4]->setInterval(1000);   // hides the first-sentence and first-word notices
  Timer25[7]->setInterval(1500);   // hides the end-of-lesson hints
  Timer25[9]->setInterval(300);    // dictation: the current blank's word becomes the current word
  Timer25[12]->setInterval(2000);  // word browsing: repeats the sentence
  // Hides the three notices without asking which one is up, since they belong to different panels
  // and hiding a hidden one does no harm.
  connect(Timer25[4], &Timer::tick, this, [this] {
    for (int i : {19, 28, 29}) Picture7(i).SetVisible(false);
  });
  connect(Timer25[7], &Timer::tick, this, [this] {
    Picture7(15).SetVisible(false);
    Picture7(17).SetVisible(false);
  });
}

}  // namespace sundrel
