#include "import/xlsx/ConditionalFormatNumbers.h"

#include <algorithm>
#include <optional>
#include <string>

#include "import/xlsx/CellReferences.h"
#include "import/xlsx/SharedStrings.h"
#include "import/xlsx/SheetCellValues.h"
#include "import/xlsx/XlsxLimits.h"
#include "model/excel/XmlPartReader.h"

namespace tabra::xlsx {

namespace {

// The numbers kept before those outside every range are dropped again: at least this many, and
// twice as many as were left the last time, so that the dropping costs a constant per number.
constexpr size_t kMinNumbersBeforeDropping = size_t{1} << 16;

struct Span {
    int32_t first = 0;
    int32_t last = 0;
};

// The spans, sorted, overlapping and adjacent ones joined.
std::vector<Span> joined(std::vector<Span> spans)
{
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.first < b.first; });
    std::vector<Span> out;
    for (const Span& span : spans) {
        if (!out.empty() && int64_t(span.first) <= int64_t(out.back().last) + 1)
            out.back().last = std::max(out.back().last, span.last);
        else
            out.push_back(span);
    }
    return out;
}

bool inSpans(const std::vector<Span>& spans, int32_t at)
{
    const auto after = std::upper_bound(spans.begin(), spans.end(), at, [](int32_t x, const Span& s) { return x < s.first; });
    return after != spans.begin() && at <= std::prev(after)->last;
}

// How many ranges cover each column, counted up and down as a sweep passes the ranges' first and
// past-last rows (a Fenwick tree over the differences of neighbouring columns).
class ColumnCoverage {
public:
    void add(int32_t left, int32_t right, int32_t delta)
    {
        left = std::max(left, 0);
        right = std::min(right, int32_t(kMaxSheetColumns) - 1);
        if (left > right) return;
        change(left, delta);
        change(right + 1, -delta);
    }
    bool covers(int32_t column) const
    {
        int64_t count = 0;
        for (size_t i = size_t(column) + 1; i > 0; i -= i & (~i + 1)) count += counts_[i];
        return count > 0;
    }

private:
    void change(int32_t column, int32_t delta)
    {
        for (size_t i = size_t(column) + 1; i < counts_.size(); i += i & (~i + 1)) counts_[i] += delta;
    }
    std::vector<int64_t> counts_ = std::vector<int64_t>(kMaxSheetColumns + 2, 0);
};

// The cells inside a set of ranges. The rows and columns of no range are told at once while the
// part is read; numbers between ranges that share rows or columns are dropped by keepInside.
class RangeCover {
public:
    explicit RangeCover(const std::vector<excel::CellRect>& ranges) : ranges_(ranges)
    {
        std::vector<Span> rows, columns;
        for (const excel::CellRect& range : ranges) {
            rows.push_back({range.top, range.bottom});
            columns.push_back({range.left, range.right});
        }
        rows_ = joined(std::move(rows));
        columns_ = joined(std::move(columns));
    }

    bool mayHoldRow(int32_t row) const { return inSpans(rows_, row); }
    bool mayHoldColumn(int32_t column) const { return inSpans(columns_, column); }

    // Sorts the numbers by position, keeps the last of each position and those inside a range.
    void keepInside(excel::CfNumbers& numbers) const
    {
        // Rows in order, as sheets write them, need no sorting (nor its buffer).
        const auto byPosition = [](const auto& a, const auto& b) { return a.first < b.first; };
        if (!std::is_sorted(numbers.begin(), numbers.end(), byPosition)) std::stable_sort(numbers.begin(), numbers.end(), byPosition);
        const auto last = std::unique(numbers.rbegin(), numbers.rend(), [](const auto& a, const auto& b) { return a.first == b.first; });
        numbers.erase(numbers.begin(), last.base());
        struct Edge {
            int64_t row;  // a range's first row, or the row past its last
            int32_t left, right, delta;
        };
        std::vector<Edge> edges;
        edges.reserve(ranges_.size() * 2);
        for (const excel::CellRect& range : ranges_) {
            edges.push_back({range.top, range.left, range.right, 1});
            edges.push_back({int64_t(range.bottom) + 1, range.left, range.right, -1});
        }
        std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.row < b.row; });
        ColumnCoverage coverage;
        size_t edge = 0, kept = 0;
        for (const std::pair<uint64_t, double>& number : numbers) {
            const int64_t row = int32_t(uint32_t(number.first >> 32));
            for (; edge < edges.size() && edges[edge].row <= row; ++edge) coverage.add(edges[edge].left, edges[edge].right, edges[edge].delta);
            if (coverage.covers(int32_t(uint32_t(number.first)))) numbers[kept++] = number;
        }
        numbers.resize(kept);
    }

