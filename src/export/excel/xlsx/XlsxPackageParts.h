#pragma once
// The package's own parts: the content types of the parts it holds, and a relationships part.
#include <cstdint>
#include <string>
#include <vector>

#include "model/export/ZipPackage.h"

namespace tabra::xlsx {

inline constexpr char16_t kOfficeDocumentRelationship[] =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr char16_t kWorksheetRelationship[] =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
inline constexpr char16_t kStylesRelationship[] = u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
inline constexpr char16_t kSharedStringsRelationship[] =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings";
inline constexpr char16_t kDrawingRelationship[] = u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing";
inline constexpr char16_t kImageRelationship[] = u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";

// The relationships of one part (or of the package), ids "rId1", "rId2", ... in the order added.
class XlsxRelationships {
public:
    // The new relationship's id.
    std::u16string add(std::u16string_view type, std::u16string target);
    bool empty() const noexcept { return entries_.empty(); }
    std::vector<uint8_t> part() const;

private:
    struct Entry {
        std::u16string type;
        std::u16string target;
    };
    std::vector<Entry> entries_;
};

// "[Content_Types].xml" for the parts the package holds: a default for the relationships parts
// and for PNG pictures when there are any, an override for every other XML part by its name.
std::vector<uint8_t> contentTypesPart(const ZipPackage& package);

}  // namespace tabra::xlsx
