// The main window's design: the text-recall panel's settings button and the events of its rows,
// its page, the page's thumb and the focus holder Combo1.

#include "app/app.h"
#include "modes/exercises/exercises.h"
#include "modes/mode_control.h"
#include "window/design/form1.h"

namespace sundrel {

void Form1::ConnectTextRecall() {
  Exercises& recall = app.exercises();
  ModeControl& modes = app.modes();
  // The settings button stands left of the reset button, in the panel's bottom row.
  OptionCommand = new CommandButton(TextModePicture, "OptionCommand");
  OptionCommand->Move(ResetCommand->Left() - 1335, ResetCommand->Top(), 1290, 360);
  OptionCommand->SetCaption(QStringLiteral("设置"));
  connect(OptionCommand, &Control::Click, this, [&recall](int) { recall.OptionCommand_Click(); });

  // ---- The rows: the Chinese label and its taller click area answer alike.
  for (DrawnArray<DrawnLabel>* line : {&ChineseTextLabel, &ChinesePointLabel}) {
    const bool pointArea = line == &ChinesePointLabel;
    line->Connect(&DrawnEvents::MouseDown, this,
                  [&recall](int row, int, int, float, float) { recall.ChineseRow_MouseDown(row); });
    line->Connect(&DrawnEvents::MouseUp, this,
                  [&recall, pointArea](int row, int, int, float, float) { recall.ChineseRow_MouseUp(row, pointArea); });
    line->Connect(&DrawnEvents::MouseMove, this, [&recall, pointArea](int row, int, int, float, float) {
      recall.ChineseRow_MouseMove(row, pointArea);
    });
  }
  Text2.Connect(&DrawnEvents::MouseDown, this,
                [&recall](int row, int button, int, float, float) { recall.Text2_MouseDown(row, button); });
  Text2.Connect(&DrawnEvents::MouseUp, this,
                [&recall](int row, int button, int, float x, float y) { recall.Text2_MouseUp(row, button, x, y); });
  Text2.Connect(&DrawnEvents::MouseMove, this, [&recall](int row, int, int, float, float) { recall.Text2_MouseMove(row); });
  HornImage.Connect(&DrawnEvents::MouseDown, this,
                    [&recall](int row, int, int, float, float) { recall.HornImage_MouseDown(row); });
  HornImage.Connect(&DrawnEvents::MouseUp, this,
                    [&recall](int row, int button, int, float, float) { recall.HornImage_MouseUp(row, button); });

  // ---- The page, its viewport, the panel, the thumb and the keys.
  connect(MainPicture.data(), &Control::MouseDown, this,
          [&recall](int, int button, int, float, float) { recall.MainPicture_MouseDown(button); });
  connect(MainPicture.data(), &Control::Click, this, [&modes](int) { modes.TextPicture_Click(); });
  connect(MainPicture.data(), &Control::MouseMove, this, [&recall](int, int, int, float, float) { recall.MainPicture_MouseMove(); });
  connect(TextPicture, &Control::MouseMove, this, [&recall](int, int, int, float, float) { recall.TextPicture_MouseMove(); });
  connect(TextModePicture, &Control::MouseUp, this, [&recall](int, int, int, float, float) { recall.TextModePicture_MouseUp(); });
  connect(MoveImage.data(), &Control::MouseDown, this, [&recall](int, int, int, float, float y) { recall.MoveImage_MouseDown(y); });
  connect(MoveImage.data(), &Control::MouseMove, this,
          [&recall](int, int button, int, float, float y) { recall.MoveImage_MouseMove(button, y); });
  connect(Combo1, &Control::KeyDown, this, [&recall](int, int keyCode, int) { recall.Combo1_KeyDown(keyCode); });
}

}  // namespace sundrel
