// Template output placed in the document: each area goes below everything put out so far, or, when
// joined, to the right of the line of rectangles that is open. The document keeps the top row of
// that line and the column where the next joined rectangle goes; the copy itself is
// putAreaFromDocument's, and grouped output is offered to the automatic grouping.
#include <algorithm>

#include "model/area/PutAreaOptions.h"
#include "model/common/Saturate.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/SourceDocument.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/DocumentSettings.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/OpenGroup.h"
#include "model/template/TemplateOutput.h"

namespace tabra {

namespace {

constexpr int32_t kNotSet = -1;
// Named areas of the source are added under their names (filled output) or taken over.
constexpr int32_t kNamedAreasOfFilledOutput = 0;
constexpr int32_t kNamedAreasOfPlainOutput = 3;
// From this compatibility version on a joined rectangle keeps the row heights of its line.
constexpr int32_t kLastVersionJoiningHeights = 80214;

AreaRef wholeTableOwnedBy(const core::ComPtr<ColumnSet>& set)
{
    AreaRef area;
    area.setOwner(core::query<IUnknown>(set));
    return area;
}

// Where one output of an area goes, by the area's kind: what it fills (result), the destination
// and point of the copy and its options; the next insertion row and column move on.
class Placement {
public:
    Placement(ITabraDocument& document, DocumentSettings& settings, const AreaRef& area, int32_t used)
        : document_(document), settings_(settings), bounds_(area.normalizedRect()), used_(used),
          defaultSet_(document.getDefaultColumnSet()), defaultOwner_(core::query<IUnknown>(defaultSet_))
    {
        // This document's set of the source area's identifier, else the default one.
        const ColumnSet* sourceSet = ColumnSet::from(area.getOwner().get()).get();
        namedSet_ = sourceSet ? document.findColumnSetById(sourceSet->getUuid()) : nullptr;
        set_ = namedSet_ ? namedSet_ : defaultSet_;
        options.reserved = false;
    }

    void placeRows(AreaRef& result)
    {
        const int32_t n = bounds_.bottom - bounds_.top;
        result = AreaRef(used_, saturatingAdd(used_, n), defaultOwner_);
        destination = used_ == 0 ? wholeTableOwnedBy(defaultSet_) : AreaRef(used_, used_, defaultOwner_);
        settings_.nextInsertionRow = kNotSet;
    }

    void placeColumns(AreaRef& result, bool grouped, int32_t& begin)
    {
        const int32_t n = bounds_.right - bounds_.left;
        if (used_ == 0) {
            result = AreaRef::makeColumns(0, n, defaultOwner_);
            destination = wholeTableOwnedBy(defaultSet_);
        } else {
            const int32_t first =
                namedSet_ ? static_cast<int32_t>(document_.getColumnCount(namedSet_))
                          : static_cast<int32_t>(std::min<uint32_t>(document_.getTableSize().first, INT32_MAX));
            const AreaOwner owner = core::query<IUnknown>(set_);
            result = AreaRef::makeColumns(first, saturatingAdd(first, n), owner);
            destination = AreaRef::makeColumns(first, first, owner);
            if (grouped) begin = settings_.nextInsertionColumn != kNotSet ? settings_.nextInsertionColumn : first;
        }
        settings_.nextInsertionRow = kNotSet;
    }

    void placeRectangle(AreaRef& result, bool join)
    {
        const int32_t width = saturatingAdd(bounds_.right - bounds_.left, 1);
        const int32_t height = bounds_.bottom - bounds_.top;
        withPoint = true;
        if (!join || settings_.nextInsertionRow == kNotSet) {
            result = AreaRef::makeRect(used_, 0, saturatingAdd(used_, height), width - 1, defaultOwner_);
            destination = used_ == 0 ? wholeTableOwnedBy(defaultSet_) : AreaRef(used_, 0, defaultOwner_);
            settings_.nextInsertionRow = used_;
            settings_.nextInsertionColumn = width;
            point = {0, used_};
            return;
        }
        const int32_t left = settings_.nextInsertionColumn;
        const AreaOwner owner = core::query<IUnknown>(set_);
        result = AreaRef::makeRect(settings_.nextInsertionRow, left, saturatingAdd(settings_.nextInsertionRow, height),
                                   saturatingAdd(left, width - 1), owner);
        destination = AreaRef::makeColumns(left, left, owner);
        if (namedSet_ && static_cast<int32_t>(document_.getColumnCount(namedSet_)) >= left) {
            options.mask &= ~propertyBit(kPropHidden);
            if (getCompatibilityVersion() > kLastVersionJoiningHeights) options.mask &= ~propertyBit(kPropHeight);
        }
        point = {left, settings_.nextInsertionRow};
        settings_.nextInsertionColumn = saturatingAdd(left, width);
    }

    AreaRef destination;
    core::Point point;
    bool withPoint = false;
    PutAreaOptions options;

private:
    ITabraDocument& document_;
    DocumentSettings& settings_;
    const core::Rect bounds_;
    const int32_t used_;
    const core::ComPtr<ColumnSet> defaultSet_;
    const AreaOwner defaultOwner_;
    core::ComPtr<ColumnSet> namedSet_;
    core::ComPtr<ColumnSet> set_;
};

}  // namespace

AreaRef TemplateOutput::wholeOutputArea(ITabraDocument& source, bool join)
{
    if (join) {
        const auto [width, height] = source.getTableSize();
        const int32_t right =
            std::max<int32_t>(saturatingAdd(static_cast<int32_t>(std::min<uint32_t>(width, INT32_MAX)), -1), 0);
        const int32_t bottom = std::max<int32_t>(saturatingAdd(height, -1), 0);
        return AreaRef::makeRect(0, 0, bottom, right, core::query<IUnknown>(source.getColumnSetOfRow(0)));
    }
    const int32_t last = std::max<int32_t>(saturatingAdd(source.getUsedRowCount(), -1), 0);
    return AreaRef(0, last, core::query<IUnknown>(source.getDefaultColumnSet()));
}

AreaRef& TemplateOutput::putArea(AreaRef& result, ITabraDocument* source, const AreaRef& sourceArea, bool join,
                                 bool grouped, OpenGroup& group, IUnknown* parameters, bool fillParameters)
{
    ITabraDocument& from = requireSourceDocument(source, u"SheetDocument::putArea");
    ITabraDocument& document = this->document();
    result.setEmptyRectangle();
    const int32_t used = document.getUsedRowCount();
    int32_t begin = 0;
    if (grouped) begin = join ? std::max(settings_.nextInsertionColumn, 0) : used;

    const AreaRef area = sourceArea.kind() == AreaKind::Table ? wholeOutputArea(from, join) : sourceArea;
    Placement at(document, settings_, area, used);
    switch (area.kind()) {
    case AreaKind::Table:
    case AreaKind::Rows: at.placeRows(result); break;
    case AreaKind::Columns: at.placeColumns(result, grouped, begin); break;
    case AreaKind::Rectangle: at.placeRectangle(result, join); break;
    }

    putAreaFromDocument(&from, at.destination, at.withPoint ? &at.point : nullptr, at.options, true,
                        fillParameters ? kNamedAreasOfFilledOutput : kNamedAreasOfPlainOutput, fillParameters,
                        parameters);
    if (area.kind() == AreaKind::Rectangle)
        result.rebindOwner(core::query<IUnknown>(document.getColumnSetOfRow(result.top())));
    if (grouped) offerToAutoGrouping(join, group, begin);
    return result;
}

}  // namespace tabra
