// The main window's design: the course tree's events, the per-sentence controls of the text pages,
// the per-word label templates of the single-sentence panels, and the panels, buttons and groups
// that the lesson loader fills. Places are design values in twips at 96 pixels per inch.

#include <QPainter>
#include <QPolygonF>
#include <cmath>

#include "app/app.h"
#include "window/design/form1.h"
#include "window/design/form1_design.h"
#include "window/design/form1_elements.h"
#include "library/lesson_library.h"
#include "media/video.h"

namespace sundrel {

namespace {

using design::Hidden;
using design::kEnglishFont;
using design::kPageColor;
using design::kTextChineseFont;
using design::kUnderlineColor;
using design::Panel;
using design::WordTemplate;

// The note icon after a sentence with a note: a small sheet with lines on it.
QPixmap NotePicture() {
  QPixmap note(21, 21);
  note.fill(Qt::transparent);
  QPainter paint(&note);
  paint.setPen(QColor(176, 132, 24));
  paint.setBrush(QColor(255, 226, 120));
  paint.drawRect(3, 2, 14, 17);
  for (int y : {6, 10, 14}) paint.drawLine(6, y, 14, y);
  return note;
}

// The key icon after a key sentence: a small star.
QPixmap KeyPicture() {
  QPixmap key(11, 12);
  key.fill(Qt::transparent);
  QPainter paint(&key);
  paint.setRenderHint(QPainter::Antialiasing);
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    const double angle = -M_PI / 2 + i * M_PI / 5;
    const double radius = i % 2 == 0 ? 5.5 : 2.3;
    star << QPointF(5.5 + radius * std::cos(angle), 6.5 + radius * std::sin(angle));
  }
  paint.setPen(Qt::NoPen);
  paint.setBrush(QColor(232, 96, 24));
  paint.drawPolygon(star);
  return key;
}

DrawnPictureBox* Page(QWidget* container, const QString& name, float left, float top, float width,
                      float height) {
  auto* page = new DrawnPictureBox(container, name);
  page->Move(left, top, width, height);
  page->SetBackColor(kPageColor);
  return page;
}

Image* Thumb(QWidget* container, const QString& name) {
  auto* thumb = new Image(container, name);
  thumb->Move(8610, 255, 240, 555);
  thumb->SetStretch(true);
  return thumb;
}

void TitleLabel(Label* label, float left, float top) {
  label->Move(left, top, 6000, 300);
  label->SetBackStyle(0);
  label->SetFont(design::kTitleFont);
}

// Where the panel underlines its words, the line template.
void UnderlineTemplate(DrawnArray<DrawnLine>& lines, QWidget* panel) {
  DrawnLine* line = Hidden(lines.Add(0, panel));
  line->SetX1(135);
  line->SetY1(1035);
  line->SetX2(315);
  line->SetY2(1035);
}

}  // namespace

