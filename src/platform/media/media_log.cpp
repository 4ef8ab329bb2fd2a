#include "platform/media/media_log.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QString>
#include <atomic>
#include <cstdio>
#include <cstring>

namespace sundrel {

// Warnings and below are off by default.
Q_LOGGING_CATEGORY(lcMedia, "sundrel.media", QtCriticalMsg)

namespace {

// The handler the routing passes every other message to (Qt's own when none was
// installed before).
std::atomic<QtMessageHandler> previousHandler{nullptr};

bool FromSoundSystem(const QMessageLogContext& context, const QString& message) {
  const char* category = context.category ? context.category : "default";
  if (std::strncmp(category, "qt.multimedia", 13) == 0) return true;
  // Pulse's connection failures, and the interface sounds' "No audio device detected" on every play
  // without a sound device (said once, in plain words, at start).
  return std::strcmp(category, "default") == 0 &&
         (message.startsWith(QLatin1String("PulseAudioService:")) || message == QLatin1String("No audio device detected"));
}

// Set while a message is being passed on. A handler installed after the routing and then put
// back behind it would chain back to the routing; the message then comes round a second time and
// is written out here instead of going round for ever.
thread_local bool passingOn = false;

void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const QtMessageHandler next = previousHandler.load();
  if (next && !passingOn) {
    passingOn = true;
    next(type, context, message);
    passingOn = false;
  } else {
    std::fputs(qPrintable(qFormatLogMessage(type, context, message) + QLatin1Char('\n')), stderr);
  }
}

void RouteMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if ((type == QtWarningMsg || type == QtInfoMsg) && FromSoundSystem(context, message)) {
    const bool shown = type == QtWarningMsg ? lcMedia().isWarningEnabled() : lcMedia().isInfoEnabled();
    if (!shown) return;
    const QMessageLogContext routed(context.file, context.line, context.function, lcMedia().categoryName());
    PassOn(type, routed, message);
    return;
  }
  PassOn(type, context, message);
}

}  // namespace

void RouteSoundSystemMessages() {
  const QtMessageHandler current = qInstallMessageHandler(RouteMessage);
  if (current != RouteMessage) previousHandler = current;
  static const bool reported = [] {
    if (QMediaDevices::audioOutputs().isEmpty()) qInfo("No sound device: playback is silent.");
    return true;
  }();
  (void)reported;
}

}  // namespace sundrel
