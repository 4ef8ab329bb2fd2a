// The main window's design: what free spelling (mode 7) and reverse dictation (mode 11) add to
// their panels (the button rows, the hidden hint buttons, the measuring labels, the bubbles' texts
// and frames, the reverse-dictation pointer and rewrite icon), and their events.

#include "window/design/form1.h"
#include "window/design/form1_design.h"

#include "app/app.h"
#include "modes/dictation/dictation.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"

namespace sundrel {

namespace {

using design::CaptionLabel;
using design::Hidden;
using design::kSmallFont;

// A bubble's text and its frame, as wide as the bubble.
void BubbleText(Form1& form, ElementIndex<elements::Picture7> bubble, ElementIndex<elements::Label1> text,
                ElementIndex<elements::ModeShape> frame, const QString& caption) {
  PictureBox& box = form.Picture7(bubble);
  CaptionLabel(form.Label1, text, &box, caption, 90, 60, kSmallFont);
  form.ModeShape.Add(frame, &box)->Move(0, 0, box.Width(), box.Height());
}

}  // namespace

void Form1::CreateSpellingControls() {
  // ---- Free spelling. The hint buttons are never seen: F10 and F11 run their clicks.
  PictureBox& write = *WriteModePicture;
  CueEnglishCommand = Hidden(design::RowButton(new CommandButton(&write, "CueEnglishCommand"), 0, 0, QString()));
  CueChineseCommand = Hidden(design::RowButton(new CommandButton(&write, "CueChineseCommand"), 1100, 0, QString()));
  // The measuring labels of the sentence's runs: the template "w", sized to its caption, never
  // shown; the runs start at its right edge, the English row's left.
  Label* measure = Hidden(Label4.Add(0, &write));
  measure->SetAutoSize(true);
  measure->SetBackStyle(0);
  measure->SetFont(design::kSentenceWordFont);
  measure->SetCaption(QStringLiteral("w"));
  measure->SetLeft(WriteSenEnglishLabel->Left() - measure->Width());
  // The English row is as large as the layout measures the sentence, its caption wrapped in it.
  WriteSenEnglishLabel->SetAutoSize(false);
  WriteSenEnglishLabel->SetWordWrap(true);
  BubbleText(*this, elements::kSentenceRightBubble, elements::kSentenceRightText, elements::kSentenceRightFrame, QString());
  WriteText->SetInputMethodEnabled(false);

  // ---- Reverse dictation: in the typing group the picture that keeps the box's width (never
  // shown: it holds nothing) and the rewrite icon at the box's right end (shown with the word-right
  // bubble). The typed text is measured by Label1(67), the word-browse spelling box's measure
  // (form1_word_panels.cpp).
  PictureBox& group = Picture7(elements::kReverseTypingArea);
  Hidden(Picture7.Add(elements::kReverseBoxBackdrop, &group))->Move(BackText->Left(), BackText->Top() + BackText->Height(), BackText->Width(), 30);
  Image* rewrite = Hidden(IconImage.Add(elements::kReverseRewriteIcon, &group));
  rewrite->Move(BackText->Left() + BackText->Width() - 15, BackText->Top() + 60, 240, 240);
  rewrite->SetToolTipText(QStringLiteral("重写"));
  BackText->SetInputMethodEnabled(false);
  BubbleText(*this, elements::kWordRightBubble, elements::kWordRightText, elements::kWordRightFrame, QStringLiteral("拼写正确，请按空格键继续，或按删除键重写"));

  // ---- Events.
  Dictation& dictation = app.dictation();
  connect(WriteText, &Control::KeyPress, this, [&dictation](int, int& ascii) { dictation.WriteText_KeyPress(ascii); });
  connect(RichTextBox2, &Control::GotFocus, this, [&dictation](int) { dictation.RichTextBox2_GotFocus(); });
  connect(RichTextBox2, &Control::MouseMove, this,
          [&dictation](int, int, int, float x, float y) { dictation.RichTextBox2_MouseMove(x, y); });
  connect(RichTextBox2, &Control::MouseUp, this,
          [&dictation](int, int button, int, float, float) { dictation.RichTextBox2_MouseUp(button); });
  connect(WriteText, &Control::MouseDown, this,
          [&dictation](int, int button, int, float, float) { dictation.WriteText_MouseDown(button); });
  connect(WriteText, &Control::MouseMove, this,
          [this](int, int, int, float, float) { app.wordCard().HideWordPictureForm(); });
  connect(WriteSenBackCommand, &Control::Click, this, [&dictation](int) { dictation.WriteSenBackCommand_Click(); });
  connect(WriteSenNextCommand, &Control::Click, this, [&dictation](int) { dictation.WriteSenNextCommand_Click(); });
  WriteModeCommand.Connect(&Control::MouseDown, this, [&dictation](int index, int button, int, float, float) {
    dictation.WriteModeCommand_MouseDown(index, button);
  });
  WriteModeCommand.Connect(&Control::MouseMove, this,
                           [&dictation](int index, int, int, float, float) { dictation.WriteModeCommand_MouseMove(index); });
  WriteModeCommand.Connect(&Control::MouseUp, this, [&dictation](int index, int button, int, float, float) {
    dictation.WriteModeCommand_MouseUp(index, button);
  });
  connect(CueEnglishCommand, &Control::Click, this, [&dictation](int) { dictation.CueEnglishCommand_Click(); });
  connect(CueChineseCommand, &Control::Click, this, [&dictation](int) { dictation.CueChineseCommand_Click(); });
  connect(EnglishCheckImage, &Control::Click, this, [&dictation](int) { dictation.EnglishCheckImage_Click(); });
  connect(ChineseCheckImage, &Control::Click, this, [&dictation](int) { dictation.ChineseCheckImage_Click(); });
  connect(WriteSenChineseLabel, &Control::Click, this, [&dictation](int) { dictation.WriteSenChineseLabel_Click(); });
  connect(WriteModePicture, &Control::MouseDown, this,
          [&dictation](int, int button, int, float, float) { dictation.WriteModePicture_MouseDown(button); });
  connect(WriteModePicture, &Control::MouseMove, this,
          [&dictation](int, int, int, float, float) { dictation.WriteModePicture_MouseMove(); });
  connect(WriteModePicture, &Control::MouseUp, this,
          [&dictation](int, int button, int, float, float) { dictation.WriteModePicture_MouseUp(button); });

  connect(BackText, &Control::Change, this, [&dictation](int) { dictation.BackText_Change(); });
  connect(BackText, &Control::KeyPress, this, [&dictation](int, int& ascii) { dictation.BackText_KeyPress(ascii); });
  connect(BackText, &Control::MouseUp, this,
          [&dictation](int, int button, int, float, float) { dictation.BackText_MouseUp(button); });
  BackModeCommand.Connect(&Control::MouseDown, this, [&dictation](int index, int button, int, float, float) {
    dictation.BackModeCommand_MouseDown(index, button);
  });
  BackModeCommand.Connect(&Control::MouseMove, this,
                          [&dictation](int index, int, int, float, float) { dictation.BackModeCommand_MouseMove(index); });
  BackModeCommand.Connect(&Control::MouseUp, this, [&dictation](int index, int button, int, float, float) {
    dictation.BackModeCommand_MouseUp(index, button);
  });
  BackLabel.Connect(&DrawnEvents::MouseUp, this,
                    [&dictation](int index, int button, int, float, float) { dictation.BackLabel_MouseUp(index, button); });
  BackLabel.Connect(&DrawnEvents::MouseMove, this,
                    [&dictation](int index, int, int, float, float) { dictation.BackLabel_MouseMove(index); });
  connect(BackModePicture, &Control::MouseDown, this,
          [&dictation](int, int button, int, float, float) { dictation.BackModePicture_MouseDown(button); });
  connect(BackModePicture, &Control::MouseMove, this,
          [&dictation](int, int, int, float, float) { dictation.BackModePicture_MouseMove(); });
  connect(BackModePicture, &Control::MouseUp, this,
          [&dictation](int, int button, int, float, float) { dictation.BackModePicture_MouseUp(button); });
}

}  // namespace sundrel
