#include "platform/dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace sundrel {

namespace {

class QtDialogs : public DialogService {
 public:
  int Message(const QString& prompt, int style, const QString& title) override {
    QMessageBox box(QApplication::activeWindow());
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
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal,
                                               defaultText, &ok);
    return ok ? text : QString();
  }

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

ScriptedDialogs::ScriptedDialogs() : previous_(Installed()) { InstallDialogService(this); }

ScriptedDialogs::~ScriptedDialogs() { InstallDialogService(previous_); }

int ScriptedDialogs::Message(const QString& prompt, int style, const QString& title) {
  log_.push_back({false, prompt, title, style, QString()});
  const std::vector<int> buttons = MsgBoxButtons(style);
  if (messageAnswers_.empty()) {
    const size_t preferred = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    return buttons[std::min(preferred, buttons.size() - 1)];
  }
  const int answer = messageAnswers_.front();
  messageAnswers_.pop_front();
  return answer;
}

QString ScriptedDialogs::Input(const QString& prompt, const QString& title, const QString& defaultText) {
  log_.push_back({true, prompt, title, 0, defaultText});
  if (inputAnswers_.empty()) return defaultText;
  QString answer = inputAnswers_.front();
  inputAnswers_.pop_front();
  return answer;
}

}  // namespace sundrel
