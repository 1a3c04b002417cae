// Feeds arbitrary bytes to the list-stream readers of the document's records: cell formats,
// content records, drawing items (with note objects, group members and data sources), group
// nodes and named areas, each under the gates of several format versions. A fault must be a
// core::ListStreamException; any other exception aborts.
//
// Input: the first byte picks the record, the second the version; the rest is the list stream.
#include <array>
#include <cstdint>
#include <cstdlib>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "model/DrawingTestObjects.h"
#include "model/area/NamedAreas.h"
#include "model/content/ContentRecord.h"
#include "model/drawing/DrawingItem.h"
#include "model/drawing/DrawingItemStream.h"
#include "model/format/CellFormat.h"
#include "model/sheet/GroupNode.h"
#include "model/stream/FakeStreamDocument.h"
#include "model/stream/ListStorage.h"
#include "model/stream/StreamContext.h"

namespace {

using namespace tabra;

constexpr std::array kVersions = {
    kCurrentFormatVersion, FormatVersion{8, 1, 9}, FormatVersion{8, 1, 7}, FormatVersion{8, 0, 5},
    FormatVersion{1, 0, 31}, FormatVersion{1, 0, 25}, FormatVersion{1, 0, 22}, FormatVersion{1, 0, 19},
    FormatVersion{0, 0, 8},
};

enum Record : uint8_t { kCellFormat, kContent, kDrawing, kGroupWithSet, kGroup, kNamedAreas, kRecordCount };

void readRecord(Record record, IStreamContext& context)
{
    switch (record) {
    case kCellFormat: {
        CellFormat format;
        CellFormat::readListStream(context, format);
        break;
    }
    case kContent: {
        ContentRecord content;
        ContentRecord::readListStream(context, content);
        break;
    }
    case kDrawing: DrawingItemStream::readListStream(context, *DrawingItem::create()); break;
    case kGroupWithSet:
    case kGroup: {
        GroupNode node;
        GroupNode::readListStream(context, node, record == kGroupWithSet);
        break;
    }
    case kNamedAreas: {
        NamedAreas areas;
        NamedAreas::readListStream(context, areas);
        break;
    }
    case kRecordCount: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const auto record = static_cast<Record>(data[0] % kRecordCount);
    test::DrawingProcess process;
    process.process().registerClass({.clsid = test::FakeDataSource::kClassId, .creator = core::creator_plain_only<test::FakeDataSource>});
    test::FakeStreamDocument document;
    document.records.version = kVersions[data[1] % kVersions.size()];
    core::ListInStream in(data + 2, size - 2);
    const RefPtr<ListInputStorage> storage = makeRef<ListInputStorage>(in);
    core::ComPtr<StreamContext> context = createStreamContext();
    context->attachInput(storage, &document);
    try {
        readRecord(record, *context);
    } catch (const core::ListStreamException&) {
    } catch (...) {
        std::abort();
    }
    return 0;
}
