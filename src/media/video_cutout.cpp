#include "media/video_cutout.h"

#include <QEvent>
#include <QPointer>
#include <QRegion>

#include "app/app.h"
#include "media/video_form.h"
#include "platform/controls/picture_box.h"
#include "window/design/form1.h"
#include "window/design/form1_design.h"

namespace sundrel {

namespace {

// The indexes of Picture7 are 0 to 68.
constexpr int kLastPicture7 = 68;

void CutOut(VideoForm& host, const Form1& form);

// Reshapes the video window after any change of place, size or visibility of what it watches. It
// holds the two windows by guarded pointers: a reshape still queued when the program's windows go
// (at the end of the program) finds them gone and does nothing.
class PanelCutout : public QObject {
 public:
  PanelCutout(VideoForm& host, Form1& form) : QObject(&host), host_(&host), form_(&form) {}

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
                if (host_ && form_) CutOut(*host_, *form_);
              },
              Qt::QueuedConnection);
        }
        break;
      default: break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QPointer<VideoForm> host_;
  QPointer<Form1> form_;
  bool pending_ = false;
};

void CutOut(VideoForm& host, const Form1& form) {
  QRegion covered;
  for (int index = 0; index <= kLastPicture7; ++index) {
    if (!design::IsMovablePanel(index)) continue;
    const PictureBox* panel = form.Picture7[index];
    if (!panel || !panel->isVisible()) continue;
    covered += QRect(host.mapFromGlobal(panel->mapToGlobal(QPoint(0, 0))), panel->size());
  }
  covered &= QRegion(host.rect());
  if (covered.isEmpty()) {
    if (!host.mask().isEmpty()) host.clearMask();
    return;
  }
  QRegion shape = QRegion(host.rect()) - covered;
  // An empty mask would show the whole window: nothing shown is a shape outside it.
  if (shape.isEmpty()) shape = QRegion(-1, -1, 1, 1);
  if (host.mask() != shape) host.setMask(shape);
}

}  // namespace

void CutFloatingPanelsOutOfTheVideo(App& app) {
  VideoForm* host = app.VideoForm.IfLoaded();
  Form1* form = app.Form1.IfLoaded();
  if (host && form) CutOut(*host, *form);
}

void KeepFloatingPanelsInFrontOfTheVideo(App& app) {
  VideoForm* host = app.VideoForm.IfLoaded();
  Form1* form = app.Form1.IfLoaded();
  if (!host || !form) return;
  auto* cutout = new PanelCutout(*host, *form);
  host->installEventFilter(cutout);
  form->installEventFilter(cutout);
  for (int index = 0; index <= kLastPicture7; ++index) {
    if (!design::IsMovablePanel(index)) continue;
    if (PictureBox* panel = form->Picture7[index]) panel->installEventFilter(cutout);
  }
  CutFloatingPanelsOutOfTheVideo(app);
}

}  // namespace sundrel
