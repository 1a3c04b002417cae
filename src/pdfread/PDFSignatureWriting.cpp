// Signing a PDF file by incremental update. The update (signature dictionary with its reserved
// /ByteRange and /Contents, an optional lock or appearance, the widget, the annotation array, the
// form, the page, the catalog and the cross-reference section) is built in memory after the
// file's last byte; the provider signs the file and the update around /Contents, read through a
// view of the two; only when the signature fits its room is it written in, and the update then
// joins the file in one write. A failure on the way leaves the file as it was.
#include <algorithm>
#include <string>

#include "core/Converter.h"
#include "core/Cryptography.h"
#include "core/Date.h"
#include "core/Settings.h"
#include "core/String.h"
#include "pdf/PdfFormFields.h"
#include "pdf/PdfWriterText.h"
#include "pdfread/PDFFieldUpdate.h"
#include "pdfread/PDFIncrementalUpdate.h"
#include "pdfread/PDFObjectWriter.h"
#include "pdfread/PDFParser.h"
#include "pdfread/PDFParserException.h"
#include "pdfread/PDFSignatureWriting.h"
#include "pdfread/PDFUpdatedFileView.h"
#include "pdfread/PDFValueConversions.h"
#include "pdfread/PDFVisibleObject.h"

namespace tabra {

namespace {

// 132 is 4 (print) plus 128 (locked).
constexpr int32_t kSignatureAnnotationFlags = 132;  // printed and locked
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Seeking by 0 from the current place moves nothing and yields the position. On the update's
// stream this is an offset in the finished file, not in the pending bytes.
int64_t positionOf(core::IByteStream* stream) { return static_cast<int64_t>(stream->seek(0, core::SeekOrigin::Current)); }

// filterName goes in as it is after the slash, so the caller must pass a name already escaped and
// without its own slash.
void writePropBuild(core::IByteStream* stream, const std::string& filterName)
{
    const core::Date now = core::Date::getCurrentDate();
    pdf_write_bytes(stream, "/Prop_Build <<\n/App <<\n/Name /" + pdf::escapeNameW(pdf::producerName()) + "\n>>\n");
    pdf_write_bytes(stream, "/Filter <<\n/Name /" + filterName + "\n/R 1\n");
    // Month 1 gives index 0 and month 12 gives 11. Adding 11 before the remainder keeps the index
    // inside the table even for month 0, where subtracting 1 would not.
    pdf::writeFormatted(stream, "/Date (%s %02d %04d %02d:%02d:%02d)\n", kMonths[(now.getMonth() + 11) % 12],
                        now.getMonthDay(), now.getYear(), now.getHour(), now.getMinute(), now.getSecond());
    pdf_write_bytes(stream, ">>\n/PubSec <<\n/NonEFontNoWarn true\n>>\n>>\n");
}

// The DocMDP transform of a certification: /P 1, 2 or 3 for permissions 0, 1 or 2.
void writeSigRef(core::IByteStream* stream, int32_t permissions)
{
    pdf_write_bytes(stream, "/Reference [\n<<\n/Type /SigRef\n/TransformMethod /DocMDP\n/TransformParams <<\n"
                            "/Type /TransformParams\n/P ");
    if (permissions >= 0 && permissions <= 2) pdf_write_bytes(stream, std::to_string(permissions + 1));
    pdf_write_bytes(stream, "\n/V /1.2\n>>\n>>\n]\n");
}

// Notes the offsets of the reserved places while writing them. They stay right only because later
// steps overwrite these places and never insert or remove bytes.
void writeSignatureDictionary(PDFIncrementalUpdate& update, const std::string& filterName, bool certifying,
                              int32_t permissions, PDFSignaturePlaceholders& out)
{
    core::IByteStream* stream = update.stream();
    out.signatureObject = {pdf::beginNewObject(update.state(), stream, "Sig"), 0};
    pdf_write_bytes(stream, "/Filter /" + filterName + "\n/SubFilter /adbe.pkcs7.detached\n");
    pdf_write_bytes(stream, "/M (" + pdf::formatDate(core::Date::getCurrentDate()) + ")\n");
    writePropBuild(stream, filterName);
    if (certifying) writeSigRef(stream, permissions);
    pdf_write_bytes(stream, "/ByteRange ");
    out.byteRangeOffset = positionOf(stream);
    // The blanks hold the room for an array whose numbers are unknown until the update is
    // complete.
    pdf_write_bytes(stream, std::string(kByteRangeBlanks, ' ') + "\n/Contents");
    // Taken before the "<", and contentsEnd after the ">", so the angle brackets fall outside the
    // signed ranges together with the digits.
    out.contentsStart = positionOf(stream);
    pdf_write_bytes(stream, "<" + std::string(kSignatureDigits, '0') + ">");
    out.contentsEnd = positionOf(stream);
    pdf_write_bytes(stream, "\n");
    pdf::endObject(stream);
}

// Returns the id the signature field's value refers to, so it has to run before the widget is
// written.
pdf::ObjectId writeFieldLock(PDFIncrementalUpdate& update)
{
    const uint32_t number = pdf::beginNewObject(update.state(), update.stream(), "SigFieldLock");
    pdf_write_bytes(update.stream(), "/Action /All\n/P 1\n");
    pdf::endObject(update.stream());
    return {number, 0};
}

// Text over the finished update's bytes at the file offset, which lies inside a reserved place.
void fillIn(PDFIncrementalUpdate& update, int64_t offset, const std::string& text)
{
    // The pending bytes begin where the file ends: with a file of 1000 bytes, offset 1200 is index
    // 200. The copy overwrites and does not grow the buffer or check its end, so callers must make
    // sure the text fits.
    std::vector<uint8_t>& bytes = update.pendingBytes();
    const uint64_t at = static_cast<uint64_t>(offset) - update.fileSize();
    std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// "[0 a b c]" in C-locale digits over the start of the reserved blanks.
void patchByteRange(PDFIncrementalUpdate& update, const PDFSignaturePlaceholders& placeholders)
{
    // Blanks left over after the "]" are plain white space to a PDF reader and keep every later
    // offset unchanged.
    const std::array<int64_t, 4>& range = placeholders.byteRange;
    fillIn(update, placeholders.byteRangeOffset,
           "[" + std::to_string(range[0]) + " " + std::to_string(range[1]) + " " + std::to_string(range[2]) + " " +
               std::to_string(range[3]) + "]");
}

// The signature's bytes as lower-case hexadecimal digits at the start of the reserved zeros;
// false, with nothing written, when the signature cannot be read whole.
bool hexEncode(PDFIncrementalUpdate& update, const PDFSignaturePlaceholders& placeholders, core::IByteStream& signature)
{
    // The end position gives the size; the rewind is needed because the read below starts at the
    // current position.
    const uint64_t size = signature.seek(0, core::SeekOrigin::End);
    signature.seek(0, core::SeekOrigin::Begin);
    std::string bytes(static_cast<size_t>(size), '\0');
    size_t read = 0;
    // A read may deliver fewer bytes than asked for, so it repeats until the buffer is full or a
    // read gives 0.
    for (size_t n; read < bytes.size() && (n = signature.read(bytes.data() + read, bytes.size() - read)) != 0;) read += n;
    if (read != bytes.size()) return false;
    static const char kDigits[] = "0123456789abcdef";
    std::string digits;
    digits.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // The high half comes first: byte 0xAF becomes "af". Without the cast to unsigned, bytes
        // from 0x80 up could be negative where char is signed and index outside the table.
        digits += kDigits[static_cast<uint8_t>(c) >> 4];
        digits += kDigits[static_cast<uint8_t>(c) & 0x0F];
    }
    // Digits beyond the signature remain zeros, so /Contents keeps its reserved length and the
    // byte range stays true.
    fillIn(update, placeholders.digitsOffset, digits);
    return true;
}

// The signature fields among the form's, and code 10 or 12 where the request collides with them.
std::vector<PDFTerminalField> checkSignatureFields(const std::vector<PDFTerminalField>& formFields,
                                                   const PDFSignatureRequest& request)
{
    // Runs before anything is written, so a collision throws while there is no update to undo. The
    // name test reads each field's own /T, skips fields where it is missing or not a string, and
    // does not apply when the request leaves the name empty.
    std::vector<PDFTerminalField> fields = PDFParser::filterWidgetFields("/Sig", formFields);
    for (const PDFTerminalField& field : fields) {
        const PDFObject* name = field.field.dictionary.find("/T");
        if (!request.fieldName.empty() && name && (name->is(kPDFLiteralString) || name->is(kPDFHexString)) &&
            pdf::textOf(*name) == request.fieldName)
            throw PDFParserException(PDFParserException::kNotUniqueSignatureName,
                                     "IDS_PDFPARSEREXCEPTION_NOT_UNIQUE_SIGNATURE_NAME", request.fieldName);
    }
    // Only the presence of a signature field counts here; whether it already holds a signature is
    // not asked.
    if (request.signatureType == kCertificationSignature && !fields.empty())
        throw PDFParserException(PDFParserException::kNotUniqueCertificationSignature,
                                 "IDS_PDFPARSEREXCEPTION_NOT_UNIQUE_CERTIFICATION_SIGNATURE");
    return fields;
}

std::vector<PDFStreamObject> fieldObjects(const std::vector<PDFTerminalField>& fields)
{
    std::vector<PDFStreamObject> objects;
    for (const PDFTerminalField& field : fields) objects.push_back(field.field);
    return objects;
}

}  // namespace

// Maps the crypto provider's name to a filter through the settings, ignoring case; the first match
// wins. Without a manager, a description or a match, the default filter is used.
std::string PDFParser::signatureFilterName(IUnknown* cryptoManager)
{
    const core::ComPtr<core::ICryptoManager> manager = core::query<core::ICryptoManager>(cryptoManager);
    if (manager) {
        const core::Value description = manager->providerDescription();
        if (const core::ComPtr<core::IProviderDescription> provider =
                core::query<core::IProviderDescription>(description.getIValue())) {
            const std::u16string name = provider->name();
            for (const core::SignatureFilter& filter : core::settings().signatureFilters()) {
                // The slash is put in front for safeName and cut off again, because the writers of
                // the signature dictionary add their own.
                if (core::compare_nocase(filter.providerName, name) == 0) return pdf::safeName("/" + filter.filter).substr(1);
            }
        }
    }
    return kDefaultSignatureFilter;
}

// Builds the complete update in memory with the byte range filled in and the signature digits
// still zero. Returns nothing when the update cannot begin, the page cannot be read or the
// appearance cannot be written; name collisions throw. The file itself is not appended to here, so
// the caller decides when that happens.
std::optional<PDFParser::SignatureUpdate> PDFParser::prepareSignatureUpdate(const PDFSignatureRequest& request,
                                                                          const std::string& filterName)
{
    std::optional<PDFIncrementalUpdate> update = PDFIncrementalUpdate::begin(*this);
    if (!update) return std::nullopt;
    const PDFStreamObject& catalog = update->catalog();
    PDFFieldPage page;
    if (!readFieldPage(*this, catalog, request.pageNumber, page)) return std::nullopt;
    const std::vector<PDFTerminalField> formFields = getAcroFormFields(catalog);
    const std::vector<PDFTerminalField> signatureFields = checkSignatureFields(formFields, request);
    // All of the form's fields go into the choice of a name, not just the signature fields.
    const std::string generatedName =
        request.fieldName.empty() ? makeSignatureName(fieldObjects(formFields)) : std::string();

    SignatureUpdate out{std::move(*update), {}};
    PDFIncrementalUpdate& writing = out.update;
    const bool certifying = request.signatureType != kApprovalSignature;
    writeSignatureDictionary(writing, filterName, certifying, request.permissions, out.placeholders);
    pdf::SignatureFieldValue value{out.placeholders.signatureObject, {pdf::kNewObject, 0}};
    // The lock belongs to approval signatures only; a certification states its permissions in its
    // /Reference instead. Its id must be in value before value is copied into the widget.
    if (!certifying && request.documentLock) value.lock = writeFieldLock(writing);

    pdf::PDFUpdateRecord widget;
    widget.fieldType = pdf::kSignatureField;
    widget.annotationFlags = kSignatureAnnotationFlags;
    widget.pageRef = {page.page.number, page.page.generation};
    widget.name = request.fieldName.empty() ? core::Converter::system().widen(generatedName) : request.fieldName;
    widget.value = value;
    // Without a presentation the widget has no appearance and keeps its default rectangle. With
    // one, the appearance comes first because the widget refers to it by id.
    if (request.presentation) {
        const std::optional<pdf::ObjectId> appearance =
            writePresentation(writing, request.presentation, request.left, request.top, request.width, request.height,
                              page, widgetsOnPage(signatureFields, page), widget.rect);
        if (!appearance) return std::nullopt;
        widget.appearanceRef = *appearance;
    }
    // From here each object needs the id of the one before: the widget goes into the page and the
    // form, the form into the catalog, and the catalog into the cross-reference section as root.
    const pdf::ObjectId widgetId{pdf::writeWidget(writing.state(), writing.stream(), widget), 0};
    const pdf::ObjectId form = writeFieldOnPage(writing, page, widgetId, true);

    PDFDictionary extra;
    if (certifying) {
        PDFDictionaryValue perms;
        if (const PDFObject* old = catalog.dictionary.find("/Perms"); old && old->is(kPDFDictionary)) perms = old->dictionary();
        perms.set("/DocMDP", pdf::referenceTo(out.placeholders.signatureObject));
        PDFObject permsValue;
        permsValue.setDictionary(std::move(perms));
        extra.set("/Perms", permsValue);
    }
    const pdf::ObjectId root = writeCatalogWithForm(writing, form, extra);
    // The new section takes the same form, stream or table, as the parser found in the file.
    writing.finish(root, hasXrefStream() ? PDFIncrementalUpdate::XrefForm::Stream : PDFIncrementalUpdate::XrefForm::Table);

    PDFSignaturePlaceholders& placeholders = out.placeholders;
    // The last length runs to the end of the file, so it is known only after finish. With
    // /Contents from 1200 to 1300 and an end at 2000, the range is 0, 1200, 1300, 700.
    const int64_t fileEnd = static_cast<int64_t>(writing.stream()->size());
    placeholders.byteRange = {0, placeholders.contentsStart, placeholders.contentsEnd, fileEnd - placeholders.contentsEnd};
    // One past the "<", at the first digit.
    placeholders.digitsOffset = placeholders.contentsStart + 1;
    // /ByteRange lies within the bytes it describes, so it has to be final before anything is
    // signed.
    patchByteRange(writing, placeholders);
    return out;
}

// Appends the update with the signature digits still zero and hands back where they are, for a
// caller that supplies the signature separately. out is set only on success.
bool PDFParser::writeSignatureUpdate(const PDFSignatureRequest& request, const std::string& filterName,
                                     PDFSignaturePlaceholders& out)
{
    std::optional<SignatureUpdate> prepared = prepareSignatureUpdate(request, filterName);
    if (!prepared) return false;
    prepared->update.append();
    out = prepared->placeholders;
    return true;
}

// Returns false when there is no signature provider, no update could be prepared or the signature
// could not be read back. An oversized signature throws code 14.
bool PDFParser::writeSignature(IUnknown* cryptoManager, const PDFSignatureRequest& request)
{
    const core::ComPtr<core::ISignatureProvider> provider = core::query<core::ISignatureProvider>(cryptoManager);
    if (!provider) return false;
    std::optional<SignatureUpdate> prepared = prepareSignatureUpdate(request, signatureFilterName(cryptoManager));
    if (!prepared) return false;
    PDFIncrementalUpdate& update = prepared->update;
    const PDFSignaturePlaceholders& placeholders = prepared->placeholders;

    const core::ComPtr<core::IByteStream> signedFile =
        PDFUpdatedFileView::create(stream(), update.fileSize(), update.stream());
    const core::ComPtr<core::IByteStream> signature = core::create_memory_stream();
    // These are the same two ranges that /ByteRange states. As they leave /Contents out, writing
    // the digits in afterwards does not change what was signed.
    provider->sign(*signedFile, {{0, placeholders.contentsStart}, {placeholders.contentsEnd, placeholders.byteRange[3]}},
                   *signature, request.certificate, true);
    const uint64_t length = signature->seek(0, core::SeekOrigin::End);
    // Must come before hexEncode, which writes two digits for each byte and relies on fillIn,
    // where no length is checked.
    if (length > kMaxSignatureBytes)
        throw PDFParserException(PDFParserException::kSignatureTooLong, "IDS_PDFPARSEREXCEPTION_SIGNATURE_TOO_LONG",
                                 core::widen(std::to_string(length) + " bytes"));
    if (!hexEncode(update, placeholders, *signature)) return false;
    // Comes last, since every step that can refuse or throw before it has touched only the pending
    // bytes.
    update.append();
    return true;
}

}  // namespace tabra
