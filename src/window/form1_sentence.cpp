// The main window's design: the current-sentence panels and their word labels.

#include "window/form1.h"

#include "app/app.h"

namespace sundrel {

namespace {

// A study panel in the place of the sentence panel; the layout gives every single-sentence
// panel the sentence panel's size, so the word geometry copied from it fits each of them.
PictureBox* StudyPanel(Form1& form, const char* name) {
  auto* panel = new PictureBox(&form, name);
  const PictureBox& model = *form.SenModePicture;
  panel->Move(model.Left(), model.Top(), model.Width(), model.Height());
  panel->SetBackColor(model.BackColor());
  panel->SetVisible(false);
  return panel;
}

// A word-label template: invisible, sized to its caption, in the sentence font, showing the
// word pointer (its copies that are not words get the arrow).
Label* WordTemplate(ControlArray<Label>& array, PictureBox* panel, int backStyle, bool autoSize = true) {
  Label* label = array.Add(0, panel);
  label->SetVisible(false);
  label->SetBackStyle(backStyle);
  label->SetFont(FontSpec{QStringLiteral("Times New Roman"), 18.0f});
  label->SetAutoSize(autoSize);
  label->SetMousePointer(vbCustom);
  return label;
}

Line* LineTemplate(ControlArray<Line>& array, PictureBox* panel) {
  Line* line = array.Add(0, panel);
  line->SetVisible(false);
  return line;
}

}  // namespace

void Form1::CreateSentenceControls() {
  // The sentence's English stands as word labels; the plain line is kept for the
  // voice, which speaks it.
  SenEnglishTextLabel->SetVisible(false);

  VoiceModePicture = StudyPanel(*this, "VoiceModePicture");
  ClickWordModePicture = StudyPanel(*this, "ClickWordModePicture");
  WriteWordModePicture = StudyPanel(*this, "WriteWordModePicture");
  WriteModePicture = StudyPanel(*this, "WriteModePicture");
  CurrentWordModePicture = StudyPanel(*this, "CurrentWordModePicture");
  OrderModePicture = StudyPanel(*this, "OrderModePicture");
  BackModePicture = StudyPanel(*this, "BackModePicture");

  // The templates stand with their right edge at the word left margin, so the first token
  // of every sentence starts there.
  const float margin = app.state.fwl * app.state.DpiRatio;
  const float top = 675;
  Label* sen = WordTemplate(SenWordLabel, SenModePicture, 0);
  sen->Move(margin - sen->Width(), top);
  for (auto [array, panel, backStyle] : {std::tuple{&RecordWordLabel, VoiceModePicture, 0},
                                         std::tuple{&ClickWordLabel, ClickWordModePicture, 1},
                                         std::tuple{&WriteWordLabel, WriteWordModePicture, 0},
                                         std::tuple{&CurrentWordSenLabel, CurrentWordModePicture, 0},
                                         std::tuple{&OrderLabel, OrderModePicture, 1},
                                         std::tuple{&ShowClickLabel, OrderModePicture, 1}}) {
    Label* label = WordTemplate(*array, panel, backStyle);
    label->Move(sen->Left(), top);
  }
  // Reverse dictation's blocks take their size from the sentence panel's words.
  Label* back = WordTemplate(BackLabel, BackModePicture, 1, /*autoSize=*/false);
  back->Move(sen->Left(), top, sen->Width(), sen->Height());
  RecordWordLabel(0).SetFont(FontSpec{QStringLiteral("Times New Roman"), 14.0f});
  ShowClickLabel(0).SetTop(top + 2400);

  LineTemplate(ClickWordLine, ClickWordModePicture);
  LineTemplate(WriteWordLine, WriteWordModePicture);
  LineTemplate(CurrentWordSenLine, CurrentWordModePicture);
  LineTemplate(OrderLine, OrderModePicture);
  LineTemplate(BackLine, BackModePicture);

  // The cover colour: covered words are blocks in the back colour of this hidden label.
  Label* cover = Label1.Add(220, this);
  cover->SetVisible(false);
  cover->SetBackColor(RGB(240, 240, 240));

  // Marks placed after the last word of the sentence; their visibility is decided elsewhere.
  Picture7.Add(0, this)->SetVisible(false);
  for (auto [index, panel] : {std::pair{35, WriteWordModePicture}, std::pair{42, BackModePicture}}) {
    PictureBox* mark = Picture7.Add(index, panel);
    mark->Move(0, 0, 1500, 300);
    mark->SetVisible(false);
  }
  IconImage.Add(0, this)->SetVisible(false);
  Image* key = IconImage.Add(28, SenModePicture);
  key->Move(0, 0, 240, 240);
  key->SetVisible(false);
}

}  // namespace sundrel
