#include "platform/dialogs.h"

#include "platform/fonts.h"
#include "platform/values.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace sundrel {

namespace {

// The window a dialog is shown over and centred on: the window the learner is in. A window that
// went while it had the keyboard (the word card, hidden before its notice) may still be named the
// active one for a moment, or none may be; the dialog then belongs to the program's own window,
// the largest shown window that no other window owns, so that it never lands at the screen's
// corner or over a window that is gone.
QWidget* DialogOwner() {
  QWidget* active = QApplication::activeWindow();
  if (active && active->isVisible() && !active->isMinimized()) return active;
  QWidget* owner = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || window->isMinimized() || window->parentWidget()) continue;
    if (window->windowType() != Qt::Window) continue;
    const auto area = [](const QWidget* w) { return qint64(w->width()) * w->height(); };
    if (!owner || area(window) > area(owner)) owner = window;
  }
  return owner;
}

class QtDialogs : public DialogService {
 public:
  int Message(const QString& prompt, int style, const QString& title) override {
    QMessageBox box(DialogOwner());
    box.setWindowTitle(title);
    box.setText(prompt);
    switch (style & 0x70) {
      case vbCritical: box.setIcon(QMessageBox::Critical); break;
      case vbQuestion: box.setIcon(QMessageBox::Question); break;
      case vbExclamation: box.setIcon(QMessageBox::Warning); break;
      case vbInformation: box.setIcon(QMessageBox::Information); break;
      default: box.setIcon(QMessageBox::NoIcon); break;
    }
    const std::vector<int> buttons = MsgBoxButtons(style);
    std::vector<std::pair<QPushButton*, int>> made;
    for (int button : buttons) {
      QPushButton* shown = box.addButton(Caption(button), Role(button));
      made.emplace_back(shown, button);
    }
    const size_t preferred = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    box.setDefaultButton(made[std::min(preferred, made.size() - 1)].first);
    // Escape and the close button give Cancel where there is one.
    for (const auto& [shown, button] : made) {
      if (button == vbCancel || made.size() == 1) box.setEscapeButton(shown);
    }
    box.exec();
    for (const auto& [shown, button] : made) {
      if (box.clickedButton() == shown) return button;
    }
    return buttons.back() == vbCancel ? vbCancel : buttons.front();
  }

  QString Input(const QString& prompt, const QString& title, const QString& defaultText) override {
    bool ok = false;
    const QString text = QInputDialog::getText(DialogOwner(), title, prompt, QLineEdit::Normal,
                                               defaultText, &ok);
    return ok ? text : QString();
  }

  QString FileName(bool save, const QString& filter, const QString& title, const QString& proposed) override {
    QWidget* parent = DialogOwner();
    const QString qtFilter = QtFileFilter(filter);
    if (save) return QFileDialog::getSaveFileName(parent, title, proposed, qtFilter, nullptr, QFileDialog::DontConfirmOverwrite);
    return QFileDialog::getOpenFileName(parent, title, proposed, qtFilter);
  }

  std::optional<QFont> Font(const QFont& start) override {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, start, DialogOwner());
    if (!ok) return std::nullopt;
    return chosen;
  }

  // Neither flags nor a starting colour: the callers set none.
  QColor Colour() override { return QColorDialog::getColor(Qt::white, DialogOwner()); }

 private:
  static QString Caption(int button) {
    switch (button) {
      case vbOK: return QStringLiteral("确定");
      case vbCancel: return QStringLiteral("取消");
      case vbAbort: return QStringLiteral("中止");
      case vbRetry: return QStringLiteral("重试");
      case vbIgnore: return QStringLiteral("忽略");
      case vbYes: return QStringLiteral("是");
      case vbNo: return QStringLiteral("否");
      default: return QString();
    }
  }
  static QMessageBox::ButtonRole Role(int button) {
    switch (button) {
      case vbOK:
      case vbYes:
      case vbRetry: return QMessageBox::AcceptRole;
      case vbCancel:
      case vbAbort: return QMessageBox::RejectRole;
      case vbNo: return QMessageBox::NoRole;
      default: return QMessageBox::ActionRole;
    }
  }
};

DialogService*& Installed() {
  static DialogService* service = nullptr;
  return service;
}

DialogService& Current() {
  static QtDialogs real;
  return Installed() ? *Installed() : real;
}

QString& Title() {
  static QString title = QStringLiteral("Sundrel");
  return title;
}

}  // namespace

std::vector<int> MsgBoxButtons(int style) {
  switch (style & 0x0F) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
  }
}

const QString& ApplicationTitle() { return Title(); }
void SetApplicationTitle(const QString& title) { Title() = title; }

void InstallDialogService(DialogService* service) { Installed() = service; }

namespace {
int modalBoxes = 0;
}  // namespace

int ModalBoxesShown() { return modalBoxes; }

