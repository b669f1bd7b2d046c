/*
 * Turns view-model looks and dialog data into the JSON text that the page's scripts parse. A
 * private Fields builder wraps JsonObject and writes colours as "#rrggbb", fonts as a CSS font
 * shorthand plus a separate decoration field, and alignment as a CSS word. One json overload per
 * look kind writes the kind name, the common fields and then its own fields. lookJson dispatches
 * over the ControlLook variant, and ControlLooks gathers looks with their ids into one array for a
 * single page call. The rest writes the theme CSS and the message-box, input-box, canvas and print
 * messages.
 */
#include "runtime/web/page_messages.h"

#include <optional>

#include "runtime/view/dialog_rules.h"

namespace rtweb {

namespace {

// A look's fields, in the forms the page takes them.
class Fields {
  public:
    // Strings, numbers, truth values and string lists go straight to JsonObject; the non-template
    // overloads below win for Rgb, FontLook and Align.
    template <class Value>
    Fields& add(const char* key, const Value& value) {
        json_.add(key, value);
        return *this;
    }
    Fields& add(const char* key, rt::Rgb colour) { return add(key, cssColour(colour)); }
    Fields& add(const char* key, const rt::FontLook& font) {
        add(key, cssFont(font));
        // The decoration is always written: both flags give "underline line-through", and neither
        // gives an empty text.
        return add("decoration",
                   std::string(font.underline && font.strikeOut ? "underline line-through"
                               : font.underline                 ? "underline"
                               : font.strikeOut                 ? "line-through"
                                                                : ""));
    }
    Fields& add(const char* key, rt::Align align) {
        // Any value other than Left or Right is written as "center".
        return add(key, align == rt::Align::Left    ? "left"
                        : align == rt::Align::Right ? "right"
                                                    : "center");
    }
    // The kind as the page names it, from the table of kinds.
    template <class Look>
    Fields& kindOf(const Look&) {
        // The page's name comes from the kinds table, keyed by the look's static kind tag.
        return add("kind", std::string(rt::traitsOf(Look::kind).pageName));
    }
    // Every seen kind starts with these fields; the spoken name travels as "name" and the
    // description as "role".
    Fields& common(const rt::CommonLook& look) {
        return add("shown", look.inSight)
            .add("x", look.geometry.x)
            .add("y", look.geometry.y)
            .add("w", look.geometry.width)
            .add("h", look.geometry.height)
            .add("enabled", look.enabled)
            .add("name", look.spokenName)
            .add("role", look.description)
            .add("tabStop", look.tabStop);
    }
    std::string done() const { return json_.text(); }

