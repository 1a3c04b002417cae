#pragma once
// The XLS importer: the BIFF8 "Workbook" stream of a compound file read into one document, every
// visible worksheet with content one below the other, each a named area over its rows and, with
// more than one such sheet, ending a page.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "model/common/RefCounted.h"
#include "model/sheet/GroupNode.h"

namespace tabra {
struct ITabraDocument;
}

namespace tabra::excel {
class PresetTableStyles;
}

namespace tabra::xls {

class XlsImporter {
public:
    // options: the values reading mode (low 32 bits: 0 display texts, other typed values).
    explicit XlsImporter(uint64_t options);

    // The preset table styles that tables name, in place of the component's.
    void setPresetTableStyles(std::shared_ptr<const excel::PresetTableStyles> styles) { presetTableStyles_ = std::move(styles); }

    // A missing file raises the file-not-found error; a file that is not a compound file, has no
    // "Workbook" stream (a BIFF5 file keeps a "Book" stream) or whose workbook cannot be read
    // raises the wrong-format error, both core::FileException code 8 naming the file.
    void importFile(std::u16string_view path, ITabraDocument& document);
    // The bytes of a "Workbook" stream.
    void importWorkbook(std::span<const uint8_t> stream, ITabraDocument& document);

private:
    uint64_t options_;
    // The component's preset table styles; none outside the component's process.
    std::shared_ptr<const excel::PresetTableStyles> presetTableStyles_;
    std::vector<RefPtr<GroupNode>> rowGroups_, columnGroups_;
};

}  // namespace tabra::xls
