#pragma once
// The video window stands in front of the main window, over the video panel or the preview area,
// as a window of its own; the main window's floating panels (the statistics panel, the note panel
// and the others a learner drags about) are drawn in the main window. Where a floating panel lies
// under the video window, the video window leaves that part out, so that the panel shows in front
// of the video, whole, and answers the mouse there.

namespace sundrel {

class App;

// From now on the video window follows the shown floating panels of the main window: they move,
// change size, show and hide, and the two windows move; each change reshapes the video window
// once the events of the moment are done. Both windows are loaded.
void KeepFloatingPanelsInFrontOfTheVideo(App& app);

// Once: the video window's shape for where the shown floating panels lie now.
void CutFloatingPanelsOutOfTheVideo(App& app);

}  // namespace sundrel
