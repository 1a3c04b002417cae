/*
 * Maps a change-record type number to a new, empty record of the matching class, and raises one of
 * two errors for a number without one.
 */
#include "persistence/undo/ChangeRecordFactory.h"

#include <string>

#include "core/ListStream.h"
#include "core/String.h"
#include "model/TabraException.h"
#include "persistence/undo/AreaContentChangeRecord.h"
#include "persistence/undo/ColumnSetsChangeRecord.h"
#include "persistence/undo/DocumentSettingsChangeRecords.h"
#include "persistence/undo/PageSetupChangeRecords.h"
#include "persistence/undo/RowFormatChangeRecord.h"

namespace tabra {

// at is the stream position reported with an unknown type; it has no part in choosing the class.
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
    // Runs after the switch, so the bounds, both inclusive, only decide which error is raised. A
    // number outside them is reported as bad stream data; one inside them is a known type without
    // a case above and raises kFailure.
    if (type < kFirstRecordType || type > kLastRecordType)
        core::throw_list_stream_error(core::string_printf("%d is no change-record type", type), at);
    throw TabraException(TabraException::kFailure, u"not implemented: change records of type " + core::string_printf("%d", type));
}

}  // namespace tabra
