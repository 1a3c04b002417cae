#pragma once
// Reading an XML input stream for a parser that reports a failed read as its own input error:
// whatever the stream raises is kept as the error's inner exception.
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>

#include "core/Exception.h"
#include "core/Stream.h"
#include "core/Utf.h"

namespace xml2 {

// Up to size bytes of the stream; nothing, with inner set to what the stream raised, when the read
// fails.
inline std::optional<size_t> readXmlStream(core::IByteStream& stream, char* into, size_t size,
                                           std::shared_ptr<const core::Exception>& inner)
{
    try {
        try {
            return stream.read(into, size);
        } catch (const core::Exception& e) {
            inner = e.clone();
        } catch (const std::exception& e) {
            inner = std::make_shared<core::IOException>(core::utf8_to_utf16(e.what()));
        }
    } catch (...) {
        inner = std::make_shared<core::Exception>();
    }
    return std::nullopt;
}

}  // namespace xml2
