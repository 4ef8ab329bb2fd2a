#include "authoring/form6.h"

#include "app/app.h"

namespace sundrel {

Form6::Form6(App& app_) : Form("Form6"), app(app_) {
  SetCaption(QStringLiteral("句子修改"));
  SetShowInTaskbar(false);
}

}  // namespace sundrel
