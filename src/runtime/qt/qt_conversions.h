#pragma once
// The small translations between the shared view model and Qt: colours, fonts,
// rectangles and text. The rules themselves (twips, system colours, font
// families, line breaks) live in the view model.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QStringList>
#include <string>

#include "runtime/controls.h"
#include "runtime/view/looks.h"
#include "runtime/view/units.h"

namespace rtqt {

QColor toQColor(rt::Rgb colour);
// Plain colours and the system colours (window background and text).
QColor toQColor(rt::Colour colour);
QRect toQRect(const rt::Rect& rect);

QString toQString(const std::string& utf8);
std::string toStdString(const QString& text);
// Message texts break lines with a carriage return, alone or before a line feed.
QString withLineBreaks(const std::string& text);

QStringList familiesFor(const std::string& fontName);
// Sized in pixels so that text sized for a control fits it whatever dpi the
// screen reports.
QFont toQFont(const rt::FontLook& font);
QFont toQFont(const rt::Font& font);

void setColours(QWidget& widget, QPalette::ColorRole backRole, rt::Rgb back,
                QPalette::ColorRole foreRole, rt::Rgb fore);

}  // namespace rtqt
