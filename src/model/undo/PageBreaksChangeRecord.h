#pragma once
// The change record of the page breaks of one axis (change kind 28): the breaks before lines were
// inserted or deleted, exchanged with the document's on apply. Its stream form is that of a
// marker (the header only): a record read back keeps no breaks and only toggles.
#include <cstdint>

#include "model/interface/ITabraDocumentTypes.h"
#include "model/settings/PageBreak.h"
#include "model/undo/ChangeRecord.h"

namespace tabra {

class PageBreaksChangeRecord final : public ChangeRecord {
public:
    // axis: 0 the breaks between rows, 1 those between columns.
    PageBreaksChangeRecord(ITabraDocument& document, uint32_t axis);

    bool apply(ITabraDocument& document) override;

private:
    bool keepsKind(int32_t kind) const noexcept override { return kind == kChangeMarkerLast; }
    PageBreakList& breaksOf(ITabraDocument& document) const;

    uint32_t axis_;
    PageBreakList breaks_;
};

}  // namespace tabra
