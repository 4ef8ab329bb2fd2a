#pragma once
// GStreamer started ahead of the first player.
//
// The first Qt player or picture of a process starts GStreamer: it reads the plugin registry and
// starts the device provider of every plugin that has one (sound servers, cameras, capture cards,
// Vulkan devices), most of a tenth of a second in which the main window cannot show. The running
// program does that work in a thread of its own from its first line on, while it builds its
// windows: a device monitor started there keeps the providers running, and Qt's own monitor then
// finds them started. It then loads what the first player would load on the main thread: Qt's
// GStreamer media plugin, the GStreamer plugins of a player's elements (queue, converters, volume,
// the automatic audio sink, playbin, the app sink) and the program's media module (backends.h).
// The first player or picture waits until that start has ended, so that the two never start
// GStreamer at the same time. Where GStreamer's library cannot be loaded nothing happens, and Qt
// starts its media framework as it would have.

#include <QString>

namespace sundrel {

// Holds the start for as long as it lives (the running program: the whole of main()). Its end
// waits for a start still running and then stops its monitor; Qt's own keeps what it uses.
class MediaFrameworkAhead {
 public:
  MediaFrameworkAhead();
  ~MediaFrameworkAhead();
  MediaFrameworkAhead(const MediaFrameworkAhead&) = delete;
  MediaFrameworkAhead& operator=(const MediaFrameworkAhead&) = delete;

 private:
  bool owner_ = false;  // false for a second holder while the first lives: it does nothing
};

// Where Qt's GStreamer media plugin lies: the thread ahead loads it from there.
QString QtMediaPluginPath();

// Waits for the start ahead, when one is running; at once otherwise. Then makes GStreamer's
// choices of the program (ChooseGStreamerFeatures, sound_output.h). Called before a Qt media
// object is made.
void AwaitMediaFrameworkAhead();

// Whether the start ahead loaded every piece a player is built of (Qt's media plugin, the
// GStreamer elements and the program's media module), once it has ended; false when no start
// ahead runs in this process. Where they all loaded a player made now works: the start-up's
// players answer from this whether they work, instead of being made before the main window's
// first view.
bool PlayerPiecesLoadedAhead();

}  // namespace sundrel
