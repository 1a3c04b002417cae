/*
 * Builds the exception family, composes its texts, and lets a caught exception be stored and
 * thrown again as its own class. The constructors pass a class id to the shared base, which keeps
 * the message, an optional inner exception and the categories. descr() joins the messages along
 * the inner chain, and what() turns the result into UTF-8. clone() and rethrow() copy the object
 * as the class that defines them, so a derived class without its own pair would be cut down to its
 * base.
 */
#include "core/Exception.h"

#include <cstdio>

#include "core/Utf.h"

namespace core {

Exception::Exception() : Exception(kClassId, {}) {}

Exception::Exception(std::u16string message) : Exception(kClassId, std::move(message)) {}

Exception::Exception(const GUID& classId, std::u16string message, std::shared_ptr<const Exception> inner,
                     const GUID& secondId, CategorySet categories, std::u16string extra)
    : classId_(classId), message_(std::move(message)), inner_(std::move(inner)), secondId_(secondId),
      categories_(categories), extra_(std::move(extra))
{
}

Exception::~Exception() = default;

std::u16string Exception::descr() const
{
    // Recurses through the inner exceptions: "save" around "disk full" gives "save: disk full". If
    // either text is empty, the other stands alone without the separator.
    std::u16string text = message_;
    if (inner_) {
        std::u16string innerText = inner_->descr();
        if (!innerText.empty()) {
            if (!text.empty()) text += u": ";
            text += innerText;
        }
    }
    return text;
}

const char* Exception::what() const noexcept
{
    // what_ owns the returned characters, so the pointer holds only until the next what() on this
    // object or the object's end. Composing the text allocates and may throw, which would end the
    // program in a noexcept function; the literal needs no memory.
    try {
        what_ = utf16_to_utf8(descr());
    } catch (...) {
        return "exception";
    }
    return what_.c_str();
}

CategorySet Exception::categoryOf(int category)
{
    CategorySet set;
    // A number outside the set, such as -1, gives an empty set instead of an error.
    if (category >= 0 && static_cast<size_t>(category) < set.size()) set.set(static_cast<size_t>(category));
    return set;
}

std::shared_ptr<const Exception> Exception::clone() const { return std::make_shared<Exception>(*this); }
void Exception::rethrow() const { throw Exception(*this); }

ContextException::ContextException() : Exception(kClassId, {}, nullptr, kSourceId) {}
ContextException::ContextException(std::u16string message, CategorySet categories)
    : Exception(kClassId, std::move(message), nullptr, kSourceId, categories)
{
}
// Has no message of its own, so descr() returns the inner text unchanged.
ContextException::ContextException(std::shared_ptr<const Exception> inner)
    : Exception(kClassId, {}, std::move(inner), kUUIDNull)
{
}
std::shared_ptr<const Exception> ContextException::clone() const { return std::make_shared<ContextException>(*this); }
void ContextException::rethrow() const { throw ContextException(*this); }

FileException::FileException() : Exception(kClassId, {}) {}
// The base takes a copy of text as its message before text_ takes the original; bases are
// initialized first.
FileException::FileException(int code, std::u16string sourceFile, int line, std::u16string url, std::u16string text)
    : Exception(kClassId, text), code_(code), sourceFile_(std::move(sourceFile)), line_(line), url_(std::move(url)),
      text_(std::move(text))
{
}
std::shared_ptr<const Exception> FileException::clone() const { return std::make_shared<FileException>(*this); }
void FileException::rethrow() const { throw FileException(*this); }

void throw_file_exception(int32_t hresult, std::u16string url)
{
    char buf[64];
    // The cast makes a negative result print as its bit pattern, so -1 shows as 0xFFFFFFFF.
    std::snprintf(buf, sizeof buf, "stream operation failed (0x%08X)", static_cast<uint32_t>(hresult));
    throw FileException(FileException::kWriteFailed, u"Stream", 0, std::move(url), utf8_to_utf16(buf));
}

IOException::IOException() : Exception(kClassId, {}) {}
IOException::IOException(std::u16string message) : Exception(kClassId, std::move(message)) {}
std::shared_ptr<const Exception> IOException::clone() const { return std::make_shared<IOException>(*this); }
void IOException::rethrow() const { throw IOException(*this); }

IllegalArgumentException::IllegalArgumentException() : Exception(kClassId, {}) {}
// The default message reads argument while the base is initialized, before argument_ moves it
// away.
IllegalArgumentException::IllegalArgumentException(std::u16string argument, std::u16string component,
                                                   std::u16string source, std::u16string message)
    : Exception(kClassId, message.empty() ? u"illegal argument \"" + argument + u"\"" : std::move(message)),
      argument_(std::move(argument)), component_(std::move(component)), source_(std::move(source))
{
}
std::shared_ptr<const Exception> IllegalArgumentException::clone() const
{
    return std::make_shared<IllegalArgumentException>(*this);
}
void IllegalArgumentException::rethrow() const { throw IllegalArgumentException(*this); }

ListStreamException::ListStreamException() : Exception(kClassId, {}) {}
ListStreamException::ListStreamException(std::u16string message, uint64_t offset)
    : Exception(kClassId, std::move(message)), offset_(offset)
{
}
std::shared_ptr<const Exception> ListStreamException::clone() const { return std::make_shared<ListStreamException>(*this); }
void ListStreamException::rethrow() const { throw ListStreamException(*this); }

}  // namespace core
