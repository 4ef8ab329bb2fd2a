// The full re-layout of the main window for its current size.

#include "app/app.h"
#include "media/video.h"
#include "presentation/current_sentence.h"
#include "window/form1.h"
#include "window/window_frame.h"

namespace sundrel {

void WindowFrame::WinMax() {
  auto& s = app.state;
  Form1& f1 = app.Form1.Get();
  // The video size step first: the rest works from the preview's size and the panels' left edges.
  app.video().VideoSizeZoom();
  qCDebug(lcWindow) << "WindowFrame::WinMax: the panels' sizes for the window are not built yet";
  app.video().SetVideoFormPos();
  app.video().SetPos();
  // The word labels flow again against the panels' widths.
  app.presentation().ReflowSenWords();
  // The fill-in panel's current word takes the dictation underline's place.
  if (const DrawnLine* from = f1.WriteWordLine[s.CurrentWriteIndex]) {
    if (DrawnLine* to = f1.CurrentWordSenLine[s.CurrentWriteIndex]) {
      to->SetX1(from->X1());
      to->SetX2(from->X2());
      to->SetY1(from->Y1());
      to->SetY2(from->Y2());
    }
  }
  // The Chinese lines and masks, the ordering panel's under the word bank.
  app.presentation().SetChineseLabel();
}

}  // namespace sundrel
