/*
 * Lets scripts open a PDF source and read its attachments, signature checks and signature
 * descriptions. Open stores a stream in source_, the state the later calls depend on, and Close
 * drops it. Each plain reading method checks that a source is present, converts its arguments,
 * runs a task body and hands over the answer. The task bodies open a fresh parser for each call
 * and run the parsing inside wrappingFailures. The Begin and Async rows share one handler each and
 * leave the work to pdfscript.
 */
#include "component/pdfreader/PDFReader.h"

#include "component/document/DocumentValueTypes.h"
#include "component/pdfreader/IPDFSignatureDescriptionData.h"
#include "component/pdfreader/PdfScriptCalls.h"
#include "component/scripting/ContextExceptions.h"
#include "component/scripting/ProcessObjects.h"
#include "component/scripting/ScriptArguments.h"
#include "component/scripting/TypeBinding.h"
#include "core/ArgumentErrors.h"
#include "core/ArrayValue.h"
#include "core/AsyncCall.h"
#include "core/BinaryDataValue.h"
#include "core/Cryptography.h"
#include "crypto/CryptoManager.h"
#include "core/FileSystem.h"
#include "core/TypeIds.h"
#include "core/Url.h"
#include "model/interface/IPdfAttachments.h"
#include "model/services/ServiceAccess.h"
#include "pdfread/PDFParser.h"
#include "pdfread/PDFParserException.h"

