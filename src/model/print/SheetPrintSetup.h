#pragma once
// The print setup of a document with its operations: the page and print settings by index (made
// with the initial margins, a compacted document's also given to its original), the name the host
// keeps them under, the Output setting, the print area, the rows and columns repeated on every
// page, the manual page breaks and the forced ones of the page flags, and the three parts of the
// page header and of the page footer.
//
// It owns the PrintSetup; the document is reached through its PrintHost. Every setter marks the
// document changed; those that change what is printed invalidate the views.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Com.h"
#include "core/PrintSettings.h"
#include "core/Value.h"
#include "model/area/AreaRef.h"
#include "model/interface/ITabraDocumentTypes.h"
#include "model/print/PrintHost.h"
#include "model/print/PrintSetup.h"
#include "model/sheet/SheetColumnSets.h"

namespace tabra {

class CellFormatRef;

class SheetPrintSetup {
public:
    SheetPrintSetup(PrintHost& host, const SheetColumnSets& sets) : host_(host), sets_(sets) {}
    SheetPrintSetup(const SheetPrintSetup&) = delete;
    SheetPrintSetup& operator=(const SheetPrintSetup&) = delete;

    PrintSetup& setup() noexcept { return setup_; }

    // ---- Print settings ------------------------------------------------------------------------
    // A new print-settings object with the header and footer sizes and the margins at 10 mm.
    void createSettings();
    core::ComPtr<core::IPrintSettings> settings() const { return setup_.settings(); }
    core::Value& setting(core::Value& out, int32_t index);
    void setSetting(int32_t index, const core::Value& value);
    void setName(std::u16string_view name);

    // ---- The Output setting --------------------------------------------------------------------
    // Setting it tells the change listeners; the platform's permission decides when it asks.
    void setOutputMode(uint32_t mode);
    bool isOutputEnabled();

    // ---- Print area and repeated rows and columns ----------------------------------------------
    // Stored as given; repeated lines as first and last line, both included. Cleared, the print
    // area is the whole table of the default column set.
    void setPrintArea(const AreaRef& area);
    void clearPrintArea();
    void setRepeatRowsBegin(int32_t row) { setRepeatedLine(setup_.repeatedRows().begin, row); }
    void setRepeatRowsEnd(int32_t row) { setRepeatedLine(setup_.repeatedRows().end, row); }
    void setRepeatColumnsBegin(int32_t column) { setRepeatedLine(setup_.repeatedColumns().begin, column); }
    void setRepeatColumnsEnd(int32_t column) { setRepeatedLine(setup_.repeatedColumns().end, column); }

    // ---- Page breaks ---------------------------------------------------------------------------
    // The manual ones, replaced as lists.
    void setVerticalPageBreaks(const PageBreakList& breaks);
    void setHorizontalPageBreaks(const PageBreakList& breaks);
    // The forced ones of the page flags of row formats (columns false) or column entries: a page
    // top breaks before its line (never before the first), a page bottom after it.
    void pageBreakPositions(bool columns, PageBreakList& out);
    // A page break after row (column) count - 1, or none there; count 0 changes nothing.
    void putPageBreakAfter(bool columns, uint32_t count, core::ComPtr<ColumnSet> set);
    void removePageBreakAfterRow(int32_t count, core::ComPtr<ColumnSet> set);

    // ---- Header and footer parts ---------------------------------------------------------------
    // An index outside 0..2 raises core::IllegalArgumentException. A part taken from a cell gets
    // the cell's format added to the pool and invalidates the views.
    void setHeaderPartFromCell(uint64_t index, CellFormatRef& cell) { setPartFromCell(setup_.headerPart(index), cell); }
    void setFooterPartFromCell(uint64_t index, CellFormatRef& cell) { setPartFromCell(setup_.footerPart(index), cell); }
    void setHeaderPart(const ContentRecord& part, uint32_t index);
    void setFooterPart(const ContentRecord& part, uint32_t index);
    // The part of the header (which kPageHeader) or of the footer.
    ContentRecord& part(int32_t which, uint32_t index);
    // Whether the header or footer is shown: its left part's format keeps the flag as a height
    // that is present and not negative.
    bool isEnabled(int32_t which);

private:
    ITabraDocument& document() { return host_.printDocument(); }
    void setRepeatedLine(int32_t& bound, int32_t value);
    void setPartFromCell(ContentRecord& part, CellFormatRef& cell);

    PrintHost& host_;
    const SheetColumnSets& sets_;
    PrintSetup setup_;
};

}  // namespace tabra
