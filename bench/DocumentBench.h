#pragma once
// What the document benchmarks share: a new document made by its class factory, and the peak
// resident memory of the process (getrusage ru_maxrss, which only grows).
#include <sys/resource.h>

#include "core/Com.h"
#include "model/document/SheetDocument.h"
#include "model/interface/ITabraDocument.h"

namespace bench {

inline long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

inline core::ComPtr<tabra::ITabraDocument> newDocument()
{
    core::ComPtr<tabra::ITabraDocument> document;
    tabra::createDocumentObject(nullptr, tabra::ITabraDocument::iid, document.putVoid());
    return document;
}

}  // namespace bench
