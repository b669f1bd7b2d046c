#include "runtime/web/json_writer.h"

#include <charconv>
#include <cstdio>

namespace rtweb {

// Every look of a new window is written here before its first frame, and in a
// fresh page the program's code runs unoptimised at first: the text is written
// in place, in runs, without a string per field or a formatted print per number.

JsonObject& JsonObject::add(const char* name, const std::string& value) {
    appendJsonString(key(name).text_, value);
    return *this;
}

JsonObject& JsonObject::add(const char* name, const char* value) {
    appendJsonString(key(name).text_, value);
    return *this;
}

JsonObject& JsonObject::add(const char* name, int value) {
    char number[16];
    const auto end = std::to_chars(number, number + sizeof number, value).ptr;
    key(name).text_.append(number, end);
    return *this;
}

JsonObject& JsonObject::add(const char* name, double value) {
    char number[32];
    std::snprintf(number, sizeof number, "%.17g", value);
    key(name).text_ += number;
    return *this;
}

JsonObject& JsonObject::add(const char* name, bool value) {
    key(name).text_ += value ? "true" : "false";
    return *this;
}

JsonObject& JsonObject::add(const char* name, const std::vector<std::string>& values) {
    key(name).text_ += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text_ += ',';
        appendJsonString(text_, values[i]);
    }
    text_ += ']';
    return *this;
}

JsonObject& JsonObject::key(const char* name) {
    text_ += text_.size() > 1 ? ",\"" : "\"";
    text_ += name;
    text_ += "\":";
    return *this;
}

std::string jsonString(const std::string& text) {
    std::string out;
    appendJsonString(out, text);
    return out;
}

void appendJsonString(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    std::size_t plain = 0;  // where the run of characters that pass unchanged began
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c != '"' && c != '\\' && byte >= 0x20)
            continue;
        out.append(text, plain, i - plain);
        plain = i + 1;
        if (byte >= 0x20) {
            out += '\\';
            out += c;
        } else {
            const char escaped[] = {'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 15]};
            out.append(escaped, sizeof escaped);
        }
    }
    out.append(text, plain, text.size() - plain);
    out += '"';
}

}  // namespace rtweb
