/*
 * Builds the merged document in a fixed sequence of steps that share one MergeContext, after
 * checking the inputs. A third version marked as a replacement ends the work early with a copy of
 * itself. Unusable input and a failed result document are reported by exceptions, never by a null
 * result.
 */
#include "compare/DocumentMerger.h"

#include "compare/merge/ContentMerge.h"
#include "compare/merge/DrawingMerge.h"
#include "compare/merge/GroupMerge.h"
#include "compare/merge/MergeContext.h"
#include "compare/merge/SettingsMerge.h"
#include "core/Exception.h"
#include "model/sheet/ColumnSet.h"
#include "model/common/TabraException.h"
#include "model/interface/ICloneable.h"
#include "model/interface/IDocumentLink.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

// The extension method that asks for no merge: the third version replaces the others.
constexpr int32_t kReplace = 0;
// Set on every merged result.
constexpr int32_t kMerge = 1;

core::ComPtr<ITabraDocument> requireDocument(IUnknown* object, const char16_t* argument)
{
    core::ComPtr<ITabraDocument> document = core::query<ITabraDocument>(object);
    if (!document) throw core::IllegalArgumentException(argument, u"tabra", u"DocumentMerger::merge", u"a document is required");
    return document;
}

// Serves the third version only, which its messages name. An object that cannot be cloned and a
// clone that comes back null end in the same exception.
core::ComPtr<IUnknown> copyOf(ITabraDocument& document)
{
    const auto cloneable = core::query<ICloneable>(&document);
    core::ComPtr<IUnknown> copy = cloneable ? cloneable->clone() : nullptr;
    if (!copy) throw core::IllegalArgumentException(u"third", u"tabra", u"DocumentMerger::merge", u"the third version cannot be copied");
    return copy;
}

}  // namespace

core::ComPtr<IUnknown> DocumentMerger::merge(IUnknown* baseObject, IUnknown* secondObject, IUnknown* thirdObject)
{
    core::ComPtr<ITabraDocument> third = requireDocument(thirdObject, u"third");
    const auto thirdLink = core::query<IDocumentLink>(third.get());
    // Decided before base and second are looked at, so a replacing third version needs neither to
    // be a document.
    if (thirdLink && thirdLink->getLinkInt() == kReplace) return copyOf(*third);
    core::ComPtr<ITabraDocument> base = requireDocument(baseObject, u"base");
    core::ComPtr<ITabraDocument> second = requireDocument(secondObject, u"second");
    core::ComPtr<ITabraDocument> result = core::query<ITabraDocument>(createTabraDocument());
    if (!result) throw TabraException(TabraException::kFailure, u"no document can be made for the merge's result");

    // result is copied into the context because it is still needed below; the inputs are moved and
    // must not be used afterwards.
    MergeContext context(result, std::move(base), std::move(second), std::move(third));
    mergeDocumentSettings(context);
    mergeContent(context);
    mergeDrawings(context);
    mergeGroups(context, false);
    mergeGroups(context, true);
    copyPageBreaks(context);
    if (const auto link = core::query<IDocumentLink>(result.get())) link->setLinkInt(kMerge);
    return core::query<IUnknown>(result);
}

}  // namespace tabra
