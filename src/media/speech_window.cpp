/*
 * Builds a small settings window around one speech voice and keeps the chosen voice and rate in
 * two settings slots named by member pointers. The constructor only lays out controls and connects
 * them; LoadVoice must run before the list or slider has an effect, because it creates the voice.
 * From then on listed_ links the rows of the combo box to the engine's own voice numbers. Each
 * report of changed voices rebuilds both together and selects the saved row again, which passes
 * through the same handler as a user's click.
 */
#include "media/speech_window.h"

#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "app/app.h"
#include "app/platform.h"
#include "app/screen_scaling.h"
#include "platform/media/speech_voice.h"
#include "platform/services/desktop_opener.h"
#include "platform/units.h"
#include "platform/values.h"

namespace sundrel {

namespace {

const QString kHelpPage = QStringLiteral("SETTING\\tts.htm");
const QString kBackground = QStringLiteral("Bitmap\\face03.jpg");

// Leaves 6450 - 2 * 300 = 5850 for the controls that span the window.
constexpr float kWidth = 6450;
constexpr float kMargin = 300;
constexpr float kInnerWidth = kWidth - 2 * kMargin;

Label* MakeLabel(ControlArray<Label>& array, int index, QWidget* parent, const QString& caption, float top) {
  Label* label = array.Add(index, parent);
  label->SetBackStyle(0);
  label->SetCaption(caption);
  label->Move(kMargin, top, kInnerWidth, 300);
  return label;
}

CommandButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new CommandButton(parent, name);
  button->SetCaption(caption);
  return button;
}

}  // namespace

SpeechWindow::SpeechWindow(App& app_, const QString& name, const QString& title, Loose SharedState::*voiceSlot,
                           Loose SharedState::*rateSlot, QList<QLocale::Language> languages, const QString& noVoice)
    : Form(name),
      app(app_),
      voiceSlot_(voiceSlot),
      rateSlot_(rateSlot),
      languages_(std::move(languages)),
      noVoice_(noVoice) {
  SetCaption(title);
  SetShowInTaskbar(false);
  // The negative top starts the window above the screen. The height of 4200 is provisional:
  // PlaceFooter(3300) below makes it 3975.
  Move(0, -8895, kWidth, 4200);

  Label* heading = MakeLabel(Label1, kTitle, this, title, 90);
  heading->SetForeColor(RGB(255, 255, 255));
  heading->SetFontBold(true);
  ExitCommand = MakeButton(this, "ExitCommand", QStringLiteral("×"));
  ExitCommand->Move(kWidth - 480, 45, 375, 300);

  MakeLabel(Label2, 0, this, QStringLiteral("选择电子语音引擎："), 600);
  VoiceCB = new ComboBox(this, "VoiceCB", -1, 2);
  VoiceCB->Move(kMargin, 900, kInnerWidth, 330);
  MakeLabel(Label2, 1, this, QStringLiteral("朗读速度："), 1350);
  RateSldr = new Slider(this, "RateSldr");
  RateSldr->SetMin(-10);
  RateSldr->SetMax(10);
  RateSldr->SetSmallChange(1);
  RateSldr->SetLargeChange(5);
  RateSldr->Move(kMargin, 1650, kInnerWidth, 420);
  MakeLabel(Label2, 2, this, QStringLiteral("朗读测试文本："), 2150);
  Text1 = new TextBox(this, "Text1");
  Text1->SetMultiLine(true);
  Text1->SetFont(FontSpec{QStringLiteral("Arial"), 10.5f});
  Text1->Move(kMargin, 2450, kInnerWidth, 700);

  Label3 = new Label(this, "Label3");
  Label3->SetBackStyle(0);
  Label3->SetForeColor(RGB(0, 0, 128));
  Label3->SetFontUnderline(true);
  Label3->setCursor(Qt::PointingHandCursor);
  Command3 = MakeButton(this, "Command3", QStringLiteral("朗读"));
  Command4 = MakeButton(this, "Command4", QStringLiteral("确定"));
  PlaceFooter(3300);

  // Connected after the slider's limits are set, but before a voice exists, so the handlers test
  // Voice themselves.
  connect(VoiceCB, &Control::Click, this, [this](int) { VoiceCB_Click(); });
  connect(RateSldr, &Slider::Scroll, this, [this](int) { RateSldr_Scroll(); });
  connect(RateSldr, &Control::Change, this, [this](int) { RateSldr_Scroll(); });
  connect(Command3, &Control::Click, this, [this](int) { Command3_Click(); });
  connect(Label3, &Control::Click, this, [this](int) { Label3_Click(); });
  for (CommandButton* hide : {Command4, ExitCommand})
    connect(hide, &Control::Click, this, [this](int) { Hide(); });
  connect(this, &Control::MouseDown, this, [this](int, int button, int, float x, float y) { StartDrag(button, x, y); });
  connect(this, &Control::MouseMove, this, [this](int, int button, int, float x, float y) { Drag(button, x, y); });
}

