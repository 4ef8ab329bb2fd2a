#include "platform/media/media_log.h"

#include "platform/backends.h"
#include "platform/library_function.h"
#include "platform/media/player_start.h"
#include "platform/media/sound_output.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <dlfcn.h>

namespace sundrel {

// The developer's log's level, as every folder's category has it. The sound system's own complaints
// are shown only where the category's info messages are (QT_LOGGING_RULES="sundrel.media=true"), so
// they stay off by default although they are warnings: SoundSystemShown().
Q_LOGGING_CATEGORY(lcMedia, "sundrel.media", QtWarningMsg)

namespace {

bool SoundSystemShown() { return lcMedia().isInfoEnabled(); }

// The handler the routing passes every other message to (Qt's own when none was
// installed before).
std::atomic<QtMessageHandler> previousHandler{nullptr};

bool FromSoundSystem(const QMessageLogContext& context, const QString& message) {
  const char* category = context.category ? context.category : "default";
  if (std::strncmp(category, "qt.multimedia", 13) == 0) return true;
  // Pulse's connection failures, the interface sounds' "No audio device detected" on every play
  // without a sound device (said once, in plain words, at start), and the video frame converter's
  // note that it converts on the processor (as the program has it do).
  return std::strcmp(category, "default") == 0 &&
         (message.startsWith(QLatin1String("PulseAudioService:")) || message == QLatin1String("No audio device detected") ||
          message.endsWith(QLatin1String("No RHI backend. Using CPU conversion.")));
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
  if (type != QtCriticalMsg && type != QtFatalMsg && FromSoundSystem(context, message)) {
    if (!SoundSystemShown()) return;
    const QMessageLogContext routed(context.file, context.line, context.function, lcMedia().categoryName());
    PassOn(type, routed, message);
    return;
  }
  PassOn(type, context, message);
}

// ALSA's error handler, which the library otherwise prints straight to the terminal: every
// pipeline that looks for a sound card without one complains in nine lines.
void AlsaError(const char* file, int line, const char* function, int /*err*/, const char* format, ...) {
  if (!SoundSystemShown()) return;
  char text[1024];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  qCWarning(lcMedia, "ALSA lib %s:%d:(%s) %s", file ? file : "", line, function ? function : "", text);
}

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

}  // namespace

void SetAudioLibraryLogLevel() {
  static std::once_flag once;
  std::call_once(once, [] {
    // OpenAL reads its log level once, as it loads; left alone when the user set one.
    if (!SoundSystemShown() && !qEnvironmentVariableIsSet("ALSOFT_LOGLEVEL"))
      qputenv("ALSOFT_LOGLEVEL", "0");
  });
}

void RouteAudioLibraryMessages() {
  static std::once_flag once;
  std::call_once(once, [] {
    // The library the sound system loads later; it stays loaded. Without it there is nothing to say.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    if (auto set = LibraryFunction<int(AlsaErrorHandler)>(alsa, "snd_lib_error_set_handler")) set(&AlsaError);
  });
}

void RouteSoundSystemMessages() {
  const QtMessageHandler current = qInstallMessageHandler(RouteMessage);
  if (current != RouteMessage) previousHandler = current;
  static const bool reported = [] {
    const auto report = [] {
      // Without the media module nothing plays anyway (backends.cpp says so).
      auto* hasSoundOutputs = BackendFunction<bool()>("sundrel_has_sound_outputs");
      if (hasSoundOutputs && !hasSoundOutputs()) ReportSilentPlayback();
    };
    // Asking for the sound outputs starts the media service's device side: on the players' thread
    // that waits, like the players, until they may start (after the main window's first view).
    if (qApp && QThread::currentThread() == qApp->thread()) {
      WhenPlayersMayStart(qApp, report);
    } else {
      report();
    }
    return true;
  }();
  (void)reported;
}

}  // namespace sundrel
