// The main window's design: the frame of each study panel and the hint row along its bottom edge
// (a help icon and one line of help text), and the full-text page's lesson steps. The layout pass
// stretches the frames with their panels and keeps the hint rows at the bottom. Places are design values in twips at 96 pixels per inch.

#include <algorithm>
#include <tuple>

#include "app/app.h"
#include "library/lesson_library.h"
#include "window/commands/commands.h"
#include "window/design/form1.h"
#include "window/design/form1_design.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

using design::Hidden;

constexpr qint32 kFrameColor = RGB(190, 204, 224);

void PanelFrame(Shape* frame, float left, float top, float width, float height) {
  frame->Move(left, top, width, height);
  frame->SetBorderColor(kFrameColor);
}

// The frame of a single-sentence panel's text area, filled with the text-area colour (dml gives it
// the colour theme's) and at the back of the panel, behind its text: a word hidden in that colour
// is hidden against it in every theme. All of them stand alike inside their panels.
void TextAreaFrame(Shape* frame) {
  PanelFrame(frame, 15, 435, 8925, 6165);
  frame->SetFillStyle(0);
  frame->SetFillColor(design::kPageColor);
  frame->ZOrder(1);
}

Label* HintLabel(Label* label, float left, float top, float width, const QString& caption) {
  label->Move(left, top, width, 180);
  label->SetBackStyle(0);
  label->SetFont(design::kSmallFont);
  label->SetForeColor(RGB(96, 108, 128));
  label->SetCaption(caption);
  label->SetAutoSize(true);  // one line of the hint, its font's height
  return label;
}

// The "更多" link right after a hint label.
Label* HintMore(Label* more, const Label& hint) {
  HintLabel(more, hint.Left() + hint.Width() + 60, hint.Top(), 360, QStringLiteral("更多"));
  more->SetForeColor(RGB(47, 111, 207));
  return more;
}

Image* HintIcon(Image* icon, Form1& form, float left, float top) {
  icon->SetStretch(true);
  icon->LoadPicture(form.app.Path(QStringLiteral("Bitmap\\Hint.png")));
  icon->Move(left, top, 240, 240);
  return icon;
}

}  // namespace

