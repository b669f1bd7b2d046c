// What a screen reader finds in the reward games, rendered by the real renderer
// and read through Qt's accessibility interfaces, as the accessibility bus
// passes them on: every control is named and described, and a face-down card
// is still named.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <string>
#include <vector>

#include "box_buttons.h"
#include "fakes/fakes.h"
#include "rendered_demo.h"
#include "rendered_trainer.h"
#include "trainer/trainer_window.h"

namespace {

using demo::press;

// What a screen reader would announce for one widget: its accessible name and its description.
struct Spoken {
    QString name;
    QString description;
};

Spoken spoken(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face)
        return {QStringLiteral("<none>"), QStringLiteral("<none>")};
    return {face->text(QAccessible::Name), face->text(QAccessible::Description)};
}

// Walks what a screen reader sees below a window and lists every control it
// could not announce: a button, picture, scroll bar or check box without a
// name, a label with neither name nor description.
void collectSilent(QAccessibleInterface* node, std::vector<std::string>& silent) {
    // An invisible child is skipped together with everything below it, because the recursive call
    // comes after the continue.
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child || child->state().invisible)
            continue;
        const QString name = child->text(QAccessible::Name);
        const QString description = child->text(QAccessible::Description);
        // Push buttons, graphics, scroll bars and check boxes need a name. Static text passes with
        // either a name or a description. Any other role is only walked through.
        switch (child->role()) {
            case QAccessible::PushButton:
            case QAccessible::Graphic:
            case QAccessible::ScrollBar:
            case QAccessible::CheckBox:
                if (name.isEmpty())
                    silent.push_back("unnamed control of role " + std::to_string(child->role()) +
                                     ": " + description.toStdString());
                break;
            case QAccessible::StaticText:
                if (name.isEmpty() && description.isEmpty())
                    silent.push_back("label with neither name nor description");
                break;
            default:
                break;
        }
        collectSilent(child, silent);
    }
}

// Without an interface for the window, the result names the window itself, so an expectation of an
// empty list still fails.
std::vector<std::string> silentControls(QWidget& window) {
    std::vector<std::string> silent;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&window);
    if (!face)
        return {"the window itself"};
    collectSilent(face, silent);
    return silent;
}

// One control's expected announcement; control points into the form the test renders.
struct Expected {
    const rt::Control* control;
    const char* name;
    const char* description;
};

class GamesSpoken : public demo::RenderedTrainerTest {
  protected:
    // Boxes::Real lets real modal boxes open, which the tests answer through whenBoxOpens.
    GamesSpoken() : RenderedTrainerTest(demo::Boxes::Real) {}
    void SetUp() override { rendered_.start(); }
    QWidget* widget(const rt::Form& form, const rt::Control& control) {
        return renderer_.windowOf(form)->widgetOf(control);
    }
    // ASSERT_NE ends only this helper when a widget is missing, so the remaining cases are skipped
    // while the test itself carries on.
    void expectSpoken(const rt::Form& form, const std::vector<Expected>& cases) {
        for (const Expected& c : cases) {
            QWidget* w = widget(form, *c.control);
            ASSERT_NE(w, nullptr) << c.control->name;
            const Spoken s = spoken(w);
            EXPECT_EQ(s.name.toStdString(), c.name) << c.control->name;
            EXPECT_EQ(s.description.toStdString(), c.description) << c.control->name;
        }
    }
};

TEST_F(GamesSpoken, TheCatchingGameNamesItsArrowsTargetAndSpeedBar) {
    // Starting the catching game opens a box first, so the OK press is registered before the
    // dispatch that opens it.
    demo::whenBoxOpens([](QWidget& box) { press(box, "OK"); });
    renderer_.dispatch([this] { trainer_.Bezeichnung26_Click(); });
    demo::settle();
    games::Form4& game = trainer_.Form4.get();
    rtqt::FormWindow& window = *renderer_.windowOf(game);
    ASSERT_TRUE(window.isVisible());

    expectSpoken(game,
                 {{&game.Befehl1, "ENDE", "Spiel beenden"},
                  {&game.Bild1, "Pfeil nach links", "Kreuz nach links, auch mit der Pfeiltaste"},
                  {&game.Bild2, "Pfeil nach oben", "Kreuz nach oben, auch mit der Pfeiltaste"},
                  {&game.Bild3, "Pfeil nach unten", "Kreuz nach unten, auch mit der Pfeiltaste"},
                  {&game.Bild4, "Pfeil nach rechts", "Kreuz nach rechts, auch mit der Pfeiltaste"},
                  {&game.Bezeichnung3, "0", "Diese Zahl als Nächste fangen"},
                  {&game.HBildlauf1, "Tempo", "Tempo der Zahlen: links schnell, rechts langsam"}});
    EXPECT_EQ(silentControls(window), std::vector<std::string>());
    EXPECT_EQ(spoken(&window).name.toStdString(), "Zahlfange");

    // The target display speaks the number to catch as it changes.
    renderer_.dispatch([&] { game.Bezeichnung3.caption = "4"; });
    EXPECT_EQ(spoken(widget(game, game.Bezeichnung3)).name.toStdString(), "4");
}

TEST_F(GamesSpoken, MemoryCardsAreNamedFaceDownAndSpeakTheirPairFaceUp) {
    // No box opens on the way to the memory game, so no answer is registered here.
    renderer_.dispatch([this] { trainer_.Bezeichnung28_Click(); });
    demo::settle();
    games::Memo& game = trainer_.memo.get();
    rtqt::FormWindow& window = *renderer_.windowOf(game);
    ASSERT_TRUE(window.isVisible());

    expectSpoken(
        game,
        {{&game.Befehl1, "ENDE", "Spiel verlassen, es geht beim nächsten Mal weiter"},
         {&game.Befehl2, "Hilfe", "Spielregel"},
         {&game.Bezeichnung1, "Karte 1, verdeckt", "Karte 1 von 18, zum Umdrehen anklicken"},
         {&game.Bezeichnung7, "Karte 7, verdeckt", "Karte 7 von 18, zum Umdrehen anklicken"},
         {&game.Bezeichnung18, "Karte 18, verdeckt", "Karte 18 von 18, zum Umdrehen anklicken"}});
    EXPECT_EQ(silentControls(window), std::vector<std::string>());

    // Turning card 7 up replaces its face-down name with the card's caption.
    renderer_.dispatch([&] { game.Bezeichnung_Click(7); });
    const QString faceUp = spoken(widget(game, game.Bezeichnung7)).name;
    EXPECT_EQ(faceUp, QString::fromStdString(game.karte(7).caption));
    EXPECT_TRUE(faceUp.contains(QLatin1Char('+'))) << faceUp.toStdString();

    // Two cards turned, then a third: the two that did not match go face down
    // and are named as such again.
    int other = 8;
    // Bezeichnung21 is indexed by card number minus one, so index 6 is card 7. The loop takes the
    // first later card whose entry differs, a card that cannot be 7's pair.
    while (game.Bezeichnung21[static_cast<std::size_t>(other - 1)] == game.Bezeichnung21[6])
        ++other;
    renderer_.dispatch([&] { game.Bezeichnung_Click(other); });
    // The third click, on the card after that one, turns the unmatched pair face down, whatever
    // the third card is.
    const int third = other + 1;
    renderer_.dispatch([&] { game.Bezeichnung_Click(third); });
    EXPECT_EQ(spoken(widget(game, game.Bezeichnung7)).name.toStdString(), "Karte 7, verdeckt");
}

}  // namespace
