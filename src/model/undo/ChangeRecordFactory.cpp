#include "model/undo/ChangeRecordFactory.h"

#include "core/ListStream.h"
#include "core/String.h"
#include "model/undo/AreaContentChangeRecord.h"
#include "model/undo/ColumnSetsChangeRecord.h"
#include "model/undo/DocumentSettingsChangeRecords.h"
#include "model/undo/DrawingChangeRecord.h"
#include "model/undo/DrawingGroupChangeRecord.h"
#include "model/undo/EmbeddedTableChangeRecords.h"
#include "model/undo/GroupCollapseChangeRecord.h"
#include "model/undo/GroupingChangeRecord.h"
#include "model/undo/LineFormatsChangeRecord.h"
#include "model/undo/MergedAreaChangeRecord.h"
#include "model/undo/NamedAreaChangeRecord.h"
#include "model/undo/PageSetupChangeRecords.h"
#include "model/undo/RowColumnSetChangeRecord.h"
#include "model/undo/RowFormatChangeRecord.h"
#include "model/undo/ViewStateChangeRecords.h"

namespace tabra {

ChangeRecordRef createEmptyChangeRecord(int32_t type, uint64_t at)
{
    switch (type) {
    case kRecordAreaContent: return makeRecord<AreaContentChangeRecord>();
    case kRecordDrawing: return makeRecord<DrawingChangeRecord>();
    case kRecordMergedArea: return makeRecord<MergedAreaChangeRecord>();
    case kRecordMarker: return makeRecord<MarkerChangeRecord>();
    case kRecordGrouping: return makeRecord<GroupingChangeRecord>();
    case kRecordRowFormat: return makeRecord<RowFormatChangeRecord>();
    case kRecordColumnSets: return makeRecord<ColumnSetsChangeRecord>();
    case kRecordNamedArea: return makeRecord<NamedAreaChangeRecord>();
    case kRecordLineFormats: return makeRecord<LineFormatsChangeRecord>();
    case kRecordGroupCollapse: return makeRecord<GroupCollapseChangeRecord>();
    case kRecordBackgroundPicture: return makeRecord<BackgroundPictureChangeRecord>();
    case kRecordDrawingGroup: return makeRecord<DrawingGroupChangeRecord>();
    case kRecordPrintSettings: return makeRecord<PrintSettingsChangeRecord>();
    case kRecordViewIndexState: return makeRecord<ViewIndexStateChangeRecord>();
    case kRecordViewDisplay: return makeRecord<ViewDisplayChangeRecord>();
    case kRecordDocumentFlags: return makeRecord<DocumentFlagsChangeRecord>();
    case kRecordViewObject: return makeRecord<ViewObjectChangeRecord>();
    case kRecordRowColumnSet: return makeRecord<RowColumnSetChangeRecord>();
    case kRecordPrintArea: return makeRecord<PrintAreaChangeRecord>();
    case kRecordRepeatArea: return makeRecord<RepeatAreaChangeRecord>();
    case kRecordHeaderFooter: return makeRecord<HeaderFooterChangeRecord>();
    case kRecordGroupHeaderColors: return makeRecord<GroupHeaderColorsChangeRecord>();
    case kRecordSaveViewSettings: return makeRecord<SaveViewSettingsChangeRecord>();
    case kRecordEmbeddedTableName: return makeRecord<EmbeddedTableNameChangeRecord>();
    case kRecordEmbeddedTable: return makeRecord<EmbeddedTableChangeRecord>();
    default: break;
    }
    core::throw_list_stream_error(core::string_printf("%d is no change-record type", type), at);
}

}  // namespace tabra
