#pragma once
// The XLS importer: the BIFF8 "Workbook" stream of a compound file read into one document, every
// visible worksheet with content one below the other, each a named area over its rows and, with
// more than one such sheet, ending a page.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/CompoundFile.h"
#include "core/Geometry.h"
#include "core/Stream.h"
#include "model/common/RefCounted.h"
#include "model/sheet/GroupNode.h"

namespace tabra {
struct ITabraDocument;
struct IXlsCellTexts;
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
    // The "Workbook" stream of a storage that a host hands over (none reads as an empty stream),
    // into the document as it is: each sheet's first used cell at column 0 of its rows, no named
    // areas, and one sheet sized by the target area (-1 where a bound is not given). texts, which
    // may be null, completes texts cut to 255 characters.
    void importStorage(core::IStorage* storage, ITabraDocument& document, const core::Rect& target, IXlsCellTexts* texts);
    // A "Workbook" stream, read from its start.
    void importWorkbook(core::IByteStream& stream, ITabraDocument& document);

private:
    struct StorageTarget {
        core::Rect area;
        IXlsCellTexts* texts = nullptr;
    };
    uint64_t options_;
    // The component's preset table styles; none outside the component's process.
    std::shared_ptr<const excel::PresetTableStyles> presetTableStyles_;
    std::optional<StorageTarget> storage_;
    std::vector<RefPtr<GroupNode>> rowGroups_, columnGroups_;
};

}  // namespace tabra::xls
