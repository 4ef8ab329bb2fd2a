/*
 * Holds a text with fonts, colours and bullets in a QTextEdit that is made late. A text set on the
 * box waits in pending_ with its font and colour until the box is shown or something other than
 * the text is needed; Editor() makes the editor, and Edit() also puts the waiting text into it.
 * The selection calls work on a copy of one cursor, the EditBlock's while there is one and
 * otherwise the editor's. Edits end in TextEdited, which raises Change when the text differs from
 * the last one reported.
 */
#include "platform/controls/rich_text_box.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QtMath>
#include <cmath>
#include <algorithm>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>

#include "platform/rtf.h"
#include "platform/text_files.h"
#include "platform/units.h"
#include "platform/values.h"

namespace sundrel {

namespace {

// The room between the editor's frame and its text, set on every editor so that a box sized
// before its editor exists knows it.
constexpr int kDocumentMarginPx = 4;

}  // namespace

RichTextBox::RichTextBox(QWidget* container, const QString& name, int index) : Control(container, name, index) {
  // The editor comes when the box is first shown or needed; a box made on a window already on
  // screen has been shown by Control.
  AwaitInputWidget();
  SetContextMenuSuppressed(true);
  SetBackColor(RGB(255, 255, 255));
  Move(0, 0, 2400, 1800);
  // During the base constructor a show event cannot reach the showEvent override below, so a box
  // already visible gets its editor here.
  if (isVisible()) Edit();
}

// Makes the editor with the settings kept so far, but leaves a waiting text where it is.
// PutPendingText calls this, so calling Edit() from here would recurse.
QTextEdit* RichTextBox::Editor() const {
  if (edit_) return edit_;
  auto* self = const_cast<RichTextBox*>(this);
  auto* edit = new QTextEdit(self);
  edit->setAcceptRichText(false);
  edit->setLineWrapMode(QTextEdit::WidgetWidth);
  edit->document()->setDocumentMargin(kDocumentMarginPx);
  edit->setReadOnly(locked_);
  self->ApplyScrollBars(*edit);
  connect(edit, &QTextEdit::textChanged, self, &RichTextBox::TextEdited);
  self->edit_ = edit;
  self->TakeInputWidget(edit);
  return edit;
}

// Answers from the waiting text without making an editor. Raw text is used because toPlainText
// would turn no-break spaces into plain ones; its paragraph and line separators become \n, one
// character each, so positions in it match the document's.
QString RichTextBox::Text() const {
  if (pending_) return WithDocumentLineBreaks(pending_->text);
  if (!edit_) return QString();
  QString text = edit_->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}

void RichTextBox::SetText(const QString& text) {
  // The whole text anew, all of it in the box's own font and colour; one Change at the end. A box
  // out of sight keeps it until it is shown or something else than its text is asked of it.
  PendingText pending{text, ToQFont(Font()), *ColorFromNumber(ForeColor())};
  // The same text given again while it waits changes nothing (an edited lesson's text is given
  // when it is written and again when it is shown, a hundred thousand characters each time).
  if (pending_ && pending_->text == pending.text && pending_->font == pending.font && pending_->color == pending.color)
    return;
  // A text still waiting is replaced without ever being laid out. TextEdited reads it through
  // Text(), so Change comes at once even for a hidden box.
  pending_ = std::move(pending);
  if (isVisible()) Edit();
  TextEdited();
}

void RichTextBox::PutPendingText() const {
  if (!pending_) return;
  QTextEdit* edit = Editor();
  // Taken out before the document is touched, so that a nested Edit() finds nothing to put and
  // Text() reads the document.
  const PendingText pending = std::move(*pending_);
  pending_.reset();
  // clear() and insertText() each signal a change; without the flag a handler would see an empty
  // text in between.
  replacing_ = true;
  edit->clear();
  QTextCharFormat plain;
  plain.setFont(pending.font);
  plain.setForeground(pending.color);
  QTextCursor cursor(edit->document());
  cursor.setBlockFormat(QTextBlockFormat());
  cursor.insertText(pending.text, plain);
  cursor.setPosition(0);
  edit->setTextCursor(cursor);
  // Set after the cursor, since moving the cursor takes the format from where it lands. With an
  // empty text this is what gives typed characters the box's font and colour.
  edit->setCurrentCharFormat(plain);
  replacing_ = false;
}

// For whatever reads or changes the document. Settings that do not depend on the text can use
// Editor() and leave the text waiting.
QTextEdit* RichTextBox::Edit() const {
  PutPendingText();
  return Editor();
}

// A text set before the block is put in the document first, outside it. The selection is held
// by the block: the editor's own cursor, set at every step, lays out the line it stands on to keep
// it in view.
RichTextBox::EditBlock::EditBlock(RichTextBox& box)
    : box_(box),
      edits_(std::make_unique<QTextCursor>(box.Edit()->document())),
      selection_(std::make_unique<QTextCursor>(box.Edit()->textCursor())) {
  // The edit block covers the whole document, whichever cursor makes the edits, so layout and
  // textChanged wait for its end.
  edits_->beginEditBlock();
  box_.blockSelection_ = selection_.get();
}

// The pointer is cleared first, so a Change handler run by endEditBlock works on the editor's own
// cursor. The block's selection goes to the editor last, in one step.
RichTextBox::EditBlock::~EditBlock() {
  box_.blockSelection_ = nullptr;
  edits_->endEditBlock();
  box_.Edit()->setTextCursor(*selection_);
}

// Returns a copy: text edited through it reaches the document, but a moved position or selection
// counts only once it is handed to SetSelection.
QTextCursor RichTextBox::Selection() const {
  QTextEdit* edit = Edit();
  return blockSelection_ ? *blockSelection_ : edit->textCursor();
}

void RichTextBox::SetSelection(const QTextCursor& cursor) {
  if (blockSelection_) {
    *blockSelection_ = cursor;
  } else {
    Edit()->setTextCursor(cursor);
  }
}

// Qt signals textChanged for formatting too, so the texts are compared: making a word bold raises
// no Change. lastText_ is set before the emit, so a handler that sets the same text again ends
// there.
void RichTextBox::TextEdited() {
  if (replacing_) return;
  const QString now = Text();
  if (now == lastText_) return;
  lastText_ = now;
  emit Change(Index());
}

bool RichTextBox::LoadFile(const QString& path) {
  const std::optional<QString> text = ReadDocumentText(path);
  if (!text) return false;
  SetText(*text);
  return true;
}

// Plain text goes the way of SetText and may wait. An RTF document carries its own formats, so it
// is read straight into the editor's document, which is made even for a hidden box.
bool RichTextBox::SetFileName(const QString& path) {
  const std::optional<QByteArray> bytes = ReadFileBytes(path);
  if (!bytes) return false;
  const std::optional<QByteArray> document = RtfDocumentIn(*bytes);
  if (!document) {
    SetText(DecodePlainText(*bytes));
    return true;
  }
  replacing_ = true;
  // An older text still waiting would otherwise replace the loaded document at the next Edit().
  pending_.reset();
  QTextEdit* edit = Editor();
  rtf::ReadDocument(*document, *edit->document());
  QTextCursor start(edit->document());
  edit->setTextCursor(start);
  replacing_ = false;
  TextEdited();
  return true;
}

// Every type but rtfText is written as RTF. Both writers get Text(), so saving a waiting text
// makes no editor.
bool RichTextBox::SaveFile(const QString& path, int fileType) {
  return fileType == rtfText ? SaveDocumentPlain(path, Text()) : SaveDocumentRtf(path, Text());
}

// Stops the user's typing only; the program's own calls still change the text. Without an editor
// the flag waits for Editor() to apply it.
void RichTextBox::SetLocked(bool on) {
  locked_ = on;
  if (edit_) edit_->setReadOnly(on);
}

// 0 is none, 1 horizontal, 2 vertical, 3 both; other numbers are ignored. A bar asked for appears
// only when the text needs it.
void RichTextBox::SetScrollBars(int bars) {
  if (bars < 0 || bars > 3) return;
  scrollBars_ = bars;
  if (edit_) ApplyScrollBars(*edit_);
}

void RichTextBox::ApplyScrollBars(QTextEdit& edit) const {
  const bool horizontal = scrollBars_ == 1 || scrollBars_ == 3;
  const bool vertical = scrollBars_ == 2 || scrollBars_ == 3;
  edit.setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  edit.setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// The distance from the box's edge to its text. Before there is an editor it is worked out from
// the style, so that asking does not make one; a frame of 2 pixels gives 2 + 4 = 6 pixels. Both
// ways agree only while Editor() sets kDocumentMarginPx.
float RichTextBox::TextInsetTwips() const {
  if (edit_) return static_cast<float>(PixelsToTwips(edit_->frameWidth() + qCeil(edit_->document()->documentMargin())));
  // The frame the editor will have: QTextEdit's own, a sunken styled panel, in this box's style.
  QStyleOptionFrame frame;
  frame.initFrom(this);
  frame.frameShape = QFrame::StyledPanel;
  frame.state |= QStyle::State_Sunken;
  frame.lineWidth = 1;
  const int frameWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
  return static_cast<float>(PixelsToTwips(frameWidth + kDocumentMarginPx));
}

// Rounded up to whole pixels, so that the text is not cut: a width of 40.2 counts as 41.
QSizeF RichTextBox::LineSizeTwips(const FontSpec& font, const QString& text) {
  const QFontMetricsF metrics(ToQFont(font));
  return {PixelsToTwips(static_cast<int>(std::ceil(metrics.horizontalAdvance(text)))),
          PixelsToTwips(static_cast<int>(std::ceil(metrics.lineSpacing())))};
}

int RichTextBox::SelStart() const { return Selection().selectionStart(); }

int RichTextBox::SelLength() const {
  const QTextCursor cursor = Selection();
  return cursor.selectionEnd() - cursor.selectionStart();
}

QString RichTextBox::SelText() const {
  QString text = Selection().selectedText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}

// Drops the selection, so the start is set before the length. Qt ignores a position past the end,
// hence the limit: in a text of 5 characters, 9 becomes 5.
void RichTextBox::SetSelStart(int start) {
  if (start < 0) return;
  QTextCursor cursor = Selection();
  cursor.movePosition(QTextCursor::End);
  cursor.setPosition(std::min(start, cursor.position()));
  SetSelection(cursor);
}

void RichTextBox::SetSelLength(int length) {
  if (length < 0) return;
  QTextCursor cursor = Selection();
  // Read before the move to the end, which drops the selection. With 5 characters, a start of 3
  // and a length of 10, the end is 5 and two characters are selected.
  const int start = cursor.selectionStart();
  cursor.movePosition(QTextCursor::End);
  const int end = std::min(start + length, cursor.position());
  cursor.setPosition(start);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  SetSelection(cursor);
}

// Replaces the selected text, or inserts at the caret when nothing is selected; the caret then
// stands after the new text with no selection.
void RichTextBox::SetSelText(const QString& text) {
  QTextCursor cursor = Selection();
  cursor.insertText(text);
  SetSelection(cursor);
}

// A selection of mixed formats answers for its first character: from 4 to 9, the format is read at
// position 5. With no selection it is the format that typed text would take.
QTextCharFormat RichTextBox::FormatAtSelection() const {
  QTextCursor cursor = Selection();
  if (!cursor.hasSelection()) return blockSelection_ ? blockSelection_->charFormat() : Edit()->currentCharFormat();
  // The format of the first selected character is the one after its position.
  cursor.setPosition(cursor.selectionStart() + 1);
  return cursor.charFormat();
}

// Changes only the properties set in `format`, which is why each setter below fills in just one.
// With nothing selected the format is kept for text still to come, so it must go to the block's
// own cursor; on the copy it would be lost.
void RichTextBox::MergeSelectionFormat(const QTextCharFormat& format) {
  QTextCursor cursor = Selection();
  if (cursor.hasSelection()) {
    cursor.mergeCharFormat(format);
  } else if (blockSelection_) {
    blockSelection_->mergeCharFormat(format);
  } else {
    Edit()->mergeCurrentCharFormat(format);
  }
}

QString RichTextBox::SelFontName() const {
  const QStringList families = FormatAtSelection().fontFamilies().toStringList();
  return families.isEmpty() ? Font().name : families.first();
}

float RichTextBox::SelFontSize() const {
  const qreal size = FormatAtSelection().fontPointSize();
  return size > 0 ? static_cast<float>(size) : Font().size;
}

bool RichTextBox::SelBold() const { return FormatAtSelection().fontWeight() >= QFont::Bold; }
bool RichTextBox::SelItalic() const { return FormatAtSelection().fontItalic(); }
bool RichTextBox::SelUnderline() const { return FormatAtSelection().fontUnderline(); }

qint32 RichTextBox::SelColor() const {
  const QTextCharFormat format = FormatAtSelection();
  // A format without a colour of its own would answer with Qt's default brush, not the box's
  // colour.
  if (!format.hasProperty(QTextFormat::ForegroundBrush)) return ForeColor();
  return ColorNumber(format.foreground().color());
}

// A list of another style, such as a numbered one, does not count.
bool RichTextBox::SelBullet() const {
  const QTextList* list = Selection().currentList();
  return list && list->format().style() == QTextListFormat::ListDisc;
}

void RichTextBox::SetSelFontName(const QString& name) {
  QTextCharFormat format;
  format.setFontFamilies({name});
  MergeSelectionFormat(format);
}

void RichTextBox::SetSelFontSize(float points) {
  // Also refuses NaN.
  if (!(points > 0)) return;
  QTextCharFormat format;
  format.setFontPointSize(points);
  MergeSelectionFormat(format);
}

void RichTextBox::SetSelBold(bool on) {
  QTextCharFormat format;
  format.setFontWeight(on ? QFont::Bold : QFont::Normal);
  MergeSelectionFormat(format);
}

void RichTextBox::SetSelItalic(bool on) {
  QTextCharFormat format;
  format.setFontItalic(on);
  MergeSelectionFormat(format);
}

void RichTextBox::SetSelUnderline(bool on) {
  QTextCharFormat format;
  format.setFontUnderline(on);
  MergeSelectionFormat(format);
}

bool RichTextBox::SetSelColor(qint64 number) {
  const auto color = ColorFromNumber(number);
  if (!color) return false;
  QTextCharFormat format;
  format.setForeground(*color);
  MergeSelectionFormat(format);
  return true;
}

void RichTextBox::SetSelBullet(bool on) {
  QTextCursor cursor = Selection();
  if (on) {
    if (SelBullet()) return;
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    cursor.createList(bullets);
    return;
  }
  // Take every paragraph of the selection out of its list.
  QTextDocument* document = Edit()->document();
  QTextBlock block = document->findBlock(cursor.selectionStart());
  // With no selection this is the same paragraph, and the loop runs once.
  const QTextBlock last = document->findBlock(cursor.selectionEnd());
  while (block.isValid()) {
    if (QTextList* list = block.textList()) {
      list->remove(block);
      QTextCursor at(block);
      QTextBlockFormat format = at.blockFormat();
      // QTextList::remove passes the list's indent on to the paragraph; without this it would stay
      // indented with no bullet.
      format.setIndent(0);
      at.setBlockFormat(format);
    }
    if (block == last) break;
    block = block.next();
  }
}

// The point is in twips from the box's corner and is moved into the viewport's coordinates, past
// the editor's frame.
int RichTextBox::CharFromPos(float x, float y) const {
  const QPoint at(TwipsToPixels(x), TwipsToPixels(y));
  return Edit()->cursorForPosition(Edit()->viewport()->mapFrom(this, at)).position();
}

// Lasts until FocusArriving sets the width back to 1. A waiting text is left waiting.
void RichTextBox::HideCaret() { Editor()->setCursorWidth(0); }

void RichTextBox::FocusArriving() {
  if (edit_) edit_->setCursorWidth(1);
}

void RichTextBox::showEvent(QShowEvent* event) {
  // Before the first paint.
  Edit();
  Control::showEvent(event);
}

void RichTextBox::CopyFrom(const RichTextBox& source) {
  CopyControlFrom(source);
  SetLocked(source.locked_);
  SetScrollBars(source.scrollBars_);
  // Last, because SetText takes the box's font and colour as they are at that moment. Only the
  // text is copied: formats set on parts of the source are not carried over.
  SetText(source.Text());
}

}  // namespace sundrel
