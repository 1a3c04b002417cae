// The file entries of the document text interface. Reading and writing by file type go through the
// component's file-type table, which only the document's holder reaches (the component's script
// object): a held document hands them to it, a document the model makes alone (nested documents,
// the copies of undo records, the original sheet of compact mode) refuses them.
#include "model/common/TabraException.h"
#include "model/document/SheetDocument.h"

namespace tabra {

namespace {

[[noreturn]] void refuseWithoutFileTypes(const char16_t* operation)
{
    throw TabraException(TabraException::kFailure,
                         std::u16string(operation) + u": a document made by the model alone reads and writes no files by type");
}

}  // namespace

void SheetDocument::readFile(core::IByteStream* stream, uint32_t mode, uint32_t type)
{
    if (!fileEntries_) refuseWithoutFileTypes(u"readFile");
    fileEntries_->readFile(stream, mode, type);
}

void SheetDocument::writeFile(core::IByteStream* stream, uint32_t type, IUnknown* attachments)
{
    if (!fileEntries_) refuseWithoutFileTypes(u"writeFile");
    fileEntries_->writeFile(stream, type, attachments);
}

void SheetDocument::readFileVariant(core::IByteStream* stream)
{
    if (!fileEntries_) refuseWithoutFileTypes(u"readFileVariant");
    fileEntries_->readFileVariant(stream);
}

void SheetDocument::notifyPicturesReplacing()
{
    if (fileEntries_) fileEntries_->notifyPicturesReplacing();
}

}  // namespace tabra
