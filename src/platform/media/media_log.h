#pragma once
// The log of the media backends. The sound system's own complaints (GStreamer's
// warnings, the PulseAudio client's failed connection, ALSA's and OpenAL's errors) are written under
// "sundrel.media", which is off unless QT_LOGGING_RULES turns it on
// ("sundrel.media=true"); without a sound device the program says once, in one
// line, that playback is silent.

#include <QLoggingCategory>

namespace sundrel {

Q_DECLARE_LOGGING_CATEGORY(lcMedia)

// OpenAL's log is off unless lcMedia shows its info messages. An environment variable: set by
// PrepareSoundOutputs, before OpenAL loads and while no other thread runs; later calls do nothing.
void SetAudioLibraryLogLevel();

// Puts ALSA's error messages under lcMedia. Called once by the program, in the thread that starts
// the media framework ahead (MediaFrameworkAhead), before anything looks for a sound device;
// later calls do nothing. The backends do not call it: loading ALSA's library
// into a test program crashes the leak checker's pass at its exit.
void RouteAudioLibraryMessages();

// Puts the sound system's messages under lcMedia from now on (each call makes sure
// the routing is in front of the message handler installed last), and reports a
// missing sound device, once per run. Called by each real backend before it first
// touches the sound system.
void RouteSoundSystemMessages();

}  // namespace sundrel
