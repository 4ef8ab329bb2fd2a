#include "menus/form2.h"

#include "app/app.h"
#include "window/design/form1.h"
#include "media/form17.h"
#include "modes/mode_control.h"

namespace sundrel {

QStringList ParseNotebookNames(const QString& list) {
  constexpr int kNotebooks = 10;
  QStringList names;
  // The first character is the list's opening "^"; each name runs up to the next "^".
  qsizetype start = 1;
  while (names.size() < kNotebooks && start < list.size()) {
    const qsizetype end = list.indexOf(QLatin1Char('^'), start);
    if (end < 0) break;  // text after the last "^" names nothing
    names.append(list.mid(start, end - start));
    start = end + 1;
  }
  return names;
}

Form2::Form2(App& app_) : Form("Form2"), app(app_) {
  CreatePacingMenus();
  CreateFullTextMenu();
  CreateWordMenus();
  menuBar_ = {RecordSet, StudyMode,  MiniSet,    BackSet,    OrderSet,           RightMenu, Yl,           WriteSet,
              ClickSet,  SenModeSet, AllModeSet, PenModeSet, CurrentWordModeSet, WordMenu,  VideoModeSet, WordListSet};
  ConnectPacingGroups();
  ConnectSpeedGroups();
  ConnectFullTextOptions();
  ConnectMiniMenu();
  ConnectNoteMenus();
  ConnectDictationMenus();
  SenRecSet.Connect(&MenuItem::Click, this, [this](int index) { app.modes().SenRecSet_Click(index); });
  ConnectToolMenus();
  ConnectWordPanelMenus();
  ConnectPageDisplayMenus();
  ConnectWordListMenus();
  ConnectVideoMenus();
  ConnectExerciseMenus();
  ConnectWordBrowseMenus();
  ConnectFontMenus();
  ConnectColourMenus();
  ConnectShowHideSwitches();
  ConnectWordMenuActions();
}

void Form2::Form_Load() {
  LoadNotebookNames();
  StyleRadioGroups();
}

void Form2::LoadNotebookNames() {
  RichTextBox& box = *app.Form1->BookListRichTextBox;
  const auto path = app.data.Under({"SETTING", "BookList", QStringLiteral("我的笔记本.dat")});
  // A missing list names no notebook; the items keep their captions.
  if (!path || !box.LoadFile(*path)) {
    qCDebug(lcMenus) << "Form2: no notebook-name list";
    return;
  }
  const QStringList names = ParseNotebookNames(box.Text());
  for (int i = 0; i < names.size(); ++i) CurrentNoteIndex(i).SetCaption(names[i]);
}

qint16 Form2::LastChecked(const ControlArray<MenuItem>& group) const {
  const auto it = lastChecked_.find(&group);
  return it == lastChecked_.end() ? 0 : it->second;
}

void Form2::KeepChoice(ControlArray<MenuItem>& group, int index) {
  if (group.Exists(LastChecked(group))) group(LastChecked(group)).SetChecked(false);
  group(index).SetChecked(true);
  lastChecked_[&group] = static_cast<qint16>(index);
}

void Form2::ChooseIn(ControlArray<MenuItem>& group, int index, const std::function<void()>& write) {
  for (MenuItem* item : group.Elements()) item->SetChecked(false);
  write();
  group(index).SetChecked(true);
  KeepChoice(group, index);
}

void Form2::MarkAlone(ControlArray<MenuItem>& group, int index) {
  for (MenuItem* item : group.Elements()) item->SetChecked(item->Index() == index);
}

void Form2::HideInDesign(MenuItem* item) {
  item->SetVisible(false);
  designHidden_.push_back(item);
}

MenuItem* Form2::EntryAt(MenuItem* menu, int position) const {
  if (!menu || position < 0) return nullptr;
  // Positions are those of the design: items that other code shows or hides later (the main
  // window's start-up may run before the bullets are given) keep their places.
  int at = 0;
  for (MenuItem* item : menu->Items()) {
    if (std::find(designHidden_.begin(), designHidden_.end(), item) != designHidden_.end()) continue;
    if (at++ == position) return item;
  }
  return nullptr;
}

void Form2::SetRadioStyle(const MenuItem& item, std::initializer_list<int> path, int position) {
  MenuItem* menu = nullptr;
  bool top = true;
  for (int step : path) {
    if (top) {
      menu = step >= 0 && step < static_cast<int>(menuBar_.size()) ? menuBar_[step] : nullptr;
      top = false;
    } else {
      menu = EntryAt(menu, step);
    }
  }
  MenuItem* entry = EntryAt(menu, position);
  if (!entry) {
    qCDebug(lcMenus) << "Form2: no entry for the bullet of" << item.objectName();
    return;
  }
  entry->SetRadioStyle(true);
  // The entry shows the caption of the item passed, which need not be the entry's own.
  entry->SetShownText(item.Caption());
}


}  // namespace sundrel
