#pragma once
// The message box, the input box, the open-file and save-file dialogs and the font and colour
// dialogs. Code calls MsgBox, InputBox, OpenFileName, SaveFileName and a CommonDialog's ShowFont and
// ShowColor; what answers them is a DialogService: by default the
// real Qt dialogs, in tests a ScriptedDialogs that records what was shown and answers from a queue.
// A real dialog stands centred over the window the learner is in; when that window has just gone
// (or none has the keyboard), over the program's own window.
// The texts and titles are the callers'; an empty title shows the program's title. File filters
// are written as pairs of description and pattern joined by "|" ("WAV file (*.wav)|*.wav").

#include <QColor>
#include <QFont>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace sundrel {

// Buttons, icon and default button of a message box; add one of each group.
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;

// The button that closed a message box.
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

// The buttons of a style, in the order they are shown (the first is default button 1).
std::vector<int> MsgBoxButtons(int style);

class DialogService {
 public:
  virtual ~DialogService() = default;
  // `title` is never empty here. Returns one of vbOK .. vbNo.
  virtual int Message(const QString& prompt, int style, const QString& title) = 0;
  // The typed text; empty when cancelled.
  virtual QString Input(const QString& prompt, const QString& title, const QString& defaultText) = 0;
  // The file chosen, as an absolute path; empty when cancelled. `proposed` is the name the dialog
  // starts with (empty for none). A save dialog asks nothing about an existing file: SaveFileName
  // does that itself.
  virtual QString FileName(bool save, const QString& filter, const QString& title, const QString& proposed) = 0;
  // The font chosen in a font dialog that starts at `start`; nullopt when cancelled.
  virtual std::optional<QFont> Font(const QFont& start) = 0;
  // The colour chosen in a colour dialog; an invalid colour when cancelled.
  virtual QColor Colour() = 0;
};

// A window's common-dialog control, for its font and colour dialogs (shown through the installed
// service). As on the original control, the properties keep what the last dialog left in them.
class CommonDialog {
 public:
  QString FontName;
  float FontSize = 0;  // points, unrounded
  int Flags = 0;       // kept for the callers; the Qt dialogs take no flags
  qint32 Color = 0;    // a colour number, R + 256 G + 65536 B
  // The font dialog, preset with the font that FontName and FontSize are drawn in (the family
  // the name resolves to on this machine). On OK they take the chosen family and point size
  // (its style is not read; a size of 0 or below is not taken), except that the family and the
  // whole size it started on leave FontName and FontSize as they were; false on a cancel,
  // which leaves both.
  bool ShowFont();
  // The colour dialog. On OK Color takes the chosen colour's number; false on a cancel, Color kept.
  bool ShowColor();
};

// Shows a modal message box; returns the button that closed it (closing it otherwise counts as
// Cancel where there is one, else as the only button).
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {});
// Shows a modal input box; returns the text typed, empty on Cancel.
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});
// Shows a modal open-file dialog; returns the chosen file, empty on Cancel.
QString OpenFileName(const QString& filter, const QString& title = {});
// Shows a modal save-file dialog starting with `proposed`; returns the chosen file, empty on
// Cancel. A file that exists already is chosen only after the question whether to replace it is
// answered Yes; No shows the dialog again.
QString SaveFileName(const QString& proposed, const QString& filter, const QString& title = {});
// The file filter in Qt's form ("WAV file (*.wav)"), from the pairs of description and pattern.
QString QtFileFilter(const QString& filter);

// How many message and input boxes have been shown since start. A control that waits for a mouse
// release compares it: a box shown meanwhile took the release.
int ModalBoxesShown();
// The title an empty title stands for; "Sundrel" until the start-up sets the program's own.
const QString& ApplicationTitle();
void SetApplicationTitle(const QString& title);

// Installs `service` for every later MsgBox and InputBox (not owned); nullptr restores the real
// dialogs.
void InstallDialogService(DialogService* service);

// The test answerer. It installs itself while it exists, records every dialog, and answers from its
// queues; with an empty queue a message box answers its default button and an input box its
// pre-filled text.
class ScriptedDialogs : public DialogService {
 public:
  struct Shown {
    bool input = false;  // an input box rather than a message box
    QString prompt;
    QString title;
    int style = 0;        // message boxes: the style given
    QString defaultText;  // input boxes: the pre-filled answer
    bool file = false;    // a file dialog: `prompt` holds its filter, `defaultText` the proposed name
    bool save = false;    // a save-file dialog rather than an open-file one
    bool font = false;    // a font dialog: `defaultText` holds the family it started at, `fontSize` its size
    bool colour = false;  // a colour dialog
    double fontSize = 0;
    int Icon() const { return style & 0x70; }
    int Buttons() const { return style & 0x0F; }
  };

  ScriptedDialogs();
  ~ScriptedDialogs() override;

  void AnswerMessage(int button) { messageAnswers_.push_back(button); }
  void AnswerInput(const QString& text) { inputAnswers_.push_back(text); }
  // The next file dialog chooses `path`; an empty path cancels. With an empty queue a file dialog
  // is cancelled.
  void AnswerFile(const QString& path) { fileAnswers_.push_back(path); }
  // The next font dialog chooses `font` (only its family and point size are read back); nullopt
  // cancels. With an empty queue a font dialog is cancelled.
  void AnswerFont(const std::optional<QFont>& font) { fontAnswers_.push_back(font); }
  // The next colour dialog chooses `colour`; an invalid colour cancels. With an empty queue a colour
  // dialog is cancelled.
  void AnswerColour(const QColor& colour) { colourAnswers_.push_back(colour); }
  const std::vector<Shown>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }
  // Called with each dialog while it is shown, so that a test can see what stood around it then.
  std::function<void(const Shown&)> OnShown;

  int Message(const QString& prompt, int style, const QString& title) override;
  QString Input(const QString& prompt, const QString& title, const QString& defaultText) override;
  QString FileName(bool save, const QString& filter, const QString& title, const QString& proposed) override;
  std::optional<QFont> Font(const QFont& start) override;
  QColor Colour() override;

 private:
  std::deque<int> messageAnswers_;
  std::deque<QString> inputAnswers_;
  std::deque<QString> fileAnswers_;
  std::deque<std::optional<QFont>> fontAnswers_;
  std::deque<QColor> colourAnswers_;
  std::vector<Shown> log_;
  DialogService* previous_;
};

}  // namespace sundrel
