#pragma once
// The distinct looks of one document write, each kept once with its class name and rule kind, and
// the indexes from positions and comment boxes to those classes. A class is named after the first
// position its look was met at: R5 for row 5, R5C3 for the cell at row 5 and column 3, R5DC for
// the default cell of row 5, CMNT0 for the first comment look of a page.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "export/html/css/HtmlCellStyle.h"

namespace tabra::html {

// What a class's rule is for.
enum StyleRuleKind : int32_t {
    kRowStyle = 0,
    kCellStyle = 1,
    kSheetDefaultStyle = 2,  // never written as a rule
    kCommentStyle = 3,
};

// Position columns that stand for more than a cell.
inline constexpr int32_t kRowItself = -1;
inline constexpr int32_t kRowDefaultCell = -2;

struct HtmlStyleClass {
    std::u16string name;
    int32_t kind = kCellStyle;
};

struct HtmlStyleEntry {
    HtmlCellStyle style;
    HtmlStyleClass styleClass;
};

// The class name of a position: "R%d" for the row itself, "R%dDC" for its default cell, else
// "R%dC%d"; the sheet default (row and column -1) has none.
std::u16string positionClassName(int32_t row, int32_t column);

// The order in which rules are written: by the selector prefix from its fourth character on
// (nothing for a prefix of three characters or less) followed by the class name.
bool lessByStyleName(const HtmlStyleEntry& a, const HtmlStyleEntry& b) noexcept;

class CellStyleRegistry {
public:
    CellStyleRegistry() = default;
    // The position index points into the registry's own entries.
    CellStyleRegistry(const CellStyleRegistry&) = delete;
    CellStyleRegistry& operator=(const CellStyleRegistry&) = delete;

    // The entry of the look, registered at the position on first sight. A position whose look was
    // met before takes that look's class; a look of the sheet default leaves the position index
    // alone.
    const HtmlStyleEntry& findOrAddCellStyle(const HtmlCellStyle& style, int32_t column, int32_t row);
    // Gives the position the class of an entry of its look, as findOrAddCellStyle would.
    void placeCellStyle(const HtmlStyleEntry& entry, int32_t column, int32_t row);
    // The entry of a comment box's look; a new look is named after the comment counter.
    const HtmlStyleEntry& findOrAddCommentStyle(const HtmlCellStyle& style, const void* comment);
    // Comment class names start again at CMNT0.
    void restartCommentStyles() noexcept { commentStyleCounter_ = 0; }

    // The class of the position or of the comment box; null when it has none.
    const HtmlStyleClass* classAt(int32_t row, int32_t column) const;
    const HtmlStyleClass* commentClass(const void* comment) const;

    // Every entry, in the order of their records.
    std::vector<const HtmlStyleEntry*> entries() const;
    // Every entry in the order the rules are written.
    std::vector<const HtmlStyleEntry*> entriesInRuleOrder() const;

    // Fills the name index from the entries; then styleNamed finds records by class.
    void buildNameIndex();
    const HtmlCellStyle* styleNamed(const HtmlStyleClass& styleClass) const;
    // The class no longer gives its cells their width: a cell narrowed after the rules were
    // written states its own, and so do the others of the class from then on.
    void dropWidth(const HtmlStyleClass& styleClass);

private:
    struct ByRecord {
        using is_transparent = void;
        bool operator()(const HtmlStyleEntry& a, const HtmlStyleEntry& b) const noexcept
        {
            return lessCellStyle(a.style, b.style);
        }
        bool operator()(const HtmlStyleEntry& a, const HtmlCellStyle& b) const noexcept
        {
            return lessCellStyle(a.style, b);
        }
        bool operator()(const HtmlCellStyle& a, const HtmlStyleEntry& b) const noexcept
        {
            return lessCellStyle(a, b.style);
        }
    };
    // The name index is asked once per written cell: by hash of the rule kind and class name.
    struct ClassHash {
        size_t operator()(const HtmlStyleClass& styleClass) const noexcept
        {
            return std::hash<std::u16string>{}(styleClass.name) ^ static_cast<size_t>(styleClass.kind);
        }
    };
    struct SameClass {
        bool operator()(const HtmlStyleClass& a, const HtmlStyleClass& b) const noexcept
        {
            return a.kind == b.kind && a.name == b.name;
        }
    };

    // Finds the entries of the record set by hash: a large sheet asks once per cell.
    struct EntryHash {
        using is_transparent = void;
        size_t operator()(const HtmlStyleEntry* entry) const noexcept { return hashCellStyle(entry->style); }
        size_t operator()(const HtmlCellStyle& style) const noexcept { return hashCellStyle(style); }
    };
    struct SameEntry {
        using is_transparent = void;
        bool operator()(const HtmlStyleEntry* a, const HtmlStyleEntry* b) const noexcept
        {
            return sameCellStyle(a->style, b->style);
        }
        bool operator()(const HtmlCellStyle& a, const HtmlStyleEntry* b) const noexcept
        {
            return sameCellStyle(a, b->style);
        }
        bool operator()(const HtmlStyleEntry* a, const HtmlCellStyle& b) const noexcept
        {
            return sameCellStyle(a->style, b);
        }
    };
    // The classes of one row's positions: the row itself, its default cell, its cells by column.
    struct RowClasses {
        const HtmlStyleClass* row = nullptr;
        const HtmlStyleClass* defaultCell = nullptr;
        std::vector<const HtmlStyleClass*> cells;
    };
    // Adds a record not met before, under the class.
    const HtmlStyleEntry& addEntry(const HtmlCellStyle& style, HtmlStyleClass styleClass);
    // The slot of a position; null for a position outside the rows and columns of a sheet.
    const HtmlStyleClass** positionSlot(int32_t row, int32_t column);

    // The entries' nodes stay where they are: the hash index and the position index point into them.
    std::set<HtmlStyleEntry, ByRecord> cellStyles_;
    std::unordered_set<const HtmlStyleEntry*, EntryHash, SameEntry> cellStyleIndex_;
    // One slot per cell of a large sheet, so held by row in vectors rather than in a node map.
    std::vector<RowClasses> classesByRow_;
    std::map<const void*, HtmlStyleClass> commentClassByObject_;
    std::unordered_map<HtmlStyleClass, HtmlCellStyle, ClassHash, SameClass> cellStylesByName_;
    int32_t commentStyleCounter_ = 0;
};

}  // namespace tabra::html