SpeechWindow::~SpeechWindow() = default;

// The positions are unscaled, measured from the right edge: Command3 spans 3850 to 4950 and
// Command4 spans 5050 to 6150, ending at the margin. The height follows from the button row plus a
// 300 border.
void SpeechWindow::PlaceFooter(float top) {
  Label3->Move(kMargin, top + 60, 3200, 300);
  Command3->Move(kWidth - kMargin - 2300, top, 1100, 375);
  Command4->Move(kWidth - kMargin - 1100, top, 1100, 375);
  SetHeight(top + 375 + 300);
}

void SpeechWindow::LoadVoice(bool showWhenScaled) {
  auto& s = app.state;
  // 1.
  const QString background = app.Path(kBackground);
  if (!background.isEmpty() && QFileInfo::exists(background)) LoadPicture(background);
  // 2. The window's own ratio for the screen.
  const int dpi = app.platform.screenDpi();
  const float ratio = DpiRatio(dpi);
  // Scaling is skipped for a DPI of 0 or 96 and for a ratio of 1; showWhenScaled then has no
  // effect either.
  if (dpi != 0 && dpi != 96 && ratio != 1.0f) {
    ScaleFormForScreen(*this, ratio);
    if (showWhenScaled) SetVisible(true);
  }
  // 3.
  Voice = app.platform.makeVoice();
  Voice->setVolume(100);
  // Connected before the first fill, so voices that arrive later still reach the list.
  connect(Voice.get(), &SpeechVoice::voicesChanged, this, [this] { FillVoiceList(); });
  // 4-5.
  FillVoiceList();
  // 6. A rate the voice refuses leaves its own; the slider shows the rate in force.
  Voice->setRate(RoundToInt32((s.*rateSlot_).number()));
  RateSldr->SetValue(Voice->rate());
}

int SpeechWindow::SavedVoicePlace() const { return RoundToInt32((app.state.*voiceSlot_).number()); }

// Walks the languages in order and the voices within each. With languages A and B, voice 0
// speaking B, voice 1 A and voice 2 both, listed_ becomes 1, 2, 0; the find keeps voice 2 from
// appearing twice.
void SpeechWindow::FillVoiceList() {
  VoiceCB->Clear();
  listed_.clear();
  const QStringList names = Voice->voiceNames();
  for (const QLocale::Language language : languages_) {
    for (int index = 0; index < names.size(); ++index) {
      if (Voice->speaks(index, language) && std::find(listed_.begin(), listed_.end(), index) == listed_.end())
        listed_.push_back(index);
    }
  }
  for (const int index : listed_) VoiceCB->AddItem(names[index]);
  if (listed_.empty()) {
    // The one line says that none is installed; selecting it chooses nothing.
    VoiceCB->AddItem(noVoice_);
    VoiceCB->SetListIndex(0);
  } else {
    // Selecting runs the voice choice; a place outside the list selects nothing and leaves the
    // engine's default voice speaking.
    const int place = SavedVoicePlace();
    // A saved place of 4 with only two voices listed selects nothing here and leaves the slot
    // alone, so a later fill with six voices can still restore it.
    if (place >= 0 && place < VoiceCB->ListCount()) VoiceCB->SetListIndex(place);
  }
  // Called last, so an override sees the finished list and selection.
  VoicesListed();
}

void SpeechWindow::VoiceCB_Click() {
  const int place = VoiceCB->ListIndex();
  // The "no voice" row is place 0 while listed_ is empty, so it stops here and the saved place
  // survives.
  if (!Voice || place < 0 || place >= static_cast<int>(listed_.size())) return;
  Voice->chooseVoice(listed_[static_cast<std::size_t>(place)]);
  // Stores the row, not the engine's number; a changed language order would therefore give a saved
  // value another meaning.
  app.state.*voiceSlot_ = place;
}

void SpeechWindow::RateSldr_Scroll() {
  if (!Voice) return;
  Voice->setRate(RateSldr->Value());
  // Reads the rate back from the voice, so a value it did not accept is not saved.
  app.state.*rateSlot_ = Voice->rate();
}

void SpeechWindow::Command3_Click() {
  if (Voice) Voice->speak(Text1->Text());
}

void SpeechWindow::Label3_Click() {
  const QString page = app.Path(kHelpPage);
  if (page.isEmpty() || !QFileInfo::exists(page)) return;
  app.platform.opener().openPath(page);
}

void SpeechWindow::StartDrag(int button, float x, float y) {
  if (button == 1) pressPoint_ = QPointF(x, y);
}

void SpeechWindow::Drag(int button, float x, float y) {
  if (button != 1) return;
  // Moves by the pointer's distance from the press point: pressed at (100, 50) and now at (130,
  // 40), the window goes 30 right and 10 up. That brings the press point back under the pointer,
  // so pressPoint_ stays unchanged during the drag.
  Move(Left() + x - pressPoint_.x(), Top() + y - pressPoint_.y());
}

}  // namespace sundrel
