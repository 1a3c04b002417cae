/*
 * Decodes plain-text files, either in the encoding their type fixes or in the one their bytes
 * show. Both readers first take the stream's rest into memory, up to kMaxPlainTextFileBytes.
 */
#include "component/files/PlainTextFiles.h"

#include <vector>

#include "core/Converter.h"
#include "core/Utf.h"

namespace tabra {

const char* plainTextEncoding(DocumentFileType type)
{
    return type == DocumentFileType::TXT ? core::kUTF8Encoding : core::Converter::system().name();
}

namespace {

// The length of the UTF-8 byte-order mark the text starts with; 0 for none.
size_t utf8SignatureLength(std::string_view text)
{
    size_t signature = 0;
    const char* encoding = core::Converter::detectUnicodeSignature(text, &signature);
    // The signature of another encoding counts as none, so its bytes stay in the text.
    return encoding && std::string_view(encoding) == core::kUTF8Encoding ? signature : 0;
}

std::u16string decode(std::string_view text, DocumentFileType type)
{
    if (type == DocumentFileType::TXT) text.remove_prefix(utf8SignatureLength(text));
    return core::Converter(plainTextEncoding(type)).widen(text);
}

std::string_view textOf(const std::vector<uint8_t>& bytes)
{
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace

std::u16string readPlainText(core::IByteStream& stream, DocumentFileType type)
{
    // The bytes are a temporary that lives until decode has returned its own string; the view must
    // not be kept longer.
    return decode(textOf(core::read_all(stream, kMaxPlainTextFileBytes)), type);
}

std::u16string readPlainTextOfEitherType(core::IByteStream& stream)
{
    const std::vector<uint8_t> bytes = core::read_all(stream, kMaxPlainTextFileBytes);
    const std::string_view text = textOf(bytes);
    // A mark decides alone, even when later bytes are not valid UTF-8. Pure ASCII text passes as
    // TXT; a lone byte 0xE9 before a space makes it ANSITXT.
    const bool utf8 = utf8SignatureLength(text) != 0 || core::is_valid_utf8(text);
    return decode(text, utf8 ? DocumentFileType::TXT : DocumentFileType::ANSITXT);
}

}  // namespace tabra
