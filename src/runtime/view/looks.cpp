/*
 * Builds the paint-ready looks of a form and its controls from the form's current data. lookOf
 * finds the control's concrete kind through visitKind. For kinds marked as seen, it first builds
 * the shared CommonLook: sight, pixel box, enabled state, spoken name, description and tab stop.
 * That part goes to the kind's lookOfKind overload, which adds the kind's own fields as pixels,
 * RGB colours, font family stacks and line-feed text. Timers get no common part, and a Line
 * replaces its common box with the box its pen covers. formLook converts the window itself in the
 * same units.
 */
#include "runtime/view/looks.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <type_traits>

#include "runtime/keyboard.h"
#include "runtime/reach.h"

namespace rt {

// Pairs the family stack for the font's name with its point size rounded to whole pixels (at least
// 1); the four style flags pass through unchanged.
FontLook fontLook(const Font& font) {
    return FontLook{
        familiesFor(font.name), fontPixelSize(font.size), font.bold, font.italic, font.underline,
        font.strikeOut};
}

Rect lineBounds(Point from, Point to, int width) {
    // The pen reaches its width beyond either end, and at least a pixel.
    const int reach = std::max(1, width);
    // The +1 counts both end pixels. Example: from (10,20) to (30,20) with width 2 gives reach 2
    // and the box x 8, y 18, w 25, h 5. A width of 0 or less still pads by 1.
    return Rect{std::min(from.x, to.x) - reach, std::min(from.y, to.y) - reach,
                std::abs(to.x - from.x) + 1 + 2 * reach, std::abs(to.y - from.y) + 1 + 2 * reach};
}

namespace {

// Each of the four twip fields is rounded to pixels on its own, so a left of 100 twips becomes 7
// pixels (6.67 rounded).
Rect pixelsOf(const Control& c) {
    return Rect{twipsToPixels(c.left), twipsToPixels(c.top), twipsToPixels(c.width),
                twipsToPixels(c.height)};
}

// The text a control shows itself, which a screen reader says unless it has a
// given name.
template <class KindOfControl>
std::string shownText(const KindOfControl& control) {
    // Decided at compile time: kinds with a caption member return it, and the rest return an empty
    // text so the spoken name falls back further.
    if constexpr (requires { control.caption; })
        return control.caption;
    else
        return {};
}

// Shared by every seen kind; the caller passes the shown text already picked for the concrete
// kind.
CommonLook commonLook(const Form& form, const Control& c, const std::string& shownText) {
    CommonLook common;
    common.inSight = inSight(form, c);
    common.geometry = pixelsOf(c);
    common.enabled = c.enabled;
    // Given name first, then shown text, then the blank-control name; a caption "Yes\r\nNo" with
    // no given name is spoken "Yes No".
    if (!c.accessibleName.empty())
        common.spokenName = spokenText(c.accessibleName);
    else if (!shownText.empty())
        common.spokenName = spokenText(shownText);
    else
        common.spokenName = spokenText(c.blankName);
    common.description = c.description;
    common.tabStop = c.tabStop;
    return common;
}

}  // namespace

// The caption's line breaks become plain line feeds here, so the renderer never sees a carriage
// return.
LabelLook lookOfKind(const Label& label, CommonLook common) {
    return LabelLook{std::move(common),
                     withLineBreaks(label.caption),
                     toRgb(label.foreColor),
                     toRgb(label.backColor),
                     fontLook(label.font),
                     label.alignment,
                     label.border};
}

ButtonLook lookOfKind(const CommandButton& button, CommonLook common) {
    // The text is normalised before the key place is found, so the byte offset counts bytes of the
    // same text the look carries.
    std::string text = withLineBreaks(button.caption);
    const auto keyPlace = accessKeyPlace(text, button.accessKey);
    return ButtonLook{std::move(common), std::move(text), fontLook(button.font), button.dragOnPress,
                      keyPlace};
}

PictureLook lookOfKind(const PictureBox& picture, CommonLook common) {
    return PictureLook{std::move(common), toRgb(picture.backColor), picture.icon, picture.border};
}

ListLook lookOfKind(const ListBox& list, CommonLook common) {
    return ListLook{std::move(common), list.lines, toRgb(list.foreColor), toRgb(list.backColor),
                    fontLook(list.font)};
}

CheckLook lookOfKind(const CheckBox& check, CommonLook common) {
    return CheckLook{std::move(common),      withLineBreaks(check.caption), check.value == 1,
                     toRgb(check.foreColor), toRgb(check.backColor),        fontLook(check.font)};
}

ScrollLook lookOfKind(const ScrollBar& bar, CommonLook common) {
    // A bar at least as wide as it is tall counts as horizontal, so a square bar is horizontal;
    // value, range and steps are copied unchanged.
    return ScrollLook{std::move(common), bar.width >= bar.height, bar.value,      bar.min,
                      bar.max,           bar.smallChange,         bar.largeChange};
}

ShapeLook lookOfKind(const Shape& shape, CommonLook common) {
    return ShapeLook{std::move(common), toRgb(shape.fillColor), toRgb(shape.borderColor),
                     shape.filled, shape.borderWidth};
}

LineLook lookOfKind(const Line& line, CommonLook common) {
    // Both ends are converted from twips; the common box set by pixelsOf is then replaced by the
    // box the pen reaches.
    const Point from{twipsToPixels(line.x1), twipsToPixels(line.y1)};
    const Point to{twipsToPixels(line.x2), twipsToPixels(line.y2)};
    common.geometry = lineBounds(from, to, line.borderWidth);
    return LineLook{std::move(common), from, to, line.borderWidth, toRgb(line.borderColor)};
}

TimerLook lookOfKind(const Timer& timer) {
    // Ticks only when enabled with a positive interval; an enabled timer with interval 0 is not
    // ticking.
    return TimerLook{timer.enabled && timer.interval > 0, timer.interval};
}

// visitKind calls the lambda with the control's concrete kind, and each branch returns one
// alternative of the ControlLook variant.
ControlLook lookOf(const Form& form, const Control& c) {
    return visitKind(c, [&form](const auto& control) -> ControlLook {
        using KindOfControl = std::decay_t<decltype(control)>;
        // The kind's traits decide at compile time which overload exists to call: seen kinds take
        // a CommonLook, while unseen ones (the timer) take only their data.
        if constexpr (traitsOf(KindOfControl::tag).seen)
            return lookOfKind(control, commonLook(form, control, shownText(control)));
        else
            return lookOfKind(control);
    });
}

// The window's position and size are converted from twips like a control's; its colour goes
// through the same palette mapping.
FormLook formLook(const Form& form) {
    return FormLook{form.caption,
                    twipsToPixels(form.left),
                    twipsToPixels(form.top),
                    twipsToPixels(form.width),
                    twipsToPixels(form.height),
                    toRgb(form.backColor),
                    form.icon,
                    form.borderStyle};
}

}  // namespace rt
