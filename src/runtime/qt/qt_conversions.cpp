/*
 * Thin adapters from the view model's colours, rectangles, text and fonts to Qt types. The rules
 * themselves come from rt functions such as toRgb, fontLook and withLineBreaks.
 */
#include "runtime/qt/qt_conversions.h"

#include <QWidget>

namespace rtqt {

QColor toQColor(rt::Rgb colour) {
    // The three-component constructor leaves the colour fully opaque.
    return QColor(colour.red, colour.green, colour.blue);
}

// System colours are resolved by rt::toRgb first.
QColor toQColor(rt::Colour colour) {
    return toQColor(rt::toRgb(colour));
}

QRect toQRect(const rt::Rect& rect) {
    return QRect(rect.x, rect.y, rect.width, rect.height);
}

QString toQString(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

std::string toStdString(const QString& text) {
    return text.toStdString();
}

QString withLineBreaks(const std::string& text) {
    return toQString(rt::withLineBreaks(text));
}

QStringList familiesFor(const std::string& fontName) {
    QStringList families;
    for (const std::string& family : rt::familiesFor(fontName)) families << toQString(family);
    return families;
}

QFont toQFont(const rt::FontLook& font) {
    QFont f;
    QStringList families;
    for (const std::string& family : font.families) families << toQString(family);
    f.setFamilies(families);
    // A pixel size is not scaled by the screen's reported dpi. The family list gives the fallback
    // order.
    f.setPixelSize(font.pixelSize);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    return f;
}

QFont toQFont(const rt::Font& font) {
    return toQFont(rt::fontLook(font));
}

void setColours(QWidget& widget, QPalette::ColorRole backRole, rt::Rgb back,
                QPalette::ColorRole foreRole, rt::Rgb fore) {
    // Works on a copy of the widget's palette, so other roles are kept. setColor without a group
    // sets the role in every group.
    QPalette palette = widget.palette();
    palette.setColor(backRole, toQColor(back));
    palette.setColor(foreRole, toQColor(fore));
    widget.setPalette(palette);
}

}  // namespace rtqt
