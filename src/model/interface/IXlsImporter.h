#pragma once
// The XLS importer as the document reaches it: made by class identifier through the process,
// never linked into the model.
#include <cstdint>
#include <string_view>

#include "core/Com.h"
#include "core/CompoundFile.h"
#include "core/Geometry.h"
#include "core/LocalWString.h"

namespace tabra {

struct ITabraDocument;

// Where a storage import (a workbook a host copies, whose texts it cuts to 255 characters)
// finds the whole text of a cell.
struct IXlsCellTexts : IUnknown {
    static constexpr GUID iid = core::guid("{4B8E2D17-93A6-4C5F-B1E0-7D2A6F38C954}");
    // The text of the document cell; false when there is none.
    virtual bool cellText(int32_t row, int32_t column, core::LocalWString& out) = 0;

protected:
    ~IXlsCellTexts() = default;
};

inline constexpr GUID kXlsImporterClassId = core::guid("{2E7A4C91-5B3D-4F08-9C61-A84D0E37B2F5}");

struct IXlsImporter : IUnknown {
    static constexpr GUID iid = core::guid("{9D13F6A2-0C48-4E7B-8B25-6F1E9A3C7D40}");
    // Reads the BIFF8 workbook in the compound file at the local path into the document, which
    // the caller has emptied. options: the values reading mode (low 32 bits: 0 display texts,
    // other typed values). A file that cannot be read raises core::FileException code 8.
    virtual void importFile(std::u16string_view path, ITabraDocument* document, uint64_t options) = 0;
    // Reads the "Workbook" stream of the storage (none: an empty stream, refused as a wrong
    // format) into the document, which is not emptied: the first used cell of each sheet lands
    // at column 0 of the sheet's rows, no named areas are added, and one sheet makes the document
    // as large as the target area (left, top, right, bottom; -1 where not given). texts may be
    // null.
    virtual void importStorage(core::IStorage* storage, ITabraDocument* document, uint64_t options, const core::Rect& target,
                               IXlsCellTexts* texts) = 0;

protected:
    ~IXlsImporter() = default;
};

}  // namespace tabra
