// The main window's design: the scroll bars of the two text pages and the text-recall page's
// reset button, the sentence panel's Chinese switch and note box events, and the own-voice
// record buttons' events. Places are design values in twips at 96 pixels per inch.

#include <QPainter>
#include <QPixmap>

#include "app/app.h"
#include "modes/mode_control.h"
#include "window/design/form1.h"
#include "window/design/form1_design.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

using design::Hidden;

// Inside each viewport: the scroll-bar column at the right edge.
constexpr float kBarLeft = 8610;
constexpr float kBarWidth = 240;
constexpr float kButtonHeight = 255;
constexpr float kDownTop = 5940;

QPixmap TrackPicture() {
  QPixmap track(18, 64);
  track.fill(QColor(232, 236, 242));
  QPainter paint(&track);
  paint.setPen(QColor(200, 206, 216));
  paint.drawLine(0, 0, 0, 63);
  return track;
}

QPixmap ThumbPicture() {
  QPixmap thumb(16, 37);
  thumb.fill(QColor(160, 172, 192));
  QPainter paint(&thumb);
  paint.setPen(QColor(120, 132, 152));
  paint.drawRect(0, 0, 15, 36);
  return thumb;
}

QPixmap EndPicture() {
  QPixmap end(16, 17);
  end.fill(QColor(214, 220, 230));
  return end;
}

CommandButton* BarButton(QWidget* viewport, const char* name, float top, const QString& caption) {
  auto* button = new CommandButton(viewport, name);
  button->Move(kBarLeft, top, kBarWidth, kButtonHeight);
  button->SetCaption(caption);
  return button;
}

// The track under the thumb, cut off by the viewport, and the column's two end images.
Image* Track(QWidget* viewport, const char* name, Image& thumb) {
  auto* track = new Image(viewport, name);
  track->Move(8595, -15, 270, 21000);
  track->SetStretch(true);
  track->SetPicture(TrackPicture());
  thumb.SetPicture(ThumbPicture());
  thumb.ZOrder(0);
  return track;
}

template <typename Index>
void EndImages(ControlArray<Image, Index>& icons, QWidget* viewport, IndexOf<Index> top, IndexOf<Index> bottom) {
  for (const auto& [index, place] : {std::pair{top, 0.0f}, std::pair{bottom, kDownTop}}) {
    Image* end = Hidden(icons.Add(index, viewport));
    end->Move(kBarLeft, place, kBarWidth, kButtonHeight);
    end->SetStretch(true);
    end->SetPicture(EndPicture());
  }
}

}  // namespace

Form1::~Form1() {
  if (SenNoteText) SenNoteText->disconnect(this);
  if (AllNoteText) AllNoteText->disconnect(this);
}

void Form1::CreateTextPageControls() {
  ModeControl& modes = app.modes();

  // ---- Text-recall page (mode 3): its bar inside the viewport, the reset button in the title row.
  UpCommand = BarButton(TextPicture, "UpCommand", 0, QStringLiteral("▲"));
  DownCommand = BarButton(TextPicture, "DownCommand", kDownTop, QStringLiteral("▼"));
  VScrollImage = Track(TextPicture, "VScrollImage", *MoveImage);
  UpCommand->ZOrder(0);
  DownCommand->ZOrder(0);
  EndImages(IconImage, TextPicture, elements::kRecallBarTopEnd, elements::kRecallBarBottomEnd);
  ResetCommand = new CommandButton(TextModePicture, "ResetCommand");
  ResetCommand->Move(7350, 6660, 1290, 360);
  ResetCommand->SetCaption(QStringLiteral("重置"));
  connect(UpCommand, &Control::Click, this, [&modes](int) { modes.UpCommand_Click(); });
  connect(DownCommand, &Control::Click, this, [&modes](int) { modes.DownCommand_Click(); });
  connect(ResetCommand, &Control::Click, this, [&modes](int) { modes.ResetCommand_Click(); });
  connect(TextModePicture, &Control::MouseMove, this,
          [&modes](int, int, int, float, float) { modes.TextModePicture_MouseMove(); });
  connect(TextPicture, &Control::Click, this, [&modes](int) { modes.TextPicture_Click(); });
  connect(TextPicture, &Control::MouseDown, this,
          [&modes](int, int button, int, float, float) { modes.TextPicture_MouseDown(button); });

  // ---- Full-text page (mode 1): its track and end images; its buttons belong to the playback area.
  AllWordVScrollImage = Track(AllWordTextPicture, "AllWordVScrollImage", *AllWordMoveImage);
  EndImages(IconImage, AllWordTextPicture, elements::kFullTextBarTopEnd, elements::kFullTextBarBottomEnd);

  // ---- Sentence panel (mode 2): the Chinese switch beside the Chinese line, the note box.
  SenChineseCheckImage = new Image(SenModePicture, "SenChineseCheckImage");
  // Both stand left of the panel until the layout pass puts them in the hint row, at its right end.
  SenChineseCheckImage->Move(-870, 6720, 195, 195);
  SenChineseCheckImage->SetStretch(true);
  SenChineseCheckImage->LoadPicture(app.Path(QStringLiteral("Bitmap\\check_1.jpg")));
  SenShowChineseLabel = new Label(SenModePicture, "SenShowChineseLabel");
  SenShowChineseLabel->Move(-875, 6735, 360, 180);
  SenShowChineseLabel->SetBackStyle(0);
  SenShowChineseLabel->SetCaption(QStringLiteral("中文"));
  SenShowChineseLabel->SetAutoSize(true);
  for (Control* toggle : std::initializer_list<Control*>{SenChineseCheckImage, SenShowChineseLabel})
    connect(toggle, &Control::Click, this, [&modes](int) { modes.SenChineseCheckImage_Click(); });
  connect(SenNoteText, &Control::LostFocus, this, [this, &modes](int) { modes.StoreNote(SenNoteText->Text()); });
  // The note panel's box shows what is typed here at once.
  auto copyToNotePanel = [this] { AllNoteText->SetText(SenNoteText->Text()); };
  connect(SenNoteText, &Control::KeyUp, this, [copyToNotePanel](int, int, int) { copyToNotePanel(); });
  connect(SenNoteText, &Control::MouseDown, this, [copyToNotePanel](int, int, int, float, float) { copyToNotePanel(); });

  // ---- Own-voice recording.
  // The compare button stands in the word-by-word panel's row, in the gap between the reading and
  // the word-step buttons.
  RepeatCommand = design::PanelButton(new CommandButton(VoiceModePicture, "RepeatCommand"), *VoiceModePicture, 3200,
                                      QStringLiteral("循环对比"));
  RepeatCommand->SetEnabled(false);
  UserVoiceCommand->SetEnabled(false);
  RecordStopCommand->SetVisible(false);
  connect(RecordCommand, &Control::Click, this, [&modes](int) { modes.RecordCommand_Click(); });
  connect(RecordStopCommand, &Control::Click, this, [&modes](int) { modes.RecordStopCommand_Click(); });
  connect(UserVoiceCommand, &Control::Click, this, [&modes](int) { modes.UserVoiceCommand_Click(); });
}

}  // namespace sundrel