  private:
    JsonObject json_;
};

std::string json(const rt::LabelLook& l) {
    return Fields()
        .kindOf(l)
        .common(l.common)
        .add("text", l.text)
        .add("fore", l.fore)
        .add("back", l.back)
        .add("font", l.font)
        .add("align", l.align)
        .add("framed", l.framed)
        .done();
}

// Where the Alt letter stands in the text as the page counts characters (UTF-16
// units; every letter of the captions is in the first plane), or -1 for none.
static int keyIndex(const std::string& text, const std::optional<std::size_t>& bytePlace) {
    // No place, or a place at or past the end, gives -1.
    if (!bytePlace || *bytePlace >= text.size())
        return -1;
    int index = 0;
    // Only bytes that start a character are counted. Example: in "Öl", where Ö takes two bytes,
    // byte place 2 gives index 1.
    for (std::size_t i = 0; i < *bytePlace; ++i) {
        // Continuation bytes of a UTF-8 sequence start no character.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            ++index;
    }
    return index;
}

std::string json(const rt::ButtonLook& b) {
    return Fields()
        .kindOf(b)
        .common(b.common)
        .add("text", b.text)
        .add("font", b.font)
        .add("drag", b.dragOnPress)
        .add("keyAt", keyIndex(b.text, b.keyPlace))
        .done();
}

std::string json(const rt::PictureLook& p) {
    return Fields()
        .kindOf(p)
        .common(p.common)
        .add("back", p.back)
        .add("icon", p.icon)
        .add("framed", p.framed)
        .done();
}

std::string json(const rt::ListLook& l) {
    return Fields()
        .kindOf(l)
        .common(l.common)
        .add("lines", l.lines)
        .add("fore", l.fore)
        .add("back", l.back)
        .add("font", l.font)
        .done();
}

std::string json(const rt::CheckLook& c) {
    return Fields()
        .kindOf(c)
        .common(c.common)
        .add("text", c.text)
        .add("ticked", c.ticked)
        .add("fore", c.fore)
        .add("back", c.back)
        .add("font", c.font)
        .done();
}

std::string json(const rt::ScrollLook& s) {
    return Fields()
        .kindOf(s)
        .common(s.common)
        .add("horizontal", s.horizontal)
        .add("value", s.value)
        .add("min", s.minimum)
        .add("max", s.maximum)
        .add("large", s.largeStep)
        .done();
}

std::string json(const rt::ShapeLook& s) {
    return Fields()
        .kindOf(s)
        .common(s.common)
        .add("fill", s.fill)
        .add("border", s.border)
        .add("filled", s.filled)
        .add("borderWidth", s.borderWidth)
        .done();
}

// The ends are already in the parent's pixels, so the page draws them as they are.
std::string json(const rt::LineLook& l) {
    return Fields()
        .kindOf(l)
        .common(l.common)
        .add("x1", l.from.x)
        .add("y1", l.from.y)
        .add("x2", l.to.x)
        .add("y2", l.to.y)
        .add("width", l.width)
        .add("colour", l.colour)
        .done();
}

// A timer carries no common fields, only whether it ticks and how often.
std::string json(const rt::TimerLook& t) {
    return Fields().kindOf(t).add("ticking", t.ticking).add("interval", t.interval).done();
}

}  // namespace

std::string cssColour(rt::Rgb colour) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex = "#";
    // Each channel becomes two lowercase hex digits, high nibble first: {0x30,0x8C,0xC6} gives
    // "#308cc6".
    for (const int part : {colour.red, colour.green, colour.blue}) {
        hex += digits[(part >> 4) & 15];
        hex += digits[part & 15];
    }
    return hex;
}

std::string cssFont(const rt::FontLook& font) {
    // The named families quoted, the generic one last and bare.
    std::string families;
    for (std::size_t i = 0; i < font.families.size(); ++i) {
        const std::string& family = font.families[i];
        if (i > 0)
            families += ",";
        // The last family is written bare and the others quoted: {"A","B","sans-serif"} gives
        // "A","B",sans-serif.
        families += i + 1 == font.families.size() ? family : "\"" + family + "\"";
    }
    // Style and weight come before the size, in the order CSS's shorthand needs; an upright
    // regular font of 11 pixels gives "11px " followed by the families.
    return std::string(font.italic ? "italic " : "") + (font.bold ? "bold " : "") +
           std::to_string(font.pixelSize) + "px " + families;
}

std::string lookJson(const rt::ControlLook& look) {
    return std::visit([](const auto& l) { return json(l); }, look);
}

void ControlLooks::add(int form, int control, int parent, int under, const rt::ControlLook& look) {
    // Each entry is [form,control,parent,under,{look}]. The first entry opens the outer array with
    // "[[" and each later one adds ",[", so two adds give "[[...],[...]".
    text_ += text_.empty() ? "[[" : ",[";
    for (const int id : {form, control, parent, under}) {
        text_ += std::to_string(id);
        text_ += ',';
    }
    text_ += lookJson(look);
    text_ += ']';
}

std::string ControlLooks::take() {
    // An empty batch still yields the valid array "[]". Clearing the batch afterwards starts the
    // next sync fresh.
    std::string list = text_.empty() ? "[]" : text_ + "]";
    text_.clear();
    return list;
}

