#pragma once
// The XLS importer as the document reaches it: made by class identifier through the process,
// never linked into the model.
#include <cstdint>
#include <string_view>

#include "core/Com.h"

namespace tabra {

struct ITabraDocument;

inline constexpr GUID kXlsImporterClassId = core::guid("{2E7A4C91-5B3D-4F08-9C61-A84D0E37B2F5}");

struct IXlsImporter : IUnknown {
    static constexpr GUID iid = core::guid("{9D13F6A2-0C48-4E7B-8B25-6F1E9A3C7D40}");
    // Reads the BIFF8 workbook in the compound file at the local path into the document, which
    // the caller has emptied. options: the values reading mode (low 32 bits: 0 display texts,
    // other typed values). A file that cannot be read raises core::FileException code 8.
    virtual void importFile(std::u16string_view path, ITabraDocument* document, uint64_t options) = 0;

protected:
    ~IXlsImporter() = default;
};

}  // namespace tabra
