#pragma once
// The XLSX importer: one package read into one document, every visible sheet with content one
// below the other, each a named area over its rows and, with more than one such sheet, followed
// by a page break.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Stream.h"
#include "import/xlsx/Relationships.h"
#include "import/xlsx/SharedStrings.h"
#include "import/xlsx/XlsxStyles.h"
#include "model/common/RefCounted.h"
#include "model/excel/XmlPartReader.h"
#include "model/sheet/GroupNode.h"

namespace tabra {
struct ITabraDocument;
}

namespace tabra::excel {
class PresetTableStyles;
}

namespace tabra::xlsx {

class XlsxPackage;
struct WorkbookContext;

struct WorkbookSheet {
    std::u16string name;
    std::u16string relationshipId;
    bool hidden = false;  // state "hidden"; "veryHidden" sheets are imported
};

class XlsxImporter {
public:
    // options: the values reading mode (low 32 bits: 0 display texts, other typed values).
    // The preset table styles are the component environment's.
    explicit XlsxImporter(uint64_t options);
    // Tables name these preset styles instead.
    void setPresetTableStyles(std::shared_ptr<const excel::PresetTableStyles> styles) { presetTableStyles_ = std::move(styles); }

    // Any failure to read the package raises core::FileException code 8 with the stream's URL
    // and the wrong-format text; what was written into the document stays.
    void importPackage(core::IByteStream& stream, ITabraDocument& document);

private:
    // A sheet to read: its name and its part.
    struct SheetPart {
        std::u16string name;
        std::u16string part;
    };

    void importWorkbook(const XlsxPackage& package, ITabraDocument& document);
    // The shared strings, theme, styles and workbook parts the workbook's relationships name.
    void readWorkbookParts(const XlsxPackage& package, const std::u16string& workbookPart,
                           const std::vector<ooxml::Relationship>& relationships, ITabraDocument& document);
    // The parts of the sheets that are not hidden, in workbook order; a sheet whose part the
    // package lacks, or that names the workbook part, is a wrong format.
    std::vector<SheetPart> visibleSheetParts(const XlsxPackage& package, const std::u16string& workbookPart,
                                             const std::vector<ooxml::Relationship>& relationships) const;
    void importSheets(const XlsxPackage& package, const std::vector<SheetPart>& parts, const WorkbookContext& workbook);
    void readWorkbook(const XlsxPackage& package, const std::u16string& workbookPart);
    bool sheetHasContent(const XlsxPackage& package, const std::u16string& sheetPart) const;

    uint64_t options_;
    WorkbookStyles styles_;
    SharedStringCells sharedStrings_;
    std::vector<WorkbookSheet> sheets_;
    bool date1904_ = false;
    std::vector<RefPtr<GroupNode>> rowGroups_, columnGroups_;
    std::shared_ptr<const excel::PresetTableStyles> presetTableStyles_;
};

// The part of that name read node by node; none when the package has no such part.
std::optional<excel::XmlPartReader> openPart(const XlsxPackage& package, std::u16string_view name);
// The relationships of a part; none when it has no relationships part.
std::vector<ooxml::Relationship> relationshipsOf(const XlsxPackage& package, std::u16string_view part);
// The relationship id of an element that names a part ("sheet", "tablePart"): its "id" attribute
// under whatever prefix the part gives the relationships namespace ("r:id" as a rule).
std::u16string relationshipIdOf(excel::XmlPartReader& part);

// A part name that stays inside the package for a relationship of the source part; none for an
// External relationship or a target that leaves the package. A target not found where it points
// is looked for under "/xl" too (workbooks that write "/worksheets/sheet1.xml").
std::optional<std::u16string> relationshipPart(const XlsxPackage& package, std::u16string_view sourcePart,
                                               const ooxml::Relationship& relationship);

}  // namespace tabra::xlsx
