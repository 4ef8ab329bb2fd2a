#include "platform/controls/text_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "platform/controls/form.h"
#include "platform/units.h"
#include "platform/values.h"

namespace sundrel {

namespace {

// A style whose text cursor has no width: how a one-line box hides its caret.
class NoCaretStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_TextCursorWidth) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

QStyle* NoCaret() {
  static QPointer<NoCaretStyle> style;
  if (!style) {
    style = new NoCaretStyle;
    style->setParent(qApp);
  }
  return style;
}

// QLineEdit's own limit, which MaxLength 0 leaves.
constexpr int kLineEditLimit = 32767;

// What a plain-text editor gives back for `text` set whole: its line breaks as "\n", and a
// non-breaking space as a plain one.
QString AsPlainEditorHoldsIt(const QString& text) {
  QString held = WithDocumentLineBreaks(text);
  held.replace(QChar::Nbsp, u' ');
  return held;
}

}  // namespace

TextBox::TextBox(QWidget* container, const QString& name, int index) : Control(container, name, index) {
  // The editor comes when the box is first shown or needed; a box made on a window already on
  // screen has been shown by Control.
  AwaitInputWidget();
  SetBackColor(RGB(255, 255, 255));
  Move(0, 0, 1215, 285);
  if (isVisible()) MakeEditor();
}

QWidget* TextBox::Editor() const {
  return line_ ? static_cast<QWidget*>(line_) : static_cast<QWidget*>(multi_);
}

void TextBox::NeedEditor() const {
  if (!Editor()) const_cast<TextBox*>(this)->MakeEditor();
}

void TextBox::MakeEditor() {
  const QString text = Text();
  QWidget* old = Editor();
  line_ = nullptr;
  multi_ = nullptr;
  if (multiLine_) {
    multi_ = new QPlainTextEdit(this);
    multi_->setPlainText(text);
    connect(multi_, &QPlainTextEdit::textChanged, this, &TextBox::TextEdited);
  } else {
    line_ = new QLineEdit(this);
    line_->setText(text);
    connect(line_, &QLineEdit::textChanged, this, &TextBox::TextEdited);
  }
  lastText_ = Text();
  // A one-line editor made from a longer text cuts it to MaxLength here, with a Change.
  ApplyOptions();
  TakeInputWidget(Editor());
  delete old;
}

void TextBox::TextEdited() {
  if (replacing_) return;
  TextBecomes(Text());
}

void TextBox::TextBecomes(const QString& now) {
  if (now == lastText_) return;
  lastText_ = now;
  emit Change(Index());
}

int TextBox::LineLimit() const { return maxLength_ > 0 ? maxLength_ : kLineEditLimit; }

QString TextBox::Text() const {
  if (line_) return line_->text();
  if (multi_) return multi_->toPlainText();
  return lastText_;
}

void TextBox::SetText(const QString& text) {
  if (line_) {
    QString single = text;
    if (maxLength_ > 0 && single.size() > maxLength_) single.truncate(maxLength_);
    line_->setText(single);
  } else if (multi_) {
    // An empty box emptied again shows and holds the same (the sentence panel's note box, on every
    // sentence without a note): its page is not laid out and painted anew.
    if (text.isEmpty() && multi_->document()->isEmpty()) return;
    replacing_ = true;  // one Change for the whole replacement
    multi_->setPlainText(text);
    replacing_ = false;
    TextEdited();
  } else {
    TextBecomes(multiLine_ ? AsPlainEditorHoldsIt(text) : text.left(LineLimit()));
    MakeEditorWhenLookChanges();
  }
}

void TextBox::SetMultiLine(bool on) {
  if (on == multiLine_) return;
  multiLine_ = on;
  if (Editor()) {
    MakeEditor();
    return;
  }
  // As a new editor takes the text: without a Change (a one-line editor within its own limit),
  // then cut to MaxLength with one.
  lastText_ = on ? AsPlainEditorHoldsIt(lastText_) : lastText_.left(kLineEditLimit);
  ApplyOptions();
}

void TextBox::SetLocked(bool on) {
  locked_ = on;
  ApplyOptions();
}

void TextBox::SetPasswordChar(const QString& character) {
  passwordChar_ = character.left(1);
  ApplyOptions();
}

void TextBox::SetMaxLength(int length) {
  if (length < 0) return;
  maxLength_ = length;
  ApplyOptions();
}

