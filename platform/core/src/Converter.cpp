#include "core/Converter.h"

#include "core/Settings.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>

#include "core/Exception.h"
#include "core/Utf.h"

namespace core {

namespace {

struct ConverterCloser {
    void operator()(UConverter* converter) const noexcept { ucnv_close(converter); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// Bytes converted per ICU call.
constexpr size_t kChunkSize = 4096;

[[noreturn]] void throwBadName(std::string_view name, const char* why)
{
    std::string message = "code page \"" + std::string(name) + "\": " + why;
    throw IllegalArgumentException(u"codePageName", u"core", u"Converter", utf8_to_utf16(message));
}

bool isNameCharacter(char c) noexcept
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::strchr("-_.:,=", c) != nullptr;
}

ConverterPtr openConverter(const char* name, UErrorCode& status) noexcept
{
    status = U_ZERO_ERROR;
    return ConverterPtr(ucnv_open(name, &status));
}

// Given spellings kept as they are; beyond them a name is kept in ICU's own spelling. ICU reads
// a name without regard to case or punctuation and ignores options it does not know, so given
// spellings are endless, while ICU's spellings of its pages are not.
constexpr size_t kMaxStoredSpellings = 256;

// The stored copy of a name that ICU knows: it lives as long as the process, so name() pointers
// never dangle. The store holds at most kMaxStoredSpellings given names and ICU's names.
const char* checkedName(const char* name)
{
    if (!name)
        throwBadName("", "the name is null");
    size_t length = strnlen(name, kMaxCodePageNameLength + 1);
    std::string_view view(name, length);
    if (length == 0)
        throwBadName(view, "the name is empty");
    if (length > kMaxCodePageNameLength) {
        const std::string why = "a name longer than the limit of " + std::to_string(kMaxCodePageNameLength) + " characters";
        throwBadName(view.substr(0, kMaxCodePageNameLength), why.c_str());
    }
    if (!std::all_of(view.begin(), view.end(), isNameCharacter))
        throwBadName(view, "the name holds a character that no code-page name has");
    UErrorCode status;
    ConverterPtr converter = openConverter(name, status);
    if (!converter || U_FAILURE(status))
        throwBadName(view, "no such code page");
    static std::mutex mutex;
    static std::set<std::string, std::less<>> spellings;
    static std::set<std::string, std::less<>> icuNames;
    std::lock_guard lock(mutex);
    if (auto found = spellings.find(view); found != spellings.end())
        return found->c_str();
    if (spellings.size() < kMaxStoredSpellings)
        return spellings.emplace(view).first->c_str();
    status = U_ZERO_ERROR;
    const char* icuName = ucnv_getName(converter.get(), &status);
    if (U_FAILURE(status) || !icuName)
        throwBadName(view, "no such code page");
    return icuNames.emplace(icuName).first->c_str();
}

ConverterPtr openForUse(const char* name)
{
    UErrorCode status;
    ConverterPtr converter = openConverter(name, status);
    if (!converter || U_FAILURE(status))
        throw IOException(
            utf8_to_utf16(std::string("cannot open the converter of ") + name + ": " + u_errorName(status)));
    return converter;
}

[[noreturn]] void throwConversion(const char* name, UErrorCode status)
{
    throw IOException(utf8_to_utf16(std::string("conversion with ") + name + " failed: " + u_errorName(status)));
}

}  // namespace

Converter::Converter(const char* codePageName) : name_(checkedName(codePageName)) {}

Converter& Converter::operator=(const Converter& other) noexcept
{
    name_.store(other.name(), std::memory_order_release);
    return *this;
}

Converter& Converter::system()
{
    // Follows the code-page setting; a setting that names no usable page keeps the page in use.
    static Converter converter(kDefaultSystemCodePage);
    std::string wanted = settings().systemCodePage();
    if (!wanted.empty() && wanted != converter.name()) {
        try {
            converter = Converter(wanted.c_str());
        } catch (const Exception&) {
        }
    }
    return converter;
}

void Converter::setSystemCodePage(const char* codePageName)
{
    Converter checked(codePageName);
    settings().setSystemCodePage(checked.name());
    system();
}

const char* Converter::detectUnicodeSignature(std::string_view bytes, size_t* signatureLength) noexcept
{
    constexpr size_t kLongestSignature = 5;
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    auto looked = static_cast<int32_t>(std::min(bytes.size(), kLongestSignature));
    const char* encoding = ucnv_detectUnicodeSignature(bytes.data(), looked, &length, &status);
    if (U_FAILURE(status) || !encoding)
        length = 0;
    if (signatureLength)
        *signatureLength = static_cast<size_t>(length);
    return length > 0 ? encoding : nullptr;
}

std::string Converter::narrow(std::u16string_view text) const
{
    const char* page = name();
    ConverterPtr converter = openForUse(page);
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setSubstChars(converter.get(), "?", 1, &status);  // pages where "?" is no single unit keep theirs
    std::string out;
    const char16_t* source = text.data();
    const char16_t* sourceEnd = source + text.size();
    char buffer[kChunkSize];
    for (;;) {
        char* target = buffer;
        status = U_ZERO_ERROR;
        ucnv_fromUnicode(converter.get(), &target, buffer + kChunkSize, &source, sourceEnd, nullptr, true, &status);
        out.append(buffer, static_cast<size_t>(target - buffer));
        if (status == U_BUFFER_OVERFLOW_ERROR)
            continue;
        if (U_FAILURE(status))
            throwConversion(page, status);
        return out;
    }
}

std::u16string Converter::widen(std::string_view bytes) const
{
    const char* page = name();
    ConverterPtr converter = openForUse(page);
    std::u16string out;
    const char* source = bytes.data();
    const char* sourceEnd = source + bytes.size();
    char16_t buffer[kChunkSize];
    for (;;) {
        char16_t* target = buffer;
        UErrorCode status = U_ZERO_ERROR;
        ucnv_toUnicode(converter.get(), &target, buffer + kChunkSize, &source, sourceEnd, nullptr, true, &status);
        out.append(buffer, static_cast<size_t>(target - buffer));
        if (status == U_BUFFER_OVERFLOW_ERROR)
            continue;
        if (U_FAILURE(status))
            throwConversion(page, status);
        return out;
    }
}

}  // namespace core
