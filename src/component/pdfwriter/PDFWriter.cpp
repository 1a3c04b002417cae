/*
 * Extends a PDF source by incremental updates, in two layers. The script methods check that a
 * source is open, convert their arguments to interfaces and call the matching task; the tasks
 * collect plain data, open a parser on the source and turn a declined update into an exception.
 * The Begin and Async forms pass the writer and their own row index to shared starters instead.
 * The only state kept between calls is source_, set by open and dropped by Close, so Open, or the
 * constructor's argument, has to come before any write.
 */
#include "component/pdfwriter/PDFWriter.h"

#include "component/pdfreader/IPDFSignatureDescriptionData.h"
#include "component/pdfreader/PdfScriptCalls.h"
#include "component/pdfwriter/IPDFRepresentationObjectDescriptionData.h"
#include "component/scripting/ContextExceptions.h"
#include "component/scripting/ProcessObjects.h"
#include "component/scripting/TypeBinding.h"
#include "core/ArgumentErrors.h"
#include "core/BinaryDataValue.h"
#include "core/Cryptography.h"
#include "core/FileSystem.h"
#include "core/PictureValue.h"
#include "core/TypeIds.h"
#include "model/interface/IPdfAttachments.h"
#include "model/interface/ITabraDocument.h"
#include "pdfread/PDFParser.h"
#include "pdfread/PDFParserException.h"

