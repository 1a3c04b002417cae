#pragma once
// The bytes of one XML part of a package, written through the platform's XML writer either as they
// are, into memory up to 1 MB and into an anonymous temporary file beyond it, or deflated as they
// are written, as the package's ZIP entry (a large part is then never held whole).
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Com.h"
#include "core/Stream.h"
#include "core/TextOutput.h"
#include "ext/Zip.h"
#include "ext/ZipEntryDeflater.h"
#include "xml2/XmlWriter.h"

namespace tabra {

struct XmlPartOptions {
    bool standalone = false;       // the declaration says standalone="yes"
    bool omitDeclaration = false;  // a fragment another part takes in
    int32_t deflateLevel = 0;      // 1 to 9: the part is deflated at that level as it is written (finishDeflated)
};

class XmlPartBuffer {
public:
    // The package names the writer in the error raised when the platform gives none.
    XmlPartBuffer(std::u16string_view package, XmlPartOptions options);

    const core::ComPtr<xml2::IXmlWriter>& writer() const noexcept { return writer_; }
    // Ends the document and answers its bytes; the writer and its memory go.
    std::vector<uint8_t> finish();
    // The same as a stream from its start, so that a large part stays out of memory.
    core::ComPtr<core::IByteStream> finishStream();
    // Ends the document of a part deflated as written and answers its entry.
    ext::ZipDeflatedEntry finishDeflated();

private:
    void endDocument();

    core::ComPtr<core::IByteStream> stream_;
    core::ComPtr<ext::IZipEntryDeflater> deflater_;
    core::ComPtr<core::ITextOutput> output_;
    core::ComPtr<xml2::IXmlWriter> writer_;
};

}  // namespace tabra
