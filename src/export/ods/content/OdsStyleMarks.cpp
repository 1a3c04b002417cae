/*
 * Lets rows become markup before their style names are known. The mark methods file a request and
 * append its number; write later walks that markup, swaps row and cell marks for names and calls
 * back for shapes. A number is a position in requests_, so markup must be written through the
 * object that marked it. Marking and writing may alternate piece by piece, and names given for
 * earlier pieces are kept.
 */
#include "export/ods/content/OdsStyleMarks.h"

#include <utility>

#include "export/ods/content/OdsAxisStyles.h"
#include "export/ods/content/OdsCellStyles.h"
#include "export/ods/content/OdsTableWriter.h"
#include "export/ods/exporter/XmlWriterSlot.h"

namespace tabra::ods {

namespace {

constexpr char16_t kMark = u'\xFFFF';
// A mark's length: U+FFFF and the request's number in two units.
constexpr size_t kMarkLength = 3;

}  // namespace

// Splits the number into a high and a low half: 70000 becomes 1 and 4464. A half may itself equal
// U+FFFF, as for 65535, so a reader must step over all three units together.
void OdsStyleMarks::mark(std::u16string& markup, size_t index)
{
    markup += kMark;
    markup += static_cast<char16_t>(index >> 16);
    markup += static_cast<char16_t>(index & 0xFFFF);
}

void OdsStyleMarks::markRowStyle(std::u16string& markup, const std::u16string& height, bool breakBefore)
{
    std::u16string key = u"r";
    key += breakBefore ? u'b' : u'-';
    key += height;
    // A new key takes the position its request gets when pushed below; an equal request reuses the
    // old number and adds nothing.
    const auto [found, added] = byKey_.try_emplace(std::move(key), requests_.size());
    if (added) {
        Request request;
        request.height = height;
        request.breakBefore = breakBefore;
        requests_.push_back(std::move(request));
    }
    mark(markup, found->second);
}

void OdsStyleMarks::markCellStyle(std::u16string& markup, const CellFormat& format, const OdsDataStyleRequest& data,
                                  bool wrap)
{
    // The leading c keeps cell keys apart from the row keys in the same map, which start with r.
    std::u16string key = u"c" + OdsCellStyles::lookKeyOf(format, wrap);
    key += u'\x1';
    key += OdsDataStyles::keyOf(data);
    const auto [found, added] = byKey_.try_emplace(std::move(key), requests_.size());
    if (added) {
        Request request;
        request.kind = Request::Kind::Cell;
        request.format = format;
        request.data = data;
        request.wrap = wrap;
        requests_.push_back(std::move(request));
    }
    mark(markup, found->second);
}

void OdsStyleMarks::markCellShapes(std::u16string& markup, int64_t gridRow, int64_t gridColumn)
{
    Request request;
    request.kind = Request::Kind::Shapes;
    request.gridRow = gridRow;
    request.gridColumn = gridColumn;
    // Shape requests are not shared through a key; the number is taken before the push, so it
    // equals the request's position.
    mark(markup, requests_.size());
    requests_.push_back(std::move(request));
}

const std::u16string& OdsStyleMarks::nameOf(size_t index, OdsTableStyles& styles, ITabraDocument& document,
                                            const ZoomScale& metrics)
{
    // Marks made since the last write have lengthened requests_, so the name tables grow to match.
    if (names_.size() < requests_.size()) {
        names_.resize(requests_.size());
        named_.resize(requests_.size(), false);
    }
    if (named_[index]) return names_[index];
    const Request& request = requests_[index];
    if (request.kind == Request::Kind::Row) names_[index] = styles.axes.rowStyle(request.height, request.breakBefore);
    else
        names_[index] =
            styles.cells.styleOf(document, metrics, request.format, styles.data.nameOf(request.data), request.wrap);
    named_[index] = true;
    return names_[index];
}

void OdsStyleMarks::write(std::u16string_view markup, XmlWriterSlot& slot, OdsTableStyles& styles,
                          ITabraDocument& document, const ZoomScale& metrics, const ShapesWriter& shapes)
{
    // The shapes' writers use the slot's markup.
    std::u16string& out = written_;
    out.clear();
    size_t start = 0;
    for (size_t at = markup.find(kMark); at != std::u16string_view::npos; at = markup.find(kMark, start)) {
        out.append(markup.substr(start, at - start));
        const size_t index = (size_t{markup[at + 1]} << 16) | markup[at + 2];
        start = at + kMarkLength;
        if (requests_[index].kind != Request::Kind::Shapes) {
            out += nameOf(index, styles, document, metrics);
            continue;
        }
        // The markup before the shapes must reach the writer first, because the callback writes
        // into the same slot.
        slot.writer->writeMarkup(out);
        out.clear();
        shapes(requests_[index].gridRow, requests_[index].gridColumn);
    }
    out.append(markup.substr(start));
    slot.writer->writeMarkup(out);
}

}  // namespace tabra::ods
