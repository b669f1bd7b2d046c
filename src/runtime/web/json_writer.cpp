#include "runtime/web/json_writer.h"

#include <cstdio>

namespace rtweb {

JsonObject& JsonObject::add(const char* key, const std::string& value) {
    return raw(key, jsonString(value));
}

JsonObject& JsonObject::add(const char* key, const char* value) {
    return raw(key, jsonString(value));
}

JsonObject& JsonObject::add(const char* key, int value) {
    return raw(key, std::to_string(value));
}

JsonObject& JsonObject::add(const char* key, double value) {
    char number[32];
    std::snprintf(number, sizeof number, "%.17g", value);
    return raw(key, number);
}

JsonObject& JsonObject::add(const char* key, bool value) {
    return raw(key, value ? "true" : "false");
}

JsonObject& JsonObject::add(const char* key, const std::vector<std::string>& values) {
    std::string array = "[";
    for (const std::string& value : values) {
        if (array.size() > 1)
            array += ",";
        array += jsonString(value);
    }
    return raw(key, array + "]");
}

JsonObject& JsonObject::raw(const char* key, const std::string& value) {
    text_ += text_.size() > 1 ? ",\"" : "\"";
    text_ += key;
    text_ += "\":";
    text_ += value;
    return *this;
}

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace rtweb
