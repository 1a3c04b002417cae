#pragma once
// The XLSX importer as the document reaches it: made by class identifier through the process,
// never linked into the model.
#include <cstdint>

#include "core/Com.h"
#include "core/Stream.h"

namespace tabra {

struct ITabraDocument;

inline constexpr GUID kXlsxImporterClassId = core::guid("{6B0F3C2E-81D4-4A57-9E6B-2C7D1A94F3B8}");

struct IXlsxImporter : IUnknown {
    static constexpr GUID iid = core::guid("{A3E95D17-4C20-4B8E-B61F-0D83E2C7A5F4}");
    // Reads the package in the stream into the document, which the caller has emptied. options:
    // the values reading mode (low 32 bits: 0 display texts, other typed values). A package that
    // cannot be read raises core::FileException code 8 with the stream's URL.
    virtual void importPackage(core::IByteStream* stream, ITabraDocument* document, uint64_t options) = 0;

protected:
    ~IXlsxImporter() = default;
};

}  // namespace tabra