// A window's look has no kind field, and its colour goes through the same hex conversion as a
// control's.
std::string formLookJson(const rt::FormLook& f) {
    return Fields()
        .add("caption", f.caption)
        .add("left", f.left)
        .add("top", f.top)
        .add("w", f.width)
        .add("h", f.height)
        .add("back", f.back)
        .add("icon", f.icon)
        .done();
}

namespace {

// None, and any value not listed, give an empty icon name.
const char* iconName(rt::Icon icon) {
    switch (icon) {
        case rt::Icon::Critical:
            return "critical";
        case rt::Icon::Question:
            return "question";
        case rt::Icon::Exclamation:
            return "exclamation";
        case rt::Icon::Information:
            return "information";
        case rt::Icon::None:
            break;
    }
    return "";
}

}  // namespace

std::string themeCss() {
    // A default FontLook has size 1 and no style, so cssFont gives "1px " followed by the stack;
    // cutting after the first "px " leaves only the family stack.
    const auto families = [](const char* font) {
        rt::FontLook look;
        look.families = rt::familiesFor(font);
        const std::string css = cssFont(look);
        return css.substr(css.find("px ") + 3);
    };
    using rt::OwnPalette;
    // The page's CSS variables come from the same palette constants and family stacks the looks
    // use, so the page's own chrome matches the controls.
    return "/* Written from the program's own palette and fonts; a test keeps it so. */\n"
           ":root {\n"
           "  --window: " +
           cssColour(OwnPalette::window) +
           ";\n"
           "  --base: " +
           cssColour(OwnPalette::base) +
           ";\n"
           "  --text: " +
           cssColour(OwnPalette::text) +
           ";\n"
           "  --highlight: " +
           cssColour(OwnPalette::highlight) +
           ";\n"
           "  --disabled-text: " +
           cssColour(OwnPalette::disabledText) +
           ";\n"
           "  --dark: " +
           cssColour(OwnPalette::dark) +
           ";\n"
           "  --sans: " +
           families("Arial") +
           ";\n"
           "  --mono: " +
           families("Courier New") +
           ";\n"
           "}\n";
}

std::string messageBoxJson(const rt::MessageBox& box) {
    // The buttons' labels, and which ones Enter and Escape choose, come from the shared dialog
    // rules; only the labels go into the list.
    const rt::BoxButtons shown = rt::buttonsOf(box);
    std::vector<std::string> labels;
    for (const rt::BoxButton& button : shown.buttons) labels.push_back(button.label);
    return JsonObject()
        .add("prompt", rt::withLineBreaks(box.prompt))
        .add("title", box.title)
        .add("buttons", labels)
        .add("defaultIndex", shown.defaultIndex)
        .add("escapeIndex", shown.escapeIndex)
        .add("icon", iconName(box.icon))
        .text();
}

std::string inputBoxJson(const std::string& prompt, const std::string& title,
                         const std::string& preset) {
    // The OK and Cancel labels come from the same constants the desktop dialogs use.
    return JsonObject()
        .add("prompt", rt::withLineBreaks(prompt))
        .add("title", title)
        .add("preset", preset)
        .add("ok", rt::kOkLabel)
        .add("cancel", rt::kCancelLabel)
        .text();
}

// The canvas item's colour and font are converted with the same helpers as the looks, so printed
// text matches the controls.
std::string canvasItemJson(const CanvasItem& item) {
    return JsonObject()
        .add("x", item.x)
        .add("y", item.y)
        .add("text", item.text)
        .add("colour", cssColour(item.colour))
        .add("font", cssFont(item.font))
        .add("wipe", item.wipe)
        .text();
}

// The page's families, size, position and lines pass as they stand; the script lays them out as
// one page.
std::string printPageJson(const PrintPage& page) {
    return JsonObject()
        .add("title", page.title)
        .add("families", page.families)
        .add("points", page.points)
        .add("x", page.x)
        .add("y", page.y)
        .add("lines", page.lines)
        .text();
}

}  // namespace rtweb
