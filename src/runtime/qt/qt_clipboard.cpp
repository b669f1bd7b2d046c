#include "runtime/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "runtime/qt/qt_conversions.h"

namespace rtqt {

void QtClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

bool QtClipboard::setText(const std::string& text) {
    // The desktop's clipboard takes every text it is given.
    QGuiApplication::clipboard()->setText(toQString(text));
    return true;
}

}  // namespace rtqt
