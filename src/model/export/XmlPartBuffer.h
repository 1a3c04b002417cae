#pragma once
// The bytes of one XML part of a package, written through the platform's XML writer into memory up
// to 16 MB and into an anonymous temporary file beyond it, so that a large part is held once, as the
// bytes the package takes.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Com.h"
#include "core/Stream.h"
#include "core/TextOutput.h"
#include "xml2/XmlWriter.h"

namespace tabra {

struct XmlPartOptions {
    bool standalone = false;       // the declaration says standalone="yes"
    bool omitDeclaration = false;  // a fragment another part takes in
};

class XmlPartBuffer {
public:
    // The package names the writer in the error raised when the platform gives none.
    XmlPartBuffer(std::u16string_view package, XmlPartOptions options);

    const core::ComPtr<xml2::IXmlWriter>& writer() const noexcept { return writer_; }
    // Ends the document and answers its bytes; the writer and its memory go.
    std::vector<uint8_t> finish();

private:
    core::ComPtr<core::IByteStream> stream_;
    core::ComPtr<core::ITextOutput> output_;
    core::ComPtr<xml2::IXmlWriter> writer_;
};

}  // namespace tabra
