#include "media/video.h"

#include "app/app.h"

namespace sundrel {

Video::Video(App& app_) : VideoTimer(app_.timers, 10), app(app_) {}

}  // namespace sundrel