void Form1::CreatePanelFrameControls() {
  // ---- The text pages: the frame around the scrolled area, the hint row of the text-recall page.
  PanelFrame(ModeShape.Add(elements::kRecallPageFrame, TextModePicture), 45, 345, 8895, 6240);
  PanelFrame(ModeShape.Add(elements::kFullTextPageFrame, AllWordModePicture), 45, 345, 8895, 6240);
  HintLabel(Label1.Add(elements::kRecallHint, TextModePicture), 420, 6780, 8445, QStringLiteral("点击遮挡的中文可显示或隐藏，按重置恢复界面"));
  HintIcon(IconImage.Add(elements::kRecallHintIcon, TextModePicture), *this, 75, 6735);
  // The full-text page's lesson steps, shown by the mode switch; the reset button of the
  // text-recall page stands where the next-lesson button does.
  for (const auto& [index, left, caption] : {std::tuple{elements::kPreviousLessonButton, 6015.0f, "上一课"},
                                              std::tuple{elements::kNextLessonButton, 7350.0f, "下一课"}}) {
    CommandButton* step = Hidden(Command12.Add(index, AllWordModePicture));
    step->Move(left, 6660, 1290, 360);
    step->SetCaption(QString::fromUtf8(caption));
  }
  // The one dispatch of every Command12 button, on whichever panel it stands.
  Commands& commands = app.commands();
  Command12.Connect(&Control::Click, this, [&commands](int index) { commands.Command12_Click(index); });
  if (SenChineseLabel) connect(SenChineseLabel, &Control::Click, this, [&commands] { commands.SenChineseLabel_Click(); });

  // ---- The single-sentence panels: frames of one size, the hint rows 370 above the bottom.
  TextAreaFrame(ModeShape.Add(elements::kSentenceTextArea, SenModePicture));
  TextAreaFrame(ModeShape.Add(elements::kByEarTextArea, ClickWordModePicture));
  TextAreaFrame(ModeShape.Add(elements::kOrderingTextArea, OrderModePicture));
  TextAreaFrame(ModeShape.Add(elements::kWordBrowsingTextArea, VoiceModePicture));
  TextAreaFrame(ModeShape.Add(elements::kFreeSpellingTextArea, WriteModePicture));
  // Free spelling's box at its frame's right end, in the panel's colour and never shown: the design
  // puts it just past the panel's right edge, the layout pass at the frame's right end. Shown, it
  // would stand in front of the frame, as every windowed control does, and cut the frame's right
  // edge over the box's height.
  PictureBox* edge = Hidden(Picture7.Add(elements::kFreeSpellingEdgeBox, WriteModePicture));
  edge->Move(8985, 450, 1935, 6045);
  edge->SetBackColor(design::kPageColor);
  HintLabel(Label1.Add(elements::kSentenceHint, SenModePicture), 405, 6780, 3060, QStringLiteral("点击句中单词查词，按住查看详细解释"));
  HintIcon(IconImage.Add(elements::kSentenceHintIcon, SenModePicture), *this, 60, 6735);
  HintLabel(Label1.Add(elements::kByEarInstruction, ClickWordModePicture), 405, 6780, 4680,
            QStringLiteral("左键点击单词可显示或隐藏，右键点击提示，双击显示整句"));
  HintIcon(IconImage.Add(elements::kByEarHintIcon, ClickWordModePicture), *this, 60, 6735);
  HintLabel(Label1.Add(elements::kFreeSpellingHint, WriteModePicture), 405, 6780, 3780, QStringLiteral("F9复读，F10英文提示，F11中文提示，回车检查"));
  HintIcon(IconImage.Add(elements::kFreeSpellingHintIcon, WriteModePicture), *this, 60, 6735);
  // Each part of the word-browsing row follows the one before it, as wide as its caption.
  Label* currentWord = HintLabel(Label1.Add(elements::kCurrentWordCaption, VoiceModePicture), 60, 6780, 900, QStringLiteral("当前单词："));
  Label* chosenBy = HintLabel(Label1.Add(elements::kWordBrowsingOriginTag, VoiceModePicture), 930, 6780, 720, QStringLiteral("用户指定"));
  chosenBy->SetLeft(std::max(930.0f, currentWord->Left() + currentWord->Width() + 15));
  HintIcon(IconImage.Add(elements::kWordBrowsingHintIcon, VoiceModePicture), *this, std::max(1710.0f, chosenBy->Left() + chosenBy->Width() + 60),
           6750);

  // ---- The video panel: the rule under the video area.
  Label* rule = Label1.Add(elements::kVideoRule, VideoModePicture);
  rule->Move(75, 345, 8970, 15);
  rule->SetBackColor(kFrameColor);

  // ---- The frames and hint rows of the dictation, word fill-in, ordering and reverse-dictation
  // panels and of the full-text panel; a "更多" label follows the hint where the panel has one.
  TextAreaFrame(ModeShape.Add(elements::kDictationTextArea, WriteWordModePicture));
  TextAreaFrame(ModeShape.Add(elements::kFillInTextArea, CurrentWordModePicture));
  TextAreaFrame(ModeShape.Add(elements::kReverseTextArea, BackModePicture));
  const QString keyHints = QStringLiteral("F1词义，F2字母，F3读词，F4音标，F5单词，F6顺序提示");
  HintMore(Label1.Add(elements::kDictationHelpLink, WriteWordModePicture),
           *HintLabel(Label1.Add(elements::kDictationKeyHints, WriteWordModePicture), 405, 6780, 4680, keyHints));
  HintIcon(IconImage.Add(elements::kDictationHintIcon, WriteWordModePicture), *this, 60, 6735);
  HintMore(Label1.Add(elements::kFillInHelpLink, CurrentWordModePicture),
           *HintLabel(Label1.Add(elements::kFillInKeyHints, CurrentWordModePicture), 405, 6780, 4680, keyHints));
  HintIcon(IconImage.Add(elements::kFillInHintIcon, CurrentWordModePicture), *this, 60, 6735);
  HintMore(Label1.Add(elements::kFreeSpellingHelpLink, WriteModePicture), Label1(elements::kFreeSpellingHint));
  HintLabel(Label1.Add(elements::kOrderingInstruction, OrderModePicture), 405, 6780, 4680, QStringLiteral("点击乱序的的单词，将其按句子顺序排列"));
  HintIcon(IconImage.Add(elements::kOrderingHintIcon, OrderModePicture), *this, 60, 6735);
  Label* backHint = HintLabel(Label1.Add(elements::kReverseTypingHint, BackModePicture), 405, 6780, 4680,
                              QStringLiteral("请输入听到的单词，无需按句子顺序，F6提示，F9复读"));
  HintMore(Label1.Add(elements::kReverseHelpLink, BackModePicture), *backHint);
  HintIcon(IconImage.Add(elements::kReverseHintIcon, BackModePicture), *this, 60, 6735);
  HintMore(Label1.Add(elements::kFullTextHelpLink, AllWordModePicture),
           *HintLabel(Label1.Add(elements::kFullTextHint, AllWordModePicture), 405, 6780, 3000, QStringLiteral("点击句子朗读，右键点击查词")));
  HintIcon(IconImage.Add(elements::kFullTextHintIcon, AllWordModePicture), *this, 60, 6735);

  // ---- The settings icons, one per panel at its top right; a click opens the panel's menu (connected
  // with the other openers of these menus, form1_menus.cpp).
  struct SettingsIcon {
    int index;
    QWidget* panel;
  };
  for (const SettingsIcon& icon :
       {SettingsIcon{0, OrderModePicture}, SettingsIcon{1, ClickWordModePicture}, SettingsIcon{2, SenModePicture},
        SettingsIcon{3, WriteWordModePicture}, SettingsIcon{4, AllWordModePicture}, SettingsIcon{5, WriteModePicture},
        SettingsIcon{6, BackModePicture}, SettingsIcon{7, CurrentWordModePicture},
        SettingsIcon{8, VideoModePicture}, SettingsIcon{9, VoiceModePicture}}) {
    Image* settings = Image10.Add(icon.index, icon.panel);
    settings->SetStretch(true);
    settings->LoadPicture(app.Path(QStringLiteral("Bitmap\\Settings.png")));
    settings->Move(8280, 75, 390, 225);
  }
}

bool design::IsMovablePanel(int index) {
  using namespace elements;
  for (auto movable : {kSentenceTiming, kNotePanel, kImportNotice, kStatisticsPanel, kSentenceTipBox, kRenamePanel})
    if (index == movable) return true;
  return false;
}

}  // namespace sundrel
