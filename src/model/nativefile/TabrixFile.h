#pragma once
// The native TABRIX file: an optional signature, the version as three little-endian 16-bit words
// and the list stream of the document, or in the legacy layout its sections (LegacySections.h). A
// read takes the whole file into memory first and checks signature and version before the
// document changes; when the payload proves bad the document is put back as it was. A write that
// fails leaves the document's format version as it was.
#include <cstdint>

namespace core {
struct IByteStream;
}

namespace tabra {

class SheetDocument;

class TabrixFile {
public:
    // picturePolicy as LegacySectionsWriter takes it; errors of the frame and of the payload as
    // core::FileException code 8 or core::ListStreamException.
    static void write(SheetDocument& document, core::IByteStream& stream, bool legacy, bool withSignature, bool forView,
                      uint32_t picturePolicy);
    static void read(SheetDocument& document, core::IByteStream& stream, bool withSignature);
};

}  // namespace tabra
