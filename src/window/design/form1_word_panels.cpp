// The main window's design: what the word-by-word panel (mode 6) and the fill-in panel (mode 9)
// add to the panels' texts and buttons (their buttons, bubbles and tag boxes),
// and the events of both panels and of the sentence panel's words.

#include "app/app.h"
#include "media/playback.h"
#include "modes/exercises/exercises.h"
#include "presentation/current_sentence.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "window/design/form1_design.h"
#include "window/design/form1_elements.h"
#include "window/commands/commands.h"
#include "words/word_lookup.h"

namespace sundrel {

namespace {

using design::Bubble;
using design::CaptionLabel;
using design::Hidden;
using design::Over;
using design::PanelButton;

}  // namespace

void Form1::CreateWordPanelControls() {
  const QString back = QStringLiteral("请点击页面空白处或按回车键返回");
  // ---- Word by word (6): the buttons, the spelling box's caption, the return tip, the first-word
  // tip's text and the dictionary frame's icon.
  PanelButton(VoiceModeCommand.Add(1, VoiceModePicture), *VoiceModePicture, 5400, QStringLiteral("上一词"));
  PanelButton(VoiceModeCommand.Add(2, VoiceModePicture), *VoiceModePicture, 6500, QStringLiteral("下一词"));
  PanelButton(VoiceModeCommand.Add(4, VoiceModePicture), *VoiceModePicture, 1000, QStringLiteral("读词"));
  PanelButton(VoiceModeCommand.Add(6, VoiceModePicture), *VoiceModePicture, 2100, QStringLiteral("读句"));
  Hidden(PanelButton(VoiceModeCommand.Add(5, VoiceModePicture), *VoiceModePicture, 0, QStringLiteral("上一词")));
  // "标准读音" is the sentence panel's, at the end of its row.
  PanelButton(VoiceModeCommand.Add(3, SenModePicture), *SenModePicture, 7600, QStringLiteral("标准读音"));
  CaptionLabel(Label1, 146, &Picture7(elements::kSpellingGroup), QStringLiteral("拼写单词："), 0, 75);
  // The spelling box's measure, and its bubble beside the box: the group reaches across the panel
  // to hold it.
  Hidden(CaptionLabel(Label1, elements::kSpellingMeasure, &Picture7(elements::kSpellingGroup), QString(), 0, 0));
  Picture7(elements::kSpellingGroup).SetWidth(8200);
  if (PictureBox* right = Bubble(Picture7, elements::kSpellingRightBubble, &Picture7(elements::kSpellingGroup), 3940, 15, 3600)) {
    CaptionLabel(Label1, elements::kSpellingRightText, right, QString(), 90, 60);
    if (Shape* frame = ModeShape.Add(elements::kSpellingRightFrame, right)) frame->Move(0, 0, 3600, 375);
  }
  // The level picture IconImage(64) and the exam tag Picture7(64) are the word levels' design; their
  // hover tips are the panel's, placed under them as the pointer comes.
  design::HoverTip(Picture7, elements::kWordBrowsingLevelTip, VoiceModePicture, Label1,
                   elements::kWordBrowsingLevelTipText, 1200, 1200, 1500);
  design::HoverTip(Picture7, elements::kWordBrowsingExamTip, VoiceModePicture, Label1,
                   elements::kWordBrowsingExamTipText, 1500, 1200, 1500);
  if (PictureBox* tip = Bubble(Picture7, elements::kWordBrowsingReturnTip, VoiceModePicture, 5400, 2810, 3200)) {
    CaptionLabel(Label1, 271, tip, back, 90, 60);
  }
  CaptionLabel(Label1, 149, &Picture7(elements::kWordBrowseFirstNotice), QStringLiteral("当前已是第1词"), 90, 60);
  if (Image* frameIcon = IconImage.Add(elements::kDictionaryFrameIcon, &Picture7(elements::kDictionaryFrame))) frameIcon->Move(4115, 0, 4115, 240);

  // ---- Fill-in (9): its buttons, the word-done bubble's text and frame, the return tip's text and the
  // first-word notice's text (the labels that measure the typed text are the dictation area's and
  // the sentence area's).
  Command9 = PanelButton(new CommandButton(CurrentWordModePicture, "Command9"), *CurrentWordModePicture, 1000,
                         QStringLiteral("填写"));
  Command9->SetToolTipText(QStringLiteral("快捷键：F8或方向键右"));
  PanelButton(Command7.Add(1, CurrentWordModePicture), *CurrentWordModePicture, 3200, QStringLiteral("提示"));
  Command7(1).SetToolTipText(QStringLiteral("快捷键：F6"));
  PanelButton(Command7.Add(0, CurrentWordModePicture), *CurrentWordModePicture, 4300, QStringLiteral("读词"));
  Command7(0).SetToolTipText(QStringLiteral("快捷键：F3"));
  Command8 = PanelButton(new CommandButton(CurrentWordModePicture, "Command8"), *CurrentWordModePicture, 7600,
                         QStringLiteral("读句"));
  Command8->SetToolTipText(QStringLiteral("快捷键：F9"));
  Command7(2).SetToolTipText(QStringLiteral("快捷键：F7或方向键左"));
  Command5->SetToolTipText(QStringLiteral("快捷键：PageUp或方向键上"));
  Command1->SetToolTipText(QStringLiteral("快捷键：PageDown或方向键下"));
  Command6->SetToolTipText(QStringLiteral("快捷键：Home"));
  PictureBox& bubble = Picture7(elements::kFillInWordDoneBubble);
  CaptionLabel(Label1, elements::kFillInWordDoneText, &bubble, QStringLiteral("拼写正确！请按空格进入下一词"), 90, 60);
  if (Shape* frame = ModeShape.Add(elements::kFillInWordDoneFrame, &bubble)) frame->Move(0, 0, 5200, 375);
  CaptionLabel(Label1, 264, &Picture7(elements::kFillInReturnTip), back, 90, 60);
  if (Shape* frame = ModeShape.Add(34, &Picture7(elements::kFillInReturnTip))) frame->Move(0, 0, 3600, 375);
  CaptionLabel(Label1, 96, &Picture7(elements::kFillInFirstNotice), QStringLiteral("当前已是第1词"), 90, 60);
  CurrentWordWriteText->SetInputMethodEnabled(false);
}

void Form1::ConnectWordPanels() {
  WordLookup& words = app.words();
  // Word by word.
  VoiceModeCommand.Connect(&Control::Click, this, [&words](int index) { words.VoiceModeCommand_Click(index); });
  connect(VoiceModePicture, &Control::MouseDown, this,
          [&words](int, int button, int, float, float) { words.VoiceModePicture_MouseDown(button); });
  connect(VoiceModePicture, &Control::MouseMove, this,
          [&words](int, int, int, float, float) { words.VoiceModePicture_MouseMove(); });
  connect(VoiceModePicture, &Control::MouseUp, this,
          [&words](int, int button, int, float, float) { words.VoiceModePicture_MouseUp(button); });
  connect(VoiceChineseTextLabel, &Control::Click, this, [&words](int) { words.VoiceChineseTextLabel_Click(); });
  Label1.Connect(&Control::Click, this, [this](int index) { app.commands().Label1_Click(index); });
  // The floating panels' one set of handlers.
  Commands& commands = app.commands();
  Picture7.Connect(&Control::Click, this, [&commands](int index) { commands.Picture7_Click(index); });
  Picture7.Connect(&Control::MouseDown, this, [&commands](int index, int button, int, float x, float y) {
    commands.Picture7_MouseDown(index, button, x, y);
  });
  Picture7.Connect(&Control::MouseMove, this, [&commands](int index, int button, int, float x, float y) {
    commands.Picture7_MouseMove(index, button, x, y);
  });
  connect(RichTextBox5, &Control::MouseUp, this, [&words](int, int, int, float, float) { words.RichTextBox5_MouseUp(); });
  // The spelling box, the sentence's words and the dictionary box of the learner's side.
  Exercises& browsing = app.exercises();
  Text1.Connect(&Control::Change, this, [&browsing](int index) { browsing.Text1_Change(index); });
  Text1.Connect(&Control::KeyPress, this, [&browsing](int index, int& keyAscii) { browsing.Text1_KeyPress(index, keyAscii); });
  Text1.Connect(&Control::MouseUp, this, [&browsing](int index, int, int, float, float) { browsing.Text1_MouseUp(index); });
  RecordWordLabel.Connect(&DrawnEvents::MouseUp, this, [&browsing](int index, int button, int, float, float) {
    browsing.RecordWordLabel_MouseUp(index, button);
  });
  RecordWordLabel.Connect(&DrawnEvents::MouseMove, this,
                          [&browsing](int, int, int, float, float) { browsing.RecordWordLabel_MouseMove(); });
  connect(RichTextBox5, &Control::MouseMove, this, [&browsing](int, int, int, float, float) { browsing.RichTextBox5_MouseMove(); });
  connect(RichTextBox5, &Control::GotFocus, this, [this](int) { RichTextBox5->HideCaret(); });
  // Fill-in.
  connect(CurrentWordWriteText, &Control::Change, this, [&words](int) { words.CurrentWordWriteText_Change(); });
  connect(CurrentWordWriteText, &Control::KeyPress, this,
          [&words](int, int& keyAscii) { words.CurrentWordWriteText_KeyPress(keyAscii); });
  connect(CurrentWordWriteText, &Control::MouseUp, this,
          [&words](int, int button, int, float, float) { words.CurrentWordWriteText_MouseUp(button); });
  connect(CurrentWordModePicture, &Control::MouseDown, this,
          [&words](int, int button, int, float, float) { words.CurrentWordModePicture_MouseDown(button); });
  connect(CurrentWordModePicture, &Control::MouseMove, this,
          [&words](int, int, int, float, float) { words.CurrentWordModePicture_MouseMove(); });
  connect(CurrentWordModePicture, &Control::MouseUp, this,
          [&words](int, int, int, float, float) { words.CurrentWordModePicture_MouseUp(); });
  connect(Command6, &Control::MouseMove, this, [&words](int, int, int, float, float) { words.Command6_MouseMove(); });
  VoiceModeCommand.Connect(&Control::MouseMove, this, [&words](int index, int, int, float, float) {
    if (index == 0) words.Command6_MouseMove();
  });
  connect(Command1, &Control::Click, this, [&words](int) { words.Command1_Click(); });
  connect(Command5, &Control::Click, this, [&words](int) { words.Command5_Click(); });
  connect(Command6, &Control::Click, this, [&words](int) { words.Command6_Click(); });
  connect(Command8, &Control::Click, this, [&words](int) { words.Command8_Click(); });
  connect(Command8, &Control::MouseDown, this,
          [this](int, int button, int, float, float) { app.presentation().SenPlayCommand_MouseDown(button); });
  connect(Command9, &Control::Click, this, [&words](int) { words.Command9_Click(); });
  Command7.Connect(&Control::MouseUp, this,
                   [&words](int index, int button, int, float, float) { words.Command7_MouseUp(index, button); });
  CurrentWordSenLabel.Connect(&DrawnEvents::MouseUp, this,
                              [&words](int index, int, int, float, float) { words.CurrentWordSenLabel_MouseUp(index); });
  CurrentWordTextLabel.Connect(&Control::Click, this, [&words](int) { words.CurrentWordTextLabel_Click(); });
  // The sentence panel's words.
  SenWordLabel.Connect(&DrawnEvents::MouseDown, this,
                       [&words](int index, int button, int, float, float) { words.SenWordLabel_MouseDown(index, button); });
  SenWordLabel.Connect(&DrawnEvents::MouseMove, this,
                       [&words](int index, int, int, float, float) { words.SenWordLabel_MouseMove(index); });
  SenWordLabel.Connect(&DrawnEvents::MouseUp, this, [&words](int, int, int, float, float) { words.SenWordLabel_MouseUp(); });
  // The window sees the keys before its controls: the keys of mode 4 act before the focused box gets them.
  SetKeyPreview(true);
  connect(this, &Control::KeyDown, this, [this](int, int keyCode, int shift) { app.commands().Form_KeyDown(keyCode, shift); });
  connect(this, &Control::KeyUp, this, [this](int, int keyCode, int shift) { app.commands().Form_KeyUp(keyCode, shift); });
}

}  // namespace sundrel
