/*
 * Merges the document-wide settings, each by the three-way rule: the third version's value where
 * it differs from the base's, else the second's. Small templates adapt the different getter and
 * setter shapes to one rule, mergeBy, while values that belong together are read into one value
 * and chosen whole. The print area is tied to a column set looked up in the result by id, so the
 * result's column sets have to be in place before mergeDocumentSettings runs, or the area goes to
 * the default set.
 */
#include "compare/merge/SettingsMerge.h"

#include <string>

#include "compare/merge/ThreeWayRule.h"
#include "model/area/AreaRef.h"
#include "model/interface/IDocumentOperations.h"
#include "model/settings/LanguageSettings.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

namespace {

using Operations = IDocumentOperations;

// Borrowed references: the pointers they were taken from must outlive this struct.
struct SettingsOperations {
    Operations& base;
    Operations& second;
    Operations& third;
    Operations& result;
};

// With 1 in the base, 2 in the second and 1 in the third the result gets 2; with 3 in the third it
// gets 3, whatever the second holds. The second version is read only when the third kept the
// base's value. The setter is called in either case, so the result's former value never survives.
template <class Get, class Set>
void mergeBy(const SettingsOperations& on, Get&& get, Set&& set)
{
    const auto third = get(on.third);
    if (third == get(on.base))
        set(on.result, get(on.second));
    else
        set(on.result, third);
}

// T and U are deduced apart because a getter may return by value what its setter takes by const
// reference.
template <class T, class U>
void mergePlain(const SettingsOperations& on, T (Operations::*get)(), void (Operations::*set)(U))
{
    mergeBy(on, [get](Operations& o) { return (o.*get)(); }, [set](Operations& o, const T& value) { (o.*set)(value); });
}

// For getters that fill an out-parameter. The value starts value-initialized, so a getter that
// writes nothing yields the same default for each document and compares equal.
template <class T>
void mergeRead(const SettingsOperations& on, void (Operations::*get)(T&), void (Operations::*set)(const T&))
{
    mergeBy(
        on,
        [get](Operations& o) {
            T value{};
            (o.*get)(value);
            return value;
        },
        [set](Operations& o, const T& value) { (o.*set)(value); });
}

// Text keys need their own form: the getter fills a string but the setter takes a view, which
// mergeRead cannot match to one T. The view points into a string held by mergeBy, valid only
// during the setter's call.
void mergeKey(const SettingsOperations& on, void (Operations::*get)(std::u16string&), void (Operations::*set)(std::u16string_view))
{
    mergeBy(
        on,
        [get](Operations& o) {
            std::u16string value;
            (o.*get)(value);
            return value;
        },
        [set](Operations& o, const std::u16string& value) { (o.*set)(value); });
}

// One call reads or writes name, width and height together, so the pair helpers do not fit. The
// three are still merged one by one: a width changed only in the second version and a height
// changed only in the third both reach the result.
void mergePageSize(const SettingsOperations& on)
{
    struct PageSize {
        std::u16string name;
        core::Numeric width;
        core::Numeric height;
    };
    const auto read = [](Operations& o) {
        PageSize size;
        o.getPageSize(size.name, size.width, size.height);
        return size;
    };
    const PageSize base = read(on.base);
    const PageSize second = read(on.second);
    const PageSize third = read(on.third);
    on.result.setPageSize(plainThreeWay(base.name, second.name, third.name), plainThreeWay(base.width, second.width, third.width),
                          plainThreeWay(base.height, second.height, third.height));
}

// Every setting is decided on its own, so the result may mix settings of both versions. A new
// setting needs one line here, with the helper that fits its getter: mergePlain for a returned
// value, mergeRead for an out-parameter, mergeKey for text read into a string.
void mergeOperationSettings(const SettingsOperations& on)
{
    mergePlain(on, &Operations::getReadOnly, &Operations::setReadOnly);
    mergePlain(on, &Operations::getBlackAndWhiteView, &Operations::setBlackAndWhiteView);
    mergePlain(on, &Operations::getShowGrid, &Operations::setShowGrid);
    mergePlain(on, &Operations::getShowHeaders, &Operations::setShowHeaders);
    mergePlain(on, &Operations::getShowGroups, &Operations::setShowGroups);
    mergePlain(on, &Operations::getFixedTop, &Operations::setFixedTop);
    mergeKey(on, &Operations::getPrintParametersKey, &Operations::setPrintParametersKey);
    mergeKey(on, &Operations::getWindowOptionsKey, &Operations::setWindowOptionsKey);
    mergePlain(on, &Operations::getStepDirection, &Operations::setStepDirection);
    mergePlain(on, &Operations::getPageOrientation, &Operations::setPageOrientation);
    mergePlain(on, &Operations::getPrintScale, &Operations::setPrintScale);
    mergePlain(on, &Operations::getCollate, &Operations::setCollate);
    mergePlain(on, &Operations::getPageMargin, &Operations::setPageMargin);
    mergePlain(on, &Operations::getHeaderSize, &Operations::setHeaderSize);
    mergePlain(on, &Operations::getFooterSize, &Operations::setFooterSize);
    mergePlain(on, &Operations::getFitToPage, &Operations::setFitToPage);
    mergePlain(on, &Operations::getBlackAndWhite, &Operations::setBlackAndWhite);
    mergePlain(on, &Operations::getPrinterName, &Operations::setPrinterName);
    mergePlain(on, &Operations::getPerPage, &Operations::setPerPage);
    mergePlain(on, &Operations::getCopies, &Operations::setCopies);
    mergePlain(on, &Operations::getPrintAccuracy, &Operations::setPrintAccuracy);
    mergePlain(on, &Operations::getDuplexPrinting, &Operations::setDuplexPrinting);
    mergePlain(on, &Operations::getPagePlacementAlternation, &Operations::setPagePlacementAlternation);
    mergeRead(on, &Operations::getGroupBackColor, &Operations::setGroupBackColor);
    mergeRead(on, &Operations::getGroupTextColor, &Operations::setGroupTextColor);
    mergeRead(on, &Operations::getHeaderBackColor, &Operations::setHeaderBackColor);
    mergeRead(on, &Operations::getHeaderTextColor, &Operations::setHeaderTextColor);
    mergeRead(on, &Operations::getBackgroundPicture, &Operations::setBackgroundPicture);
    mergePlain(on, &Operations::isTemplateMode, &Operations::setTemplateModeThroughExtension);
    mergePlain(on, &Operations::getFixedBackground, &Operations::setFixedBackground);
    mergePlain(on, &Operations::getSaveViewProperties, &Operations::setSaveViewProperties);
}

// An area setting as its kind and bounds: two reads of one area are equal, whatever object
// stands for it.
struct AreaSetting {
    AreaKind kind = AreaKind::Table;
    core::Rect bounds{};
    // Id of the owning column set, empty when the owner is not one. It travels with the chosen
    // area but takes no part in the comparison.
    GUID set{};
    friend bool operator==(const AreaSetting& a, const AreaSetting& b) { return a.kind == b.kind && a.bounds == b.bounds; }
};

// Reduces the area to plain values, since the owners in three documents are different objects and
// could not be compared directly.
AreaSetting printAreaOf(ITabraDocument& document)
{
    AreaRef area;
    document.getPrintArea(area);
    const auto set = core::query<IColumnSet>(area.getOwner());
    return {area.kind(), area.normalizedRect(), set ? set->getUuid() : GUID{}};
}

void mergePrintAreas(MergeContext& context)
{
    ITabraDocument& result = context.result();
    const AreaSetting chosen = plainThreeWay(printAreaOf(context.input(Version::Base)), printAreaOf(context.input(Version::Second)),
                                             printAreaOf(context.input(Version::Third)));
    // The area must be owned by a set of the result, not of the input it came from, hence the
    // search by id.
    core::ComPtr<ColumnSet> set = result.findColumnSetById(chosen.set);
    if (!set) set = result.getDefaultColumnSet();
    const core::Rect& b = chosen.bounds;
    // Rows use only top and bottom, columns only left and right. Any other kind clears the print
    // area, so an area removed in the chosen version is removed from the result too.
    switch (chosen.kind) {
    case AreaKind::Rows: result.setPrintArea(AreaRef(b.top, b.bottom, AreaOwner(set))); break;
    case AreaKind::Columns: result.setPrintArea(AreaRef::makeColumns(b.left, b.right, AreaOwner(set))); break;
    case AreaKind::Rectangle: result.setPrintArea(AreaRef::makeRect(b.top, b.left, b.bottom, b.right, AreaOwner(set))); break;
    default: result.clearPrintArea(); break;
    }

    // Begin and end are compared and taken as one pair: merged singly, they could join the begin
    // of one version with the end of another into a range that neither has. The columns below
    // follow the same way.
    const auto rowsOf = [](ITabraDocument& d) { return std::pair(d.getRepeatRowsBegin(), d.getRepeatRowsEnd()); };
    const auto rows = plainThreeWay(rowsOf(context.input(Version::Base)), rowsOf(context.input(Version::Second)),
                                    rowsOf(context.input(Version::Third)));
    result.setRepeatRowsBegin(rows.first);
    result.setRepeatRowsEnd(rows.second);
    const auto columnsOf = [](ITabraDocument& d) { return std::pair(d.getRepeatColumnsBegin(), d.getRepeatColumnsEnd()); };
    const auto columns = plainThreeWay(columnsOf(context.input(Version::Base)), columnsOf(context.input(Version::Second)),
                                       columnsOf(context.input(Version::Third)));
    result.setRepeatColumnsBegin(columns.first);
    result.setRepeatColumnsEnd(columns.second);
}

// Only the current language decides, and the settings are then taken whole from one version: if
// the third kept the base's language, all of them come from the second.
void mergeLanguageSettings(MergeContext& context)
{
    const auto current = [&](Version version) { return context.input(version).getLanguageSettings()->getCurrentLanguage(); };
    const Version chosen = current(Version::Third) == current(Version::Base) ? Version::Second : Version::Third;
    context.result().assignLanguageSettings(context.input(chosen).getLanguageSettings().get());
}

void mergeProtection(MergeContext& context)
{
    const auto protection = [&](Version version) { return context.input(version).getProtection(); };
    context.result().setProtection(plainThreeWay(protection(Version::Base), protection(Version::Second), protection(Version::Third)));
}

}  // namespace

void mergeDocumentSettings(MergeContext& context)
{
    mergeLanguageSettings(context);
    const auto base = core::query<Operations>(&context.input(Version::Base));
    const auto second = core::query<Operations>(&context.input(Version::Second));
    const auto third = core::query<Operations>(&context.input(Version::Third));
    const auto result = core::query<Operations>(&context.result());
    // If any of the four documents lacks the interface, page size and the other operation settings
    // are skipped together; language, protection and print areas are merged regardless.
    if (base && second && third && result) {
        const SettingsOperations on{*base, *second, *third, *result};
        mergePageSize(on);
        mergeOperationSettings(on);
    }
    mergeProtection(context);
    mergePrintAreas(context);
}

}  // namespace tabra
