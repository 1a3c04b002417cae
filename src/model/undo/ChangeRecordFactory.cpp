#include "model/undo/ChangeRecordFactory.h"

#include <string>

#include "core/ListStream.h"
#include "core/String.h"
#include "model/common/TabraException.h"
#include "model/undo/AreaContentChangeRecord.h"
#include "model/undo/ColumnSetsChangeRecord.h"
#include "model/undo/DocumentSettingsChangeRecords.h"
#include "model/undo/PageSetupChangeRecords.h"
#include "model/undo/RowFormatChangeRecord.h"

namespace tabra {

ChangeRecordRef createEmptyChangeRecord(int32_t type, uint64_t at)
{
    switch (type) {
    case kRecordAreaContent: return makeRecord<AreaContentChangeRecord>();
    case kRecordMarker: return makeRecord<MarkerChangeRecord>();
    case kRecordRowFormat: return makeRecord<RowFormatChangeRecord>();
    case kRecordColumnSets: return makeRecord<ColumnSetsChangeRecord>();
    case kRecordPrintSettings: return makeRecord<PrintSettingsChangeRecord>();
    case kRecordDocumentFlags: return makeRecord<DocumentFlagsChangeRecord>();
    case kRecordPrintArea: return makeRecord<PrintAreaChangeRecord>();
    case kRecordRepeatArea: return makeRecord<RepeatAreaChangeRecord>();
    case kRecordHeaderFooter: return makeRecord<HeaderFooterChangeRecord>();
    case kRecordGroupHeaderColors: return makeRecord<GroupHeaderColorsChangeRecord>();
    case kRecordSaveViewSettings: return makeRecord<SaveViewSettingsChangeRecord>();
    default: break;
    }
    if (type < kFirstRecordType || type > kLastRecordType)
        core::throw_list_stream_error(core::string_printf("%d is no change-record type", type), at);
    throw TabraException(TabraException::kFailure, u"not implemented: change records of type " + core::string_printf("%d", type));
}

}  // namespace tabra
