// The main window's design: the full-text page's show-Chinese switch and the hint shown after
// switching to English only, the sentence tip box, the new-word list's exam-tag strip, and the
// events of the page's empty parts, its thumb, its focus holder and the tip box's words. Places
// are design values in twips at 96 pixels per inch.

#include "app/app.h"
#include "modes/full_text/full_text.h"
#include "window/design/form1.h"
#include "window/design/form1_design.h"
#include "window/design/form1_elements.h"

namespace sundrel {

using design::Hidden;

namespace {

constexpr qint32 kTipColor = RGB(255, 255, 236);
constexpr qint32 kTipFrameColor = RGB(176, 184, 200);
// The first line of the tip box's words.
constexpr float kTipWordsTop = 120;

}  // namespace

void Form1::CreateFullTextPageControls() {
  FullText& page = app.fullText();

  // ---- The bottom row of the full-text panel: the switch (the mode switch hides it in the text
  // modes, where the text-style menu serves) and the hint box after a switch to English only.
  AllChineseCheckImage = Hidden(new Image(AllWordModePicture, "AllChineseCheckImage"));
  AllChineseCheckImage->Move(3780, 6780, 195, 195);
  AllChineseCheckImage->SetStretch(true);
  AllChineseCheckImage->LoadPicture(app.Path(QStringLiteral("Bitmap\\check_1.jpg")));
  AllChineseCheckLabel = Hidden(new Label(AllWordModePicture, "AllChineseCheckLabel"));
  AllChineseCheckLabel->Move(4365, 6810, 1350, 180);
  AllChineseCheckLabel->SetBackStyle(0);
  AllChineseCheckLabel->SetFont(design::kSmallFont);
  AllChineseCheckLabel->SetCaption(QStringLiteral("   显示中文句子"));
  AllChineseCheckLabel->SetMousePointer(vbCustom);
  connect(AllChineseCheckLabel, &Control::Click, this, [&page](int) { page.AllChineseCheckLabel_Click(); });

  PictureBox* hint = design::Bubble(Picture7, elements::kEnglishOnlyHint, AllWordModePicture, 4620, 45, 1935);
  hint->SetHeight(255);
  design::CaptionLabel(Label1, elements::kEnglishOnlyHintText, hint, QStringLiteral("双击英语句子查看译文"), 90, 30,
                       design::kSmallFont);

  // ---- The sentence tip box, a child of the window: its background picture, its frame, the
  // template of its words and its Chinese line.
  PictureBox* tip = Hidden(Picture7.Add(elements::kSentenceTipBox, this));
  tip->Move(0, 0, 4500, 900);
  tip->SetBackColor(kTipColor);
  Image* background = IconImage.Add(elements::kSentenceTipBackground, tip);
  background->Move(0, 0, 4500, 900);
  background->SetStretch(true);
  Shape* frame = ModeShape.Add(elements::kSentenceTipFrame, tip);
  frame->Move(0, 0, 4500, 900);
  frame->SetBorderColor(kTipFrameColor);
  Label* word = Hidden(SenTipLabel.Add(0, tip));
  word->SetBackStyle(0);
  word->SetFont(design::kEnglishFont);
  word->SetAutoSize(true);
  word->Move(0, kTipWordsTop);
  Label* chinese = Label1.Add(elements::kSentenceTipChinese, tip);
  chinese->SetBackStyle(0);
  chinese->SetFont(design::kTextChineseFont);
  chinese->SetAutoSize(true);
  chinese->Move(120, 600);
  SenTipLabel.Connect(&Control::Click, this, [&page](int index) { page.SenTipLabel_Click(index); });

  // ---- The new-word list's exam tag of the clicked row, beside its level strip.
  PictureBox* examTag = Hidden(Picture7.Add(elements::kListExamTag, WordListPicture));
  examTag->Move(0, 0, 600, 240);
  examTag->SetBorderStyle(0);
  examTag->SetBackColor(RGB(255, 255, 255));
  Label* examText = Label1.Add(elements::kListExamTagText, examTag);
  examText->Move(0, 0, 600, 240);
  examText->SetBackStyle(0);
  examText->SetFont(FontSpec{QStringLiteral("新宋体"), 9.0f});
  examText->SetForeColor(RGB(0, 102, 204));
  examText->SetAutoSize(true);

  // ---- The page's empty parts, its thumb and its focus holder.
  connect(AllWordMainPicture, &Control::Click, this, [&page](int) { page.AllWordMainPicture_Click(); });
  connect(AllWordTextPicture, &Control::Click, this, [&page](int) { page.AllWordTextPicture_Click(); });
  connect(AllWordModePicture, &Control::Click, this, [&page](int) { page.AllWordModePicture_Click(); });
  connect(AllWordMainPicture, &Control::MouseDown, this,
          [&page](int, int, int, float, float) { page.AllWordMainPicture_MouseDown(); });
  connect(AllWordTextPicture, &Control::MouseDown, this,
          [&page](int, int, int, float, float) { page.AllWordTextPicture_MouseDown(); });
  connect(AllWordMainPicture, &Control::MouseMove, this,
          [&page](int, int, int, float, float) { page.AllWordMainPicture_MouseMove(); });
  connect(AllWordTextPicture, &Control::MouseMove, this,
          [&page](int, int, int, float, float) { page.AllWordTextPicture_MouseMove(); });
  connect(AllWordModePicture, &Control::MouseMove, this,
          [&page](int, int, int, float, float) { page.AllWordModePicture_MouseMove(); });
  connect(AllWordMoveImage, &Control::MouseDown, this,
          [&page](int, int, int, float x, float y) { page.AllWordMoveImage_MouseDown(x, y); });
  connect(AllWordMoveImage, &Control::MouseMove, this,
          [&page](int, int button, int, float, float y) { page.AllWordMoveImage_MouseMove(button, y); });
  connect(Combo2, &Control::KeyDown, this, [&page](int, int keyCode, int) { page.Combo2_KeyDown(keyCode); });
}

}  // namespace sundrel
