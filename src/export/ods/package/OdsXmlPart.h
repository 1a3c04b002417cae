#pragma once
// One XML part of the ODS package, written through the platform's XML writer into a temporary
// stream (memory up to a size, a private file beyond): the writer slot the part's writers open
// their elements on, and the part's bytes when it is done. A part may be a fragment without an
// XML declaration, whose bytes another part takes in (content.xml takes its body this way, so
// that the styles the body needs can go before it).
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Com.h"
#include "export/ods/exporter/XmlWriterSlot.h"
#include "model/export/XmlPartBuffer.h"

namespace tabra::ods {

class OdsXmlPart {
public:
    enum class Kind { Document, Fragment };
    explicit OdsXmlPart(Kind kind = Kind::Document);
    OdsXmlPart(const OdsXmlPart&) = delete;
    OdsXmlPart& operator=(const OdsXmlPart&) = delete;

    XmlWriterSlot& slot() noexcept { return slot_; }

    // Ends the document and answers its bytes; the part takes nothing more.
    std::vector<uint8_t> finish();
    // The same as a stream from its start, which keeps a large part in a private file.
    core::ComPtr<core::IByteStream> finishStream();
    // The same without the end tag of the root element, which must be the last thing written:
    // the caller appends more content and the end tag itself (closingTag).
    std::vector<uint8_t> finishOpen(std::u16string_view rootName);

    // "</name>" as the writer writes it.
    static std::vector<uint8_t> closingTag(std::u16string_view rootName);

private:

    XmlPartBuffer part_;
    XmlWriterSlot slot_;
};

}  // namespace tabra::ods
