#pragma once
// The font dialog of the common dialog control (CommonDialog1): the caller gives it a font name,
// a size and the flags, shows it, and reads the chosen name and size back. What answers it is a
// FontDialogService: by default Qt's font dialog, in tests a ScriptedFontDialog that records what
// was asked and answers from a queue. Only the face name and the size are taken from a choice.

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace sundrel {

struct FontChoice {
  QString name;
  float size = 0;
  bool operator==(const FontChoice&) const = default;
};

class FontDialogService {
 public:
  virtual ~FontDialogService() = default;
  // The chosen font; none when the dialog was cancelled.
  virtual std::optional<FontChoice> ChooseFont(const FontChoice& initial, int flags) = 0;
};

// Installs `service` for every later font dialog (not owned); nullptr restores Qt's dialog.
void InstallFontDialogService(FontDialogService* service);

// The main window's common dialog control, as far as its font dialog goes.
class CommonDialog {
 public:
  QString FontName;
  float FontSize = 0;
  int Flags = 0;  // 1 screen fonts, 4 a Help button: kept, Qt's dialog has neither choice
  // Shows the font dialog with FontName and FontSize; on a choice they take the chosen font and
  // the result is true; cancelled, they stay and the result is false.
  bool ShowFont();
};

// The test answerer; it installs itself while it exists. With an empty queue a dialog is cancelled.
class ScriptedFontDialog : public FontDialogService {
 public:
  struct Shown {
    FontChoice initial;
    int flags = 0;
  };
  ScriptedFontDialog();
  ~ScriptedFontDialog() override;
  void Answer(std::optional<FontChoice> choice) { answers_.push_back(std::move(choice)); }
  const std::vector<Shown>& Log() const { return log_; }
  // Called with each dialog while it is shown, so that a test can see what stood around it then.
  std::function<void()> OnShown;
  std::optional<FontChoice> ChooseFont(const FontChoice& initial, int flags) override;

 private:
  std::deque<std::optional<FontChoice>> answers_;
  std::vector<Shown> log_;
  FontDialogService* previous_;
};

}  // namespace sundrel
