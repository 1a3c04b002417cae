// The auxiliary operations of the document: conversions between the document's length unit
// (1/288 inch) and millimetres, screen pixels and points, the outline levels of the groups, the
// scripting objects of the document (drawings, areas, embedded tables, header, footer, template
// parameters), template mode and the template cells that use given parameter names.
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "component/document/DocumentScriptObject.h"
#include "component/drawing/DrawingChangeSteps.h"
#include "component/drawing/SpreadsheetDocumentDrawingCollection.h"
#include "component/headerfooter/SpreadsheetDocumentHeaderFooter.h"
#include "component/namedareas/SpreadsheetDocumentAreaCollection.h"
#include "component/tables/EmbeddedTableCollection.h"
#include "core/Geometry.h"
#include "model/format/CellFormatProperties.h"
#include "model/sheet/GroupTree.h"
#include "model/sheet/RowStorage.h"
#include "model/undo/ChangeKinds.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

namespace {

constexpr double kUnitsPerInch = 288;
constexpr double kMillimetresPerInch = 25.4;
constexpr int32_t kUnitsPerScreenInch = 288;
constexpr int32_t kScreenPixelsPerInch = 96;
constexpr double kUnitsPerPoint = 4;
constexpr double kTwentyFirsts = 21;

// Truncated toward zero, and one more when the part cut off is a half or more (so negative values
// truncate toward zero); beyond 32 bits the nearest limit, not a number 0.
int32_t roundToUnits(double value) noexcept
{
    if (std::isnan(value)) return 0;
    constexpr double kLowest = std::numeric_limits<int32_t>::min();
    constexpr double kHighest = std::numeric_limits<int32_t>::max();
    const double truncated = std::trunc(value);
    const double rounded = value - truncated < 0.5 ? truncated : std::trunc(value + 1);
    if (rounded <= kLowest) return std::numeric_limits<int32_t>::min();
    if (rounded >= kHighest) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded);
}

// Whether a template text takes one of the names: a name between single brackets ("[[" stands
// for a bracket of the text); after an opening bracket without its closing one, the text from the
// search position on, as a whole.
bool templateTextTakes(std::u16string_view text, const std::set<std::u16string>& names)
{
    size_t position = 0;
    for (;;) {
        const size_t open = text.find(u'[', position);
        if (open == std::u16string_view::npos || open + 1 == text.size()) return false;
        if (text[open + 1] == u'[') {
            position = open + 2;
            continue;
        }
        const size_t close = text.find(u']', open + 1);
        if (close == std::u16string_view::npos) return names.contains(std::u16string(text.substr(position)));
        const std::u16string name(text.substr(open + 1, close - open - 1));
        if (!name.empty() && names.contains(name)) return true;
        position = close + 1;
    }
}

}  // namespace

// ---- Units ------------------------------------------------------------------------------------------------

core::Point DocumentScriptObject::millimetresToUnits(const MillimetrePoint& millimetres)
{
    return {roundToUnits(millimetres.x * kUnitsPerInch / kMillimetresPerInch),
            roundToUnits(millimetres.y * kUnitsPerInch / kMillimetresPerInch)};
}

MillimetrePoint DocumentScriptObject::unitsToMillimetres(const core::Point& units)
{
    return {units.x * kMillimetresPerInch / kUnitsPerInch, units.y * kMillimetresPerInch / kUnitsPerInch};
}

core::Point DocumentScriptObject::screenPixelsToUnits(const core::Point& pixels)
{
    return {MulDiv(pixels.x, kUnitsPerScreenInch, kScreenPixelsPerInch), MulDiv(pixels.y, kUnitsPerScreenInch, kScreenPixelsPerInch)};
}

core::Point DocumentScriptObject::unitsToScreenPixels(const core::Point& units)
{
    return {MulDiv(units.x, kScreenPixelsPerInch, kUnitsPerScreenInch), MulDiv(units.y, kScreenPixelsPerInch, kUnitsPerScreenInch)};
}

int32_t DocumentScriptObject::scaleBy21(double value) { return roundToUnits(value * kTwentyFirsts); }

double DocumentScriptObject::divideBy21(int32_t value) { return value / kTwentyFirsts; }

int32_t DocumentScriptObject::pointsToUnits(double points) { return roundToUnits(points * kUnitsPerPoint); }

double DocumentScriptObject::unitsToPoints(int32_t units) { return units / kUnitsPerPoint; }

