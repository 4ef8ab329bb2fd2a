#pragma once
// One playback interface for every player of the program: the sentence and video
// player and the word-sound player of either engine. The default engine counts
// positions in seconds (fractional), the backup engine in whole milliseconds; each
// player reports which unit it uses, and every position that goes in or out is in
// that unit, so the callers compare positions with sentence times of the same unit.
//
// A player fails quietly: a missing file, an unreadable format or a machine without
// a sound device leave it stopped, with no error shown to anybody.

#include <QObject>
#include <QString>


namespace sundrel {

class VideoSurface;

enum class PositionUnit { Seconds, Milliseconds };

enum class PlayState { Stopped, Playing, Paused };

enum class MediaStatus {
  NoMedia,   // nothing opened, or closed
  Loading,   // opened, not yet ready to seek
  Loaded,    // ready: positions, duration and seeking work
  Ended,     // played to the end of the file
  Invalid,   // the file is missing or cannot be played
};

class MediaPlayer : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~MediaPlayer() override = default;

  virtual PositionUnit unit() const = 0;

  // Whether the machine's media service can be reached (a player that makes its engine on
  // first use makes it now); a player without it plays nothing.
  virtual bool available() { return true; }

  // Opens a local path (relative paths are taken from the working folder) or a URL
  // ("scheme://..."). An empty source closes the player. Nothing plays on opening
  // unless automatic start is on.
  virtual void open(const QString& source) = 0;
  virtual QString source() const = 0;
  void close() { open(QString()); }

  // With automatic start on, each open starts playback as soon as the file is
  // loaded (the word player); off by default (the sentence player).
  virtual void setAutoStart(bool on) = 0;
  virtual bool autoStart() const = 0;

  // With it on, a file opened starts loading only once the windows have painted what they were
  // asked to paint (platform/after_paints.h): the word player, whose file takes the media
  // framework a good ten milliseconds to open, while the panel that shows the word changes at
  // the same moment. What the player is told meanwhile is kept, as while it loads.
  virtual void setOpensAfterPaints(bool /*on*/) {}

  virtual void play() = 0;
  virtual void pause() = 0;
  // Stops and goes back to the start of the file.
  virtual void stop() = 0;
  virtual PlayState state() const = 0;
  virtual MediaStatus status() const = 0;

  // Position and duration in the player's unit. A position set before the file is
  // loaded is kept and applied once it is; until then position() reports it.
  virtual double position() const = 0;
  virtual void setPosition(double position) = 0;
  virtual double duration() const = 0;

  // Play rate: 1.0 normal, 0.5 half speed. A player with a fixed rate ignores it.
  virtual void setRate(double rate) = 0;
  virtual double rate() const = 0;

  // Volume 0..100, clamped.
  virtual void setVolume(int volume) = 0;
  virtual int volume() const = 0;
  virtual void setMuted(bool muted) = 0;
  virtual bool muted() const = 0;

  // The control that shows the picture of a video file; null for none. Its picture widget is made
  // only when the player first draws into it.
  virtual void setVideoOutput(VideoSurface* surface) = 0;

 signals:
  // The opened file is ready: duration known, positions can be set.
  void loaded();
  // Playback reached the end of the file; once per playing through.
  void finished();
  // Every change of state(), also the stop at the end of the file.
  void stateChanged(sundrel::PlayState state);
  // The file could not be opened or played; the player is stopped.
  void failed();
};

}  // namespace sundrel
