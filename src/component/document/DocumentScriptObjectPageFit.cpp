// Whether template areas still fit on the current page: CheckPut for areas put one below the
// other, CheckAttachment for areas joined to the right. The output so far and each candidate are
// measured with layouters at the zoom of the document's paginator, against the page extent.
#include <algorithm>

#include "component/document/DocumentScriptObject.h"
#include "component/scripting/ContextExceptions.h"
#include "component/scripting/ScriptArguments.h"
#include "core/ArgumentErrors.h"
#include "core/CollectionInterfaces.h"
#include "core/Value.h"
#include "model/common/TabraException.h"
#include "model/interface/IPaginator.h"
#include "model/interface/ITabraDocumentHandle.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/PrintSettingIndex.h"

namespace tabra {

namespace {

// Answers whether candidate areas would fit after the output already in the document. checkFit
// collects the candidates and picks the direction by the method index. checkPut or checkAttachment
// then gets the paginator and the page extent, measures where the output ends and hands that
// position to candidatesFit, which adds the size of each candidate and compares the sum with the
// limit. Where the extent or a layouter cannot be had, the answer is true, but a missing paginator
// raises a script error.
constexpr int kTablesArgument = 0;
constexpr int kCheckPutMethodIndex = 10;
constexpr int kPrintInfoCategory = 3;

// The candidates of the Tables argument: the elements of an array, or the argument itself; each
// must be a scripting object of a document.
ObjectList candidatesOf(const core::ArgumentList& arguments)
{
    // Having IDocumentOperations is what makes a value a candidate. An array element without it is
    // reported as a mismatch of the whole argument.
    const auto candidate = [](const core::Value& value) {
        core::ComPtr<IUnknown> object = core::query<IDocumentOperations>(value.getIValue());
        if (!object) core::parameter_type_mismatch(kTablesArgument);
        return object;
    };
    ObjectList candidates;
    if (static_cast<size_t>(kTablesArgument) >= arguments.size() || !arguments[kTablesArgument])
        core::parameter_type_mismatch(kTablesArgument);
    const core::Value& tables = *arguments[kTablesArgument];
    const core::ComPtr<core::IIndexedCollection> array = core::query<core::IIndexedCollection>(tables.getIValue());
    if (array) {
        // An empty array gives an empty list, and candidatesFit then returns true without
        // measuring anything.
        const int32_t count = array->getCount();
        for (int32_t i = 0; i < count; ++i) candidates.push_back(candidate(array->getItem(i)));
        return candidates;
    }
    candidates.push_back(candidate(tables));
    return candidates;
}

// The document a candidate measures as: its own, or a copy of it with its parameters filled in.
core::ComPtr<ITabraDocument> measuredDocumentOf(ITabraDocumentHandle& handle)
{
    const core::ComPtr<ITabraDocument> document = handle.getDocumentInterface();
    // Without template parameters the document can be measured as it stands, so no copy is made.
    if (!document || !document->getTemplateParameters()) return document;
    // The parameters are filled into a fresh document, not into the candidate's own. If none can
    // be created, the unfilled document is measured instead.
    const core::ComPtr<ITabraDocument> filled = core::query<ITabraDocument>(createTabraDocument());
    if (!filled) return document;
    AreaRef destination;
    destination.setOwner(core::query<IUnknown>(filled->getDefaultColumnSet()));
    PutAreaOptions options;
    options.namedAreas = false;
    const core::ComPtr<IUnknown> parameters = handle.getTemplateParameterObject();
    filled->putAreaFromDocument(document.get(), destination, nullptr, options, true, 0, true, parameters.get());
    return filled;
}

}  // namespace

bool DocumentScriptObject::checkFit(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments)
{
    const ObjectList candidates = candidatesOf(arguments);
    const bool fits = methodIndex == kCheckPutMethodIndex ? checkPut(candidates) : checkAttachment(candidates);
    if (result) *result = core::Value(fits);
    return true;
}

core::ComPtr<IPaginator> DocumentScriptObject::pageFitPaginator()
{
    const core::ComPtr<IPaginator> paginator = model().getPaginator(true);
    if (!paginator) throw makeScriptError("IDS_TABRAERROR_PRINTINFOERROR", core::Exception::categoryOf(kPrintInfoCategory));
    return paginator;
}

// Adds the candidates' sizes to position, where the output ends. With position 700, limit 1000 and
// candidates of 200 and 100, the sums are 900 and 1000. Downwards the second is refused, because
// reaching the limit is already too far; across it still fits.
bool DocumentScriptObject::candidatesFit(const ObjectList& candidates, ITabraLayouter& output, int64_t position, int64_t limit,
                                 bool across)
{
    // All candidates are measured at the zoom of the output's layouter, since sizes taken at
    // different zooms could not be added up.
    const int32_t zoom = output.getZoom();
    for (const core::ComPtr<IUnknown>& candidate : candidates) {
        const core::ComPtr<ITabraDocumentHandle> handle = core::query<ITabraDocumentHandle>(candidate.get());
        // A candidate without a document handle is skipped and takes up no room.
        if (!handle) continue;
        const core::ComPtr<ITabraDocument> measured = measuredDocumentOf(*handle);
        const core::ComPtr<IDocumentText> text = core::query<IDocumentText>(measured.get());
        const core::ComPtr<IPaginator> view = text ? text->createView(measured.get()) : nullptr;
        const core::ComPtr<ITabraLayouter> layouter = view ? view->getLayouter() : nullptr;
        // What cannot be measured is let through.
        if (!layouter) return true;
        layouter->setZoom(zoom);
        int32_t start = 0, end = 0;
        if (across) {
            // The extent is asked for at the index just past the last column, so its start is the
            // full width. With 3 columns numbered from 0, index 3 starts where column 2 ends. Rows
            // are measured the same way.
            const core::ComPtr<ColumnSet> set = measured->getColumnSetOfRow(0);
            layouter->columnRangeExtent(set.get(), set->getColumnCount(), set->getColumnCount(), &start, &end);
        } else {
            const int32_t rows = measured->getUsedRowCount();
            layouter->rowRangeExtent(rows, rows, &start, &end);
        }
        // Gives back the view created above for this candidate; the extent has to be read before
        // this.
        text->releaseView();
        position += start;
        if (across ? position > limit : position >= limit) return false;
    }
    return true;
}

bool DocumentScriptObject::checkPut(const ObjectList& candidates)
{
    try {
        const core::ComPtr<IPaginator> paginator = pageFitPaginator();
        // The page extent is computed here only if it was marked invalid. If that fails there is
        // no limit to compare with, and the candidates are let through.
        if (model().isPageExtentInvalid() && !model().updatePageExtent(paginator.get())) return true;
        const core::ComPtr<ITabraLayouter> layouter = paginator->getLayouter();
        if (!layouter) return true;
        const int32_t rows = model().getUsedRowCount();
        int32_t top = 0, bottom = 0;
        layouter->rowRangeExtent(rows, rows, &top, &bottom);
        // Output that already reaches the limit causes the extent to be updated, so the limit is
        // read again below and not kept from before this check.
        if (top >= model().getPageExtent().y && !model().updatePageExtent(paginator.get())) return true;
        return candidatesFit(candidates, *layouter, top, model().getPageExtent().y, false);
    } catch (const TabraLayouterException& e) {
        throw makeContextException(e);
    }
}

bool DocumentScriptObject::checkAttachment(const ObjectList& candidates)
{
    try {
        // Fit to page settles the answer before a paginator is asked for, so the print error
        // cannot arise in this case.
        if (fitToPageOn()) return true;
        const core::ComPtr<IPaginator> paginator = pageFitPaginator();
        if (model().isPageExtentInvalid() && !model().updatePageExtent(paginator.get())) return true;
        // A negative insertion position is raised to 0, so that measuring starts from the first
        // column and row.
        const int32_t column = std::max(model().getNextInsertionColumn(), 0);
        const int32_t row = std::max(model().getNextInsertionRow(), 0);
        const core::ComPtr<ITabraLayouter> layouter = paginator->getLayouter();
        if (!layouter) return true;
        int32_t left = 0, right = 0;
        // The column set is that of the insertion row, since widths can differ from row to row.
        layouter->columnRangeExtent(model().getColumnSetOfRow(row).get(), column, column, &left, &right);
        if (left >= model().getPageExtent().x && !model().updatePageExtent(paginator.get())) return true;
        return candidatesFit(candidates, *layouter, left, model().getPageExtent().x, true);
    } catch (const TabraLayouterException& e) {
        throw makeContextException(e);
    }
}

}  // namespace tabra
