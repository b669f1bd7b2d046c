#pragma once
// The frame a window manager will put around a window that is not yet on the
// screen. Qt learns a window's frame only once the window manager has framed it,
// so the very first window of a run could not count its frame; EWMH window
// managers answer a request for the frame extents of a window not yet mapped.

#include <QMargins>
#include <optional>

class QWidget;

namespace rtqt {

// The frame the window manager announces for the window, or nothing where the
// platform is not X11, no window manager runs, or it does not answer in time.
std::optional<QMargins> announcedFrame(QWidget& window);

}  // namespace rtqt
