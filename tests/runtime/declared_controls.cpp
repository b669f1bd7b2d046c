#include "runtime/declared_controls.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace control_check {

namespace {

// The text without comments and without what stands inside string and character
// literals, so that neither a comma nor a brace in them counts.
std::string codeOnly(const std::string& text) {
    std::string code;
    code.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, 2, "//") == 0) {
            i = text.find('\n', i);
            if (i == std::string::npos)
                break;
        } else if (text.compare(i, 2, "/*") == 0) {
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 2;
            code += ' ';
        } else if (text[i] == '"' || text[i] == '\'') {
            const char quote = text[i++];
            while (i < text.size() && text[i] != quote) i += text[i] == '\\' ? 2 : 1;
            code += quote;
            code += quote;
            ++i;
        } else {
            code += text[i++];
        }
    }
    return code;
}

bool opens(char c) {
    return c == '(' || c == '{' || c == '[';
}

bool closes(char c) {
    return c == ')' || c == '}' || c == ']';
}

// What stands between the class's braces.
std::string classBody(const std::string& code, const std::string& className) {
    const std::regex head("\\b(class|struct)\\s+" + className + "\\b[^;{]*\\{");
    std::smatch found;
    if (!std::regex_search(code, found, head))
        return {};
    const std::size_t start = static_cast<std::size_t>(found.position(0) + found.length(0));
    int depth = 1;
    std::size_t i = start;
    for (; i < code.size() && depth > 0; ++i) {
        if (code[i] == '{')
            ++depth;
        else if (code[i] == '}')
            --depth;
    }
    return code.substr(start, i - 1 - start);
}

// The text cut at each separator outside any bracket (the separator dropped);
// where blocks end parts, also after each brace that closes a block.
std::vector<std::string> cutOutsideBrackets(const std::string& text, char separator,
                                            bool blocksEndParts) {
    std::vector<std::string> parts;
    std::string current;
    int depth = 0;
    for (char c : text) {
        if (opens(c))
            ++depth;
        if (closes(c))
            --depth;
        if (depth == 0 && c == separator) {
            parts.push_back(current);
            current.clear();
            continue;
        }
        current += c;
        if (blocksEndParts && depth == 0 && c == '}') {
            parts.push_back(current);
            current.clear();
        }
    }
    parts.push_back(current);
    return parts;
}

// The class's members one by one: a declaration ends at its semicolon, an inline
// member function at the brace that closes its body.
std::vector<std::string> memberDeclarations(const std::string& body) {
    return cutOutsideBrackets(body, ';', true);
}

// The parts of a declaration that a comma outside any bracket separates.
std::vector<std::string> declarators(const std::string& list) {
    return cutOutsideBrackets(list, ',', false);
}

}  // namespace

std::string sourceText(const std::string& pathBelowSrc) {
    std::ifstream file(std::string(MINUS_SOURCE_DIR) + "/" + pathBelowSrc);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::set<std::string> controlTypes(const std::string& controlsHeader) {
    const std::string code = codeOnly(controlsHeader);
    const std::regex derived("\\bstruct\\s+(\\w+)\\s*:\\s*(public\\s+)?Control\\b");
    std::set<std::string> types;
    for (auto it = std::sregex_iterator(code.begin(), code.end(), derived);
         it != std::sregex_iterator(); ++it)
        types.insert((*it)[1]);
    return types;
}

std::vector<std::string> declaredControls(const std::string& header, const std::string& className,
                                          const std::set<std::string>& types) {
    const std::regex access("^\\s*((public|protected|private)\\s*:(?!:)\\s*)*");
    const std::regex typed("^\\s*rt::(\\w+)\\s+([\\s\\S]*)$");
    const std::regex named("^\\s*([A-Za-z_]\\w*)\\s*(\\S?)");
    std::vector<std::string> names;
    for (const std::string& declaration :
         memberDeclarations(classBody(codeOnly(header), className))) {
        const std::string bare = std::regex_replace(declaration, access, "");
        std::smatch type;
        if (!std::regex_match(bare, type, typed) || !types.count(type[1]))
            continue;
        for (const std::string& part : declarators(type[2])) {
            std::smatch name;
            // A name followed by its parameters is a member function.
            if (std::regex_search(part, name, named) && name[2] != "(")
                names.push_back(name[1]);
        }
    }
    return names;
}

void expectEveryDeclaredControlListed(const rt::Form& form,
                                      const std::vector<std::string>& declared) {
    ASSERT_FALSE(declared.empty()) << "no control declared: the window's header was not read";
    std::multiset<std::string> listed;
    for (const rt::Control* c : form.controls()) listed.insert(c->name);
    const std::set<std::string> members(declared.begin(), declared.end());
    for (const std::string& name : declared) {
        EXPECT_TRUE(listed.count(name)) << name << " is declared but not listed";
    }
    for (const std::string& name : std::set<std::string>(listed.begin(), listed.end())) {
        EXPECT_EQ(listed.count(name), 1u) << name << " is listed twice";
        EXPECT_TRUE(members.count(name))
            << name << " is listed, but no member of that name is declared";
    }
}

}  // namespace control_check
