#include "platform/controls/video_surface.h"

#include <QResizeEvent>
#include <QTimer>

#include "platform/backends.h"
#include "platform/media/media_framework.h"

namespace sundrel {

VideoSurface::VideoSurface(QWidget* container, const QString& name, int index) : Control(container, name, index) {
  SetContextMenuSuppressed(true);
}

QWidget* VideoSurface::Output() {
  if (video_) return video_;
  AwaitMediaFrameworkAhead();
  auto* make = BackendFunction<QWidget*(QWidget*)>("sundrel_make_video_widget");
  if (!make) return nullptr;
  video_ = make(this);
  video_->setContextMenuPolicy(Qt::NoContextMenu);
  video_->setGeometry(rect());
  SetInputWidget(video_);
  SetContextMenuSuppressed(true);
  // A child made after its parent is on screen is not shown with it.
  if (isVisible()) video_->show();
  return video_;
}

void VideoSurface::resizeEvent(QResizeEvent* event) {
  if (video_) video_->setGeometry(QRect(QPoint(0, 0), event->size()));
  Control::resizeEvent(event);
}

void VideoSurface::showEvent(QShowEvent* event) {
  // Made once the show's own work is done; a surface hidden again by then waits for its next show
  // or a player.
  if (!video_) {
    QTimer::singleShot(0, this, [this] {
      if (isVisible()) Output();
    });
  }
  Control::showEvent(event);
}

}  // namespace sundrel
