// The windows beside the trainer declare no control that their list forgets.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "fakes/fakes.h"
#include "games/catching_game.h"
#include "games/memory_game.h"
#include "games/shared_state.h"
#include "info/info_window.h"
#include "runtime/control_list_check.h"

namespace {

struct Surroundings {
    fakes::Fakes f;
    rt::Form trainer{"Form2", 7845, 5685};
    games::Modul1 modul1;

    // The window as the trainer makes it: the games also know the trainer.
    template <class Window>
    std::unique_ptr<Window> make() {
        if constexpr (std::is_constructible_v<Window, rt::Services&>)
            return std::make_unique<Window>(f.services);
        else
            return std::make_unique<Window>(f.services, trainer, modul1);
    }
};

template <class Window>
class WindowControls : public ::testing::Test {};

using Windows = ::testing::Types<info::ZOBLABEL, games::Form4, games::Memo>;
TYPED_TEST_SUITE(WindowControls, Windows);

TYPED_TEST(WindowControls, ListEveryControlTheyDeclare) {
    Surroundings s;
    rt::ControlCensus census;
    const auto form = s.make<TypeParam>();
    control_check::expectEveryDeclaredControlListed(*form, sizeof(TypeParam), census);
}

}  // namespace
