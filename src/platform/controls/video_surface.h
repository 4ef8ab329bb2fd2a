#pragma once
// The picture of a media player: a control whose whole area shows the video of the player given
// it, stretched to the control's size whatever the picture's own shape, with no menu of its own.
// The control may be larger than its container and stand at negative offsets, so that the
// container shows a cut-out of the picture. Its mouse events are the control's.

#include "platform/controls/control.h"

namespace sundrel {

class VideoSurface : public Control {
  Q_OBJECT

 public:
  VideoSurface(QWidget* container, const QString& name, int index = -1);

  // Where a player draws its picture. The media service's picture widget is made when it is
  // first asked for, or right after the control first shows, not with the control: a program
  // that starts with its video window out of sight does not start the video side of the media
  // service before its first view. The first picture widget of a process starts that side (tens
  // of milliseconds); made inside the show, it held the layout pass or mode change that showed
  // the video window for several frames, so a show only asks for it from the event loop. Null
  // without the media module (platform/backends.h).
  QWidget* Output();
  bool HasOutput() const { return video_ != nullptr; }

 protected:
  // The picture is painted stretched to the control's size: sized before its window, it would be
  // painted whole at its new size inside the old window, and painted whole again once the window
  // has its own.
  bool WaitsForWindowSize() const override { return true; }
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* video_ = nullptr;  // the media module's picture widget
};

}  // namespace sundrel
