/*
 * Collects the defined names of one sheet and makes the document's own names acceptable to a
 * spreadsheet. sheetDefinedNames() first adds the print ranges, then turns each usable named area
 * into grid coordinates. The area's name goes through validDefinedName() for its characters and
 * form and then through uniqueName() for clashes, in that order, because cleaning can make two
 * different names equal. referenceOf() picks the shortest form that fits the area.
 */
#include "export/excel/xlsx/XlsxDefinedNames.h"

#include <set>

#include "core/String.h"
#include "export/excel/workbook/XlsSheetLimits.h"
#include "export/excel/xlsx/XlsxCellReference.h"
#include "model/area/NamedAreas.h"
#include "model/area/ReservedDefinedNames.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::xlsx {

namespace {

constexpr size_t kMaxNameLength = 255;
// Kept in lower case because startsReserved() compares it with lowered text.
constexpr std::u16string_view kReservedPrefix = u"_xlnm.";

bool isAsciiLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
// Letters beyond ASCII are taken as letters; surrogates and the characters XML forbids are not.
bool isOtherLetter(char16_t c) { return c >= 0xC0 && (c < 0xD800 || c > 0xDFFF) && c != 0xFFFE && c != 0xFFFF; }
bool isStart(char16_t c) { return isAsciiLetter(c) || isOtherLetter(c) || c == u'_' || c == u'\\'; }
bool isInner(char16_t c) { return isStart(c) || isDigit(c) || c == u'.'; }

// Returns the position of the first character not of the kind, or the text's size; it is an end
// position, not a count.
size_t skip(std::u16string_view text, size_t at, bool (*kind)(char16_t))
{
    while (at < text.size() && kind(text[at])) ++at;
    return at;
}

bool isUpperOrLower(char16_t c, char16_t upper) { return c == upper || c == upper + (u'a' - u'A'); }

// "A1" to "XFD1048576" and beyond: one to three letters, then digits.
bool isA1Reference(std::u16string_view text)
{
    const size_t letters = skip(text, 0, isAsciiLetter);
    if (letters == 0 || letters > 3) return false;
    const size_t digits = skip(text, letters, isDigit);
    // Both values are end positions: for "AB12" they are 2 and 4, so there are digits and nothing
    // follows them. "AB" fails the first test, "AB12x" the second.
    return digits > letters && digits == text.size();
}

// "R", "C", "R1", "C1", "RC", "R1C1": a row-column reference or part of one.
bool isR1C1Reference(std::u16string_view text)
{
    size_t at = 0;
    bool any = false;
    if (at < text.size() && isUpperOrLower(text[at], u'R')) {
        at = skip(text, at + 1, isDigit);
        any = true;
    }
    if (at < text.size() && isUpperOrLower(text[at], u'C')) {
        at = skip(text, at + 1, isDigit);
        any = true;
    }
    // Without the flag an empty text would pass, since its end is reached at once.
    return any && at == text.size();
}

bool startsReserved(std::u16string_view text)
{
    return text.size() >= kReservedPrefix.size() && core::to_lower(text.substr(0, kReservedPrefix.size())) == kReservedPrefix;
}

// The name, or name + "_" + k for the first k from 2 not taken, without regard to case.
std::u16string uniqueName(const std::u16string& name, std::set<std::u16string>& taken)
{
    std::u16string candidate = name;
    // The set holds lowered names, so "Total" and "TOTAL" clash and the second becomes "TOTAL_2".
    for (uint32_t k = 2; taken.count(core::to_lower(candidate)) != 0; ++k) {
        const std::u16string suffix = u"_" + core::string_ito(k);
        // The base is shortened to make room for the suffix: a name of 255 characters keeps 253
        // before "_2". Each try starts from the original name, so suffixes do not pile up.
        candidate = name.substr(0, kMaxNameLength - suffix.size()) + suffix;
    }
    taken.insert(core::to_lower(candidate));
    return candidate;
}

bool coversAllColumns(const XlsGridArea& area) { return area.firstColumn == 0 && area.lastColumn == kMaxXlsxColumns - 1; }
bool coversAllRows(const XlsGridArea& area) { return area.firstRow == 0 && area.lastRow == kMaxXlsxRows - 1; }

std::u16string referenceOf(const std::u16string& sheet, const XlsGridArea& area)
{
    // An area covering the whole sheet meets both conditions and takes neither short form; it is
    // written as a cell area.
    if (coversAllColumns(area) && !coversAllRows(area)) return absoluteRowsReference(sheet, area.firstRow, area.lastRow);
    if (coversAllRows(area) && !coversAllColumns(area)) return absoluteColumnsReference(sheet, area.firstColumn, area.lastColumn);
    return absoluteAreaReference(sheet, area);
}

}  // namespace

std::u16string validDefinedName(std::u16string_view text)
{
    std::u16string name;
    // Replaces one UTF-16 unit at a time: "Net sum" becomes "Net_sum", and a character stored as a
    // surrogate pair becomes two underscores.
    for (const char16_t c : text) name.push_back(isInner(c) ? c : u'_');
    // The checks run on the replaced text. "2024" fails as a start and becomes "_2024"; "Q1" looks
    // like a cell and becomes "_Q1".
    if (name.empty() || !isStart(name.front()) || isA1Reference(name) || isR1C1Reference(name) || startsReserved(name))
        name.insert(name.begin(), u'_');
    // Cut after the underscore may have been added, so the prefix counts towards the limit.
    if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
    return name;
}

std::vector<XlsxDefinedName> sheetDefinedNames(ITabraDocument& document, const SheetGrid& grid, const XlsPrintRanges& print,
                                               uint32_t sheet, const std::u16string& sheetName)
{
    std::vector<XlsxDefinedName> names;
    if (print.area) names.push_back({kPrintAreaDefinedName, sheet, referenceOf(sheetName, *print.area)});
    if (print.hasTitles()) {
        // Title rows come before title columns, joined by a comma when both exist, as in
        // 'S'!$1:$2,'S'!$A:$A.
        std::u16string titles;
        if (print.titleRows) titles = absoluteRowsReference(sheetName, print.titleRows->firstRow, print.titleRows->lastRow);
        if (print.titleColumns) {
            if (!titles.empty()) titles.push_back(u',');
            titles += absoluteColumnsReference(sheetName, print.titleColumns->firstColumn, print.titleColumns->lastColumn);
        }
        names.push_back({kPrintTitlesDefinedName, sheet, std::move(titles)});
    }
    // Starts empty on each call, so the same name may occur again on another sheet.
    std::set<std::u16string> taken;
    for (const auto& [name, ref] : document.getNamedAreasAlias()) {
        if (ref.kind != NamedAreaRef::kArea || ref.flag == NamedAreaRef::kBoundRangeArea) continue;
        const std::optional<XlsGridArea> area = gridAreaOf(document, grid, ref.area, kXlsxSheetLimits);
        // An area without a place on the grid is left out before uniqueName() runs, so it does not
        // use up a name.
        if (!area) continue;
        names.push_back({uniqueName(validDefinedName(name), taken), sheet, referenceOf(sheetName, *area)});
    }
    return names;
}

}  // namespace tabra::xlsx
