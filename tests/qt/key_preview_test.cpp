// The form sees every key before its controls, once, with the windows' codes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "rendered_demo.h"
#include "runtime/qt/key_codes.h"

namespace {

class KeyPreview : public ::testing::Test {
  protected:
    void SetUp() override { ui->windows.show(ui->form); }
    // Where the window system delivers a key: the focused control, else the window.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget& window = ui->window();
        QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, key, modifiers);
    }

    std::unique_ptr<demo::Rendered> ui = std::make_unique<demo::Rendered>();
};

TEST_F(KeyPreview, TheFormGetsTheCodesOfDigitsArrowsAndEscape) {
    press(Qt::Key_7);
    press(Qt::Key_7, Qt::KeypadModifier);
    press(Qt::Key_Left);
    press(Qt::Key_Down);
    press(Qt::Key_Escape);
    press(Qt::Key_Exclam);  // no code of its own: passed on as a key that is no digit
    // A dead key, as the German layout's "^" key sends it.
    QKeyEvent dead(QEvent::KeyPress, Qt::Key_Dead_Circumflex, Qt::NoModifier);
    QWidget& window = ui->window();
    QCoreApplication::sendEvent(window.focusWidget() ? window.focusWidget() : &window, &dead);
    EXPECT_EQ(ui->form.keys, (std::vector<int>{55, 103, 37, 40, 27, rtqt::kUnnamedKey, 220}));
}

TEST_F(KeyPreview, TheSpaceBarReachesTheFormAndClicksNoButton) {
    press(Qt::Key_Space);
    press(Qt::Key_Return);
    EXPECT_EQ(ui->form.keys, (std::vector<int>{32, 13}));
    EXPECT_EQ(ui->form.count("click:ok"), 0);
}

TEST_F(KeyPreview, TheFocusedControlGetsTheKeyAfterTheFormAndTheFormSeesItOnce) {
    ui->windows.setFocus(ui->form.list);
    auto* list = static_cast<QListWidget*>(ui->widget(ui->form.list));
    ASSERT_EQ(ui->window().focusWidget(), list);
    list->setCurrentRow(0);
    ui->form.keys.clear();
    press(Qt::Key_Down);
    EXPECT_EQ(ui->form.keys, (std::vector<int>{40}));
    EXPECT_EQ(list->currentRow(), 1) << "the list moved down as well";
    // A key the list does not use travels on to the window: still one key.
    press(Qt::Key_F5);
    EXPECT_EQ(ui->form.keys, (std::vector<int>{40, 116}));
}

TEST_F(KeyPreview, WhatTheKeyHandlerWritesIsShownAtOnce) {
    press(Qt::Key_9);
    EXPECT_EQ(static_cast<QLabel*>(ui->widget(ui->form.cell))->text(), QStringLiteral("9"));
}

}  // namespace

namespace {

// A key held down repeats. Each repeat reaches the form as a press, so a held
// arrow keeps moving; once a box has answered the key, its repeats stop there,
// so a held wrong digit gives one box and not a queue of them.
TEST_F(KeyPreview, AHeldKeyRepeatsUntilABoxAnswersIt) {
    QWidget& window = ui->window();
    // Where the window system delivers each key: the focused control, else the window.
    auto hold = [&window](Qt::Key key, const QString& text) {
        for (bool repeat : {false, true, true, true}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, repeat);
            QCoreApplication::sendEvent(window.focusWidget() ? window.focusWidget() : &window,
                                        &press);
        }
    };
    hold(Qt::Key_Right, QString());
    EXPECT_EQ(ui->form.keys, (std::vector<int>{39, 39, 39, 39}));

    int boxes = 0;
    ui->form.whenKey = [this, &boxes](int code) {
        if (code != 55)
            return;
        ++boxes;
        demo::whenBoxOpens([](QWidget& box) { box.close(); });
        ui->dialogs.msgBox(rt::MessageBox{"Das ist leider falsch.", "Fehler"});
    };
    ui->form.keys.clear();
    hold(Qt::Key_7, QStringLiteral("7"));
    EXPECT_EQ(ui->form.keys, (std::vector<int>{55}));
    EXPECT_EQ(boxes, 1);
    // Let go and pressed again: a new press, answered again.
    hold(Qt::Key_7, QStringLiteral("7"));
    EXPECT_EQ(boxes, 2);
}

}  // namespace
