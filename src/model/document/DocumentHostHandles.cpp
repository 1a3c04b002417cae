/*
 * Keeps the hold count and the link that the host sets.
 */
#include "model/document/DocumentHostHandles.h"

#include <utility>

#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

void DocumentHostHandles::hold(bool raise)
{
    // Stops at 0: an unmatched release would otherwise wrap the unsigned count and leave the
    // document held.
    if (raise)
        ++holdCount_;
    else if (holdCount_ > 0)
        --holdCount_;
}

void DocumentHostHandles::linkDocument(IUnknown* object)
{
    core::ComPtr<IUnknown> candidate = core::query<ITabraDocument>(object);
    // A link source's document wins, even a null one.
    if (const core::ComPtr<ILinkedDocumentSource> source = core::query<ILinkedDocumentSource>(object))
        candidate = source->getLinkedDocument();
    linked_ = std::move(candidate);
}

void DocumentHostHandles::writeTemplateName(NoCaseNameSet& names)
{
    if (getCompatibilityVersion() <= kLastVersionNamingTemplate) names.insert(u"Template");
}

}  // namespace tabra
