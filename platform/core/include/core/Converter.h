#pragma once
// Conversion between UTF-16 text and 8-bit text in a named code page (ICU converters): legacy
// single-byte pages such as "windows-1251", and also "UTF-8", "UTF-16LE", "UTF-16BE".
#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

namespace core {

inline constexpr char kUTF8Encoding[] = "UTF-8";
inline constexpr char16_t kWindowsLineSeparator[] = u"\r\n";

// The system code page until a setting changes it: Cyrillic texts of the documents this system
// reads are single-byte Windows text.
inline constexpr char kDefaultSystemCodePage[] = "windows-1251";

// The longest code-page name accepted (ICU's own limit).
inline constexpr size_t kMaxCodePageNameLength = 60;

// A converter for one code page. It holds only the page's name: each conversion opens its own ICU
// converter (cheap, as ICU caches the tables), so one Converter serves any number of threads.
class Converter {
public:
    // An empty, overlong or unknown name, or one with characters other than letters, digits and
    // "-_.:,=", raises IllegalArgumentException. Names never reach the file system.
    explicit Converter(const char* codePageName);
    Converter(const Converter& other) noexcept : name_(other.name()) {}
    Converter& operator=(const Converter& other) noexcept;

    // The converter of the system code page: the code-page setting (kDefaultSystemCodePage unless set).
    static Converter& system();
    // Makes another page the system code page; a bad name raises as the constructor does and
    // leaves the page as it was.
    static void setSystemCodePage(const char* codePageName);

    // The encoding whose byte-order mark starts the bytes ("UTF-8", "UTF-16BE", "UTF-16LE",
    // "UTF-32BE", "UTF-32LE", ...), or null when they start with none; *signatureLength receives
    // the length of the mark (0 for none).
    static const char* detectUnicodeSignature(std::string_view bytes, size_t* signatureLength = nullptr) noexcept;

    // The text in this page; a character the page lacks becomes "?" (or the page's own
    // substitute where "?" is not a single unit of it, as in UTF-16).
    std::string narrow(std::u16string_view text) const;
    // The bytes read in this page; bytes that are not valid text become U+FFFD (a page may map a
    // byte it leaves undefined to a control character instead).
    std::u16string widen(std::string_view bytes) const;

    // The name as given when the converter was made or the system page was set; once many
    // different names have been given, a new one may come back in ICU's spelling of the same page.
    const char* name() const noexcept { return name_.load(std::memory_order_acquire); }

private:
    std::atomic<const char*> name_;
};

}  // namespace core
