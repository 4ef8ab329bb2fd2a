#include "media/video_cutout.h"

#include <QEvent>
#include <QRegion>

#include "app/app.h"
#include "media/video_form.h"
#include "platform/controls/picture_box.h"
#include "window/commands/commands.h"
#include "window/design/form1.h"

namespace sundrel {

namespace {

// The indexes of Picture7 are 0 to 68.
constexpr int kLastPicture7 = 68;

// Reshapes the video window after any change of place, size or visibility of what it watches.
class PanelCutout : public QObject {
 public:
  explicit PanelCutout(App& app) : QObject(app.VideoForm.IfLoaded()), app_(app) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
        if (!pending_) {
          pending_ = true;
          QMetaObject::invokeMethod(
              this,
              [this] {
                pending_ = false;
                CutFloatingPanelsOutOfTheVideo(app_);
              },
              Qt::QueuedConnection);
        }
        break;
      default: break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  App& app_;
  bool pending_ = false;
};

}  // namespace

void CutFloatingPanelsOutOfTheVideo(App& app) {
  VideoForm* host = app.VideoForm.IfLoaded();
  Form1* form = app.Form1.IfLoaded();
  if (!host || !form) return;
  QRegion covered;
  for (int index = 0; index <= kLastPicture7; ++index) {
    if (!Commands::IsMovablePanel(index)) continue;
    const PictureBox* panel = form->Picture7[index];
    if (!panel || !panel->isVisible()) continue;
    covered += QRect(host->mapFromGlobal(panel->mapToGlobal(QPoint(0, 0))), panel->size());
  }
  covered &= QRegion(host->rect());
  if (covered.isEmpty()) {
    if (!host->mask().isEmpty()) host->clearMask();
    return;
  }
  QRegion shape = QRegion(host->rect()) - covered;
  // An empty mask would show the whole window: nothing shown is a shape outside it.
  if (shape.isEmpty()) shape = QRegion(-1, -1, 1, 1);
  if (host->mask() != shape) host->setMask(shape);
}

void KeepFloatingPanelsInFrontOfTheVideo(App& app) {
  VideoForm* host = app.VideoForm.IfLoaded();
  Form1* form = app.Form1.IfLoaded();
  if (!host || !form) return;
  auto* cutout = new PanelCutout(app);
  host->installEventFilter(cutout);
  form->installEventFilter(cutout);
  for (int index = 0; index <= kLastPicture7; ++index) {
    if (!Commands::IsMovablePanel(index)) continue;
    if (PictureBox* panel = form->Picture7[index]) panel->installEventFilter(cutout);
  }
  CutFloatingPanelsOutOfTheVideo(app);
}

}  // namespace sundrel
