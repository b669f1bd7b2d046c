// A held key's repeats are known by their time stamps: the press of a repeat comes
// at the same moment as the release before it, whatever Qt says of it.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <memory>
#include <string>
#include <vector>

#include "runtime/qt/key_repeats.h"

namespace {

struct Key {
    QEvent::Type type;
    quint32 scanCode;  // 0 for a key made up by a program
    quint64 time;
    bool qtSaysRepeat;
};

constexpr auto kPress = QEvent::KeyPress;
constexpr auto kRelease = QEvent::KeyRelease;

struct Case {
    std::string name;
    std::vector<Key> before;
    Key press;
    bool repeats;
};

std::unique_ptr<QKeyEvent> make(const Key& k) {
    auto event = std::make_unique<QKeyEvent>(k.type, Qt::Key_7, Qt::NoModifier, k.scanCode, 0, 0,
                                             QStringLiteral("7"), k.qtSaysRepeat);
    event->setTimestamp(k.time);
    return event;
}

// The keys before it, seen in order, then whether the last press repeats.
bool judge(const Case& c) {
    rtqt::KeyRepeats repeats;
    for (const Key& k : c.before) repeats.repeats(*make(k));
    return repeats.repeats(*make(c.press));
}

TEST(KeyRepeats, ArePressesAtTheMomentOfTheReleaseBefore) {
    const std::vector<Case> cases = {
        {"a first press", {}, {kPress, 16, 100, false}, false},
        {"a repeat", {{kRelease, 16, 700, true}}, {kPress, 16, 700, true}, true},
        {"a repeat Qt takes for a new key",
         {{kRelease, 16, 700, false}},
         {kPress, 16, 700, false},
         true},
        {"a repeat whose release was passed on to a parent too",
         {{kRelease, 16, 700, false}, {kRelease, 16, 700, false}},
         {kPress, 16, 700, false},
         true},
        {"the key pressed again after it was let go",
         {{kRelease, 16, 700, false}},
         {kPress, 16, 950, false},
         false},
        // Qt keeps its word from the last repeat when the key's release went to a
        // window that was gone by the time it came.
        {"the key pressed again, Qt still taking it for a repeat",
         {{kRelease, 16, 700, true}},
         {kPress, 16, 950, true},
         false},
        {"another key at the same moment",
         {{kRelease, 16, 700, false}},
         {kPress, 17, 700, false},
         false},
        // Keys made up by a program or a test carry neither scan code nor time.
        {"a made-up repeat", {{kRelease, 0, 0, true}}, {kPress, 0, 0, true}, true},
        {"a made-up key", {{kRelease, 0, 0, false}}, {kPress, 0, 0, false}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(judge(c), c.repeats) << c.name;
}

}  // namespace
