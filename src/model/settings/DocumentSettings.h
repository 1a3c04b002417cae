#pragma once
// The document-wide flags and values that the document's stream forms store and the host, the
// scripting properties and the layouters read: where totals go, the text direction, template
// mode, the host's and the save context's flags, the pool colours of the group and header
// margins, the background picture, the instance and format version the document was made or read
// with, where the next joined output goes, and compact mode with the original sheet it keeps. The
// document keeps one and marks itself changed where a setter must.
#include <cstdint>

#include "core/Com.h"
#include "core/Guid.h"
#include "core/Picture.h"
#include "model/interface/FormatVersion.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

struct DocumentSettings {
    // The next insertion row and column before any output has set them.
    static constexpr int32_t kNoInsertionPoint = -1;

    bool totalsBelow = false;
    bool totalsRight = false;
    uint32_t textDirection = 0;  // 0 left to right, 1 right to left
    bool templateMode = false;
    bool hostFlag = false;         // kept for the host
    bool auxFlag = false;          // kept for the host
    bool saveContextFlag = false;  // kept for the host's save context
    // Colour pool indexes of the group and header margins.
    int32_t groupsBackColor = 0;
    int32_t groupsColor = 0;
    int32_t headersBackColor = 0;
    int32_t headersColor = 0;
    core::Y4Picture backgroundPicture;
    GUID instanceId{};
    FormatVersion formatVersion = kCurrentFormatVersion;
    // Where the next output joined to the last one goes.
    int32_t nextInsertionRow = kNoInsertionPoint;
    int32_t nextInsertionColumn = kNoInsertionPoint;
    // Whether the document shows its compact presentation, and the complete copy of itself it
    // keeps meanwhile (null when none was kept).
    bool compactMode = false;
    core::ComPtr<ITabraDocument> originalSheet;
};

}  // namespace tabra
