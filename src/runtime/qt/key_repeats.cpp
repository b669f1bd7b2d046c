#include "runtime/qt/key_repeats.h"

namespace rtqt {

bool KeyRepeats::repeats(const QKeyEvent& key) {
    // Only the window system's own keys carry a scan code and a time; for keys made
    // up by the program or a test, Qt's word is all there is.
    const bool native = key.nativeScanCode() != 0 && key.timestamp() != 0;
    if (key.type() == QEvent::KeyRelease) {
        if (native) {
            lastRelease_ = Release{key.nativeScanCode(), key.timestamp()};
        } else {
            lastRelease_.reset();
        }
        return false;
    }
    if (key.type() != QEvent::KeyPress)
        return false;
    if (!native)
        return key.isAutoRepeat();
    // No hand lets a key go and presses it again within one millisecond.
    return lastRelease_ && lastRelease_->scanCode == key.nativeScanCode() &&
           lastRelease_->timestamp == key.timestamp();
}

}  // namespace rtqt
