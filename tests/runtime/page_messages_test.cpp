// The messages the program sends the page, without a browser: each as the
// page's scripts read it, and the contract between the two sides, in which
// every field written is read by the page and every field the page reads is
// written.
#include "runtime/web/page_messages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "runtime/view/dialog_rules.h"

namespace {

const rt::FontLook kFont{{"Liberation Sans", "sans-serif"}, 16, true, false, true};
const rt::CommonLook kCommon{true,     rt::Rect{1, 2, 30, 40}, true,
                             "Zehner", "Ergebnis, Zehner",     true};

rt::ButtonLook button(const std::string& text, std::optional<std::size_t> keyPlace) {
    return rt::ButtonLook{kCommon, text, kFont, true, keyPlace};
}

// One look of every kind, with its kind's name on the page.
std::map<std::string, rt::ControlLook> everyKind() {
    return {
        {"label",
         rt::LabelLook{kCommon, "7", {0, 0, 128}, {192, 192, 255}, kFont, rt::Align::Centre, true}},
        {"button", button("Lücke", 0)},
        {"picture", rt::PictureLook{kCommon, {0, 0, 0}, "rocket", true}},
        {"list", rt::ListLook{kCommon, {"a", "b"}, {0, 0, 0}, {255, 255, 255}, kFont}},
        {"check", rt::CheckLook{kCommon, "  Druckmodus deaktivieren", true, {}, {}, kFont}},
        {"scroll", rt::ScrollLook{kCommon, true, 7, 1, 10, 1, 1}},
        {"shape", rt::ShapeLook{kCommon, {255, 0, 0}, {0, 0, 0}, true, 2}},
        {"line", rt::LineLook{kCommon, {0, 0}, {10, 5}, 3, {0, 0, 0}}},
        {"timer", rt::TimerLook{true, 1000}},
    };
}

// The names of a flat JSON object's fields.
std::set<std::string> fieldsOf(const std::string& json) {
    std::set<std::string> fields;
    static const std::regex field(R"re([{,]"(\w+)":)re");
    for (std::sregex_iterator at(json.begin(), json.end(), field), end; at != end; ++at)
        fields.insert((*at)[1]);
    return fields;
}

std::string pageScript(const std::string& name) {
    std::ifstream in(std::string(MINUS_SOURCE_DIR) + "/runtime/web/page/" + name);
    EXPECT_TRUE(in) << name;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a script reads of the message it calls `name`: `name.field`, also as
// `c.name.field`, fields taken apart as `const {a, b} = name`, and the shared
// fields a kind names in its `style: ['fore', ...]`.
std::set<std::string> readsOf(const std::string& script, const std::string& name) {
    std::set<std::string> fields;
    const std::regex dotted("\\b" + name + "\\.(\\w+)");
    for (std::sregex_iterator at(script.begin(), script.end(), dotted), end; at != end; ++at)
        fields.insert((*at)[1]);
    const std::regex taken("\\{([\\w\\s,]+)\\}\\s*=\\s*(?:c\\.)?" + name + "\\b");
    const std::regex style("style:\\s*\\[([^\\]]*)\\]");
    for (const std::regex* list : {&taken, &style}) {
        for (std::sregex_iterator at(script.begin(), script.end(), *list), end; at != end; ++at) {
            std::stringstream names((*at)[1]);
            for (std::string field; std::getline(names, field, ',');) {
                field.erase(0, field.find_first_not_of(" \n'"));
                field.erase(field.find_last_not_of(" \n'") + 1);
                fields.insert(field);
            }
        }
    }
    return fields;
}

TEST(PageMessages, EachKindIsWrittenAsThePageReadsIt) {
    const auto kinds = everyKind();
    EXPECT_EQ(
        rtweb::lookJson(kinds.at("label")),
        R"({"kind":"label","shown":true,"x":1,"y":2,"w":30,"h":40,"enabled":true,)"
        R"("name":"Zehner","role":"Ergebnis, Zehner","tabStop":true,"text":"7",)"
        R"("fore":"#000080","back":"#c0c0ff","font":"bold 16px \"Liberation Sans\",sans-serif",)"
        R"("decoration":"underline","align":"center","framed":true})");
    EXPECT_EQ(rtweb::lookJson(kinds.at("timer")),
              R"({"kind":"timer","ticking":true,"interval":1000})");
    const std::string scroll = rtweb::lookJson(kinds.at("scroll"));
    EXPECT_NE(scroll.find(R"("horizontal":true,"value":7,"min":1,"max":10,"large":1})"),
              std::string::npos)
        << scroll;
    // The Alt letter's place counts characters as the page does: the umlaut of
    // "Lösung" is two bytes and one character.
    const struct {
        std::string text;
        std::optional<std::size_t> bytePlace;
        std::string keyAt;
    } letters[] = {
        {"Lücke", 0, "0"}, {"Lösung", 3, "2"}, {"Blatt", std::nullopt, "-1"}, {"Ende", 9, "-1"}};
    for (const auto& l : letters) {
        const std::string json = rtweb::lookJson(button(l.text, l.bytePlace));
        EXPECT_NE(json.find("\"keyAt\":" + l.keyAt + "}"), std::string::npos) << json;
    }
}

TEST(PageMessages, OneSyncsLooksGoAsOneListInTheOrderMade) {
    rtweb::ControlLooks looks;
    EXPECT_TRUE(looks.empty());
    const rt::ControlLook timer = rt::TimerLook{true, 1000};
    const rt::ControlLook digit = button("7", std::nullopt);
    looks.add(1, 5, 0, 0, timer);
    looks.add(1, 6, 4, 9, digit);
    EXPECT_FALSE(looks.empty());
    EXPECT_EQ(looks.take(), "[[1,5,0,0," + rtweb::lookJson(timer) + "],[1,6,4,9," +
                                rtweb::lookJson(digit) + "]]");
    // The next sync starts a list of its own.
    EXPECT_TRUE(looks.empty());
    looks.add(2, 7, 0, 6, timer);
    EXPECT_EQ(looks.take(), "[[2,7,0,6," + rtweb::lookJson(timer) + "]]");
    EXPECT_EQ(looks.take(), "[]");
}

TEST(PageMessages, TextIsEscapedAndUtf8PassesThrough) {
    EXPECT_EQ(rtweb::jsonString("a\"b\\c"), R"("a\"b\\c")");
    EXPECT_EQ(rtweb::jsonString("Zeile\rzwei\n\t"), R"("Zeile\u000dzwei\u000a\u0009")");
    EXPECT_EQ(rtweb::jsonString("Lösungen drücken"), "\"Lösungen drücken\"");
}

TEST(PageMessages, BoxesCanvasTextAndThePrintedPage) {
    rt::MessageBox question{"Wirklich\rbeenden?", "Ende", rt::Buttons::YesNo, rt::Icon::Question,
                            true};
    EXPECT_EQ(rtweb::messageBoxJson(question),
              R"({"prompt":"Wirklich\u000abeenden?","title":"Ende","buttons":["Ja","Nein"],)"
              R"("defaultIndex":1,"escapeIndex":1,"icon":"question"})");
    EXPECT_EQ(
        rtweb::inputBoxJson("Kennwort eingeben:", "Druckersperre aufheben", "Mqhxndzq"),
        R"({"prompt":"Kennwort eingeben:","title":"Druckersperre aufheben","preset":"Mqhxndzq",)"
        R"("ok":"OK","cancel":"Abbrechen"})");
    const rtweb::CanvasItem item{12.5, 30, "7", {255, 0, 0}, kFont, false};
    EXPECT_EQ(rtweb::canvasItemJson(item),
              R"({"x":12.5,"y":30,"text":"7","colour":"#ff0000",)"
              R"("font":"bold 16px \"Liberation Sans\",sans-serif","wipe":false})");
    const rtweb::PrintPage page{
        "Rechenblatt", {"Courier New", "monospace"}, 18, 36.5, 72, {"  1)  523 - 187 =", ""}};
    EXPECT_EQ(rtweb::printPageJson(page),
              R"({"title":"Rechenblatt","families":["Courier New","monospace"],"points":18,)"
              R"("x":36.5,"y":72,"lines":["  1)  523 - 187 =",""]})");
}

