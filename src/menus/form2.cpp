#include "menus/form2.h"

namespace sundrel {

Form2::Form2(App& app_) : Form("Form2"), app(app_) {
  AllSpeedSet.Add(0, this)->SetCaption(QStringLiteral("常速"));
  AllSpeedSet.Add(1, this)->SetCaption(QStringLiteral("慢速"));
  AllSpeedSet(0).SetChecked(true);
  AutoNextLesson = new MenuItem(this, "AutoNextLesson");
  AutoNextLesson->SetCaption(QStringLiteral("自动跳转下一课"));
  ReadEnd.Add(0, this)->SetCaption(QStringLiteral("停止播放"));
  ReadEnd.Add(1, this)->SetCaption(QStringLiteral("返回首句重新播放"));
  ReadEnd.Add(2, this)->SetCaption(QStringLiteral("跳转下一课"));
  ReadEnd(0).SetChecked(true);
  ReadWordSen = new MenuItem(this, "ReadWordSen");
  ReadWordSen->SetCaption(QStringLiteral("读词后朗读句子"));
}

}  // namespace sundrel
