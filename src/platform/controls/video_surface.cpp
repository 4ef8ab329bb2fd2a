#include "platform/controls/video_surface.h"

#include <QResizeEvent>
#include <QVideoWidget>

#include "platform/media/media_framework.h"

namespace sundrel {

VideoSurface::VideoSurface(QWidget* container, const QString& name, int index) : Control(container, name, index) {
  AwaitMediaFrameworkAhead();
  video_ = new QVideoWidget(this);
  video_->setAspectRatioMode(Qt::IgnoreAspectRatio);
  video_->setContextMenuPolicy(Qt::NoContextMenu);
  video_->setGeometry(rect());
  SetInputWidget(video_);
  SetContextMenuSuppressed(true);
}

void VideoSurface::resizeEvent(QResizeEvent* event) {
  video_->setGeometry(QRect(QPoint(0, 0), event->size()));
  Control::resizeEvent(event);
}

}  // namespace sundrel
