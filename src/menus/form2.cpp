#include "menus/form2.h"

namespace sundrel {

Form2::Form2(App& app_) : Form("Form2"), app(app_) {
  ShowTextMode.Add(0, this)->SetCaption(QStringLiteral("显示全文"));
  ShowTextMode.Add(1, this)->SetCaption(QStringLiteral("只显示重点句"));
  ShowKeySen = new MenuItem(this, QStringLiteral("ShowKeySen"));
  ShowKeySen->SetCaption(QStringLiteral("重点句高亮显示"));
  SetSenColor = new MenuItem(this, QStringLiteral("SetSenColor"));
  SetSenColor->SetCaption(QStringLiteral("设置重点句高亮色"));
  TextStyle.Add(0, this)->SetCaption(QStringLiteral("中英对照"));
  TextStyle.Add(1, this)->SetCaption(QStringLiteral("英文模式"));
}

}  // namespace sundrel
