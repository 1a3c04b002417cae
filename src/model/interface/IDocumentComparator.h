#pragma once
// Comparing two documents: the host attaches a reference document and a compared one, runs the
// comparison once and then asks, position by position, what became of each cell of the compared
// document, and what differs in its row, column and default formats, its drawings and its
// settings. Needs nothing but the platform's object model, so the host sees it without linking
// the component.
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/Com.h"

namespace tabra {

class AreaRef;

inline constexpr GUID kDocumentComparatorClassId = core::guid("{C1ED6FA5-7DC0-4757-87D0-B95F0B8CADFB}");

// A cell position, rows and columns counted from 0.
struct ComparedPosition {
    int32_t row = 0;
    int32_t column = 0;
    friend bool operator==(const ComparedPosition&, const ComparedPosition&) = default;
};

// What became of a cell of the compared document.
enum class CellChange : uint32_t {
    Equal = 0,           // it has a counterpart and nothing of it differs
    Different = 1,       // it has a counterpart and its change mask is not 0
    OnlyInCompared = 2,  // its row, section or column has no counterpart in the reference
    NotCovered = 3,      // nothing is recorded for the position
};

struct IDocumentComparator : IUnknown {
    static constexpr GUID iid = core::guid("{CCBB3BB1-0E4B-4EF9-93AA-D516DFE0F9C3}");

    // The document becomes the compared one; when it is linked to another document, that one
    // becomes the reference and the comparator is ready. Null changes nothing.
    virtual void attachDocuments(IUnknown* document) = 0;
    virtual void attachDocumentPair(IUnknown* reference, IUnknown* compared) = 0;
    // Replaces every result; does nothing before two documents are attached.
    virtual void compare() = 0;
    virtual void clearResults() = 0;
    // A CellChange value; 3 before a comparison.
    virtual uint32_t cellChange(const ComparedPosition* position) = 0;
    // Bit n set: property n differs (0 to 41 the format's, 48 to 54 the content's).
    virtual uint64_t cellChangeMask(const ComparedPosition* position) = 0;
    virtual uint64_t columnFormatChangeMask(int32_t row, int32_t column) = 0;
    virtual uint64_t rowFormatChangeMask(int32_t row) = 0;
    virtual uint64_t defaultFormatChangeMask() = 0;
    // The document settings that differ, bits 0 to 14.
    virtual uint64_t documentPropertyChanges() = 0;
    virtual uint64_t drawingChangeMask(int32_t drawingId) = 0;
    // The area of the compared document as the reference document's area; false when its rows
    // have no counterpart (and always for a columns area, whose columns are kept).
    virtual bool translateArea(const AreaRef& area, AreaRef& result) = 0;

protected:
    ~IDocumentComparator() = default;
};

// The results for the host's command line: one line "row\tcolumn\tcode\tmask\n" (the mask in
// hexadecimal) for every cell the compared document stores, rows and columns in order.
struct ICellChangeReport : IUnknown {
    static constexpr GUID iid = core::guid("{6E0C2A53-3F0B-4F46-9C1E-0A7B1D2F5C84}");

    using LineSink = std::function<void(std::string_view line)>;
    virtual void writeCellChanges(const LineSink& sink) = 0;

protected:
    ~ICellChangeReport() = default;
};

}  // namespace tabra
