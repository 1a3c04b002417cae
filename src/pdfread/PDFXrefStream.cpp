// The entries of a cross-reference stream: /Index ranges of rows of three big-endian fields of
// /W widths, after the predictor is undone. Every row is checked against the data's end.
#include <limits>

#include "core/Stream.h"
#include "pdfread/PDFParser.h"
#include "pdfread/PDFStreamData.h"

namespace tabra {

namespace {

// The widest field the reader takes, in bytes.
constexpr int32_t kMaxXrefFieldWidth = 8;

struct Range {
    uint32_t first;
    uint32_t count;
};

int32_t integerOr(const PDFDictionary& dictionary, std::string_view name, int32_t fallback)
{
    const PDFObject* value = dictionary.find(name);
    return value && value->is(kPDFInteger) ? value->integer() : fallback;
}

std::vector<Range> readRanges(const PDFDictionary& dictionary)
{
    std::vector<Range> ranges;
    const PDFObject* index = dictionary.find("/Index");
    if (!index) {
        const int32_t size = integerOr(dictionary, "/Size", 0);
        if (size > 0)
            ranges.push_back({0, static_cast<uint32_t>(size)});
        return ranges;
    }
    if (!index->is(kPDFArray))
        return ranges;
    const PDFArray& pairs = index->array();
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (pairs[i].is(kPDFInteger) && pairs[i + 1].is(kPDFInteger) && pairs[i].integer() >= 0 &&
            pairs[i + 1].integer() >= 0)
            ranges.push_back({static_cast<uint32_t>(pairs[i].integer()), static_cast<uint32_t>(pairs[i + 1].integer())});
    }
    return ranges;
}

// The /W widths: exactly three integers of 0 to kMaxXrefFieldWidth bytes, else none.
bool readWidths(const PDFDictionary& dictionary, int32_t (&widths)[3])
{
    const PDFObject* w = dictionary.find("/W");
    if (!w || !w->is(kPDFArray))
        return false;
    int count = 0;
    const PDFArray& items = w->array();
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i].is(kPDFInteger))
            continue;
        if (count == 3)
            return false;
        widths[count++] = items[i].integer();
    }
    if (count != 3)
        return false;
    for (const int32_t width : widths) {
        if (width < 0 || width > kMaxXrefFieldWidth)
            return false;
    }
    return widths[0] + widths[1] + widths[2] > 0;
}

uint64_t readField(const uint8_t* data, int32_t width)
{
    uint64_t value = 0;
    for (int32_t i = 0; i < width; ++i)
        value = (value << 8) | data[i];
    return value;
}

PDFXrefEntry makeEntry(uint64_t type, uint64_t second, uint64_t third)
{
    constexpr uint64_t top = std::numeric_limits<uint32_t>::max();
    PDFXrefEntry entry;
    // Fields beyond 32 bits and unknown types refer to no object.
    if ((type != 1 && type != 2) || second > top || third > top)
        return entry;
    entry.kind = type == 1 ? PDFXrefEntry::InUse : PDFXrefEntry::Compressed;
    entry.first = static_cast<uint32_t>(second);
    entry.second = static_cast<uint32_t>(third);
    return entry;
}

}  // namespace

bool PDFParser::readXrefStream(const PDFDictionary& dictionary, const PDFStreamData& data,
                               std::vector<PDFXrefSubsection>& out)
{
    const std::vector<Range> ranges = readRanges(dictionary);
    int32_t widths[3] = {0, 0, 0};
    if (!readWidths(dictionary, widths))
        return false;
    const pdf::PDFPredictor predictor = pdf::readPredictor(dictionary);
    const bool png = predictor.predictor >= 10;
    const uint64_t fields = static_cast<uint64_t>(widths[0] + widths[1] + widths[2]);
    // A predictor's row holds one entry (and a PNG row its tag before it).
    if (predictor.predictor != 1 && pdf::predictorRowLength(predictor) != (png ? fields + 1 : fields))
        return false;
    data.stream->seek(0, core::SeekOrigin::Begin);
    std::vector<uint8_t> buffer = core::read_all(*data.stream, data.length);
    pdf::applyPredictor(buffer, predictor);
    const uint64_t rowLength = png ? fields + 1 : fields;
    uint64_t cursor = 0;
    for (const Range& range : ranges) {
        PDFXrefSubsection subsection;
        subsection.first = range.first;
        subsection.count = range.count;
        for (uint32_t i = 0; i < range.count; ++i) {
            if (cursor + rowLength > buffer.size())
                return false;  // the ranges need more rows than the data holds
            const uint8_t* row = buffer.data() + cursor + (png ? 1 : 0);
            const uint64_t type = widths[0] == 0 ? 1 : readField(row, widths[0]);
            const uint64_t second = readField(row + widths[0], widths[1]);
            const uint64_t third = readField(row + widths[0] + widths[1], widths[2]);
            subsection.entries.push_back(makeEntry(type, second, third));
            cursor += rowLength;
        }
        out.push_back(std::move(subsection));
    }
    return true;
}

}  // namespace tabra
