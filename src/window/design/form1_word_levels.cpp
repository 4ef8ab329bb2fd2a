// The main window's design: the hidden level captions Label7 and the star icons and exam tags of
// the panels that show a word's levels and do not make them with their own design: the
// word-by-word panel (mode 6), the hint panel and the new-word list. SetWordLevel (words/word_card_levels.cpp) fills
// them; the panels' own layouts place them beside their words.

#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

const FontSpec kTagFont{QStringLiteral("新宋体"), 9.0f};
constexpr qint32 kTagColor = RGB(0, 102, 204);

// A star icon: no picture until the word has a level.
Image* StarIcon(Image* icon, float left, float top) {
  icon->Move(left, top, 15, 165);
  icon->SetVisible(false);
  return icon;
}

// An exam-tag box holding its tag label; shown by the panel's layout when the tag has a caption.
void TagBox(PictureBox* box, Label* tag, float left, float top) {
  box->Move(left, top, 600, 240);
  box->SetBorderStyle(0);
  box->SetBackColor(RGB(255, 255, 255));
  box->SetVisible(false);
  tag->Move(0, 0, 600, 240);
  tag->SetBackStyle(0);
  tag->SetFont(kTagFont);
  tag->SetForeColor(kTagColor);
  tag->SetAutoSize(true);
}

}  // namespace

void Form1::CreateWordLevelControls() {
  for (int k = 0; k <= 4; ++k) Label7.Add(k, this)->SetVisible(false);
  StarIcon(IconImage.Add(elements::kWordBrowsingLevelIcon, VoiceModePicture), 1200, 1005);
  PictureBox* browseTag = Picture7.Add(elements::kWordBrowsingExamTag, VoiceModePicture);
  TagBox(browseTag, Label1.Add(elements::kWordBrowsingExamTagText, browseTag), 1500, 990);
  // The fill-in panel's kFillInLevelIcon and kFillInExamTag with kFillInExamTagText are that panel's own.
  // The hint panel's word row, the last of its rows.
  StarIcon(IconImage.Add(elements::kHintRowLevelIcon, &CueOrderPicture(5)), 120, 85)->SetVisible(true);
  PictureBox* hintTag = Picture7.Add(elements::kHintRowExamTag, &CueOrderPicture(5));
  TagBox(hintTag, Label1.Add(elements::kHintRowExamTagText, hintTag), 375, 70);
  hintTag->SetVisible(true);
  // The list's level icon stays hidden until a row is clicked.
  StarIcon(IconImage.Add(elements::kListLevelIcon, WordListPicture), 720, 97)->SetVisible(false);
}

}  // namespace sundrel
