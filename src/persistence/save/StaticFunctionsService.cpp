/*
 * Forwards the calls of one service object to functions and classes of the model, and keeps no
 * state between calls. Many methods pass their arguments straight on; those with work of their own
 * map alignment codes between stored and interface values, write counted strings, and supply a
 * fallback for an unknown palette index or file type name. Where a method shares its name with a
 * free function, the tabra:: prefix selects the free function; without it the method would call
 * itself.
 */
#include "persistence/save/StaticFunctionsService.h"

#include <array>

#include "core/Exception.h"
#include "core/UncountedObject.h"
#include "model/area/AreaRef.h"
#include "model/area/NamedAreas.h"
#include "model/area/RowColumnNames.h"
#include "model/common/TabraException.h"
#include "model/content/ContentRecord.h"
#include "model/content/FormatPairView.h"
#include "model/content/NoteObject.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatRef.h"
#include "model/format/LegacyPalette.h"
#include "model/interface/CellArea.h"
#include "model/interface/IFileTypeCatalog.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/ViewSettings.h"
#include "model/stream/LegacyStrings.h"
#include "persistence/save/FileTypeCodes.h"
#include "persistence/save/Utf16Output.h"

namespace tabra {

namespace {

// Stored horizontal alignment codes by interface code 0 to 4.
constexpr std::array<int32_t, 5> kStoredHorizontalAlignment = {0, 6, 2, 4, 5};
// Stored vertical alignment codes by interface code 0 to 2.
constexpr std::array<int32_t, 3> kStoredVerticalAlignment = {0, 24, 8};
constexpr int32_t kOtherHorizontalAlignment = 0;
constexpr int32_t kOtherVerticalAlignment = 2;
constexpr uint32_t kPaletteFallbackColour = 0x000000;

// Finds the position of a stored value, and that position is the interface code. The order of the
// tables is thus part of the interface: moving an entry changes the codes in both directions.
template <size_t N>
int32_t interfaceCodeOf(const std::array<int32_t, N>& stored, int32_t value, int32_t other) noexcept
{
    for (size_t code = 0; code < N; ++code)
        if (stored[code] == value) return static_cast<int32_t>(code);
    return other;
}

}  // namespace

HRESULT StaticFunctionsService::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_uncounted<StaticFunctionsService>(outer, iid, out);
}

// Stored 6 gives 1 and 5 gives 4; a value that is not in the table, such as 3, gives 0.
int32_t StaticFunctionsService::mapEnumA(int32_t value)
{
    return interfaceCodeOf(kStoredHorizontalAlignment, value, kOtherHorizontalAlignment);
}

// Stored 24 gives 1 and 8 gives 2; an unknown value, such as 5, also gives 2.
int32_t StaticFunctionsService::mapEnumB(int32_t value)
{
    return interfaceCodeOf(kStoredVerticalAlignment, value, kOtherVerticalAlignment);
}

// Reverse of mapEnumA: interface code 3 gives stored 4. The range is checked before the table is
// indexed, so -1 and 5 both give the first entry, 0.
int32_t StaticFunctionsService::mapEnumC(int32_t value)
{
    if (value < 0 || value >= static_cast<int32_t>(kStoredHorizontalAlignment.size())) return kStoredHorizontalAlignment[0];
    return kStoredHorizontalAlignment[static_cast<size_t>(value)];
}

// Reverse of mapEnumB: 0 gives 0, 1 gives 24, and 2 as well as any other value gives 8, in line
// with mapEnumB's fallback to code 2.
int32_t StaticFunctionsService::mapEnumD(int32_t value)
{
    if (value == 0 || value == 1) return kStoredVerticalAlignment[static_cast<size_t>(value)];
    return kStoredVerticalAlignment[2];
}

// Writes the number of units including the terminator, then the units: the text ab is stored as 3,
// a, b, 0. The text is cut at its first null unit, if it has one, so the terminator is the sole
// null. The returned value is that of the units call and leaves out the count.
size_t StaticFunctionsService::writeStringToStream(core::IFile& stream, std::u16string_view text)
{
    text = text.substr(0, text.find(u'\0'));
    // What is written must read back.
    if (text.size() >= kMaxLegacyStringUnits)
        throw core::IllegalArgumentException(u"text", u"tabra", u"StaticFunctionsService",
                                             u"a counted string holds fewer than " +
                                                 core::string_ito(static_cast<int64_t>(kMaxLegacyStringUnits)) + u" units");
    std::u16string units(text);
    units.push_back(u'\0');
    writeLegacyU32(stream, static_cast<uint32_t>(units.size()));
    return writeUtf16Units(stream, units);
}

