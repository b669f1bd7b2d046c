#pragma once
// Which key presses repeat a key that is held down.
//
// X sends each repeat of a held key as a release and a press with one time stamp.
// Qt's xcb back-end decides whether a press repeats as it handles the release
// before it, by a look at the very next event in its queue, and keeps that answer
// until it handles the key's next release. Both go wrong on a held key that a box
// answers: a repeat whose press has not been read yet when its release is handled
// comes as a new key, and a window that answers a wrong key with a box opens it
// again where the answered one stood, as if the click on "OK" had been lost; and
// when the key is let go just as the box closes, its release goes to the box's
// window, which is gone by the time Qt reads it, so the next real press of that key
// still counts as a repeat and brings no box at all. The time stamps tell plainly.

#include <QKeyEvent>
#include <optional>

namespace rtqt {

class KeyRepeats {
  public:
    // Every key press and release the program's windows get, in the order they get
    // them (a key passed on to a parent may come more than once). True for a press
    // that repeats a held key.
    bool repeats(const QKeyEvent& key);

  private:
    struct Release {
        quint32 scanCode;
        quint64 timestamp;
    };
    std::optional<Release> lastRelease_;
};

}  // namespace rtqt
