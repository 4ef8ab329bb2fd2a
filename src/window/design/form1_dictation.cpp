// The main window's design: what fill-in dictation's typing shows beside the typing box (the
// bubble texts, the rewrite strip, the measuring labels), the dictation results panel with its two
// pages.

#include "window/design/form1.h"
#include "window/design/form1_design.h"

#include <tuple>

#include "app/app.h"
#include "modes/dictation/dictation.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

using design::Bubble;
using design::CaptionLabel;
using design::Hidden;
using design::kSmallFont;
using design::kTitleFont;

ListBox* ResultsList(QWidget* container, const QString& name, float top) {
  auto* list = new ListBox(container, name);
  list->Move(120, top, 5760, 1700);
  return list;
}

CommandButton* ResultsButton(ControlArray<CommandButton>& buttons, int index, QWidget* container, float left,
                             float top, float width, const QString& caption) {
  CommandButton* button = buttons.Add(index, container);
  button->Move(left, top, width, 300);
  button->SetCaption(caption);
  return button;
}

}  // namespace

void Form1::CreateDictationControls() {
  // ---- Typing in fill-in dictation: the bubbles' texts (their boxes are the sentence area's).
  CaptionLabel(Label1, elements::kWordSpelledText, &Picture7(elements::kWordSpelledBubble), QStringLiteral("拼写正确，请按空格键继续，或按删除键重写"), 60, 60, kSmallFont);
  CaptionLabel(Label1, 87, &Picture7(elements::kWrongWordBubble), QStringLiteral("拼写错误，按F2可以查看输错字母（可连按），F5显示单词"), 60, 60, kSmallFont);
  CaptionLabel(Label1, 88, &Picture7(elements::kDictationTip), QStringLiteral("点击当前单词可提示，连续点击顺序提示"), 60, 60,
               kSmallFont);
  // The done notices of fill-in and reverse dictation: their icon, then their caption.
  for (const auto& [notice, icon, caption] : {std::tuple{elements::kDictationDoneBanner, 55, 28},
                                              std::tuple{elements::kReverseDoneBanner, 56, 154}}) {
    Image* mark = IconImage.Add(icon, &Picture7(notice));
    mark->Move(60, 60, 240, 240);
    mark->LoadPicture(app.Path(QStringLiteral("Bitmap\\Done.png")));
    CaptionLabel(Label1, caption, &Picture7(notice), QStringLiteral("本句已听写完成"), 360, 60, kSmallFont);
  }
  Label1(elements::kDictationDoneText).SetFont(kSmallFont);
  // The rewrite strip just right of the typed text, holding the rewrite icon.
  PictureBox* rewrite = Hidden(Picture7.Add(elements::kRewriteStrip, WriteWordModePicture));
  rewrite->Move(390, 900, 315, 375);
  rewrite->SetBackColor(RGB(255, 255, 255));
  Image* rewriteIcon = IconImage.Add(elements::kDictationRewriteIcon, rewrite);
  rewriteIcon->Move(30, 60, 240, 240);
  rewriteIcon->SetToolTipText(QStringLiteral("重写"));
  // Never shown: the typed text's width in the box's font (Label1(60), "A", gives its least width).
  Hidden(CaptionLabel(Label1, elements::kTypedTextMeasure, WriteWordModePicture, QString(), 0, 0, design::kSentenceWordFont));
  WriteWordText->SetFont(design::kSentenceWordFont);
  WriteWordText->SetNoContextMenu(true);

  // ---- The button row: where buttons share a place, the one raised last lies on top.
  for (int index : {1, 2, 6, 5, 4, 0, 7, 3, 9, 8}) {
    if (CommandButton* button = WriteCommand[index]) button->ZOrder(0);
  }
  // The whole-sentence view's letters are light grey, always.
  Text1(elements::kDictationSentenceBox).SetForeColor(RGB(192, 192, 192));
  // The hint button's tip and the word row's two tips.
  Bubble(Picture7, elements::kHintButtonTip, WriteWordModePicture, 6000, 2800, 4000);
  CaptionLabel(Label1, elements::kHintButtonTipText, &Picture7(elements::kHintButtonTip), QString(), 60, 60, kSmallFont);
  CaptionLabel(Label1, elements::kWordHintTipText, &Picture7(elements::kWordHintTip),
               QStringLiteral("再次点击或直接双击将自动进行填写"), 60, 60, kSmallFont);
  CaptionLabel(Label1, elements::kWordLabelTipText, &Picture7(elements::kWordLabelTip),
               QStringLiteral("右键点击可查看词组单词解释"), 60, 60, kSmallFont);

  // ---- The results panel "听写成绩".
  ResultsPicture->SetBackColor(RGB(255, 255, 255));
  ResultsPicture->SetBorderStyle(1);
  CaptionLabel(Label1, 33, ResultsPicture, QStringLiteral("听写成绩"), 120, 90, kTitleFont);
  // The close box shows its cross, as the other panels' close boxes do.
  ResultsButton(ResultsSetCommand, 2, ResultsPicture, 5640, 60, 300, QStringLiteral("×"));
  Option2 = new OptionButton(ResultsPicture, "Option2");
  Option2->Move(120, 480, 1400, 300);
  Option2->SetCaption(QStringLiteral("本课成绩"));
  Option1 = new OptionButton(ResultsPicture, "Option1");
  Option1->Move(1600, 480, 1400, 300);
  Option1->SetCaption(QStringLiteral("本册成绩"));
  for (OptionButton* option : {Option1, Option2}) option->SetBackColor(RGB(255, 255, 255));
  // The lesson page, on the panel itself.
  CaptionLabel(Label1, 30, ResultsPicture, QStringLiteral("本课未听写完成的句子："), 120, 900, kSmallFont);
  List1 = ResultsList(ResultsPicture, "List1", 1170);
  CaptionLabel(Label1, 32, ResultsPicture, QStringLiteral("本课已听写完成的句子："), 120, 2960, kSmallFont);
  List2 = ResultsList(ResultsPicture, "List2", 3230);
  CaptionLabel(Label1, 31, ResultsPicture, QStringLiteral("点击句子即可听写该句"), 120, 5040, kSmallFont);
  ResultsButton(ResultsSetCommand, 4, ResultsPicture, 3120, 5520, 1440, QStringLiteral("清除本课成绩"));
  ResultsButton(ResultsSetCommand, 1, ResultsPicture, 4680, 5520, 1200, QStringLiteral("关闭"));
  // The book page, laid over the lesson page while it shows. List3 is the loader's list of the
  // results file's entries; the page shows it.
  PictureBox* book = Hidden(Picture7.Add(elements::kResultsBookPage, ResultsPicture));
  book->Move(15, 860, 5970, 5100);
  book->SetBackColor(RGB(255, 255, 255));
  CaptionLabel(Label1, 36, book, QStringLiteral("本册已听写完成的课程："), 120, 40, kSmallFont);
  List3->setParent(book);
  List3->Move(120, 310, 5760, 1700);
  List3->SetVisible(true);
  CaptionLabel(Label1, 37, book, QStringLiteral("本册未听写完成的课程："), 120, 2100, kSmallFont);
  List4 = ResultsList(book, "List4", 2370);
  CaptionLabel(Label1, elements::kResultsBookSummary, book, QString(), 120, 4160, kSmallFont);
  BookProgressPicture = new PictureBox(book, "BookProgressPicture");
  BookProgressPicture->Move(120, 4470, 5760, 105);
  BookProgressPicture->SetBackColor(RGB(220, 220, 220));
  BookWidthPicture = new PictureBox(BookProgressPicture, "BookWidthPicture");
  BookWidthPicture->Move(-5760, 0, 5760, 105);
  BookWidthPicture->SetBackColor(RGB(110, 180, 90));
  ResultsButton(ResultsSetCommand, 3, book, 3120, 4660, 1440, QStringLiteral("清除本册成绩"));
  ResultsButton(ResultsSetCommand, 0, book, 4680, 4660, 1200, QStringLiteral("关闭"));
  WriteLessonCountLabel = Hidden(new Label(this, "WriteLessonCountLabel"));
  ClearRichTextBox = Hidden(new RichTextBox(this, "ClearRichTextBox"));

  // ---- Events.
  Dictation& dictation = app.dictation();
  connect(WriteWordText, &Control::Change, this, [&dictation](int) { dictation.WriteWordText_Change(); });
  connect(WriteWordText, &Control::KeyPress, this, [&dictation](int, int& ascii) { dictation.WriteWordText_KeyPress(ascii); });
  connect(WriteWordText, &Control::MouseUp, this,
          [&dictation](int, int button, int, float, float) { dictation.WriteWordText_MouseUp(button); });
  // The button row, the word labels, the Chinese line and the empty panel.
  WriteCommand.Connect(&Control::MouseDown, this,
                       [&dictation](int index, int button, int, float, float) { dictation.WriteCommand_MouseDown(index, button); });
  WriteCommand.Connect(&Control::MouseMove, this,
                       [&dictation](int index, int, int, float, float) { dictation.WriteCommand_MouseMove(index); });
  WriteCommand.Connect(&Control::MouseUp, this,
                       [&dictation](int index, int button, int, float, float) { dictation.WriteCommand_MouseUp(index, button); });
  WriteWordLabel.Connect(&DrawnEvents::MouseMove, this,
                         [&dictation](int index, int, int, float, float) { dictation.WriteWordLabel_MouseMove(index); });
  WriteWordLabel.Connect(&DrawnEvents::MouseUp, this,
                         [&dictation](int index, int button, int, float, float) { dictation.WriteWordLabel_MouseUp(index, button); });
  connect(WriteWordChineseLabel, &Control::Click, this, [&dictation](int) { dictation.WriteWordChineseLabel_Click(); });
  connect(WriteWordModePicture, &Control::MouseDown, this,
          [&dictation](int, int button, int, float, float) { dictation.WriteWordModePicture_MouseDown(button); });
  connect(WriteWordModePicture, &Control::Click, this, [&dictation](int) { dictation.WriteWordModePicture_Click(); });
  connect(WriteWordModePicture, &Control::MouseMove, this,
          [&dictation](int, int, int, float, float) { dictation.WriteWordModePicture_MouseMove(); });
  // The hint panel's rows and labels.
  WordCueImage.Connect(&Control::MouseUp, this,
                       [&dictation](int k, int button, int, float, float) { dictation.WordCueImage_MouseUp(k, button); });
  connect(CueFristLabel, &Control::Click, this, [&dictation](int) { dictation.CueFristLabel_Click(); });
  connect(WordReadLabel, &Control::Click, this, [&dictation](int) { dictation.WordReadLabel_Click(); });
  connect(CuePronLabel, &Control::Click, this, [&dictation](int) { dictation.CuePronLabel_Click(); });
  connect(CueWordTextLabel, &Control::Click, this, [&dictation](int) { dictation.CueWordTextLabel_Click(); });
  for (Control* doneTag : std::initializer_list<Control*>{&Picture7(elements::kDictationDoneBanner), &Label1(28),
                                                          &Picture7(elements::kReverseDoneBanner), &Label1(154)})
    connect(doneTag, &Control::Click, this, [&dictation](int) { dictation.ShowResults(); });
  ResultsSetCommand.Connect(&Control::Click, this, [&dictation](int index) { dictation.ResultsSetCommand_Click(index); });
  connect(List1, &Control::MouseUp, this, [&dictation](int, int, int, float, float) { dictation.ResultsList_MouseUp(1); });
  connect(List2, &Control::MouseUp, this, [&dictation](int, int, int, float, float) { dictation.ResultsList_MouseUp(2); });
  connect(Option1, &Control::Click, this, [&dictation](int) { dictation.Option1_Click(); });
  connect(Option2, &Control::Click, this, [&dictation](int) { dictation.Option2_Click(); });
  connect(ResultsPicture, &Control::MouseDown, this,
          [&dictation](int, int, int, float x, float y) { dictation.ResultsPicture_MouseDown(x, y); });
  connect(ResultsPicture, &Control::MouseMove, this,
          [&dictation](int, int button, int, float x, float y) { dictation.ResultsPicture_MouseMove(button, x, y); });
}

}  // namespace sundrel