private:
    const std::vector<excel::CellRect>& ranges_;
    std::vector<Span> rows_, columns_;
};

// The pass over <sheetData>: the rows and cells where the sheet reader puts them.
class NumberPass {
public:
    NumberPass(excel::XmlPartReader& part, const std::vector<excel::CellRect>& ranges, int32_t rowOffset)
        : part_(part), cover_(ranges), rowOffset_(rowOffset)
    {
    }

    excel::CfNumbers read()
    {
        if (!part_.next() || !part_.isStart(u"worksheet")) return {};
        while (part_.next() && !part_.isEnd(u"worksheet")) {
            if (!part_.isStart()) continue;
            if (part_.isStart(u"sheetData"))
                readSheetData();
            else
                part_.skip();
        }
        cover_.keepInside(numbers_);
        return std::move(numbers_);
    }

private:
    void readSheetData()
    {
        while (part_.next() && !part_.isEnd(u"sheetData")) {
            if (part_.isStart(u"row"))
                readRow();
            else if (part_.isStart())
                part_.skip();
        }
    }

    void readRow()
    {
        // A row without "r" follows the one before; one whose "r" is no row number is passed over.
        const std::u16string reference = part_.attribute(u"r");
        const std::optional<uint32_t> written = wholeOf(reference);
        if (!reference.empty() && !written) return part_.skip();
        const int64_t row = written ? int64_t(*written) - 1 : int64_t(previousRow_) + 1;
        if (row < 0 || row >= int64_t(kMaxSheetRows)) return part_.skip();
        const int32_t sheetRow = static_cast<int32_t>(row);
        previousRow_ = std::max(previousRow_, sheetRow);
        const int32_t documentRow = rowOffset_ + sheetRow;
        if (!cover_.mayHoldRow(documentRow)) return part_.skip();
        uint32_t nextColumn = 1;
        while (part_.next() && !part_.isEnd(u"row")) {
            if (part_.isStart(u"c"))
                readCell(documentRow, nextColumn);
            else if (part_.isStart())
                part_.skip();
        }
    }

    void readCell(int32_t documentRow, uint32_t& nextColumn)
    {
        std::u16string_view reference, typeText;
        xml2::IXmlReader& reader = part_.reader();
        for (uint32_t i = 0, count = reader.attributeCount(); i < count; ++i) {
            const std::u16string_view name = reader.attributeName(i);
            if (name == u"r") reference = reader.attributeValue(i);
            else if (name == u"t") typeText = reader.attributeValue(i);
        }
        const uint32_t column = reference.empty() ? nextColumn : cellRefColumn(reference);
        if (column == 0 || column > kMaxSheetColumns) return part_.skip();
        nextColumn = column + 1;
        const int32_t documentColumn = static_cast<int32_t>(column) - 1;
        if (cellType(typeText) != CellType::Number || !cover_.mayHoldColumn(documentColumn)) return part_.skip();
        if (!readCellValue(part_, value_)) return;
        const std::optional<core::Numeric> number = numericOf(value_);
        if (!number) return;
        numbers_.emplace_back(excel::cfPositionKey(documentRow, documentColumn), number->toDouble());
        if (numbers_.size() >= dropAt_) {
            cover_.keepInside(numbers_);
            dropAt_ = std::max(kMinNumbersBeforeDropping, numbers_.size() * 2);
        }
    }

    excel::XmlPartReader& part_;
    RangeCover cover_;
    int32_t rowOffset_;
    int32_t previousRow_ = -1;
    std::u16string value_;  // of the cell being read
    excel::CfNumbers numbers_;
    size_t dropAt_ = kMinNumbersBeforeDropping;
};

}  // namespace

excel::CfNumbers readNumbersInRanges(excel::XmlPartReader& part, const std::vector<excel::CellRect>& ranges, int32_t rowOffset)
{
    return NumberPass(part, ranges, rowOffset).read();
}

}  // namespace tabra::xlsx
