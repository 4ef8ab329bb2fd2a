#include "authoring/form8.h"

#include "app/app.h"
#include "authoring/logging.h"
#include "library/lesson_file.h"
#include "platform/text_files.h"

namespace sundrel {

Form8::Form8(App& app_) : Form("Form8"), app(app_), Timer1(app_.timers, 100) {
  SetCaption(QStringLiteral("添加句子"));
  SetBackColor(RGB(255, 255, 255));
  Move(0, 0, 7200, 4200);
  Combo2 = new ComboBox(this, "Combo2", -1, 2);
  Combo2->Move(240, 240, 3240, 315);
  Combo1 = new ComboBox(this, "Combo1", -1, 2);
  Combo1->Move(3720, 240, 3240, 315);
  Text2 = new TextBox(this, "Text2");
  Text2->Move(240, 840, 6720, 1140);
  Text2->SetMultiLine(true);
  Text3 = new TextBox(this, "Text3");
  Text3->Move(240, 2280, 6720, 1140);
  Text3->SetMultiLine(true);
  Timer1.setSingleShot(true);
  connect(&Timer1, &Timer::tick, this, [this] { Text2->SetFocus(); });
}

void Form8::Form_Load() {
  const auto& s = app.state;
  for (const QString& book : {s.NewBook1, s.NewBook2, s.NewBook3}) Combo2->AddItem(book);
  const auto path = app.data.Under({"SETTING", "BookList", s.PickBook + ".dat"});
  const auto text = path ? ReadDocumentText(*path) : std::nullopt;
  if (!text) {
    qCDebug(lcAuthoring) << "Form8::Form_Load: title list missing or unreadable for" << s.PickBook;
    return;
  }
  for (const QString& title : lesson::ParseTitleList(*text).value_or(QStringList())) Combo1->AddItem(title);
}

}  // namespace sundrel