// Fields the page keeps of its own beside a message's (a text's measured box, a
// marker that clears the canvas), which the program never writes.
const std::set<std::string> kPagesOwn = {"box", "clear"};

std::set<std::string> withoutPagesOwn(std::set<std::string> fields) {
    for (const std::string& own : kPagesOwn) fields.erase(own);
    return fields;
}

TEST(PageContract, EveryFieldWrittenIsReadByThePageAndEveryFieldReadIsWritten) {
    // What every kind with an element shares is applied in controls.js; the rest
    // by the kind's own script.
    const std::set<std::string> common = readsOf(pageScript("controls.js"), "look");
    for (const auto& [kind, look] : everyKind()) {
        const std::string script = pageScript("kinds/" + kind + ".js");
        std::set<std::string> read = readsOf(script, "look");
        if (script.find("make") != std::string::npos)
            read.insert(common.begin(), common.end());
        else
            read.insert("kind");
        EXPECT_EQ(fieldsOf(rtweb::lookJson(look)), read) << "the " << kind << "'s look";
    }
    EXPECT_EQ(fieldsOf(rtweb::formLookJson(rt::FormLook{})),
              readsOf(pageScript("windows.js"), "look"))
        << "a window's look";

    std::set<std::string> boxes = fieldsOf(rtweb::messageBoxJson(rt::MessageBox{}));
    boxes.merge(fieldsOf(rtweb::inputBoxJson("", "", "")));
    EXPECT_EQ(boxes, readsOf(pageScript("boxes.js"), "box")) << "the boxes";
    EXPECT_EQ(fieldsOf(rtweb::canvasItemJson(rtweb::CanvasItem{})),
              withoutPagesOwn(readsOf(pageScript("canvas.js"), "item")))
        << "a text on the canvas";
    EXPECT_EQ(fieldsOf(rtweb::printPageJson(rtweb::PrintPage{})),
              readsOf(pageScript("print.js"), "p"))
        << "the printed page";
}

}  // namespace

namespace {

// The page's style sheet takes the program's palette and fonts from theme.css,
// which is written from them: it must say what they say.
TEST(PageContract, ThePagesThemeIsTheProgramsPaletteAndFonts) {
    std::ifstream in(std::string(MINUS_SOURCE_DIR) + "/app/web/theme.css");
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), rtweb::themeCss()) << "src/app/web/theme.css should read:\n"
                                             << rtweb::themeCss();
}

}  // namespace
