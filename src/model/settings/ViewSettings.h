#pragma once
// What a document remembers about how it was last shown: the current cell, the zoom, which view
// elements are on, the frozen rows and columns, the scroll position, the display language and the
// selection (cell areas and drawings). The document keeps one record; views, the scripting
// properties (ShowGrid, FixedTop, ...) and the exporters read and write it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/area/AreaRef.h"

namespace tabra {

struct IStreamContext;

class ViewSettings {
public:
    // Zoom in percent of a new record.
    static constexpr int32_t kDefaultScale = 100;

    int32_t currentColumn = 0;
    int32_t currentRow = 0;
    int32_t fixedColumn = 0;     // frozen columns (FixedLeft); 0 = none
    int32_t fixedColumnRow = 0;  // the row that goes with the frozen-column position
    int32_t fixedRow = 0;        // frozen rows (FixedTop); 0 = none
    int32_t fixationPointColumn = 0;
    int32_t fixationPointRow = 0;
    int32_t topFixationPointColumn = 0;
    int32_t topFixationPointRow = 0;
    int32_t screenBeginPointColumn = 0;  // first visible column
    int32_t screenBeginPointRow = 0;     // first visible row
    int32_t scale = kDefaultScale;
    bool showGrid = true;
    bool showHeaders = true;
    bool showNames = false;
    bool showNamedRowsAndColumns = false;
    bool showNamedRowsAndColumnsText = false;
    bool showGroups = true;
    bool showGroupsText = true;
    bool showPageBreaks = false;
    bool blackAndWhite = false;
    std::u16string currentLanguage;  // code of the language the document is shown in
    bool showComments = false;
    std::vector<AreaRef> selection;          // selected cell areas; the first is the current area
    std::vector<uint32_t> selectedDrawing;   // identifiers of the selected drawings
    // Flags that views keep from the second version of the stored form on; the record only
    // stores them.
    std::array<bool, 3> furtherFlags{};
};

// Empties the selection and the selected drawings.
void clearSettingsRecordLists(ViewSettings& settings);

// The list-stream form of the record (current layout, version 3):
//   begin of list; int version; long currentColumn, currentRow; int scale; bool showGrid,
//   showHeaders, showNames, showGroups, showGroupsText, showPageBreaks, blackAndWhite; long
//   fixedColumn, fixedRow, fixationPointColumn, fixationPointRow, topFixationPointColumn,
//   topFixationPointRow, screenBeginPointColumn, screenBeginPointRow; bool
//   showNamedRowsAndColumns, showNamedRowsAndColumnsText (from version 1); string
//   currentLanguage; bool showComments; u64 count and the selection's area items; u64 count and
//   the selected drawings (u32 each); bool furtherFlags (from version 2); long fixedColumnRow
//   (from version 3); end of list.
void putSettingsRecord(IStreamContext& context, const ViewSettings& settings);
// Reads a record of any version 0 to 3: the two lists are emptied first; fields that the
// version lacks keep their values; items of a newer writer after the last known one are
// skipped. Malformed streams raise core::ListStreamException; what was read before stays read.
void getSettingsRecord(IStreamContext& context, ViewSettings& settings);
// Reads the older layout without a version (no further flags, no fixedColumnRow, the names
// flags missing, an ignored int before the language).
void getSettingsRecordOld(IStreamContext& context, ViewSettings& settings);

// The list-stream form of one area reference, used for every area that the document's streams
// store: begin of list, int kind, long left, top, right, bottom, the identifier of the owning
// column set (the null identifier for none), end of list. Reading binds the area to the reading
// document's column set of that identifier, or to its default column set when it has none.
void putSettingsItem(IStreamContext& context, const AreaRef& area);
void getSettingsItem(IStreamContext& context, AreaRef& area);

}  // namespace tabra
