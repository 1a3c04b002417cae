#include "component/files/PlainTextFiles.h"

#include <vector>

#include "core/Converter.h"

namespace tabra {

const char* plainTextEncoding(DocumentFileType type)
{
    return type == DocumentFileType::TXT ? core::kUTF8Encoding : core::Converter::system().name();
}

std::u16string readPlainText(core::IByteStream& stream, DocumentFileType type)
{
    const std::vector<uint8_t> bytes = core::read_all(stream, kMaxPlainTextFileBytes);
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (type == DocumentFileType::TXT) {
        size_t signature = 0;
        const char* encoding = core::Converter::detectUnicodeSignature(text, &signature);
        if (encoding && std::string_view(encoding) == core::kUTF8Encoding) text.remove_prefix(signature);
    }
    return core::Converter(plainTextEncoding(type)).widen(text);
}

}  // namespace tabra
