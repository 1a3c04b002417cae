#pragma once
// The ODS importer as the document reaches it: made by class identifier through the process,
// never linked into the model.
#include <cstdint>
#include <string_view>

#include "core/Com.h"
#include "core/Stream.h"

namespace tabra {

struct ITabraDocument;

inline constexpr GUID kOdsImporterClassId = core::guid("{8C4E2A17-6D93-4B0F-A5E8-31F7C9D2064B}");

struct IOdsImporter : IUnknown {
    static constexpr GUID iid = core::guid("{E1B7305D-942C-4A6E-8F1B-7D5A0C3E9B26}");
    // Reads the package in the stream into the document, its tables one below the other. The
    // document is emptied once the package is open: a stream that holds no package leaves it. options: the values reading mode (low 32 bits: 0 display
    // texts, other typed values). A package that cannot be read raises core::FileException
    // code 8 with the stream's URL.
    virtual void importPackage(core::IByteStream* stream, ITabraDocument* document, uint64_t options) = 0;
    // Pastes the package into the document as it is: every table at the document's first row
    // and column, cells as texts. range: "[table.]A1[:B2]", the cells taken (the first lands on
    // A1); empty for all. Failures as importPackage's.
    virtual void pastePackage(core::IByteStream* stream, ITabraDocument* document, std::u16string_view range) = 0;

protected:
    ~IOdsImporter() = default;
};

}  // namespace tabra