namespace tabra {

namespace {

using W = PDFWriter;
using pdfscript::argumentAt;

// Read and write, shared: later updates go to the file itself.
constexpr uint32_t kOpenMode = core::kOpenRead | core::kOpenWrite | core::kOpenShareRead | core::kOpenShareWrite;

const core::TypeDomainPattern kAnyResult;
// Goes with the rows whose flag after the handler is true, the Async forms; their handler is the
// one that fills the result. The other handlers leave the result alone.
const core::TypeDomainPattern kAsyncResult(core::kAsyncResultTypeId);

// The order of the rows carries meaning. Rows 0 to 5 are the direct methods, and method n has its
// Begin form at 6 + 2n and its Async form at 7 + 2n: WriteSignature is 3, so its forms are 12 and
// 13, and (12 - 6) / 2 leads back to 3. A new direct method would shift this arithmetic. The last
// number of a row counts the parameters; a Begin form has one more than its method, for the
// notification description, as 4 against 3 for WriteSignature.
const MethodDescriptor kMethods[] = {
    {0, {u"Open", u"Открыть"}, &W::openMethod, false, kAnyResult, false, 1},
    {1, {u"WriteAttachments", u"ЗаписатьВложения"}, &W::writeAttachmentsMethod, false, kAnyResult, false, 1},
    {2, {u"WriteAttachmentsDeletion", u"ЗаписатьУдалениеВложений"}, &W::writeAttachmentsDeletionMethod, false,
     kAnyResult, false, 1},
    {3, {u"WriteSignature", u"ЗаписатьПодпись"}, &W::writeSignatureMethod, false, kAnyResult, false, 3,
     DefaultArgument::none(), DefaultArgument::none(), DefaultArgument::undefined()},
    {4, {u"WriteRepresentationObject", u"ЗаписатьОтображаемыйОбъект"}, &W::writeRepresentationObjectMethod, false,
     kAnyResult, false, 1},
    {5, {u"Close", u"Закрыть"}, &W::closeMethod, false, kAnyResult, false, 0},
    {6, {u"BeginOpen", u"НачатьОткрытие"}, &W::beginMethod, false, kAnyResult, false, 2},
    {7, {u"OpenAsync", u"ОткрытьАсинх"}, &W::asyncMethod, true, kAsyncResult, false, 1},
    {8, {u"BeginWriteAttachments", u"НачатьЗаписьВложений"}, &W::beginMethod, false, kAnyResult, false, 2},
    {9, {u"WriteAttachmentsAsync", u"ЗаписатьВложенияАсинх"}, &W::asyncMethod, true, kAsyncResult, false, 1},
    {10, {u"BeginWriteAttachmentsDeletion", u"НачатьЗаписьУдаленияВложений"}, &W::beginMethod, false, kAnyResult,
     false, 2},
    {11, {u"WriteAttachmentsDeletionAsync", u"ЗаписатьУдалениеВложенийАсинх"}, &W::asyncMethod, true, kAsyncResult,
     false, 1},
    {12, {u"BeginWriteSignature", u"НачатьЗаписьПодписи"}, &W::beginMethod, false, kAnyResult, false, 4},
    {13, {u"WriteSignatureAsync", u"ЗаписатьПодписьАсинх"}, &W::asyncMethod, true, kAsyncResult, false, 3},
    {14, {u"BeginWriteRepresentationObject", u"НачатьЗаписьОтображаемогоОбъекта"}, &W::beginMethod, false,
     kAnyResult, false, 2},
    {15, {u"WriteRepresentationObjectAsync", u"ЗаписатьОтображаемыйОбъектАсинх"}, &W::asyncMethod, true,
     kAsyncResult, false, 1},
    {16, {u"BeginClose", u"НачатьЗакрытие"}, &W::beginMethod, false, kAnyResult, false, 1},
    {17, {u"CloseAsync", u"ЗакрытьАсинх"}, &W::asyncMethod, true, kAsyncResult, false, 0},
};

// An update the parser declined (by default: no catalog or no /Size to build on): the script is
// told, as for any other failed write.
[[noreturn]] void raiseDeclined(const char16_t* why = u"the file has no catalog or no /Size that an update can build on")
{
    // Thrown from inside wrappingFailures by the tasks, so a declined update reaches the script in
    // the same wrapped form as an error thrown by the parser itself.
    throw PDFParserException(PDFParserException::kInvalidFormat, "IDS_PDFPARSEREXCEPTION_INVALID_FORMAT", why);
}

// The attachment as the update writes it; its content a stream only when it is binary data.
PDFAttachmentRecord recordOf(IPDFAttachment& attachment)
{
    PDFAttachmentRecord record;
    record.fileName = attachment.getFileName();
    // A null result means the content is not binary data; the record then keeps its content unset
    // and still carries the name, type and relationship.
    if (const std::vector<uint8_t>* bytes = core::binary_data_of(attachment.getContent()))
        record.content = core::create_memory_stream(*bytes);
    record.mimeType = attachment.getMIMEType();
    record.relationship = static_cast<int32_t>(attachment.getRelationship());
    return record;
}

// The presentation of a signature: a picture value's object, else a spreadsheet document's, else
// none for Undefined; anything else the type mismatch of parameter 2.
core::ComPtr<IUnknown> presentationArgument(const core::ArgumentList& arguments)
{
    const core::GenericValue* argument = argumentAt(arguments, 2);
    // A missing argument and an explicit Undefined mean the same: a signature without a visible
    // presentation.
    if (!argument || argument->isUndefined()) return nullptr;
    if (const core::ComPtr<core::IPictureValue> picture = queryHeldObject<core::IPictureValue>(*argument))
        return core::ComPtr<IUnknown>(picture.get());
    if (const core::ComPtr<ITabraDocument> document = queryHeldObject<ITabraDocument>(*argument))
        return core::ComPtr<IUnknown>(document.get());
    // This call has to leave by an exception, as no value is returned after it; the methods below
    // count on the same when they use a pointer right after their check.
    core::parameter_type_mismatch(2);
}

}  // namespace

TypeTables pdfWriterTables() noexcept { return {{}, kMethods}; }

PDFWriter::PDFWriter() noexcept : ScriptObjectBase(kPDFWriterType, pdfWriterTables()) {}

void* PDFWriter::findInterface(const IID& iid) noexcept
{
    // The scripting interfaces come first, then the operations interface, through which the tasks
    // can be called without the script methods.
    if (void* scripting = findScriptInterface(iid)) return scripting;
    return core::findIn<IPDFWriterOperations>(this, iid);
}

HRESULT PDFWriter::finalConstruct()
{
    bindToProcessType(*this, kPDFWriterType);
    return S_OK;
}

void PDFWriter::open(const core::ArgumentList& arguments)
{
    // The source is replaced only when a new one was obtained. If openSource gives null, or
    // throws, the writer keeps the source it had; opening an already open writer needs no Close
    // before it.
    if (core::ComPtr<core::IByteStream> source = pdfscript::openSource(arguments, kOpenMode)) source_ = source;
}

void PDFWriter::requireSource() const
{
    // The write methods call this before they look at their arguments, so a writer that is not
    // open reports that error even when the arguments are wrong too. The tasks themselves don't
    // check and rely on the caller having done so.
    if (!source_) raiseScriptError("IDS_PDF_READER_WRITER_UNITIALIZED_OBJECT");
}

// ---- Bodies ----

void PDFWriter::writeAttachmentsTask(IPDFAttachmentCollection* collection)
{
    // The records are collected before the wrapped part, so the parser works on plain data and an
    // error raised while reading an attachment is not wrapped. Null items are skipped; an empty
    // collection still goes to the parser, as an empty list.
    std::vector<PDFAttachmentRecord> records;
    for (size_t i = 0; i < collection->count(); ++i) {
        if (const core::ComPtr<IPDFAttachment> attachment = collection->item(i)) records.push_back(recordOf(*attachment));
    }
    pdfscript::wrappingFailures([&] {
        if (!pdfscript::openParser(source_.get())->writeAttachments(records)) raiseDeclined();
    });
}

void PDFWriter::writeAttachmentsDeletionTask(core::IArrayValue* names)
{
    std::vector<std::u16string> fileNames;
    for (int32_t i = 0; i < names->count(); ++i) {
        const core::Value element = names->get(i);
        // For an array of "a.txt", 5 and "b.txt" the parser gets the two strings in their order,
        // and the number raises no error.
        if (element.isString()) fileNames.push_back(element.getString());
    }
    pdfscript::wrappingFailures([&] {
        if (!pdfscript::openParser(source_.get())->writeAttachmentsDeletion(fileNames)) raiseDeclined();
    });
}

void PDFWriter::writeSignatureTask(IUnknown* cryptoManager, IPDFSignatureDescriptionData* description,
                                   IUnknown* presentation)
{
    PDFSignatureRequest request;
    request.fieldName = description->getName();
    request.certificate = description->getCertificate();
    request.presentation = presentation;
    // The numbers go into the request as they are, including -1 for one not given; choosing a
    // default is left to the parser.
    const PdfPagePlacement& placement = description->placement();
    request.pageNumber = placement.pageNumber;
    request.left = placement.left;
    request.top = placement.top;
    request.width = placement.width;
    request.height = placement.height;
    request.signatureType = description->getSignatureType();
    request.documentLock = description->getDocumentLock();
    request.permissions = description->getModificationAccessPermissions();
    pdfscript::wrappingFailures([&] {
        // Checked within the wrapped part, so that this error too comes back as a context
        // exception, and ahead of openParser, so that an unsuitable manager is refused before the
        // file is read.
        if (!core::query<core::ISignatureProvider>(cryptoManager))
            throw PDFParserException(PDFParserException::kInvalidCryptoProvider,
                                     "IDS_PDFPARSEREXCEPTION_INVALID_CRYPTOPROVIDER");
        if (!pdfscript::openParser(source_.get())->writeSignature(cryptoManager, request))
            raiseDeclined(u"the file has no catalog, page or /Size that an update can build on, or the presentation "
                          u"gives nothing to show");
    });
}

void PDFWriter::writeRepresentationObjectTask(IPDFRepresentationObjectDescriptionData* description)
{
    const PdfPagePlacement& placement = description->placement();
    pdfscript::wrappingFailures([&] {
        // getObject gives a pointer without a reference, so the description must stay alive, and
        // keep its object, until the write returns. The calling method holds the description for
        // that time.
        const bool written =
            pdfscript::openParser(source_.get())
                ->writeRepresentationObject(description->getName(), description->getObject(), placement.pageNumber,
                                            placement.left, placement.top, placement.width, placement.height);
        if (!written)
            raiseDeclined(u"the file has no catalog, page or /Size that an update can build on, or the object gives "
                          u"nothing to show");
    });
}

// ---- Methods ----

bool PDFWriter::openMethod(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    open(arguments);
    return true;
}

bool PDFWriter::writeAttachmentsMethod(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    requireSource();
    const core::GenericValue* argument = argumentAt(arguments, 0);
    // A missing argument and an object without the wanted interface both give null and so share
    // one error. The local pointer keeps the collection alive while the task runs.
    const core::ComPtr<IPDFAttachmentCollection> collection =
        argument ? queryHeldObject<IPDFAttachmentCollection>(*argument) : nullptr;
    if (!collection) core::parameter_type_mismatch(0);
    writeAttachmentsTask(collection.get());
    return true;
}

bool PDFWriter::writeAttachmentsDeletionMethod(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    requireSource();
    const core::GenericValue* argument = argumentAt(arguments, 0);
    const core::ComPtr<core::IArrayValue> names = argument ? queryHeldObject<core::IArrayValue>(*argument) : nullptr;
    // Only the container is checked here, as an error of parameter 0; unsuitable elements are
    // dealt with by the task.
    if (!names) core::parameter_type_mismatch(0);
    writeAttachmentsDeletionTask(names.get());
    return true;
}

bool PDFWriter::writeSignatureMethod(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    requireSource();
    // The arguments are converted in the order of their positions, 0 to 2, so with several wrong
    // ones the first is reported. All of them are converted before the task starts, so a mismatch
    // never leaves a half-made update.
    const core::ComPtr<IUnknown> manager = pdfscript::cryptoManagerArgument(arguments, 0);
    const core::GenericValue* argument = argumentAt(arguments, 1);
    const core::ComPtr<IPDFSignatureDescriptionData> description =
        argument ? queryHeldObject<IPDFSignatureDescriptionData>(*argument) : nullptr;
    if (!description) core::parameter_type_mismatch(1);
    const core::ComPtr<IUnknown> presentation = presentationArgument(arguments);
    writeSignatureTask(manager.get(), description.get(), presentation.get());
    return true;
}

bool PDFWriter::writeRepresentationObjectMethod(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    requireSource();
    const core::GenericValue* argument = argumentAt(arguments, 0);
    const core::ComPtr<IPDFRepresentationObjectDescriptionData> description =
        argument ? queryHeldObject<IPDFRepresentationObjectDescriptionData>(*argument) : nullptr;
    if (!description) core::parameter_type_mismatch(0);
    writeRepresentationObjectTask(description.get());
    return true;
}

bool PDFWriter::closeMethod(int, core::GenericValue*, const core::ArgumentList&)
{
    // There is no check for an open source, so closing twice, or before any Open, does nothing.
    // Only the writer's reference is released; the stream lives on while someone else holds one.
    source_ = nullptr;
    return true;
}

bool PDFWriter::beginMethod(int methodIndex, core::GenericValue*, const core::ArgumentList& arguments)
{
    // The row index is passed on unchanged, since one handler serves all Begin rows and the index
    // alone tells which operation is meant.
    pdfscript::startNotifying(this, methodIndex, arguments, -1);
    return true;
}

bool PDFWriter::asyncMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments)
{
    const core::Value started = pdfscript::startReturning(this, methodIndex, arguments, -1);
    // The caller may pass no place for the result; the operation has been started by then all the
    // same.
    if (result) result->assign(started);
    return true;
}

}  // namespace tabra