void Form1::CreateLibraryControls() {
  // Hidden record holders.
  Hidden(BasicLabel.Add(0, this))->SetAutoSize(false);
  Hidden(Label2.Add(0, this))->SetAutoSize(false);
  List3 = Hidden(new ListBox(this, "List3"));

  // Text-recall panel (mode 3): the viewport, its page of rows and the scroll thumb.
  TextModePicture = Panel(this, "TextModePicture", 3030, 1020, 9045, 7065);
  TitleLabel(Label1.Add(elements::kTextViewTitle, TextModePicture), 390, 60);
  TextPicture = Panel(TextModePicture, "TextPicture", 60, 360, 8865, 6210, true);
  MainPicture = Page(TextPicture, "MainPicture", 390, 2880, 3975, 1575);
  MoveImage = Thumb(TextPicture, "MoveImage");

  DrawnLabel* english = Hidden(EnglishTextLabel.Add(0, MainPicture));
  english->Move(515, -345, 525, 315);
  english->SetBackStyle(0);
  english->SetFont(kEnglishFont);
  DrawnTextBox* box = Hidden(Text2.Add(0, MainPicture));
  box->Move(515, -345, 525, 315);
  box->SetBorderStyle(0);
  box->SetBackColor(kPageColor);
  box->SetFont(kEnglishFont);
  box->SetNoContextMenu(true);
  DrawnLabel* chinese = Hidden(ChineseTextLabel.Add(0, MainPicture));
  chinese->Move(515, -135, 525, 210);
  chinese->SetBackStyle(0);
  chinese->SetFont(kTextChineseFont);
  DrawnLabel* chinesePoint = Hidden(ChinesePointLabel.Add(0, MainPicture));
  chinesePoint->Move(515, -180, 525, 300);
  chinesePoint->SetBackStyle(0);
  chinesePoint->SetFont(kTextChineseFont);
  DrawnLine* senLine = Hidden(SenLine.Add(0, MainPicture));
  senLine->SetBorderColor(kUnderlineColor);
  DrawnImage* horn = Hidden(HornImage.Add(0, MainPicture));
  horn->Move(210, -345, 255, 270);
  horn->SetStretch(true);

  // Full-text panel (mode 1): the viewport, its page and the scroll thumb.
  AllWordModePicture = Panel(this, "AllWordModePicture", 3030, 1020, 9045, 7065);
  TitleLabel(Label1.Add(elements::kFullTextTitle, AllWordModePicture), 390, 60);
  AllWordTextPicture = Panel(AllWordModePicture, "AllWordTextPicture", 60, 360, 8865, 6210, true);
  AllWordMainPicture = Page(AllWordTextPicture, "AllWordMainPicture", 735, 3840, 7605, 1800);
  AllWordMoveImage = Thumb(AllWordTextPicture, "AllWordMoveImage");
  // The translation bubble lies on the page, under the sentence it translates.
  PictureBox* fullTextTip = Hidden(Picture7.Add(elements::kFullTextTip, AllWordMainPicture));
  fullTextTip->Move(4620, 6735, 1935, 255);

  DrawnLabel* token = Hidden(AllWordTextLabel.Add(0, AllWordMainPicture));
  token->Move(0, 0, 180, 330);
  token->SetBackStyle(0);
  token->SetFont(kEnglishFont);
  token->SetAutoSize(true);
  token->SetMousePointer(vbCustom);
  DrawnLine* underline = Hidden(AllWordLine.Add(0, AllWordMainPicture));
  underline->SetBorderColor(kUnderlineColor);
  DrawnLabel* number = Hidden(SenNumLabel.Add(0, AllWordMainPicture));
  number->Move(270, 0, 360, 255);
  number->SetBackStyle(0);
  number->SetFont(FontSpec{QStringLiteral("Arial"), 9.0f});
  DrawnImage* voice = Hidden(AllVoiceImage.Add(0, AllWordMainPicture));
  voice->Move(210, 0, 180, 195);
  voice->SetStretch(true);
  DrawnImage* note = Hidden(NoteImage.Add(0, AllWordMainPicture));
  note->Move(0, 0, 315, 315);
  note->SetStretch(true);
  note->SetPicture(NotePicture());
  DrawnImage* key = Hidden(KeyImage.Add(0, AllWordMainPicture));
  key->Move(0, 0, 165, 180);
  key->SetStretch(true);
  key->SetPicture(KeyPicture());
  DrawnLabel* allChinese = Hidden(AllChineseLabel.Add(0, AllWordMainPicture));
  allChinese->Move(510, 0, 525, 210);
  allChinese->SetBackStyle(0);
  allChinese->SetFont(kTextChineseFont);
  DrawnLabel* speaker = Hidden(CharLabel.Add(0, AllWordMainPicture));
  speaker->Move(510, 0, 180, 330);
  speaker->SetBackStyle(0);
  speaker->SetFont(kEnglishFont);
  speaker->SetAutoSize(true);

  // Video panel (mode 5): the video area, the segment bar and the control bar.
  VideoModePicture = Page(this, "VideoModePicture", 3000, 1020, 9075, 7065);
  VideoModePicture->SetVisible(false);
  TitleLabel(Label1.Add(elements::kVideoTitle, VideoModePicture), 390, 60);
  Picture8 = Panel(VideoModePicture, "Picture8", 75, 360, 8955, 5490, true);
  Picture8->SetBackColor(RGB(0, 0, 0));
  // The segment bar's template: the first segment starts 120 twips right of its left edge,
  // which is the video area's left edge.
  DrawnLabel* segment = Hidden(Label3.Add(0, VideoModePicture));
  segment->Move(-45, 5850, 135, 60);
  segment->SetBackStyle(1);
  segment->SetBackColor(RGB(172, 193, 223));
  segment->SetForeColor(RGB(172, 193, 223));
  segment->SetMousePointer(vbCustom);
  // The tip under the bar with the English of the segment under the pointer.
  PictureBox* segmentTip = Hidden(Picture7.Add(elements::kSegmentTip, VideoModePicture));
  segmentTip->Move(255, 300, 8415, 330);
  segmentTip->SetBackColor(RGB(255, 255, 225));
  Label* segmentText = Label1.Add(elements::kSegmentTipText, segmentTip);
  segmentText->Move(120, 30, 0, 0);
  segmentText->SetBackStyle(0);
  segmentText->SetFont(kTextChineseFont);
  segmentText->SetAutoSize(true);
  Video& video = app.video();
  Label3.Connect(&DrawnEvents::Click, this, [&video](int i) { video.Label3_Click(i); });
  Label3.Connect(&DrawnEvents::MouseMove, this,
                 [&video](int i, int, int, float, float) { video.Label3_MouseMove(i); });
  Picture4 = Panel(VideoModePicture, "Picture4", 1500, 6480, 6000, 480, true);
  // Its row: first, previous, play or pause (one shown at a time), next.
  constexpr float kBarRowTop = 60;
  VideoBegainCommand = design::RowButton(new CommandButton(Picture4, "VideoBegainCommand"), 120, kBarRowTop,
                                         QStringLiteral("首句"));
  VideoBackCommand = design::RowButton(new CommandButton(Picture4, "VideoBackCommand"), 1220, kBarRowTop,
                                       QStringLiteral("上一句"));
  VideoReadCommand = design::RowButton(new CommandButton(Picture4, "VideoReadCommand"), 2320, kBarRowTop,
                                       QStringLiteral("播放"));
  VideoPauseCommand = design::RowButton(new CommandButton(Picture4, "VideoPauseCommand"), 2320, kBarRowTop,
                                        QStringLiteral("暂停"));
  VideoReadCommand->SetVisible(false);
  VideoNextCommand = design::RowButton(new CommandButton(Picture4, "VideoNextCommand"), 3420, kBarRowTop,
                                       QStringLiteral("下一句"));
  // The segment tip goes as soon as the pointer leaves the bar for the panel, the video area or
  // the control bar; the panel's own handler also lets the word card go.
  connect(VideoModePicture, &Control::MouseMove, this,
          [&video](int, int, int, float, float) { video.VideoModePicture_MouseMove(); });
  connect(VideoModePicture, &Control::Click, this, [&video](int) { video.VideoModePicture_Click(); });
  for (Control* under : std::initializer_list<Control*>{Picture8, Picture4})
    connect(under, &Control::MouseMove, segmentTip, [segmentTip] { segmentTip->SetVisible(false); });

  // The single-sentence panels, all in the place of the sentence panel. They draw their per-word
  // labels and underlines: a sentence of thousands of pieces would otherwise make as many widgets
  // on every panel.
  using design::kPanelHeight, design::kPanelLeft, design::kPanelTop, design::kPanelWidth;
  auto studyPanel = [this](const QString& name, float height = kPanelHeight) {
    return Hidden(Page(this, name, kPanelLeft, kPanelTop, kPanelWidth, height));
  };
  VoiceModePicture = studyPanel("VoiceModePicture");
  ClickWordModePicture = studyPanel("ClickWordModePicture");
  WriteWordModePicture = studyPanel("WriteWordModePicture");
  WriteModePicture = Panel(this, "WriteModePicture", kPanelLeft, kPanelTop, kPanelWidth, 6990);
  CurrentWordModePicture = studyPanel("CurrentWordModePicture");
  OrderModePicture = studyPanel("OrderModePicture");
  BackModePicture = studyPanel("BackModePicture");

  // The sentence panel's template stands with its right edge at the word left margin: the first
  // word of a sentence starts there.
  DrawnLabel* firstWord = WordTemplate(SenWordLabel, SenModePicture, design::kSentenceWordFont);
  firstWord->SetLeft(390 - firstWord->Width());
  WordTemplate(RecordWordLabel, VoiceModePicture, FontSpec{QStringLiteral("Arial"), 14.25f});
  WordTemplate(ClickWordLabel, ClickWordModePicture, design::kSentenceWordFont, design::WordBack::Opaque);
  UnderlineTemplate(ClickWordLine, ClickWordModePicture);
  WordTemplate(WriteWordLabel, WriteWordModePicture, design::kSentenceWordFont);
  UnderlineTemplate(WriteWordLine, WriteWordModePicture);
  WordTemplate(CurrentWordSenLabel, CurrentWordModePicture, design::kSentenceWordFont);
  UnderlineTemplate(CurrentWordSenLine, CurrentWordModePicture);
  WordTemplate(OrderLabel, OrderModePicture, design::kSentenceWordFont, design::WordBack::Opaque);
  UnderlineTemplate(OrderLine, OrderModePicture);
  WordTemplate(BackLabel, BackModePicture, design::kSentenceWordFont, design::WordBack::Opaque);
  UnderlineTemplate(BackLine, BackModePicture);
  WordTemplate(ShowClickLabel, OrderModePicture, design::kSentenceWordFont, design::WordBack::Opaque)
      ->Move(390, 2400, 600, 330);

  // Typing boxes the loader empties: free spelling and the word-browse spelling box.
  WriteText = new TextBox(WriteModePicture, "WriteText");
  WriteText->Move(705, 4200, 7860, 1500);
  WriteText->SetMultiLine(true);
  // The word-browse spelling box stands in its group under the word's meaning.
  PictureBox* spellingGroup = Picture7.Add(elements::kSpellingGroup, VoiceModePicture);
  spellingGroup->Move(390, 3630, 4200, 420);
  TextBox* spelling = Text1.Add(elements::kSpellingBox, spellingGroup);
  spelling->Move(1290, 30, 2400, 360);
  // The strip under the box and the icon at its right end (no picture of its own) follow the box's
  // width as it grows.
  PictureBox* spellingStrip = Picture7.Add(elements::kSpellingStrip, spellingGroup);
  spellingStrip->Move(1290, 390, 2400, 15);
  spellingStrip->SetBackColor(RGB(200, 200, 200));
  IconImage.Add(elements::kSpellingBoxIcon, spellingGroup)->Move(3690, 90, 240, 240);

  // Word ordering: the Chinese line under the word bank and the score box below it.
  Label* orderChinese = Label1.Add(elements::kOrderingChinese, OrderModePicture);
  orderChinese->Move(390, 3000, 8200, 300);
  orderChinese->SetBackStyle(0);
  Hidden(Picture7.Add(elements::kOrderingResults, OrderModePicture))->Move(390, 3435, 4200, 600);

  // The dictation progress group: its caption, the done count, bar and fill.
  PictureBox* progress = Hidden(Picture7.Add(elements::kDictationProgressStrip, this));
  progress->Move(7500, 645, 4575, 315);
  Label* doneCaption = Label1.Add(26, progress);
  doneCaption->Move(60, 60, 600, 195);
  doneCaption->SetBackStyle(0);
  doneCaption->SetAutoSize(true);
  doneCaption->SetCaption(QStringLiteral("完成："));
  // The count just right of its caption; the bar follows the count's width (PlaceDictationProgress).
  Label* doneCount = Label1.Add(elements::kDictationProgressCount, progress);
  doneCount->Move(doneCaption->Left() + doneCaption->Width(), 60, 600, 195);
  doneCount->SetBackStyle(0);
  doneCount->SetAutoSize(true);
  ProgressImage = new Image(progress, "ProgressImage");
  ProgressImage->Move(810, 45, 240, 240);
  ProgressPicture = new PictureBox(progress, "ProgressPicture");
  ProgressPicture->Move(840, 105, 3000, 105);
  ProgressPicture->SetBackColor(RGB(220, 220, 220));
  WidthPicture = new PictureBox(ProgressPicture, "WidthPicture");
  WidthPicture->Move(-3000, 0, 3000, 105);
  WidthPicture->SetBackColor(RGB(110, 180, 90));
  IconImage.Add(elements::kDictationResultsIcon, progress)->Move(3960, 45, 240, 240);

  // The backup engine's video frame, shown only by the engine and mode switches, and its display
  // window.
  Picture13 = Panel(this, "Picture13", 6845, 2175, 4710, 3975);
  Picture12 = new PictureBox(Picture13, "Picture12");
  Picture12->Move(-45, 405, 4740, 3555);
  Picture12->SetBackColor(RGB(0, 0, 0));

  connect(TreeView1, &Control::MouseMove, this,
          [this](int, int, int, float, float) { app.library().TreeView1_MouseMove(); });
}

}  // namespace sundrel
