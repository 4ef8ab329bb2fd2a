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
  // The video widget shows the picture in a window of the window system that it embeds. Embedded
  // straight in the top-level window, that window would be put back in front of all the other
  // windows there (the full-screen exit icon among them) each time the top-level window is shown
  // again, as at each lesson load; embedded in a window of the video widget's own, it stays inside it.
  // That window is the container's alone: the video widget around it stays drawn in this control's
  // window, since each native window between them took one more round trip to the window system at
  // every change of size (a full-screen change waited for it while the server drew the picture).
  for (QWidget* child : video_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (child->inherits("QWindowContainer")) {
      child->setAttribute(Qt::WA_DontCreateNativeAncestors);
      child->setAttribute(Qt::WA_NativeWindow);
    }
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
