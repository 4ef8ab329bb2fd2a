#pragma once
// A rich-text box: a multi-line text whose characters carry their own font, size, weight, colour and
// underline, and whose paragraphs may carry a bullet. Most data files pass through a hidden one: the
// box loads a file by name (rich text and plain text both load; the box holds the file's text), the
// program works on Text, and the box saves its text as a rich-text document or as plain text.
//
// Replacing the whole text puts all of it in the box's own font and colour (a box out of sight takes
// it into its document only when it is shown or something besides its text is asked of it, and
// makes its Qt editor only then).
// Positions (SelStart) count characters from 0, a line break being one character "\n". The box has
// no context menu.

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <memory>
#include <optional>

#include "platform/controls/control.h"

class QTextCharFormat;
class QTextCursor;
class QTextEdit;

namespace sundrel {

inline constexpr int rtfRTF = 0;   // save as a rich-text document
inline constexpr int rtfText = 1;  // save as plain text

class RichTextBox : public Control {
  Q_OBJECT

 public:
  RichTextBox(QWidget* container, const QString& name, int index = -1);

  // The box's edits made while one of these lives are laid out (and reported as one Change) when
  // it ends: a run of changes over one text, such as a dictionary entry styled part by part, lays
  // the document out once instead of after every change. The text and the selection follow each
  // edit at once as before; the run is one step for the editor's undo.
  class EditBlock {
   public:
    explicit EditBlock(RichTextBox& box);
    ~EditBlock();
    EditBlock(const EditBlock&) = delete;
    EditBlock& operator=(const EditBlock&) = delete;

   private:
    RichTextBox& box_;
    std::unique_ptr<QTextCursor> edits_;      // keeps the document's edit block open
    std::unique_ptr<QTextCursor> selection_;  // the box's selection while the block lasts
  };

  QString Text() const;
  void SetText(const QString& text);

  // Loads the file's text through ReadDocumentText. A file that is missing or unreadable leaves the
  // text as it was and gives false.
  bool LoadFile(const QString& path);
  // Saves the text with SaveDocumentRtf (rtfRTF) or SaveDocumentPlain (rtfText); false when nothing
  // was written.
  bool SaveFile(const QString& path, int fileType = rtfRTF);
  // Shows the file as the box's file name does: a rich-text document with its own formatting
  // (what it leaves unset in the box's font), any other file as plain text in the box's font.
  // A file that is missing or unreadable leaves the box as it was and gives false.
  bool SetFileName(const QString& path);

  bool Locked() const { return locked_; }
  void SetLocked(bool on);

  // The scroll bars that may appear when the text needs them: 0 none, 1 horizontal, 2 vertical,
  // 3 both (unless set). A box sized for its text takes none, so that no bar takes room from the
  // text it is sized for.
  int ScrollBars() const { return scrollBars_; }
  void SetScrollBars(int bars);

  int SelStart() const;
  int SelLength() const;
  QString SelText() const;
  void SetSelStart(int start);  // also clears the selection
  void SetSelLength(int length);
  void SetSelText(const QString& text);

  // The format of the selection (with no selection: of the text typed next). The getters read the
  // character at the start of the selection.
  QString SelFontName() const;
  float SelFontSize() const;
  bool SelBold() const;
  bool SelItalic() const;
  bool SelUnderline() const;
  qint32 SelColor() const;
  bool SelBullet() const;
  void SetSelFontName(const QString& name);
  void SetSelFontSize(float points);
  void SetSelBold(bool on);
  void SetSelItalic(bool on);
  void SetSelUnderline(bool on);
  bool SetSelColor(qint64 number);
  void SetSelBullet(bool on);

  // How the box lays a text out, for a box sized from a text measured line by line elsewhere (in
  // labels): the room between its edge and its text on each side (the editor's frame and the
  // document's margin), and the size of one line of `text` in `font` (its advance, and the font's
  // height with the line gap under it, which a label's height leaves out). In twips; neither makes
  // the editor.
  float TextInsetTwips() const;
  static QSizeF LineSizeTwips(const FontSpec& font, const QString& text);

  // The index of the character nearest a point in twips inside the box.
  int CharFromPos(float x, float y) const;
  // Hides the caret until the box next receives the focus.
  void HideCaret();

  void CopyFrom(const RichTextBox& source);

 protected:
  void showEvent(QShowEvent* event) override;
  void FocusArriving() override;

 private:
  // A whole text set while the box was out of sight, with the font and colour it takes.
  struct PendingText {
    QString text;
    QFont font;
    QColor color;
  };

  void MergeSelectionFormat(const QTextCharFormat& format);
  QTextCharFormat FormatAtSelection() const;
  // The selection: the editor's, or an edit block's while one lives.
  QTextCursor Selection() const;
  void SetSelection(const QTextCursor& cursor);
  void TextEdited();
  void ApplyScrollBars(QTextEdit& edit) const;
  // The text set last put in the document, if it is not there yet.
  void PutPendingText() const;
  // The editor, made if the box has none yet; Edit() besides holds every text set. Only the box's
  // own operations come here: no box is made const.
  QTextEdit* Editor() const;
  QTextEdit* Edit() const;

  QTextEdit* edit_ = nullptr;
  QTextCursor* blockSelection_ = nullptr;
  mutable std::optional<PendingText> pending_;
  QString lastText_;
  bool locked_ = false;
  int scrollBars_ = 3;
  mutable bool replacing_ = false;
};

}  // namespace sundrel
