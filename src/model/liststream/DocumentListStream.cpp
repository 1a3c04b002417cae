#include "model/liststream/DocumentListStream.h"

#include <exception>
#include <mutex>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/String.h"
#include "model/common/TabraException.h"
#include "model/document/SheetDocument.h"
#include "model/liststream/DocumentListReader.h"
#include "model/liststream/DocumentListWriter.h"
#include "model/stream/ListStorage.h"
#include "model/stream/StreamContext.h"

namespace tabra {

void DocumentListStream::prepareScratch(SheetDocument& document, SheetDocument& read)
{
    if (document.languages_.assigned()) read.assignLanguageSettings(document.languages_.assigned().get());
    read.pictures_.assignContext(document.pictures_.context());
    read.settings_.textDirection = document.settings_.textDirection;
    read.properties_.fixedBackground = document.properties_.fixedBackground;
    read.setDistributedKey(document.getDistributedKey());
    read.setViewSettings(document.hostLinks_.views().settings());
}

void DocumentListStream::save(SheetDocument& document, core::ListOutStream& out, bool forView, core::ListOutStream* dictionary)
{
    // A copy of the document does not run beside its write.
    const std::lock_guard lock(document.documentLock_);
    const RefPtr<ListOutputStorage> storage = makeRef<ListOutputStorage>(out);
    const core::ComPtr<StreamContext> context = createStreamContext();
    // Presentation-ready values only for a document that was given its picture context.
    context->attachOutput(storage, &document, forView && document.pictures_.isContextGiven());
    DocumentListWriter(document, *context).write();
    // The control data of cells goes into files beside the list, which a bare list stream has no
    // room for.
    if (!storage->embeddedFiles().empty())
        throw TabraException(TabraException::kFailure,
                             u"cells with control data cannot be written to a list stream: it has no storage for their files");
    if (dictionary) document.formatStore_.writeRemapDictionaries(*context, *dictionary);
}

void DocumentListStream::load(SheetDocument& document, core::ListInStream& in)
{
    const core::ComPtr<ITabraDocument> scratch = SheetDocument::newEmptyDocument();
    SheetDocument& read = dynamic_cast<SheetDocument&>(*scratch);
    prepareScratch(document, read);
    // The default column set stays the object the document's areas are owned by: the scratch
    // document reads into it, and a failed read puts its fields back.
    const core::ComPtr<ColumnSet> defaultBefore = ColumnSet::create();
    defaultBefore->copyStateFrom(*document.sheetSets_.defaultSet());
    document.shareDefaultColumnSet(read);
    StreamedDocumentLinks links;
    try {
        try {
            links = DocumentListReader::readStream(read, in, 0);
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
        document.abandonStreamedRead(read, *defaultBefore);
        throw;
    }
    document.takeOverStreamedContent(read);
    document.linkStreamedObjects(links);
}

}  // namespace tabra