namespace tabra {

namespace {

using R = PDFReader;

// The source is only read, and other readers may have it open at the same time.
constexpr uint32_t kOpenMode = core::kOpenRead | core::kOpenShareRead;

const core::TypeDomainPattern kAnyResult;
const core::TypeDomainPattern kAttachmentsResult(kPDFAttachmentCollectionTypeId);
const core::TypeDomainPattern kArrayResult(core::kArrayTypeId);
const core::TypeDomainPattern kAsyncResult(core::kAsyncResultTypeId);

// Rows 0 to 5 are the plain methods; after them come a Begin row and an Async row for each, in the
// same order. Plain method m thus has rows 6 + 2m and 7 + 2m: VerifySignature, 3, has 12 and 13.
// An Async row takes the plain method's arguments without the output one, and a Begin row takes
// one more than that: 3 arguments for VerifySignature, 2 for its Async row and 3 for its Begin
// row.
const MethodDescriptor kMethods[] = {
    {0, {u"Open", u"Открыть"}, &R::openMethod, false, kAnyResult, false, 1},
    {1, {u"GetAttachments", u"ПолучитьВложения"}, &R::getAttachmentsMethod, true, kAttachmentsResult, false, 0},
    {2, {u"VerifySignatures", u"ПроверитьПодписи"}, &R::verifySignaturesMethod, false, kAnyResult, false, 2,
     DefaultArgument::none(), DefaultArgument::output()},
    {3, {u"VerifySignature", u"ПроверитьПодпись"}, &R::verifySignatureMethod, false, kAnyResult, false, 3,
     DefaultArgument::none(), DefaultArgument::none(), DefaultArgument::output()},
    {4, {u"GetSignatureDescriptions", u"ПолучитьОписанияПодписей"}, &R::getSignatureDescriptionsMethod, true,
     kArrayResult, false, 1},
    {5, {u"Close", u"Закрыть"}, &R::closeMethod, false, kAnyResult, false, 0},
    {6, {u"BeginOpen", u"НачатьОткрытие"}, &R::beginMethod, false, kAnyResult, false, 2},
    {7, {u"OpenAsync", u"ОткрытьАсинх"}, &R::asyncMethod, true, kAsyncResult, false, 1},
    {8, {u"BeginGetAttachments", u"НачатьПолучениеВложений"}, &R::beginMethod, false, kAnyResult, false, 1},
    {9, {u"GetAttachmentsAsync", u"ПолучитьВложенияАсинх"}, &R::asyncMethod, true, kAsyncResult, false, 0},
    {10, {u"BeginVerifySignatures", u"НачатьПроверкуПодписей"}, &R::beginMethod, false, kAnyResult, false, 2},
    {11, {u"VerifySignaturesAsync", u"ПроверитьПодписиАсинх"}, &R::asyncMethod, true, kAsyncResult, false, 1},
    {12, {u"BeginVerifySignature", u"НачатьПроверкуПодписи"}, &R::beginMethod, false, kAnyResult, false, 3},
    {13, {u"VerifySignatureAsync", u"ПроверитьПодписьАсинх"}, &R::asyncMethod, true, kAsyncResult, false, 2},
    {14, {u"BeginGetSignatureDescriptions", u"НачатьПолучениеОписанияПодписей"}, &R::beginMethod, false, kAnyResult,
     false, 2},
    {15, {u"GetSignatureDescriptionsAsync", u"ПолучитьОписанияПодписейАсинх"}, &R::asyncMethod, true, kAsyncResult,
     false, 1},
    {16, {u"BeginClose", u"НачатьЗакрытие"}, &R::beginMethod, false, kAnyResult, false, 1},
    {17, {u"CloseAsync", u"ЗакрытьАсинх"}, &R::asyncMethod, true, kAsyncResult, false, 0},
};

// The methods that give their answer through an output parameter.
constexpr int kVerifySignaturesMethod = 2;
constexpr int kVerifySignatureMethod = 3;

using pdfscript::argumentAt;
using pdfscript::cryptoManagerArgument;
using pdfscript::wrappingFailures;

// Where the verification methods give their answer (the output parameter's place); -1 elsewhere.
int outputIndexOf(int method)
{
    return method == kVerifySignaturesMethod || method == kVerifySignatureMethod ? 1 : -1;
}

void setOutput(const core::ArgumentList& arguments, size_t n, const core::Value& value)
{
    // An output argument that is missing or null is skipped, so a caller may leave the answer out.
    if (n < arguments.size() && arguments[n]) arguments[n]->assign(value);
}

// The signer's certificate the crypto manager finds in the signature; none when it finds none.
core::ComPtr<core::ICertificate> signerOf(IUnknown* cryptoManager, core::IByteStream* signatureData)
{
    // A crypto manager that doesn't offer the lookup interface isn't an error; the description
    // simply goes without a certificate.
    const core::ComPtr<core::ICertificateLookup> lookup = core::query<core::ICertificateLookup>(cryptoManager);
    if (!lookup) return nullptr;
    const core::Value certificates = lookup->certificatesOf(signatureData);
    const core::ComPtr<core::IArrayValue> array = core::query<core::IArrayValue>(certificates.getIValue());
    if (!array || array->count() == 0) return nullptr;
    // Only the first certificate is taken when several are found.
    return core::query<core::ICertificate>(array->get(0).getIValue());
}

// A PDFSignatureDescription of the record; none when the process cannot make one.
core::ComPtr<core::IValue> describe(const PDFSignatureDescriptionRecord& record, IUnknown* cryptoManager)
{
    const core::ComPtr<IPDFSignatureDescriptionData> description =
        createByIds<IPDFSignatureDescriptionData>(kPDFSignatureDescriptionClassId, IPDFSignatureDescriptionData::iid);
    // Throwing here ends the whole list of descriptions, so a script never gets an array with a
    // gap in it.
    if (!description)
        throw core::Exception(u"no PDFSignatureDescription can be made in this process");
    description->setName(record.fieldName);
    // A field without signature data, or without a certificate found for it, keeps the
    // description's initial certificate.
    if (record.signatureData) {
        if (const core::ComPtr<core::ICertificate> certificate = signerOf(cryptoManager, record.signatureData.get()))
            description->setCertificate(certificate.get());
    }
    description->setSigningDate(record.signingDate);
    // Page indexes count from 0 in the record and from 1 in the description, so 0 becomes 1, while
    // -1 must stay -1 because it means "not given". The right and bottom edges become sizes: left
    // 100 and right 250 give a width of 150.
    description->placement() = {record.pageIndex == -1 ? -1 : record.pageIndex + 1, record.rectangle.left,
                                record.rectangle.top, record.rectangle.right - record.rectangle.left,
                                record.rectangle.bottom - record.rectangle.top};
    description->setSignatureType(record.signatureType);
    // The type decides how access is read: type 0 takes it as a lock flag, other types as a
    // permissions number. Testing the alternative first keeps std::get from throwing; a record
    // holding the other kind gives false or 0. Only one of the two setters is called.
    if (record.signatureType == 0)
        description->setDocumentLock(std::holds_alternative<bool>(record.access) && std::get<bool>(record.access));
    else
        description->setModificationAccessPermissions(
            std::holds_alternative<int32_t>(record.access) ? std::get<int32_t>(record.access) : 0);
    return core::query<core::IValue>(description.get());
}

}  // namespace

TypeTables pdfReaderTables() noexcept { return {{}, kMethods}; }

PDFReader::PDFReader() noexcept : ScriptObjectBase(kPDFReaderType, pdfReaderTables()) {}

void* PDFReader::findInterface(const IID& iid) noexcept
{
    if (void* scripting = findScriptInterface(iid)) return scripting;
    return core::findIn<IPDFReaderOperations>(this, iid);
}

HRESULT PDFReader::finalConstruct()
{
    bindToProcessType(*this, kPDFReaderType);
    return S_OK;
}

void PDFReader::open(const core::ArgumentList& arguments)
{
    // source_ is replaced only when a stream was obtained; otherwise the reader keeps the source
    // it had.
    if (core::ComPtr<core::IByteStream> source = pdfscript::openSource(arguments, kOpenMode)) source_ = source;
}

// The plain reading methods call this before they look at their arguments, so a reader without a
// source reports that first, even when the arguments are wrong too.
void PDFReader::requireSource() const
{
    if (!source_) raiseScriptError("IDS_PDF_READER_WRITER_UNITIALIZED_OBJECT");
}

// Nothing parsed is kept between calls: each call gets a new parser over the same stream.
core::ComPtr<PDFParser> PDFReader::openParser() { return pdfscript::openParser(source_.get()); }

// ---- Bodies ----

void PDFReader::getAttachmentsTask(core::ComPtr<IPDFAttachmentCollection>& result)
{
    // Made before parsing starts and outside wrappingFailures, so this failure reaches the caller
    // as a plain core::Exception.
    result = createByIds<IPDFAttachmentCollection>(kPdfAttachmentCollectionClassId, IPDFAttachmentCollection::iid);
    if (!result) throw core::Exception(u"no PDFAttachmentCollection can be made in this process");
    wrappingFailures([&] {
        std::vector<PDFEmbeddedFile> files;
        // The return leaves only the lambda; result is already set and stays an empty collection.
        if (!openParser()->readEmbeddedFiles(files)) return;
        for (PDFEmbeddedFile& file : files) {
            // The bytes are moved out of the record, which is why the loop variable isn't const.
            const core::ComPtr<core::IValue> content = core::create_binary_data_value(std::move(file.content));
            // The collection keeps file names unique, so of two embedded files with the same name
            // the later one remains.
            result->add(file.fileName, core::Value(content.get()), file.mimeType, static_cast<uint32_t>(file.relationship));
        }
    });
}

void PDFReader::verifySignaturesTask(core::Value& result, IUnknown* cryptoManager)
{
    // Cleared first, so a failed check can't leave an earlier answer in result.
    result.clear();
    wrappingFailures([&] { result = openParser()->verifySignatures(cryptoManager); });
}

void PDFReader::verifySignatureTask(core::Value& result, IUnknown* cryptoManager, const std::u16string& name)
{
    result.clear();
    wrappingFailures([&] { result = openParser()->verifySignature(cryptoManager, name); });
}

void PDFReader::getSignatureDescriptionsTask(core::Value& result, IUnknown* cryptoManager)
{
    result.clear();
    wrappingFailures([&] {
        std::vector<PDFSignatureDescriptionRecord> records;
        // When the parser reports no descriptions, result stays cleared and no array is made.
        if (!openParser()->getSignatureDescriptions(records)) return;
        const core::ComPtr<core::IArrayValue> array = createValueArray();
        if (!array) throw core::Exception(u"no array can be made in this process");
        // Inserting at the current count appends, so the array follows the order of the records.
        for (const PDFSignatureDescriptionRecord& record : records)
            array->insert(array->count(), core::Value(describe(record, cryptoManager).get()));
        // Assigned only once the array is full; an exception on the way leaves result cleared.
        result = core::Value(core::query<core::IValue>(array.get()).get());
    });
}

// ---- Methods ----

bool PDFReader::openMethod(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    open(arguments);
    return true;
}

bool PDFReader::getAttachmentsMethod(int, core::GenericValue* result, const core::ArgumentList&)
{
    requireSource();
    core::ComPtr<IPDFAttachmentCollection> collection;
    getAttachmentsTask(collection);
    if (result) {
        if (collection)
            result->assign(core::Value(core::query<core::IValue>(collection.get()).get()));
        else
            result->clear();
    }
    return true;
}

bool PDFReader::verifySignaturesMethod(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    requireSource();
    const core::ComPtr<IUnknown> manager = cryptoManagerArgument(arguments, 0);
    // The answer is collected in a local and written out only after the task returns, so an
    // exception leaves the script's output variable untouched.
    core::Value answer;
    verifySignaturesTask(answer, manager.get());
    setOutput(arguments, 1, answer);
    return true;
}

bool PDFReader::verifySignatureMethod(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    requireSource();
    const core::GenericValue* name = argumentAt(arguments, 0);
    // Only the type is checked here; an empty string goes on to the parser.
    if (!name || !name->isString()) core::parameter_type_mismatch(0);
    const core::ComPtr<IUnknown> manager = cryptoManagerArgument(arguments, 1);
    core::Value answer;
    verifySignatureTask(answer, manager.get(), name->getString());
    setOutput(arguments, 2, answer);
    return true;
}

bool PDFReader::getSignatureDescriptionsMethod(int, core::GenericValue* result, const core::ArgumentList& arguments)
{
    requireSource();
    const core::ComPtr<IUnknown> manager = cryptoManagerArgument(arguments, 0);
    core::Value answer;
    getSignatureDescriptionsTask(answer, manager.get());
    // A caller that wants no result passes null, and the finished answer is dropped.
    if (result) result->assign(answer);
    return true;
}

bool PDFReader::closeMethod(int, core::GenericValue*, const core::ArgumentList&)
{
    // Releases the reader's reference to the stream. Closing a reader that was never opened, or
    // closing twice, also succeeds; reading methods then raise the error of requireSource until
    // the next Open.
    source_ = nullptr;
    return true;
}

bool PDFReader::beginMethod(int methodIndex, core::GenericValue*, const core::ArgumentList& arguments)
{
    // One handler serves all Begin rows, told apart by methodIndex. outputIndexOf works with plain
    // method numbers, so the row's id is converted first: BeginVerifySignatures is row 10, but
    // outputIndexOf knows that method as 2.
    pdfscript::startNotifying(this, methodIndex, arguments, outputIndexOf(pdfscript::beginRowMethod(methodIndex)));
    return true;
}

bool PDFReader::asyncMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments)
{
    // Works as beginMethod does, with the conversion for Async rows, but gives the started
    // operation back as the method's result.
    const core::Value started =
        pdfscript::startReturning(this, methodIndex, arguments, outputIndexOf(pdfscript::asyncRowMethod(methodIndex)));
    if (result) result->assign(started);
    return true;
}

}  // namespace tabra
