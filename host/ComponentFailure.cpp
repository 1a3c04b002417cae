#include "ComponentFailure.h"

#include "core/ResourceBundle.h"
#include "core/Utf.h"

namespace host {

namespace {

constexpr char kComponentBundle[] = "tabra";
constexpr char kWrongFormatTextId[] = "IDS_TABRAEXCEPTION_IMPORT_WRONG_FORMAT";
constexpr char kNoText[] = "the component raised an error without a text";

// A file exception of the wrong or unreadable format, or a malformed list stream (the payload of a
// native file), anywhere in the chain.
bool isWrongFormat(const core::Exception& e)
{
    for (const core::Exception* x = &e; x; x = x->inner()) {
        if (dynamic_cast<const core::ListStreamException*>(x)) return true;
        const auto* file = dynamic_cast<const core::FileException*>(x);
        if (file && file->code() == core::FileException::kWrongFormat) return true;
    }
    return false;
}

std::u16string wrongFormatText() { return core::load_module_wstring(kComponentBundle, kWrongFormatTextId); }

void eraseAll(std::u16string& text, const std::u16string& part)
{
    for (size_t at; (at = text.find(part)) != std::u16string::npos;) text.erase(at, part.size());
}

// "The file ..." becomes "the file ..."; a text that starts with an abbreviation keeps its case.
std::string startingInLowerCase(std::string text)
{
    if (text.size() >= 2 && text[0] >= 'A' && text[0] <= 'Z' && text[1] >= 'a' && text[1] <= 'z')
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

}  // namespace

std::string failureText(const core::Exception& e)
{
    const std::u16string text = e.descr();
    if (!isWrongFormat(e)) return text.empty() ? kNoText : core::utf16_to_utf8(text);
    // A wrong format is named as such, with what the component found wrong after it.
    const std::u16string wrong = wrongFormatText();
    if (text.empty() || text.starts_with(wrong)) return core::utf16_to_utf8(text.empty() ? wrong : text);
    return core::utf16_to_utf8(wrong + u" (" + text + u")");
}

std::string failureReason(const core::Exception& e)
{
    std::u16string text = e.descr();
    for (const core::Exception* x = &e; x; x = x->inner()) {
        const auto* file = dynamic_cast<const core::FileException*>(x);
        if (!file || file->url().empty()) continue;
        eraseAll(text, u" (" + file->url() + u")");
        eraseAll(text, u" \"" + file->url() + u"\"");
    }
    if (isWrongFormat(e)) {
        const std::u16string wrong = wrongFormatText();
        if (text.starts_with(wrong)) text.erase(0, wrong.size());
        if (text.starts_with(u": ")) text.erase(0, 2);
        text = text.empty() ? wrong : wrong + u" (" + text + u")";
    }
    return text.empty() ? kNoText : startingInLowerCase(core::utf16_to_utf8(text));
}

}  // namespace host
