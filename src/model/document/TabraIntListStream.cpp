// The whole document as a list stream: written through a stream context, read into a scratch
// document first so that a stream that fails part-way leaves this document as it was; a read
// that succeeds moves the scratch document's content in.
#include <mutex>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/String.h"
#include "model/common/TabraException.h"
#include "model/document/TabraInt.h"
#include "model/stream/ListStorage.h"
#include "model/stream/StreamContext.h"
#include "model/table/EmbeddedTable.h"

namespace tabra {

void TabraInt::saveToListStream(core::ListOutStream& out, bool forView, core::ListOutStream* dictionary)
{
    // A copy of the document does not run beside its write.
    const std::lock_guard lock(documentLock_);
    const RefPtr<ListOutputStorage> storage = makeRef<ListOutputStorage>(out);
    const core::ComPtr<StreamContext> context = createStreamContext();
    // Presentation-ready values only for a document that was given its picture context.
    context->attachOutput(storage, this, forView && pictureContextGiven_);
    writeDocumentList(*context);
    // The control data of cells goes into files beside the list, which a bare list stream has no
    // room for.
    if (!storage->embeddedFiles().empty())
        throw TabraException(TabraException::kFailure,
                             u"cells with control data cannot be written to a list stream: it has no storage for their files");
    if (dictionary) writeRemapDictionaries(*context, *dictionary);
}

void TabraInt::loadFromListStream(core::ListInStream& in)
{
    const core::ComPtr<ITabraDocument> scratch = newEmptyDocument();
    TabraInt& read = dynamic_cast<TabraInt&>(*scratch);
    if (assignedLanguageSettings_) read.assignLanguageSettings(assignedLanguageSettings_.get());
    read.pictureContext_ = pictureContext_;
    // What streams of earlier versions do not carry stays as this document has it.
    read.textDirection_ = textDirection_;
    read.properties_.fixedBackground = properties_.fixedBackground;
    read.setDistributedKey(getDistributedKey());
    read.setViewSettings(views_.settings());
    // The default column set stays the object this document's areas are owned by: the scratch
    // document reads into it, and a failed read puts its fields back.
    const core::ComPtr<ColumnSet> defaultBefore = ColumnSet::create();
    defaultBefore->copyStateFrom(*sheetSets_.defaultSet());
    shareDefaultColumnSet(read);
    StreamedDocumentLinks links;
    try {
        try {
            links = read.readStream(in, 0);
        } catch (const core::ListStreamException&) {
            throw;
        } catch (const TabraException&) {
            throw;
        } catch (const core::FileException&) {
            throw;
        } catch (const std::exception& e) {
            // A record refused a value: the stream is at fault.
            throw core::ListStreamException(
                core::string_printf("the list stream holds a value its record refuses: %s", e.what()), in.offset());
        }
    } catch (...) {
        read.sheetSets_.replaceDefaultSet(ColumnSet::create());
        sheetSets_.defaultSet()->copyStateFrom(*defaultBefore);
        throw;
    }
    takeOverStreamedContent(read);
    linkStreamedObjects(links);
}

StreamedDocumentLinks TabraInt::readStream(core::ListInStream& in, int nesting)
{
    const RefPtr<ListInputStorage> storage = makeRef<ListInputStorage>(in);
    const core::ComPtr<StreamContext> context = createStreamContext();
    context->attachInput(storage, this);
    return readDocumentList(*context, nesting);
}

core::ComPtr<ITabraDocument> TabraInt::newEmptyDocument()
{
    core::ComPtr<ITabraDocument> document;
    if (failed(createDocumentObject(nullptr, ITabraDocument::iid, document.putVoid())) || !document)
        throw TabraException(TabraException::kFailure, u"a new document could not be made");
    return document;
}

bool TabraInt::canSaveEmbeddedTable(uint64_t number)
{
    const core::ComPtr<EmbeddedTable> table = embeddedTables_.at(number);
    return table && table->canCopy();
}

}  // namespace tabra