void TextBox::SetAlignment(int alignment) {
  if (alignment < 0 || alignment > 2) return;
  alignment_ = alignment;
  ApplyOptions();
}

void TextBox::SetBorderStyle(int style) {
  if (style != 0 && style != 1) return;
  borderStyle_ = style;
  ApplyOptions();
}

void TextBox::SetScrollBars(int bars) {
  if (bars < 0 || bars > 3) return;
  scrollBars_ = bars;
  ApplyOptions();
}

void TextBox::SetInputMethodEnabled(bool on) {
  inputMethod_ = on;
  ApplyOptions();
}

void TextBox::ApplyOptions() {
  QWidget* editor = Editor();
  if (!editor) {
    // The editor takes the options when it is made; a MaxLength shorter than the text cuts it now,
    // as the editor would.
    if (!multiLine_) TextBecomes(lastText_.left(LineLimit()));
    MakeEditorWhenLookChanges();
    return;
  }
  editor->setAttribute(Qt::WA_InputMethodEnabled, inputMethod_);
  if (line_) {
    line_->setReadOnly(locked_);
    line_->setMaxLength(LineLimit());
    line_->setFrame(borderStyle_ == 1);
    const Qt::Alignment horizontal = alignment_ == 1   ? Qt::AlignRight
                                     : alignment_ == 2 ? Qt::AlignHCenter
                                                       : Qt::AlignLeft;
    line_->setAlignment(horizontal | Qt::AlignVCenter);
    if (passwordChar_.isEmpty()) {
      line_->setEchoMode(QLineEdit::Normal);
      line_->setStyleSheet(QString());
    } else {
      line_->setEchoMode(QLineEdit::Password);
      line_->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }")
                               .arg(int(passwordChar_.at(0).unicode())));
    }
  } else {
    multi_->setReadOnly(locked_);
    multi_->setFrameShape(borderStyle_ == 1 ? QFrame::StyledPanel : QFrame::NoFrame);
    const bool horizontal = scrollBars_ == 1 || scrollBars_ == 3;
    const bool vertical = scrollBars_ == 2 || scrollBars_ == 3;
    multi_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    multi_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    multi_->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  }
}

int TextBox::SelStart() const {
  NeedEditor();
  if (line_) return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
  return multi_->textCursor().selectionStart();
}

int TextBox::SelLength() const {
  NeedEditor();
  if (line_) return static_cast<int>(line_->selectedText().size());
  const QTextCursor cursor = multi_->textCursor();
  return cursor.selectionEnd() - cursor.selectionStart();
}

QString TextBox::SelText() const {
  NeedEditor();
  if (line_) return line_->selectedText();
  QString text = multi_->textCursor().selectedText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  return text;
}

void TextBox::SetSelStart(int start) {
  if (start < 0) return;
  NeedEditor();
  const int length = static_cast<int>(Text().size());
  start = std::min(start, length);
  if (line_) {
    line_->setCursorPosition(start);
  } else {
    QTextCursor cursor = multi_->textCursor();
    cursor.setPosition(start);
    multi_->setTextCursor(cursor);
  }
}

void TextBox::SetSelLength(int length) {
  if (length < 0) return;
  NeedEditor();
  const int start = SelStart();
  length = std::min(length, static_cast<int>(Text().size()) - start);
  if (line_) {
    line_->setSelection(start, length);
  } else {
    QTextCursor cursor = multi_->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    multi_->setTextCursor(cursor);
  }
}

void TextBox::SetSelText(const QString& text) {
  NeedEditor();
  if (line_) {
    line_->insert(text);
  } else {
    multi_->textCursor().insertText(text);
  }
}

int TextBox::CharFromPos(float x, float y) const {
  NeedEditor();
  const QPoint at(TwipsToPixels(x), TwipsToPixels(y));
  if (line_) return line_->cursorPositionAt(line_->mapFrom(this, at));
  return multi_->cursorForPosition(multi_->viewport()->mapFrom(this, at)).position();
}

void TextBox::HideCaret() {
  NeedEditor();
  if (line_) {
    line_->setStyle(NoCaret());
  } else {
    multi_->setCursorWidth(0);
  }
}

void TextBox::FocusArriving() {
  if (line_) {
    if (line_->style() == NoCaret()) line_->setStyle(nullptr);
  } else if (multi_) {
    multi_->setCursorWidth(1);
  }
}

bool TextBox::LooksTheSameWithoutEditor() const {
  return multiLine_ && borderStyle_ == 0 && scrollBars_ == 0 && lastText_.isEmpty();
}

