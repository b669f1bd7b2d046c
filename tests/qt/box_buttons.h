#pragma once
// The buttons of a box, found by their text as the child reads them.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QString>
#include <QWidget>

namespace demo {

// The box's button with that text, or null.
inline QAbstractButton* buttonNamed(QWidget& box, const QString& text) {
    for (auto* b : box.findChildren<QAbstractButton*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Clicks the box's button with that text; a box without one fails the test.
inline void press(QWidget& box, const QString& text) {
    if (QAbstractButton* button = buttonNamed(box, text))
        button->click();
    else
        ADD_FAILURE() << "no button " << text.toStdString();
}

}  // namespace demo
