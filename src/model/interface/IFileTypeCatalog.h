#pragma once
// What the component says of each file type, for callers outside it: the host takes its
// extensions and the directions of its conversions from here, and the static-functions service
// its names. It needs nothing but the platform's object model, so the host sees it without
// linking the component.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Com.h"

namespace tabra {

inline constexpr GUID kFileTypeCatalogClassId = core::guid("{8DB3D6DF-3081-4F01-B453-71C5ECB0B0BB}");

struct FileTypeFacts {
    int32_t code = 0;                 // of SpreadsheetDocumentFileType
    std::u16string_view name;         // as SpreadsheetDocumentFileType names it
    std::u16string_view extension;    // the extension that selects it, without the dot; empty for none
    bool readable = false;            // Read reads it
    bool writable = false;            // Write writes it
    bool readByExtension = false;     // Read takes a file of the extension as this type or as the native file
};

struct IFileTypeCatalog : IUnknown {
    static constexpr GUID iid = core::guid("{343562B6-6C07-4711-98E6-03636A7B696A}");

    // The types in the order of SpreadsheetDocumentFileType's values.
    virtual size_t fileTypeCount() = 0;
    // False (out unchanged) for an index past the last type.
    virtual bool fileTypeAt(size_t index, FileTypeFacts& out) = 0;
    // The code of the type of a name ("HTM" names HTML likewise for HTM3, HTM4 and HTM5), compared
    // without regard to case; -1 for a name of no type.
    virtual int32_t fileTypeCodeOfName(std::u16string_view name) = 0;

protected:
    ~IFileTypeCatalog() = default;
};

}  // namespace tabra