void TextBox::MakeEditorWhenLookChanges() {
  if (editorWaiting_ && !Editor() && isVisible() && !LooksTheSameWithoutEditor()) MakeEditor();
}

bool TextBox::EditorWaitsForFirstView() {
  if (editorWaiting_) return true;
  Form* form = ParentForm();
  if (!form || form->FirstViewDrawn() || !LooksTheSameWithoutEditor()) return false;
  editorWaiting_ = true;
  form->AfterFirstView(this, [this] {
    editorWaiting_ = false;
    if (isVisible()) NeedEditor();
  });
  return true;
}

void TextBox::showEvent(QShowEvent* event) {
  // Before the first paint. An editor costs milliseconds (its first text layout loads fonts) that
  // the window's first view need not wait for where it would show nothing but the back colour.
  if (!Editor() && !EditorWaitsForFirstView()) MakeEditor();
  Control::showEvent(event);
}

void TextBox::paintEvent(QPaintEvent* /*event*/) {
  // What the empty editor shows until it is made; with the editor over the whole box this is
  // never seen.
  if (Editor()) return;
  QPainter painter(this);
  painter.fillRect(rect(), *ColorFromNumber(BackColor()));
}

bool TextBox::event(QEvent* event) {
  const QEvent::Type type = event->type();
  const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
  const bool mouse = press || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove;
  if (!mouse || passingOn_ || !isEnabled()) return Control::event(event);
  // A press on a box whose editor waits for the first view makes the editor; that press and the
  // mouse events that come to the box until the buttons are released go to the editor, as if it
  // had been there.
  if (press && !Editor()) {
    NeedEditor();
    pressedBeforeEditor_ = true;
  }
  QWidget* target = multi_ ? multi_->viewport() : static_cast<QWidget*>(line_);
  if (!pressedBeforeEditor_ || !target) return Control::event(event);
  const auto* held = static_cast<QMouseEvent*>(event);
  if (type == QEvent::MouseButtonRelease && held->buttons() == Qt::NoButton) pressedBeforeEditor_ = false;
  // The focus a click on the editor takes (Qt gives it only to the widget a press reaches first).
  QWidget* editor = Editor();
  if (press && held->spontaneous() && (editor->focusPolicy() & Qt::ClickFocus)) editor->setFocus(Qt::MouseFocusReason);
  QMouseEvent passed(type, target->mapFrom(this, held->position()), held->scenePosition(), held->globalPosition(),
                     held->button(), held->buttons(), held->modifiers(), held->pointingDevice());
  // An event the editor leaves comes back up to the box: it stops here.
  passingOn_ = true;
  QCoreApplication::sendEvent(target, &passed);
  passingOn_ = false;
  return true;
}

float TextBox::WholeTextHeight() const {
  NeedEditor();
  if (line_) return static_cast<float>(PixelsToTwips(line_->sizeHint().height()));
  const int frame = multi_->frameWidth();
  const QTextDocument& document = *multi_->document();
  const qreal margin = document.documentMargin();
  qreal width = TwipsToPixels(Width()) - 2 * frame - 2 * margin;
  if (multi_->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) width -= multi_->verticalScrollBar()->sizeHint().width();
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(multi_->lineWrapMode() == QPlainTextEdit::NoWrap ? QTextOption::NoWrap
                                                                       : multi_->wordWrapMode());
  // Laid out as the editor's plain-text layout lays out each paragraph.
  qreal height = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QTextLayout layout(block.text(), multi_->font());
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLeadingIncluded(true);
      line.setLineWidth(std::max<qreal>(width, 1));
      height += line.height();
    }
    layout.endLayout();
  }
  if (multi_->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) height += multi_->horizontalScrollBar()->sizeHint().height();
  return static_cast<float>(PixelsToTwips(static_cast<int>(std::ceil(height + 2 * margin)) + 2 * frame));
}

void TextBox::CopyFrom(const TextBox& source) {
  CopyControlFrom(source);
  locked_ = source.locked_;
  passwordChar_ = source.passwordChar_;
  maxLength_ = source.maxLength_;
  alignment_ = source.alignment_;
  borderStyle_ = source.borderStyle_;
  scrollBars_ = source.scrollBars_;
  SetMultiLine(source.multiLine_);
  ApplyOptions();
  SetText(source.Text());
}

}  // namespace sundrel
