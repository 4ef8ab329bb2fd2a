#include "authoring/form6.h"

namespace sundrel {

Form6::Form6() : Form("Form6") {
  SetCaption(QStringLiteral("句子修改"));
  SetShowInTaskbar(false);
}

}  // namespace sundrel
