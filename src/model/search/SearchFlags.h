#pragma once
// The flag word of the document's searches (find text, find value, find the next marked object,
// replace) and the numbers of the parts of a cell that a text search looks into.
#include <cstdint>

namespace tabra {

// Bits of the search flags.
inline constexpr uint32_t kSearchWholeWord = 0x1;        // the platform search's whole-word flag
inline constexpr uint32_t kSearchEntireCell = 0x2;       // the platform search's entire-text flag
inline constexpr uint32_t kSearchTexts = 0x100;
inline constexpr uint32_t kSearchValues = 0x200;
inline constexpr uint32_t kSearchDetailParameters = 0x400;
inline constexpr uint32_t kSearchNotes = 0x800;
inline constexpr uint32_t kSearchByRows = 0x1000;        // clear: column by column
inline constexpr uint32_t kSearchBackwards = 0x4000;
inline constexpr uint32_t kSearchMatchCase = 0x8000;
inline constexpr uint32_t kSearchNoWrap = 0x10000;       // fail at the end of the area
inline constexpr uint32_t kSearchByLanguage = 0x20000;   // multilingual strings language by language
inline constexpr uint32_t kSearchFormatStrings = 0x40000; // format strings, edit formats, input masks

// The flags of core::find_substring and core::replace_substring_all that the search flags give.
uint32_t platformFindFlags(uint32_t searchFlags) noexcept;

// The searchable parts of a cell or drawing (0: none), searched in the order of kSearchPartOrder.
enum SearchPart : int32_t {
    kNoPart = 0,
    kPartText = 1,             // the text, the typed value's text or the parameter name
    kPartNote = 2,
    kPartFormatString = 3,     // format property 24
    kPartEditFormatString = 4, // format property 32
    kPartInputMask = 5,        // format property 34
    kPartDetailParameter = 6,
};
inline constexpr int32_t kSearchPartOrder[] = {kPartText, kPartNote, kPartDetailParameter, kPartFormatString,
                                               kPartEditFormatString, kPartInputMask};

// The place of a part in the search order (0 for kNoPart, 1 for the first part); parts that are
// not known come after all others.
int32_t searchPartRank(int32_t part) noexcept;

}  // namespace tabra
