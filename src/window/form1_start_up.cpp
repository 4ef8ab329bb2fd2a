// The main window's design: settings, study logs and counters of start-up, and the
// controls of later panels that start-up touches before those panels are laid out.

#include "app/app.h"
#include "window/form1.h"
#include "window/form1_design.h"

namespace sundrel {

using design::Hidden;

void Form1::CreateStartUpControls() {
  // Counters, dates and lists kept in the captions of the label array. The statistics
  // panel shows some of them; until it is laid out they are holders of state only.
  for (int i : {66,  145, 164, 167, 171, 172, 173, 186, 187, 188, 189, 190, 191,
                192, 193, 194, 196, 198, 199, 200, 201, 202, 203, 204, 207}) {
    Hidden(Label1.Add(i, this));
  }
  for (int i = 199; i <= 204; ++i) Label1(i).SetCaption(QStringLiteral("0"));
  Label1(172).SetCaption(QStringLiteral("-1"));
  Label1(207).SetCaption(QStringLiteral("今天"));
  // The prompts of reverse dictation and the placeholder of free spelling's Chinese line.
  for (int i : {62, 70, 109, 114}) Hidden(Label1.Add(i, this));

  WinTimer = new Timer(app.timers, 10, this);
  WinTimer->setObjectName(QStringLiteral("WinTimer"));
  // The study panels themselves are the lesson loader's (created before these).
  SenNoteText = Hidden(new TextBox(SenModePicture, QStringLiteral("SenNoteText")));
  WordListPicture = Hidden(new PictureBox(this, QStringLiteral("WordListPicture")));
  WordListPicture->SetHeight(360);

  // The six typing boxes.
  CurrentWordWriteText = new TextBox(this, QStringLiteral("CurrentWordWriteText"));
  WriteWordText = new TextBox(WriteWordModePicture, QStringLiteral("WriteWordText"));
  BackText = new TextBox(this, QStringLiteral("BackText"));
  Text1.Add(2, this);
  for (TextBox* box : {CurrentWordWriteText, BackText, Text1[2]}) box->SetVisible(false);

  // Icons whose pictures start-up loads, and the templates of the row icons.
  for (int i : {14, 31, 33}) Hidden(IconImage.Add(i, this));
  Hidden(WordReadImage.Add(0, WordListPicture));
  Hidden(WordAddImage.Add(0, WordListPicture));

  // Free spelling.
  EnglishCheckImage = new Image(WriteModePicture, QStringLiteral("EnglishCheckImage"));
  ChineseCheckImage = new Image(WriteModePicture, QStringLiteral("ChineseCheckImage"));
  WriteSenEnglishLabel = new Label(WriteModePicture, QStringLiteral("WriteSenEnglishLabel"));
  WriteSenChineseLabel = new Label(WriteModePicture, QStringLiteral("WriteSenChineseLabel"));
  RichTextBox2 = new RichTextBox(WriteModePicture, QStringLiteral("RichTextBox2"));

  // Hint labels of the dictation modes.
  CueChineseLabel = new Label(WriteWordModePicture, QStringLiteral("CueChineseLabel"));
  CueFristLabel = new Label(WriteWordModePicture, QStringLiteral("CueFristLabel"));
  WordReadLabel = new Label(WriteWordModePicture, QStringLiteral("WordReadLabel"));
  CuePronLabel = new Label(WriteWordModePicture, QStringLiteral("CuePronLabel"));
  CueWordTextLabel = new Label(WriteWordModePicture, QStringLiteral("CueWordTextLabel"));

  // Word browsing: the dictionary box; the sentence timing panel.
  RichTextBox5 = new RichTextBox(VoiceModePicture, QStringLiteral("RichTextBox5"));
  Hidden(Picture7.Add(20, this));

  connect(WinTimer, &Timer::tick, this, [this] { app.startUp.WinTimer_Timer(); });
}

}  // namespace sundrel