// ---- Outline levels ---------------------------------------------------------------------------------------

// The deepest level + 1 over the groups, and one more for the level without groups: 0 without
// groups, 2 for groups at level 0 only.
int32_t DocumentScriptObject::groupLevelCount(bool columns)
{
    int32_t levels = 0;
    for (const auto& node : model().getGroupNodes(columns).nodes()) levels = std::max(levels, node->level + 1);
    return levels >= 1 ? levels + 1 : 0;
}

int32_t DocumentScriptObject::getRowGroupLevelCount() { return groupLevelCount(false); }

int32_t DocumentScriptObject::getColumnGroupLevelCount() { return groupLevelCount(true); }

void DocumentScriptObject::showRowGroupLevel(int32_t level)
{
    model().showGroupLevel(false, level, false);
    model().refreshViewsFromRow(0);
    model().releaseInactiveRecorders();
}

void DocumentScriptObject::showColumnGroupLevel(int32_t level)
{
    model().showGroupLevel(true, level, false);
    model().refreshViewsFromRow(0);
    model().releaseInactiveRecorders();
}

// ---- Objects of the document ------------------------------------------------------------------------------

void DocumentScriptObject::getDrawings(core::ComPtr<IUnknown>& out)
{
    const core::ComPtr<SpreadsheetDocumentDrawingCollection> collection =
        createDrawingCollection(static_cast<ITabraDocumentHandle*>(&model()));
    out = collection ? core::query<IUnknown>(static_cast<core::IValue*>(collection.get())) : nullptr;
}

void DocumentScriptObject::getAreas(core::ComPtr<IUnknown>& out) { out = core::query<IUnknown>(newAreaCollection(&model())); }

void DocumentScriptObject::createEmbeddedTablesCollection(core::ComPtr<IUnknown>& out)
{
    out = core::query<IUnknown>(newEmbeddedTableCollection(&model()));
}

void DocumentScriptObject::getHeader(core::ComPtr<IUnknown>& out)
{
    out = core::query<IUnknown>(newHeaderFooter(&model(), true));
}

void DocumentScriptObject::getFooter(core::ComPtr<IUnknown>& out)
{
    out = core::query<IUnknown>(newHeaderFooter(&model(), false));
}

void DocumentScriptObject::getTemplateParameters(core::ComPtr<IUnknown>& out) { out = model().getTemplateParameterObject(); }

// ---- Template mode ----------------------------------------------------------------------------------------

bool DocumentScriptObject::isTemplateMode() { return model().isTemplateMode(); }

// The model's setter marks the document changed.
void DocumentScriptObject::setTemplateModeThroughExtension(bool on)
{
    model().refreshViewsFromRow(kNoRow);
    if (const core::ComPtr<IChangeLog> recorder = recordingUndo(model()))
        recorder->recordObjectChange(kChangeDocumentFlags, nullptr);
    model().setTemplateMode(on);
    model().releaseInactiveRecorders();
}

// Cells holding a parameter name (fill type 1) or a template text (fill type 2) that uses one of
// the names, in row order and stored order within a row, each once with its cell area.
void DocumentScriptObject::findParameterCells(const std::set<std::u16string>& names, std::vector<core::Rect>& out)
{
    for (const auto& entry : model().getRowMap()) {
        CellVector* cells = nullptr;
        if (!model().getRowCells(entry.first, cells) || !cells) continue;
        for (const CellRecord& cell : cells->records()) {
            const CellFormat& format = *model().getFormat(cell.properties.getFormatIndex());
            if (!format.hasProperty(kPropFillType)) continue;
            bool taken = false;
            if (format.fillType() == kFillParameter) {
                taken = names.contains(model().parameterName(cell.properties));
            } else if (format.fillType() == kFillTemplate) {
                const core::LocalWString texts = cell.properties.getLocalString();
                for (const auto& text : texts.content())
                    if ((taken = templateTextTakes(text.second, names))) break;
            }
            if (!taken) continue;
            core::Rect area;
            out.push_back(model().getCellArea(area, entry.first, cell.column));
        }
    }
}

void DocumentScriptObject::trimDefaultColumnSet()
{
    if (const core::ComPtr<ColumnSet> set = model().getDefaultColumnSet()) model().trimColumnSet(*set);
}

// The document extension hands out no object of its own to the component.
void DocumentScriptObject::getExtensionObject(core::ComPtr<IUnknown>& out) { out = nullptr; }

}  // namespace tabra
