#pragma once
// GStreamer started ahead of the first player.
//
// The first Qt player or picture of a process starts GStreamer: it reads the plugin registry and
// starts the device provider of every plugin that has one (sound servers, cameras, capture cards,
// Vulkan devices), most of a tenth of a second in which the main window cannot show. The running
// program does that work in a thread of its own from its first line on: it starts GStreamer and
// looks whether every piece a player is built of is there (Qt's GStreamer media plugin, the
// elements of a player in the registry: queue, converters, volume, the automatic audio sink,
// playbin, the app sink; the program's media module, backends.h). Then it starts a device monitor,
// which keeps the providers running (Qt's own monitor then finds them started), and loads what
// the first player would load on the main thread: Qt's media plugin, the GStreamer plugins of
// those elements and the media module.
//
// That second part maps dozens of libraries, and while a thread maps them every page the main
// thread touches for the first time waits for it: run beside the building of the windows it made
// the first view about a fifth later. The running program therefore has the thread stop after
// the first part and go on only once the main window has shown (ContinueMediaFrameworkAhead); the
// players wait until it has ended (player_start.h). The first player or picture made before then
// has it go on at once and waits until it has ended, so that the two never start GStreamer at the
// same time. Where GStreamer's library cannot be loaded nothing happens, and Qt starts its media
// framework as it would have.

#include <QString>

namespace sundrel {

// Holds the start for as long as it lives (the running program: the whole of main()). Its end
// waits for a start still running (a second part that was never continued is left out) and then
// stops its monitor; Qt's own keeps what it uses.
class MediaFrameworkAhead {
 public:
  enum class Pace {
    Whole,          // both parts at once
    UntilContinued  // the second part once ContinueMediaFrameworkAhead() or a wait asks for it
  };
  explicit MediaFrameworkAhead(Pace pace = Pace::Whole);
  ~MediaFrameworkAhead();
  MediaFrameworkAhead(const MediaFrameworkAhead&) = delete;
  MediaFrameworkAhead& operator=(const MediaFrameworkAhead&) = delete;

 private:
  bool owner_ = false;  // false for a second holder while the first lives: it does nothing
};

// Has Qt's X11 platform run without OpenGL (QT_XCB_GL_INTEGRATION=none), unless the environment
// already says otherwise. No window of the program draws through OpenGL, but where it is there Qt
// turns each video frame into an image through it: on a machine without a graphics card that is
// Mesa's software renderer, 140 ms for a process's first frame and 2.5 ms for each 320x240 frame
// after it, against 0.3 ms on the processor. Before the application object is made and while no
// other thread runs.
void KeepVideoFramesOnTheProcessor();

// Where Qt's GStreamer media plugin lies: the thread ahead loads it from there.
QString QtMediaPluginPath();

// Lets the start ahead go on to its second part, when it waits for that; nothing otherwise.
void ContinueMediaFrameworkAhead();

// Waits for the start ahead, when one is running (going on to its second part first); at once
// otherwise. Then makes GStreamer's choices of the program (ChooseGStreamerFeatures,
// sound_output.h). Called before a Qt media object is made.
void AwaitMediaFrameworkAhead();

// Whether the start ahead has ended, or none runs; it does not wait.
bool MediaFrameworkAheadEnded();

// Whether every piece a player is built of is there (Qt's media plugin, the GStreamer elements and
// the program's media module), as the start ahead found once GStreamer had started; it waits for
// that first part only. False when no start ahead runs in this process or GStreamer did not start.
// Where they are all there a player made later works: the start-up's players answer from this
// whether they work, instead of being made before the main window's first view.
bool PlayerPiecesThereAhead();

}  // namespace sundrel
