/*
 * Copies a table by a round trip through memory: the source writes itself through one context, and
 * a new table object reads the bytes through a second one with id maps of its own. The result
 * reaches out only after the read has returned, so an exception leaves out unchanged.
 */
#include "model/table/EmbeddedTableCopy.h"

#include <utility>
#include <vector>

#include "core/ListStream.h"
#include "model/services/ServiceAccess.h"
#include "model/stream/StreamContext.h"

namespace tabra {

bool copyEmbeddedTable(EmbeddedTable* source, StreamDocument& document, core::ComPtr<EmbeddedTable>& out)
{
    if (!source || !source->canCopy()) return false;
    core::ListOutStream written;
    const RefPtr<ListOutputStorage> outStorage = makeRef<ListOutputStorage>(written);
    const core::ComPtr<StreamContext> writer = createStreamContext();
    writer->attachOutput(outStorage, &document, false);
    source->writeListStream(*writer);

    core::ComPtr<EmbeddedTable> copy = createByIds<EmbeddedTable>(kEmbeddedTableClassId, EmbeddedTable::iid);
    if (!copy) return false;
    const std::vector<uint8_t>& bytes = written.data();
    core::ListInStream in(bytes.data(), bytes.size());
    // The list of files is copied but the streams in it are the ones just written;
    // nextEmbeddedFile rewinds each before the reader gets it.
    const RefPtr<ListInputStorage> inStorage = makeRef<ListInputStorage>(in, outStorage->embeddedFiles());
    const core::ComPtr<StreamContext> reader = createStreamContext();
    reader->attachInput(inStorage, &document);
    copy->readListStream(*reader);
    out = std::move(copy);
    return true;
}

}  // namespace tabra
