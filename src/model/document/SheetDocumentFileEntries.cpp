// The file entries of the document text interface for a document the model makes alone (nested
// documents, the copies of undo records, the original sheet of compact mode). Reading and writing
// by file type go through the component's file-type table, which only the component's document
// class reaches: it overrides these, and the model's own documents refuse them.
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

void SheetDocument::readFile(core::IByteStream*, uint32_t, uint32_t) { refuseWithoutFileTypes(u"readFile"); }

void SheetDocument::writeFile(core::IByteStream*, uint32_t, IUnknown*) { refuseWithoutFileTypes(u"writeFile"); }

void SheetDocument::readFileVariant(core::IByteStream*) { refuseWithoutFileTypes(u"readFileVariant"); }

}  // namespace tabra
