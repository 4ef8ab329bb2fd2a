// The openers of the settings menus: a panel's right button, a click on its settings icon (and the
// play buttons' right button, while the default engine plays) pops the panel's menu of Form2 up at
// the mouse pointer.

#include <functional>

#include "app/app.h"
#include "library/lesson_file.h"
#include "menus/form2.h"
#include "presentation/current_sentence.h"
#include "presentation/lesson_view.h"
#include "window/commands/commands.h"
#include "window/design/form1.h"
#include "window/frame/window_frame.h"

namespace sundrel {

namespace {

constexpr int kRightButton = 2;

}  // namespace

void Form1::ConnectMenuOpeners() {
  // The right button pressed on `control` opens `menu` (a member of Form2), after `before`.
  auto onRightDown = [this](Control* control, MenuItem* Form2::*menu, std::function<void()> before = {}) {
    if (!control) return;
    connect(control, &Control::MouseDown, this, [this, menu, before](int, int button, int, float, float) {
      if (button != kRightButton) return;
      if (before) before();
      (app.Form2.Get().*menu)->Popup();
    });
  };
  auto hidePanel = [this](int index) { return [this, index] { Picture7(index).SetVisible(false); }; };

  onRightDown(VoiceModePicture, &Form2::RecordSet, hidePanel(63));
  onRightDown(BackModePicture, &Form2::BackSet);
  onRightDown(OrderModePicture, &Form2::OrderSet);
  onRightDown(WriteWordModePicture, &Form2::WriteSet);
  onRightDown(ClickWordModePicture, &Form2::ClickSet);
  onRightDown(SenModePicture, &Form2::SenModeSet);
  onRightDown(WriteModePicture, &Form2::PenModeSet);
  onRightDown(WriteText, &Form2::PenModeSet);
  onRightDown(CurrentWordModePicture, &Form2::CurrentWordModeSet, hidePanel(59));

  // The full-text page: the key-sentence item names what it will do for the current sentence.
  auto fullText = [this] {
    Form2& menus = app.Form2.Get();
    const bool key = lesson::IsKeySentence(LessonView(*this).record(app.state.f));
    menus.SetKeySen->SetCaption(key ? QStringLiteral("取消当前句为重点句") : QStringLiteral("将当前句设为重点句"));
  };
  onRightDown(AllWordMainPicture, &Form2::AllModeSet, fullText);
  onRightDown(AllWordTextPicture, &Form2::AllModeSet, fullText);
  AllChineseLabel.Connect(&DrawnEvents::MouseDown, this, [this, fullText](int, int button, int, float, float) {
    if (button != kRightButton) return;
    fullText();
    app.Form2->AllModeSet->Popup();
  });
  // The settings icons Image10, one per panel: a click opens that panel's menu.
  Commands& commands = app.commands();
  Image10.Connect(&Control::Click, this, [&commands](int index) { commands.Image10_Click(index); });

  // Mini strip: any button released on the strip or its Chinese line; a press on its icon.
  auto mini = [this](int, int, int, float, float) { app.Form2->MiniSet->Popup(); };
  // A release on the strip's background ends the card's editing state first.
  if (MiniModePicture) {
    connect(MiniModePicture, &Control::MouseUp, this, [this] { app.frame().MiniModePicture_MouseUp(); });
  }
  if (MiniChineseTextLabel) connect(MiniChineseTextLabel, &Control::MouseUp, this, mini);

  // The play buttons' speed menu, only while the default engine plays.
  auto speed = [this](int button) { app.presentation().SenPlayCommand_MouseDown(button); };
  if (SenPlayCommand) {
    connect(SenPlayCommand, &Control::MouseDown, this, [speed](int, int button, int, float, float) { speed(button); });
  }
  struct PlayButton {
    ControlArray<CommandButton>* buttons;
    int index;
  };
  for (const PlayButton& play : {PlayButton{&VoiceModeCommand, 3}, PlayButton{&WriteCommand, 3},
                                 PlayButton{&WriteModeCommand, 0}, PlayButton{&BackModeCommand, 3},
                                 PlayButton{&OrderModeCommand, 3}, PlayButton{&ClickWordModeCommand, 0}}) {
    const int wanted = play.index;
    play.buttons->Connect(&Control::MouseDown, this, [speed, wanted](int index, int button, int, float, float) {
      if (index == wanted) speed(button);
    });
  }
}

}  // namespace sundrel