// Appends to out instead of replacing it. The text is read into a local first, so out is unchanged
// if the read throws.
void StaticFunctionsService::readWideString(core::IFile& stream, std::u16string& out)
{
    std::u16string text;
    tabra::readWideString(stream, text);
    out += text;
}

uint32_t StaticFunctionsService::nearestPaletteColor(uint32_t colour) { return tabra::nearestPaletteColor(colour); }

// The index is unsigned, so one comparison covers the whole range; an index past the end gives
// 0x000000.
uint32_t StaticFunctionsService::paletteColor(uint32_t index)
{
    return index < kLegacyPalette.size() ? kLegacyPalette[index] : kPaletteFallbackColour;
}

void StaticFunctionsService::copyCellFormat(const CellFormat& source, CellFormat& target, uint64_t mask, bool onlyMissing)
{
    CellFormat::copyTo(source, target, mask, onlyMissing);
}

void StaticFunctionsService::assignDrawingProperties(const ContentRecord& source, ContentRecord& target,
                                                     uint32_t mask, bool onlyMissing, bool withNoteObject)
{
    ContentRecord::assign(source, target, mask, onlyMissing, withNoteObject);
}

void StaticFunctionsService::copyFormatChecked(const FormatPairView& source, CellFormatRef& target, uint64_t mask,
                                               bool onlyMissing)
{
    applyCellProperties(source, target, mask, onlyMissing);
}

bool StaticFunctionsService::coverAreas(const CellArea& first, const CellArea& second, CellArea& out)
{
    return CellArea::unite(first, second, out);
}

void StaticFunctionsService::normalizeArea(CellArea& area) { CellArea::normalize(area); }

uint32_t StaticFunctionsService::drawingPropertiesEqual(const ContentRecord& a, const ContentRecord& b,
                                                        const CellFormat* format, const core::LocaleKeySet* compareOptions)
{
    return ContentRecord::equals(a, b, format, compareOptions);
}

uint64_t StaticFunctionsService::cellFormatEqualMask(const CellFormat& a, const CellFormat& b)
{
    return CellFormat::equalMask(a, b);
}

// Fills out and returns the same reference, as ensureDrawingObject and areaToR1C1Name do, so the
// result lives as long as the caller's object.
std::u16string& StaticFunctionsService::makeUniqueAreaName(std::u16string& out, const NamedAreas& areas,
                                                           std::u16string_view wished)
{
    out = areas.makeUniqueName(wished);
    return out;
}

core::ComPtr<INoteObject>& StaticFunctionsService::ensureDrawingObject(core::ComPtr<INoteObject>& out, RecordDocument& document,
                                                                       ContentRecord& properties)
{
    out = ContentRecord::ensureObject(document, properties);
    return out;
}

void StaticFunctionsService::convertDrawingText(int32_t mode, TextConverter& converter, ContentRecord& properties)
{
    ContentRecord::convertText(mode, converter, properties);
}

std::u16string& StaticFunctionsService::areaToR1C1Name(std::u16string& out, const AreaRef& area)
{
    out = areaToRowColumnName(area);
    return out;
}

int32_t StaticFunctionsService::updateCellKeepingState(IUnknown* cell, int32_t column, int32_t row)
{
    return tabra::updateCellKeepingState(cell, column, row);
}

void StaticFunctionsService::putSettingsRecord(IStreamContext& context, const ViewSettings& settings)
{
    tabra::putSettingsRecord(context, settings);
}

void StaticFunctionsService::getSettingsRecord(IStreamContext& context, ViewSettings& settings)
{
    tabra::getSettingsRecord(context, settings);
}

void StaticFunctionsService::getSettingsRecordOld(IStreamContext& context, ViewSettings& settings)
{
    tabra::getSettingsRecordOld(context, settings);
}

// Without a catalog the code is -1, and a negative code becomes TBR, so the caller is not told
// that the name was unknown; codes from 0 up are passed through.
int32_t StaticFunctionsService::fileTypeFromName(std::u16string_view name)
{
    // The names are the component's file-type table's.
    core::ComPtr<IFileTypeCatalog> catalog = createByIds<IFileTypeCatalog>(kFileTypeCatalogClassId, IFileTypeCatalog::iid);
    const int32_t code = catalog ? catalog->fileTypeCodeOfName(name) : -1;
    return code < 0 ? static_cast<int32_t>(DocumentFileType::TBR) : code;
}

}  // namespace tabra
