#pragma once
// The one way the program writes JSON for the page: a flat object, field by
// field, whose values are strings, numbers, truth values or lists of strings.

#include <string>
#include <string_view>
#include <vector>

namespace rtweb {

class JsonObject {
  public:
    // Room for a control's look, the longest of the messages written often.
    JsonObject() { text_.reserve(320); }
    JsonObject& add(const char* key, const std::string& value);
    JsonObject& add(const char* key, const char* value);
    JsonObject& add(const char* key, int value);
    JsonObject& add(const char* key, double value);
    JsonObject& add(const char* key, bool value);
    JsonObject& add(const char* key, const std::vector<std::string>& values);
    std::string text() const { return text_ + "}"; }

  private:
    // Starts the next field: its key and the colon.
    JsonObject& key(const char* key);
    std::string text_ = "{";
};

// A JSON string literal, quotes included; UTF-8 passes through unchanged.
std::string jsonString(const std::string& text);
// The same, written at the end of out.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace rtweb