int MsgBox(const QString& prompt, int style, const QString& title) {
  ++modalBoxes;
  return Current().Message(prompt, style, title.isEmpty() ? ApplicationTitle() : title);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  ++modalBoxes;
  return Current().Input(prompt, title.isEmpty() ? ApplicationTitle() : title, defaultText);
}

QString OpenFileName(const QString& filter, const QString& title) {
  ++modalBoxes;
  return Current().FileName(false, filter, title.isEmpty() ? ApplicationTitle() : title, QString());
}

QString SaveFileName(const QString& proposed, const QString& filter, const QString& title) {
  const QString shownTitle = title.isEmpty() ? ApplicationTitle() : title;
  QString start = proposed;
  for (;;) {
    ++modalBoxes;
    const QString chosen = Current().FileName(true, filter, shownTitle, start);
    if (chosen.isEmpty() || !QFileInfo::exists(chosen)) return chosen;
    const QString question = QFileInfo(chosen).fileName() + QStringLiteral(" already exists.\r\nDo you want to replace it?");
    if (MsgBox(question, vbYesNo | vbExclamation | vbDefaultButton2, shownTitle) == vbYes) return chosen;
    start = chosen;
  }
}

bool CommonDialog::ShowFont() {
  ++modalBoxes;
  // The dialog starts on the font the page shows: the family and face that the name is drawn
  // in (a Windows name such as "Arial" is not in the dialog's list, and the dialog would start
  // on another family) at the size.
  const QFont start = ShownFont(FontName, FontSize);
  const QString shownFamily = start.family();
  const std::optional<QFont> chosen = Current().Font(start);
  if (!chosen) return false;
  // The family it started on, taken again, keeps the name the program has for it.
  if (chosen->family().compare(shownFamily, Qt::CaseInsensitive) != 0) FontName = chosen->family();
  // Unrounded; a font given in pixels has no point size to take. The dialog shows whole
  // sizes only: the one it started on, taken again, keeps the page's own (10.5 stays 10.5).
  const double size = chosen->pointSizeF();
  if (size > 0 && !(FontSize > 0 && size == start.pointSize())) FontSize = static_cast<float>(size);
  return true;
}

bool CommonDialog::ShowColor() {
  ++modalBoxes;
  const QColor chosen = Current().Colour();
  if (!chosen.isValid()) return false;
  Color = ColorNumber(chosen);
  return true;
}

QString QtFileFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    // The description's own pattern in parentheses gives way to the pattern that filters.
    QString description = parts[i];
    const qsizetype open = description.indexOf(QLatin1Char('('));
    if (open >= 0) description = description.left(open);
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << description.trimmed() + QStringLiteral(" (") + patterns.trimmed() + QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

ScriptedDialogs::ScriptedDialogs() : previous_(Installed()) { InstallDialogService(this); }

ScriptedDialogs::~ScriptedDialogs() { InstallDialogService(previous_); }

int ScriptedDialogs::Message(const QString& prompt, int style, const QString& title) {
  log_.push_back({false, prompt, title, style, QString()});
  if (OnShown) OnShown(log_.back());
  const std::vector<int> buttons = MsgBoxButtons(style);
  if (messageAnswers_.empty()) {
    const size_t preferred = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    return buttons[std::min(preferred, buttons.size() - 1)];
  }
  const int answer = messageAnswers_.front();
  messageAnswers_.pop_front();
  return answer;
}

QString ScriptedDialogs::FileName(bool save, const QString& filter, const QString& title, const QString& proposed) {
  Shown shown;
  shown.file = true;
  shown.save = save;
  shown.prompt = filter;
  shown.title = title;
  shown.defaultText = proposed;
  log_.push_back(shown);
  if (OnShown) OnShown(log_.back());
  if (fileAnswers_.empty()) return {};
  QString answer = fileAnswers_.front();
  fileAnswers_.pop_front();
  return answer;
}

std::optional<QFont> ScriptedDialogs::Font(const QFont& start) {
  Shown shown;
  shown.font = true;
  shown.defaultText = start.family();
  shown.fontSize = start.pointSizeF();
  log_.push_back(shown);
  if (OnShown) OnShown(log_.back());
  if (fontAnswers_.empty()) return std::nullopt;
  std::optional<QFont> answer = fontAnswers_.front();
  fontAnswers_.pop_front();
  return answer;
}

QColor ScriptedDialogs::Colour() {
  Shown shown;
  shown.colour = true;
  log_.push_back(shown);
  if (OnShown) OnShown(log_.back());
  if (colourAnswers_.empty()) return {};
  const QColor answer = colourAnswers_.front();
  colourAnswers_.pop_front();
  return answer;
}

QString ScriptedDialogs::Input(const QString& prompt, const QString& title, const QString& defaultText) {
  log_.push_back({true, prompt, title, 0, defaultText});
  if (OnShown) OnShown(log_.back());
  if (inputAnswers_.empty()) return defaultText;
  QString answer = inputAnswers_.front();
  inputAnswers_.pop_front();
  return answer;
}

}  // namespace sundrel
