/*
 * Passes a font request to whichever service is installed and copies a returned choice into the
 * control. A null `installed` selects the Qt dialog, built on first use. Scripted dialogs put
 * themselves in that same pointer and restore the former one when destroyed.
 */
#include "platform/font_dialog.h"

#include <QApplication>
#include <QFontDialog>

namespace sundrel {

namespace {

class QtFontDialog : public FontDialogService {
 public:
  std::optional<FontChoice> ChooseFont(const FontChoice& initial, int /*flags*/) override {
    QFont font(initial.name);
    // A size of 0 keeps Qt's default, since Qt takes only sizes above 0.
    if (initial.size > 0) font.setPointSizeF(initial.size);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, QApplication::activeWindow());
    if (!ok) return std::nullopt;
    return FontChoice{chosen.family(), static_cast<float>(chosen.pointSizeF())};
  }
};

FontDialogService* installed = nullptr;

FontDialogService& Current() {
  static QtFontDialog real;
  return installed ? *installed : real;
}

}  // namespace

void InstallFontDialogService(FontDialogService* service) { installed = service; }

bool CommonDialog::ShowFont() {
  const std::optional<FontChoice> chosen = Current().ChooseFont(FontChoice{FontName, FontSize}, Flags);
  if (!chosen) return false;
  FontName = chosen->name;
  FontSize = chosen->size;
  return true;
}

ScriptedFontDialog::ScriptedFontDialog() : previous_(installed) { InstallFontDialogService(this); }

// Nested instances must end in reverse order, or `installed` is left pointing at a destroyed one.
ScriptedFontDialog::~ScriptedFontDialog() { InstallFontDialogService(previous_); }

std::optional<FontChoice> ScriptedFontDialog::ChooseFont(const FontChoice& initial, int flags) {
  log_.push_back({initial, flags});
  // Runs before the queue is read, so the callback can still queue this dialog's answer.
  if (OnShown) OnShown();
  if (answers_.empty()) return std::nullopt;
  const bool chosen = answers_.front().has_value();
  const FontChoice answer = chosen ? *answers_.front() : FontChoice{};
  answers_.pop_front();
  if (!chosen) return std::nullopt;
  return answer;
}

}  // namespace sundrel
