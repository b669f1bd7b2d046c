/*
 * Checks that a FormSlot runs its factory only on first use and hands back the same form until an
 * unload completes. It keeps the form through an unload the form cancels. Afterwards it reports no
 * form until the next access builds a fresh one with its design values.
 */
#include "runtime/form_slot.h"

#include <gtest/gtest.h>

#include "fakes/fakes.h"

namespace {

struct Switchboard : rt::Form {
    Switchboard() : rt::Form("Switchboard", 1000, 1000) {}
    int value = 1;
    bool refuse = false;
    // The answer to unload follows refuse, so each step picks whether it is cancelled.
    void Form_Unload(bool& cancel) override { cancel = refuse; }
};

TEST(FormSlot, CreatesOnFirstUseKeepsUntilUnloadedThenCreatesAfresh) {
    fakes::Fakes f;
    int made = 0;
    rt::FormSlot<Switchboard> slot([&made] {
        ++made;
        return std::make_unique<Switchboard>();
    });
    EXPECT_FALSE(slot.exists());
    EXPECT_EQ(made, 0);

    slot->value = 0;
    EXPECT_TRUE(slot.exists());
    EXPECT_EQ(slot.get().value, 0) << "kept while it exists";
    EXPECT_EQ(made, 1);

    f.windows.show(slot.get());
    slot->refuse = true;
    f.windows.unload(slot.get());
    EXPECT_EQ(slot->value, 0) << "a cancelled unload keeps the window";
    EXPECT_EQ(made, 1);

    slot->refuse = false;
    f.windows.unload(slot.get());
    EXPECT_FALSE(slot.exists());
    EXPECT_FALSE(f.windows.isLoaded(slot.get())) << "created anew, not yet loaded";
    EXPECT_EQ(slot->value, 1) << "created anew with its design value";
    EXPECT_EQ(made, 2);
}

}  // namespace
