#pragma once
// A text box: one line, or several with MultiLine. Change is raised whenever the text changes, by
// typing or by the program. Line breaks read back as "\n". Positions (SelStart) count characters
// from 0.
//
// The box makes its Qt editor when it is first shown or something besides its text and options is
// asked of it (the selection, a position, the caret, the focus); until then it holds its text as the
// editor would give it back and raises Change as the editor would have. An empty many-line box
// without frame or scroll bars that shows with its window, before the window's first paint, draws
// what its editor would show (its back colour) and makes the editor right after the first view (a
// press on it, or anything asked of it, makes the editor at once).
//
// Some typing boxes must not open the standard edit menu on a right click: SetNoContextMenu(true)
// swallows the request while the mouse events still reach the handlers. A new element of a control
// array does not take the switch over from its template; it is set on each box.

#include "platform/controls/control.h"

class QLineEdit;
class QPlainTextEdit;

namespace sundrel {

class TextBox : public Control {
  Q_OBJECT

 public:
  TextBox(QWidget* container, const QString& name, int index = -1);

  QString Text() const;
  void SetText(const QString& text);

  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool on);
  // Read-only for the user; the program still sets the text.
  bool Locked() const { return locked_; }
  void SetLocked(bool on);
  // One character shown for every typed one; empty for plain text. Single-line boxes only.
  const QString& PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(const QString& character);
  // The most characters the user can type; 0 for no limit. Single-line boxes only.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length);
  // 0 left, 1 right, 2 centre (single-line boxes).
  int Alignment() const { return alignment_; }
  void SetAlignment(int alignment);
  // 0 none, 1 a single frame.
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style);
  // Multi-line boxes: 0 none, 1 horizontal (no wrapping), 2 vertical, 3 both.
  int ScrollBars() const { return scrollBars_; }
  void SetScrollBars(int bars);

  int SelStart() const;
  int SelLength() const;
  QString SelText() const;
  void SetSelStart(int start);  // also clears the selection
  void SetSelLength(int length);
  void SetSelText(const QString& text);  // replaces the selection

  bool NoContextMenu() const { return ContextMenuSuppressed(); }
  void SetNoContextMenu(bool on) { SetContextMenuSuppressed(on); }

  // A box for typing English letter by letter takes no input-method composition (no pre-edit).
  bool InputMethodEnabled() const { return inputMethod_; }
  void SetInputMethodEnabled(bool on);

  // The index of the character nearest a point in twips inside the box.
  int CharFromPos(float x, float y) const;
  // Hides the caret until the box next receives the focus.
  void HideCaret();
  // The height in twips in which the box shows its whole text at its width: a multi-line box's
  // lines wrapped as its editor wraps them (in the fonts that stand in for characters its font
  // lacks), and its frame and margins.
  float WholeTextHeight() const;

  void CopyFrom(const TextBox& source);

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void FocusArriving() override;
  void NeedInputWidget() override { NeedEditor(); }

 private:
  // Makes the editor of the kind MultiLine asks for, with the text, replacing the one there is.
  void MakeEditor();
  // Makes the editor if the box has none yet. Only the box's own operations come here: no box is
  // made const.
  void NeedEditor() const;
  QWidget* Editor() const;
  // Whether the box, shown now, looks the same without its editor: empty, many-line, without frame
  // or scroll bars.
  bool LooksTheSameWithoutEditor() const;
  // Leaves the making of the editor of a box shown before its window's first view until after it.
  bool EditorWaitsForFirstView();
  // A box whose editor waits takes it as soon as it would show more than its back colour.
  void MakeEditorWhenLookChanges();
  // The most characters the one-line editor holds.
  int LineLimit() const;
  void ApplyOptions();
  void TextEdited();
  // Raises Change when `now` differs from the text last reported.
  void TextBecomes(const QString& now);

  QLineEdit* line_ = nullptr;
  QPlainTextEdit* multi_ = nullptr;
  bool multiLine_ = false;
  // The text Change last reported: the editor's text between events, and the box's text while it
  // has no editor.
  QString lastText_;
  bool locked_ = false;
  QString passwordChar_;
  int maxLength_ = 0;
  int alignment_ = 0;
  int borderStyle_ = 1;
  int scrollBars_ = 0;
  bool inputMethod_ = true;
  bool replacing_ = false;
  bool editorWaiting_ = false;  // for the first view of the window
  // A press came before the editor: the box passes its mouse events on until the release.
  bool pressedBeforeEditor_ = false;
  bool passingOn_ = false;
};

}  // namespace sundrel
