// Every window lists each control it declares, read from its header.
#include <gtest/gtest.h>

#include "fakes/fakes.h"
#include "runtime/control_kinds.h"
#include "runtime/declared_controls.h"
#include "trainer/trainer_window.h"

namespace {

// Reads the struct names from runtime/controls.h; requiring their count to equal
// rt::kKindTraits.size() means a control kind added to the header but not to the traits table, or
// the reverse, fails here before any window is checked.
TEST(WindowControls, EveryWindowListsEachControlItDeclares) {
    const auto types = control_check::controlTypes(control_check::sourceText("runtime/controls.h"));
    ASSERT_EQ(types.size(), rt::kKindTraits.size()) << "a struct for every kind";
    fakes::Fakes f;
    // Only the trainer window is built directly; the other three forms are reached through its
    // members, so this one object supplies every window in the table below.
    trainer::Form2 trainer(f.services);
    const struct {
        const char* header;
        const char* className;
        const rt::Form& form;
    } windows[] = {
        {"trainer/trainer_window.h", "Form2", trainer},
        {"info/info_window.h", "ZOBLABEL", trainer.ZOBLABEL.get()},
        {"games/catching_game.h", "Form4", trainer.Form4.get()},
        {"games/memory_game.h", "Memo", trainer.memo.get()},
    };
    // For each header, the controls the named class declares are read from that source file and
    // each must appear in the form's control list; SCOPED_TRACE names the header in every failure
    // message.
    for (const auto& window : windows) {
        SCOPED_TRACE(window.header);
        control_check::expectEveryDeclaredControlListed(
            window.form, control_check::declaredControls(control_check::sourceText(window.header),
                                                         window.className, types));
    }
}

}  // namespace
