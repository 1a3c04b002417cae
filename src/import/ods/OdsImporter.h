#pragma once
// The ODS importer: one package read into one document, every table with content one below the
// other in the one sheet, each a named area over its rows followed by a page break (none after a
// single table); or, in paste mode, every table laid over the document from its first row and
// column, cells as texts, none named. Styles first (styles.xml), then content.xml (its automatic
// styles, then the tables), then settings.xml (frozen rows and columns).
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Stream.h"
#include "import/ods/OdsStyleTables.h"
#include "import/ods/OdsTableState.h"
#include "model/common/RefCounted.h"
#include "model/sheet/GroupNode.h"

namespace tabra {
struct ITabraDocument;
}

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::ods {

class OdsPackage;

class OdsImporter {
public:
    // options: the values reading mode (low 32 bits: 0 display texts, other typed values);
    // pasteMode: the document keeps what it holds, and cells are read as texts.
    OdsImporter(uint64_t options, bool pasteMode);
    ~OdsImporter();

    // The cells of a paste: "[table.]A1" or "[table.]A1:C5" (the table name is not used).
    void setSourceRange(std::u16string_view range);
    // Any failure to read the package raises core::FileException code 8 with the stream's URL
    // and the wrong-format text; what was written into the document stays.
    void import(core::IByteStream& stream, ITabraDocument& document);

private:
    void importPackage(const OdsPackage& package, ITabraDocument& document);
    void readStylesXml(const OdsPackage& package, ITabraDocument& document);
    void readContentXml(const OdsPackage& package, ITabraDocument& document);
    void readBody(excel::XmlPartReader& part, ITabraDocument& document);
    void readSpreadsheet(excel::XmlPartReader& part, ITabraDocument& document);
    void readTableElement(excel::XmlPartReader& part, ITabraDocument& document);
    void placeTable(const OdsTableState& table, ITabraDocument& document);
    void finishSpreadsheet(ITabraDocument& document);

    OdsImportContext context_;
    int32_t nextRow_ = 0;
    uint32_t tablesBuilt_ = 0;
    uint32_t filledTables_ = 0;
    std::optional<bool> rightToLeft_;
    OdsStyleTables styles_;
    std::vector<RefPtr<GroupNode>> rowGroups_, columnGroups_;
    std::unique_ptr<OdsTableState> firstTable_;
};

}  // namespace tabra::ods
