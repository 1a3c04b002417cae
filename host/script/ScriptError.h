#pragma once
#include <exception>
#include <string>
#include <string_view>

#include "core/Utf.h"

namespace host::script {

// A fault in a script: its line and the message (the component's own where it raised one).
class ScriptError : public std::exception {
public:
    ScriptError(int line, const std::string& message)
        : message_("line " + std::to_string(line) + ": " + message), line_(line)
    {
    }
    int line() const noexcept { return line_; }
    // The whole message; what() ends at the first NUL, and a script's strings may hold one.
    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
    int line_;
};

// Script text quoted in a message is cut to its start: a name or a number can be as long as its line.
constexpr size_t kMaxQuotedLength = 40;

// text as UTF-8 for a message: its first kMaxQuotedLength characters, then "..." if there are more.
inline std::string excerpt(std::u16string_view text)
{
    if (text.size() <= kMaxQuotedLength) return core::utf16_to_utf8(text);
    size_t cut = kMaxQuotedLength;
    if (text[cut - 1] >= 0xD800 && text[cut - 1] <= 0xDBFF) --cut;  // keep a surrogate pair whole
    return core::utf16_to_utf8(text.substr(0, cut)) + "...";
}

}  // namespace host::script
