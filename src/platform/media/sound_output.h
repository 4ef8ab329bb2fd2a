#pragma once
// Where the players' sound goes, and what keeps a stuck sound library from stopping the program.
//
// A player's sound goes to GStreamer's automatic audio sink, or to the PulseAudio device Qt finds.
// The automatic sink takes the first of the installed sinks, by rank, that opens; two choices are
// made before anything opens one:
//   - JACK only where a JACK server runs. Without a server, JACK's client library can wait for
//     good on a lock of its metadata database in shared memory (/dev/shm/jack_db-*) that a process
//     killed inside it left taken; GStreamer's JACK sink is then kept out of the automatic choice,
//     and OpenAL's JACK backend out of OpenAL's (ALSOFT_DRIVERS, unless the user set it).
//   - SUNDREL_SOUND_OUTPUT=none: no sound leaves the program (the tests and benches run so). The
//     fake audio sink, which runs on the clock as a sound card would, goes first; OpenAL has its
//     null backend only, and PulseAudio's client finds no server.
//
// The players' first start opens the automatic sink once in a thread of its own, as the players
// are about to, and the players wait for it for at most kSoundOutputWaitMs. Past that the output is
// taken as stuck: the program goes on silent (the fake sink goes first, the players get no device)
// and says once that there is no sound device. A later start looks, without waiting, whether that
// opening has ended since; if it has, the players get their sound again.

#include <QByteArray>

namespace sundrel {

constexpr int kSoundOutputWaitMs = 2000;

// Reads SUNDREL_SOUND_OUTPUT (taking `fallback` when it is unset, if one is given) and sets the
// sound libraries' environment. Called at the top of main(), before any other thread runs.
void PrepareSoundOutputs(const char* fallback = nullptr);

// Says that playback is silent, in one line, once per run: without a sound device, or when the
// sound output did not open in time.
void ReportSilentPlayback();

// SUNDREL_SOUND_OUTPUT=none.
bool NoSoundOutput();

// Whether the JACK server `server` of this user answers on its socket (a socket file left by a
// server that died does not).
bool JackServerAnswers(const QByteArray& server);
// Whether the JACK server clients use (JACK_DEFAULT_SERVER, else "default") answers; asked once.
bool JackServerRuns();

// Sets the ranks in GStreamer's registry, once, starting GStreamer when it has not started yet:
// the automatic audio sink's choice (above), and no Vulkan device provider. A device monitor
// (Qt's, with its first media object, and the program's own, media_framework.h) starts every
// provider with a rank; Vulkan's creates a Vulkan instance, which loads every Vulkan driver of the
// machine, Mesa's software one with LLVM among them, into a program that shows no Vulkan picture.
// Any thread; before the first media object or device monitor is made.
void ChooseGStreamerFeatures();

enum class SoundOutputState {
  Unknown,  // not opened yet
  Opening,  // the opening in its own thread has not ended and the wait has not run out
  Open,     // the opening ended: the players make their outputs as usual
  Silent,   // the opening outlasted the wait: the players get silent outputs
};

SoundOutputState CurrentSoundOutput();

// From Unknown, starts the opening in its own thread and gives Opening; otherwise gives where it
// stands after looking, without waiting, whether the opening has ended (Opening becomes Open or,
// `waitedMs` past kSoundOutputWaitMs, Silent; Silent becomes Open once the opening has ended).
// In the interface thread.
SoundOutputState AdvanceSoundOutput(qint64 waitedMs);

}  // namespace sundrel
