#pragma once
// The workbook-globals substream of a BIFF8 workbook: its fonts, number formats, XF records,
// palette and theme colours, shared strings, date system and sheets, as the records give them.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "import/xls/WorkbookTableStyles.h"
#include "model/excel/SharedStringTable.h"
#include "model/excel/WorkbookColors.h"

namespace tabra::xls {

class BiffReader;

struct FontRecord {
    uint16_t height = 0;      // twips
    uint16_t flags = 0;       // bit 1 italic, bit 3 strike-out
    uint16_t color = 0;       // palette index; 0x7FFF automatic
    uint16_t weight = 400;
    uint16_t escapement = 0;  // 1 superscript, 2 subscript
    uint8_t underline = 0;
    uint8_t family = 0;
    uint8_t charset = 0;
    std::u16string name;
};

struct XfRecord {
    uint16_t font = 0;
    uint16_t format = 0;
    uint16_t typeAndProtection = 0;  // bit 0 locked, bit 1 hidden, bit 2 style XF, bits 4-15 the parent
    uint8_t alignment = 0;           // bits 0-2 horizontal, bit 3 wrap, bits 4-6 vertical
    uint8_t rotation = 0;
    uint8_t indent = 0;              // bits 0-3 the level, bit 4 shrink to fit
    uint8_t used = 0;                // bits 2-7: the attribute groups the XF sets itself
    uint32_t border = 0;
    uint32_t borderAndPattern = 0;
    uint16_t patternColors = 0;
    // The colours of the XF's XFEXT record, when the XFCRC count check allows them.
    std::optional<excel::StyleColor> textColor, foregroundColor, backgroundColor, borderColor;
};

struct SheetRecord {
    uint32_t offset = 0;  // of the sheet's BOF in the stream
    uint16_t flags = 0;   // bits 0-1 the visibility (0 visible), bits 8-15 the type (0 worksheet)
    std::u16string name;
};

struct WorkbookGlobals {
    std::vector<FontRecord> fonts;
    std::map<uint16_t, std::u16string> formats;  // number-format id -> code
    std::vector<XfRecord> xfs;
    excel::SharedStringTable sharedStrings;
    std::vector<SheetRecord> sheets;
    bool date1904 = false;
    // The palette of a PALETTE record from index 8 on, and the theme's colours.
    excel::WorkbookColors colors;
    WorkbookTableStyles tableStyles;
    // The OfficeArt drawing group: the bodies of the MSODRAWINGGROUP records and of the CONTINUE
    // records after them, joined.
    std::vector<uint8_t> drawingGroup;
};

// Reads the globals from the stream's first BOF to their EOF. A first BOF not of BIFF8 and a
// stream that ends before the EOF raise the wrong-format error; an encrypted workbook the
// file-not-found error.
WorkbookGlobals readWorkbookGlobals(BiffReader& reader);

// The BIFF8 version word of a BOF record.
inline constexpr uint16_t kBiff8Version = 0x0600;

}  // namespace tabra::xls
