// Every picture a window names is built into the program from its window's own
// resource file: the windows' icons and the pictures of their picture boxes,
// for every window of the program.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "runtime/qt/icons.h"
#include "trainer/trainer_fixture.h"

namespace {

std::set<std::string> picturesOf(const rt::Form& form) {
    std::set<std::string> names{form.icon};
    for (const rt::Control* c : form.controls()) {
        if (const auto* picture = rt::as<rt::PictureBox>(*c); picture && !picture->icon.empty())
            names.insert(picture->icon);
    }
    return names;
}

TEST(Icons, EveryPictureOfEveryWindowIsBuiltIn) {
    trainer_test::TrainerOnHost t;
    trainer::Form2& trainer = t.form;
    const rt::Form* windows[] = {&trainer, &trainer.ZOBLABEL.get(), &trainer.Form4.get(),
                                 &trainer.memo.get()};
    std::set<std::string> seen;
    for (const rt::Form* form : windows) {
        for (const std::string& name : picturesOf(*form)) {
            SCOPED_TRACE(form->name + ": " + name);
            const QPixmap picture = rtqt::iconPixmap(name, 1.0);
            ASSERT_FALSE(picture.isNull());
            EXPECT_EQ(picture.size(), QSize(32, 32));
            EXPECT_FALSE(rtqt::windowIcon(name).isNull());
            seen.insert(name);
        }
    }
    // The arrows of the catching game and the cross of the info window are among them.
    for (const char* name : {"zahlfange", "memory", "pfeil_links", "pfeil_hoch", "cross"})
        EXPECT_EQ(seen.count(name), 1u) << name;
    EXPECT_TRUE(rtqt::iconPixmap("no-such-picture", 1.0).isNull());
}

}  // namespace
