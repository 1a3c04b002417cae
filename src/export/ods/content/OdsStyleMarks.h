#pragma once
// The style names and cell shapes a run of table rows asks for while its markup is made, which
// may be on a worker thread, given when the markup is written, in row order: the package's
// styles are then named in the order the rows first use them, whichever thread made the rows.
// The markup holds a mark in place of each name or cell's shapes: U+FFFF, which XML forbids and
// no text or value of the markup holds, and the number of the request in two code units.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "export/ods/content/OdsDataStyles.h"
#include "model/format/CellFormat.h"

namespace tabra {
struct ITabraDocument;
struct ZoomScale;
}  // namespace tabra

namespace tabra::ods {

struct OdsTableStyles;
struct XmlWriterSlot;

class OdsStyleMarks {
public:
    // Append the mark of a row style, of a cell style (the format's look with the data style and
    // forced wrapping) and of the shapes and comments that start in a grid cell.
    void markRowStyle(std::u16string& markup, const std::u16string& height, bool breakBefore);
    void markCellStyle(std::u16string& markup, const CellFormat& format, const OdsDataStyleRequest& data, bool wrap);
    void markCellShapes(std::u16string& markup, int64_t gridRow, int64_t gridColumn);

    // What writes the shapes of a grid cell into the slot.
    using ShapesWriter = std::function<void(int64_t gridRow, int64_t gridColumn)>;
    // Gives the markup to the slot's writer with the names in place of the marks, named by the
    // styles of the document's cells at first use, and the shapes written at their marks.
    void write(std::u16string_view markup, XmlWriterSlot& slot, OdsTableStyles& styles, ITabraDocument& document,
               const ZoomScale& metrics, const ShapesWriter& shapes);

private:
    struct Request {
        enum class Kind { Row, Cell, Shapes } kind = Kind::Row;
        std::u16string height;
        bool breakBefore = false;
        CellFormat format;
        OdsDataStyleRequest data;
        bool wrap = false;
        int64_t gridRow = 0;
        int64_t gridColumn = 0;
    };
    void mark(std::u16string& markup, size_t index);
    // The request's name, found once.
    const std::u16string& nameOf(size_t index, OdsTableStyles& styles, ITabraDocument& document,
                                 const ZoomScale& metrics);

    std::unordered_map<std::u16string, size_t> byKey_;
    std::vector<Request> requests_;
    std::vector<std::u16string> names_;
    std::vector<bool> named_;
    // The markup with names, up to the next shapes.
    std::u16string written_;
};

}  // namespace tabra::ods
