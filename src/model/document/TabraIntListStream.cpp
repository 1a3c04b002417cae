// The whole document as a list stream: written through a stream context, read into a scratch
// document first so that a stream that fails part-way leaves this document as it was.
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
    if (forView && pictureContextGiven_) notImplemented("saveToListStream for view");
    if (dictionary) notImplemented("saveToListStream with dictionary output");
    const RefPtr<ListOutputStorage> storage = makeRef<ListOutputStorage>(out);
    const core::ComPtr<StreamContext> context = createStreamContext();
    context->attachOutput(storage, this, false);
    writeDocumentList(*context);
    if (!storage->embeddedFiles().empty()) notImplemented("saveToListStream of cells with control files");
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
    try {
        read.readStream(in, 0);
    } catch (const core::ListStreamException&) {
        throw;
    } catch (const TabraException&) {
        throw;
    } catch (const core::FileException&) {
        throw;
    } catch (const std::exception& e) {
        // A record refused a value: the stream is at fault.
        throw core::ListStreamException(core::string_printf("the list stream holds a value its record refuses: %s", e.what()),
                                        in.offset());
    }
    // The scratch document holds what the stream carries; its own stream cannot fail to read.
    core::ListOutStream copy;
    read.saveToListStream(copy, false, nullptr);
    core::ListInStream again(copy.take());
    readStream(again, 0);
}

void TabraInt::readStream(core::ListInStream& in, int nesting)
{
    const RefPtr<ListInputStorage> storage = makeRef<ListInputStorage>(in);
    const core::ComPtr<StreamContext> context = createStreamContext();
    context->attachInput(storage, this);
    readDocumentList(*context, nesting);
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
