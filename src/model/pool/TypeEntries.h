#pragma once
// The document's type-keyed list (model/pool/TypeEntry.h) and its used subset: the entries of the
// platform's primitive types and of the types the document's type patterns name. The subset is
// collected once, on its first request, and kept for the life of the document. The document owns
// one; keeping the list up to date is the attached view's.
#include <vector>

#include "core/TypeDomain.h"
#include "model/interface/ITabraDocumentTypes.h"
#include "model/pool/TypeEntry.h"

namespace tabra {

class TypeEntries {
public:
    TypeEntryList& entries() noexcept { return entries_; }

    bool isUsedCollected() const noexcept { return usedCollected_; }
    // Collects the used subset from the entries as they are now.
    void collectUsed(const std::vector<core::TypeDomainPattern>& patterns);
    TypeEntryList& used() noexcept { return used_; }

private:
    TypeEntryList entries_;
    bool usedCollected_ = false;
    TypeEntryList used_;
};

}  // namespace tabra
