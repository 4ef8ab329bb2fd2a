// The playback speed: thirteen two-item groups (0 "常速", 1 "慢速") that always show one choice
// for the whole program. A click sets the default engine's rate, marks the choice everywhere and
// plays the current sentence again from its start. The backup engine has a fixed rate: there a
// click only brings up a notice, and no mark moves, so no menu shows a speed that is not in force.

#include "app/app.h"
#include "app/notice_title.h"
#include "media/playback.h"
#include "media/video.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "platform/dialogs.h"
#include "platform/media/media_player.h"
#include "window/design/form1.h"

namespace sundrel {

namespace {

// In the order in which SetRateMenu marks them.
constexpr ControlArray<MenuItem> Form2::*kSpeedGroups[] = {
    &Form2::PlaySpeedSet,        &Form2::AllSpeedSet, &Form2::OrderSpeedSet, &Form2::SenSpeedSet,
    &Form2::WriteSpeedSet,       &Form2::ClickSpeedSet, &Form2::MiniSpeedSet, &Form2::CurrentWordSpeedSet,
    &Form2::PenSpeedSet,         &Form2::BackSpeedSet, &Form2::YlSpeedSet,   &Form2::RecordSpeedSet,
    &Form2::VideoSpeedSet,
};

constexpr double kRates[] = {1.0, 0.5};

const QString kFixedRateNotice = QStringLiteral(
    "您当前使用的备用发音引擎不支持变速播放，请在“全文浏览”界面右上角点击“设置”-“选择发音引擎”，选择“默认引擎”。");

}  // namespace

void Form2::ConnectSpeedGroups() {
  for (auto group : kSpeedGroups) {
    ControlArray<MenuItem>& items = this->*group;
    items.Connect(&MenuItem::Click, this, [this, &items](int index) { SpeedClick(items, index); });
  }
}

void Form2::SpeedClick(ControlArray<MenuItem>& group, int index) {
  if (index != 0 && index != 1) return;
  // 1-2.
  RateIndex = index;
  const bool applied = SetRateMenu();
  // 3. A refused choice moves no mark at all.
  if (!applied) return;
  group(LastChecked(group)).SetChecked(false);
  group(index).SetChecked(true);
  lastChecked_[&group] = static_cast<qint16>(index);
}

bool Form2::SetRateMenu() {
  // 1. The backup engine plays at one speed only.
  if (app.media().BackupEngine()) {
    MsgBox(kFixedRateNotice, vbInformation, kNoticeTitle);
    return false;
  }
  if (!RateIndex) return false;
  // 2-3. Every group shows the choice, then the player takes its rate.
  MarkSpeed(*RateIndex);
  app.media().WindowsMediaPlayer1().setRate(kRates[*RateIndex]);
  // 4. The sentence starts again at the new speed, its readings counted afresh.
  auto& form = app.Form1.Get();
  form.ReadTimer->setEnabled(false);
  app.video().VideoTimer.setEnabled(false);
  app.modes().SenPlayCommand_Click();
  return true;
}

void Form2::MarkSpeed(int index) {
  for (auto group : kSpeedGroups) {
    (this->*group)(0).SetChecked(index == 0);
    (this->*group)(1).SetChecked(index == 1);
    lastChecked_[&(this->*group)] = static_cast<qint16>(index);
  }
}

}  // namespace sundrel
