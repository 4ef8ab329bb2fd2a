/*
 * Shows the phonetic chart and turns a click on it into a sound. One table gives each area's place
 * and sound name, and the constructor lays an Image over each entry under the same 1-based index,
 * so the index an event hands back leads straight to the file. Form_Load then scales and centres
 * the finished layout. A press moves the single frame Shape1 over the area, a release hides it,
 * and a click hands the path kept in lastPath_ to the media object.
 */
#include "tutorials/form19.h"

#include "app/app.h"
#include "app/platform.h"
#include "media/playback.h"
#include "platform/values.h"
#include "tutorials/logging.h"
#include "tutorials/tutorial_window.h"

namespace sundrel {

namespace {

constexpr int kTitleIcon = 24;
constexpr int kTitleLabel = 111;
constexpr float kAreaWidth = 570;
constexpr float kWideAreaWidth = 585;  // the diphthongs' row
// Must stay the 1-based index of the first diphthong: 11 voiceless, 11 voiced and 6 other
// consonants, 5 long and 7 short vowels make 40, so the row starts at 41.
constexpr int kFirstWideArea = 41;

}  // namespace

const std::array<PhoneticArea, kPhoneticAreaCount>& PhoneticSoundTable() {
  static constexpr std::array<PhoneticArea, kPhoneticAreaCount> areas = {{
      // Voiceless consonants.
      {2835, 1410, "p"}, {3435, 1410, "t"}, {4020, 1410, "k"}, {4620, 1410, "f"},
      {5235, 1410, "si"}, {5835, 1410, "s"}, {6435, 1410, "ss"}, {7065, 1410, "h"},
      {2820, 1965, "tss"}, {3435, 1965, "ts"}, {4005, 1965, "tr"},
      // Voiced consonants.
      {2835, 2595, "b"}, {3420, 2595, "d"}, {4020, 2595, "g"}, {4620, 2595, "v"},
      {5235, 2595, "qq"}, {5835, 2595, "z"}, {6435, 2595, "n3"}, {7065, 2595, "r"},
      {2820, 3180, "d3"}, {3405, 3165, "dz"}, {4005, 3180, "dr"},
      // The other consonants.
      {2820, 3735, "j"}, {3405, 3735, "w"}, {4005, 3735, "m"}, {4620, 3720, "n"},
      {5220, 3735, "ng"}, {5820, 3735, "l"},
      // Long vowels.
      {2820, 4605, "i-sound2"}, {3420, 4575, "er-sound"}, {4035, 4575, "a-sound2"},
      {4650, 4575, "o-sound2"}, {5235, 4590, "u-sound2"},
      // Short vowels; e and the schwa share one recording.
      {2820, 5250, "i-sound"}, {3420, 5250, "e-sound"}, {4020, 5250, "an-sound"},
      {4635, 5250, "e-sound"}, {5235, 5250, "^-sound"}, {5835, 5250, "o-sound"},
      {6435, 5250, "u-sound"},
      // Diphthongs.
      {2820, 5865, "ei"}, {3420, 5865, "ai"}, {4020, 5865, "oi"}, {4620, 5865, "eu"},
      {5235, 5865, "ao"}, {5835, 5865, "ir"}, {6435, 5865, "er"}, {7035, 5865, "uer"},
  }};
  return areas;
}

float PhoneticAreaWidth(int index) { return index >= kFirstWideArea ? kWideAreaWidth : kAreaWidth; }

// Index 1 reads table entry 0; 41, for example, reads entry 40, "ei", and gives
// \SETTING\Sound\pron\ei.mp3. The range check comes first because operator[] of std::array need
// not check its index.
QString PhoneticSoundPath(int index) {
  if (index < 1 || index > kPhoneticAreaCount) return {};
  return QStringLiteral("\\SETTING\\Sound\\pron\\") +
         QString::fromLatin1(PhoneticSoundTable()[static_cast<std::size_t>(index - 1)].name) +
         QStringLiteral(".mp3");
}

Form19::Form19(App& app_) : Form("Form19"), app(app_) {
  SetCaption(QStringLiteral("音标"));
  SetShowInTaskbar(false);
  SetBackColor(RGB(240, 247, 255));
  Move(0, 0, 8160, 7185);
  // The close button is 645 wide, so 7515 puts its right edge at 8160, the width of the form.
  ExitCommand = CloseButton(*this, 7515);
  TitleIcon(*IconImage.Add(kTitleIcon, this), app.Path(QStringLiteral("Bitmap\\TreeBook.png")), 90, 105);
  TitleLabel(*Label1.Add(kTitleLabel, this), 390, 120, QStringLiteral("音标教程"));
  Shape1 = new Shape(this, "Shape1");
  Shape1->Move(0, 0, 570, 540);
  Shape1->SetShape(vbShapeRoundedRectangle);
  Shape1->SetBorderColor(RGB(128, 128, 128));
  Shape1->SetBorderWidth(2);
  Shape1->SetVisible(false);
  for (int i = 1; i <= kPhoneticAreaCount; ++i) {
    const PhoneticArea& area = PhoneticSoundTable()[static_cast<std::size_t>(i - 1)];
    Image* image = Image1.Add(i, this);
    image->Move(area.left, area.top, PhoneticAreaWidth(i), kPhoneticAreaHeight);
    image->SetMousePointer(vbCustom);
    image->SetVisible(true);
  }
  Image1.Connect(&Control::Click, this, [this](int index) { Image1_Click(index); });
  Image1.Connect(&Control::MouseDown, this, [this](int index, int, int, float, float) { Image1_MouseDown(index); });
  Image1.Connect(&Control::MouseUp, this, [this](int, int, int, float, float) { Image1_MouseUp(); });
  DragByBackground();
}

void Form19::Form_Load() {
  // 1.
  if (!LoadPicture(app.Path(QStringLiteral("Bitmap\\yb.jpg")))) qCDebug(lcTutorials) << "Form19: no chart picture";
  // 2. The picture keeps its pixels, so the areas and the frame keep theirs too.
  ScaleForOwnScreen(*this, app.platform.screenDpi());
  // Centred after the scaling, which can change the window's size.
  CenterOnScreen();
}

void Form19::Image1_MouseDown(int index) {
  if (index < 1 || index > kPhoneticAreaCount) return;
  // The place is read from the control, not from the table, because Form_Load may have scaled it
  // away from the table's twips.
  const Image& area = Image1(index);
  Shape1->Move(area.Left(), area.Top());
  Shape1->SetVisible(true);
  Shape1->ZOrder(0);
}

void Form19::Image1_MouseUp() { Shape1->SetVisible(false); }

// An index outside 1 to 48 leaves lastPath_ as it was, so the sound chosen last is opened again,
// or nothing when none was chosen yet.
void Form19::Image1_Click(int index) {
  // 1.
  if (index >= 1 && index <= kPhoneticAreaCount) lastPath_ = PhoneticSoundPath(index);
  if (lastPath_.isEmpty()) return;
  // 2 - 5. The lesson's own playback, on the other player, goes on.
  app.media().SymbolSoundOpen(app.Path(lastPath_));
}

}  // namespace sundrel
