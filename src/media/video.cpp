#include "media/video.h"

#include "app/app.h"

namespace sundrel {

Video::Video(App& app_) : VideoTimer(app_.timers, 10), app(app_) {
  QObject::connect(&VideoTimer, &Timer::tick, &VideoTimer,
                   [] { qCDebug(lcMedia) << "Video::VideoTimer tick: the video play watch is not built yet"; });
}

}  // namespace sundrel
