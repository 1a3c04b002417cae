// The signature fields of a document: the signed ones with their byte ranges and signature bytes,
// and every one with its name, date, page, rectangle and certification rights.
#include <algorithm>
#include <cmath>

#include "core/Narrow.h"
#include "pdfread/PDFCharStream.h"
#include "pdfread/PDFDate.h"
#include "pdfread/PDFParser.h"
#include "pdfread/PDFParserException.h"
#include "pdfread/PDFValueConversions.h"

namespace tabra {

namespace {

// A PDF point is 1/72 inch and an inch is 25.4 mm, so this is 72 / 25.4. Dividing points by it
// gives millimetres.
constexpr double kPointsPerMillimetre = 2.834645669291339;

// The name is compared with its leading slash. A missing key, or a value that is not itself a
// name, gives false; a reference is not followed.
bool hasName(const PDFDictionaryValue& dictionary, std::string_view key, std::string_view name)
{
    const PDFObject* value = dictionary.find(key);
    return value && value->is(kPDFName) && value->bytes() == name;
}

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. Results beyond the range are held at
// its ends, because casting such a double to int32_t is undefined.
int32_t roundToInt(double value)
{
    const double rounded = std::round(value);
    // The negated comparison also catches NaN, which compares false with everything and so comes
    // out as the minimum.
    if (!(rounded > std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (!(rounded < std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded);
}

// A /ByteRange of four numbers; false for anything else, a shorter array included.
bool readByteRange(const PDFObject* value, std::array<int64_t, 4>& out)
{
    // A longer array passes and only its first four elements are read. On false, out keeps what it
    // held.
    if (!value || !value->is(kPDFArray) || value->array().size() < 4)
        return false;
    for (size_t i = 0; i < 4; ++i)
        out[i] = pdf::toInteger(value->array()[i]);
    return true;
}

// Null unless /Contents is a hexadecimal string. getSignatures drops the field on null, while
// getSignatureDescriptions keeps its record without signature bytes.
core::ComPtr<core::IByteStream> signatureBytes(const PDFDictionary& signature)
{
    const PDFObject* contents = signature.find("/Contents");
    if (!contents || !contents->is(kPDFHexString))
        return nullptr;
    return pdf::hexDecodeToStream(contents->bytes());
}

// What a /SigRef dictionary certifies: its /TransformMethod and the /P of its parameters (1 when
// they give none).
void readSigRef(const PDFDictionaryValue& sigRef, std::string& method, int32_t& permissions)
{
    // Set before the early return below, so a reference without usable /TransformParams still
    // reports 1. The method is left untouched when /TransformMethod is missing; the caller passes
    // it in empty, which matches no known method.
    permissions = 1;
    if (const PDFObject* name = sigRef.find("/TransformMethod"); name && name->is(kPDFName))
        method = name->bytes();
    const PDFObject* parameters = sigRef.find("/TransformParams");
    if (!parameters || !parameters->is(kPDFDictionary) || !hasName(parameters->dictionary(), "/Type", "/TransformParams"))
        return;
    if (const PDFObject* p = parameters->dictionary().find("/P"); p && p->is(kPDFInteger))
        permissions = p->integer();
}

}  // namespace

// Unsigned fields are included: a field's /V is not looked at here, so callers resolve it
// themselves to tell the two apart.
std::vector<PDFTerminalField> PDFParser::signatureFields()
{
    return filterWidgetFields("/Sig", getAcroFormFields(getCatalog()));
}

// Only fields whose /V resolves, with a readable /ByteRange and hexadecimal /Contents, give a
// record; the others are passed over without an error. Records are appended in field order, so the
// result can be shorter than signatureFields().
void PDFParser::getSignatures(std::vector<PDFSignatureRecord>& signatures)
{
    for (const PDFTerminalField& field : signatureFields()) {
        PDFStreamObject signature;
        if (!resolve(field.field.dictionary.find("/V"), signature))
            continue;
        PDFSignatureRecord record;
        if (!readByteRange(signature.dictionary.find("/ByteRange"), record.byteRange))
            continue;
        record.signatureData = signatureBytes(signature.dictionary);
        if (!record.signatureData)
            continue;
        record.fieldName = pdf::decodeTextString(field.fullName);
        // The find cannot give null here: signatureBytes returned a stream, which it does only
        // after finding /Contents as a hexadecimal string.
        record.coversRevision = coversRevision(record.byteRange, signature.dictionary.find("/Contents")->bytes());
        signatures.push_back(std::move(record));
    }
}

// A certification names its rights in a /DocMDP reference (P 1 to 3: none, form filling and
// signing, also annotations); a /UR or /FieldMDP reference, or a /DocMDP of another P, certifies
// with no rights. An approval signature may lock the document through its field's /Lock.
static void readSignatureReferences(PDFParser& parser, const PDFDictionary& field, const PDFDictionary& signature,
                                    PDFSignatureDescriptionRecord& record)
{
    // The first reference with one of the three known methods decides and returns, so later
    // references and the field's /Lock are not looked at. Elements that are not direct /SigRef
    // dictionaries are skipped.
    if (const PDFObject* references = signature.find("/Reference"); references && references->is(kPDFArray)) {
        for (size_t i = 0; i < references->array().size(); ++i) {
            const PDFObject& element = references->array()[i];
            if (!element.is(kPDFDictionary) || !hasName(element.dictionary(), "/Type", "/SigRef"))
                continue;
            std::string method;
            int32_t permissions = 1;
            readSigRef(element.dictionary(), method, permissions);
            if (method != "/DocMDP" && method != "/UR" && method != "/FieldMDP")
                continue;
            record.signatureType = 1;
            // P is shifted to start at 0: /DocMDP with P 2 gives access 1 and with P 3 gives 2,
            // while P 4, or /UR with P 3, gives 0.
            record.access = method == "/DocMDP" && permissions >= 1 && permissions <= 3 ? permissions - 1 : 0;
            return;
        }
    }
    // Reached only when no reference certified the document. The lock belongs to the field's
    // dictionary, not to the signature's, and counts only when its /Action is /All.
    PDFStreamObject lock;
    if (parser.resolve(field.find("/Lock"), lock)) {
        const PDFObject* type = lock.dictionary.find("/Type");
        const PDFObject* action = lock.dictionary.find("/Action");
        if (type && type->is(kPDFName) && type->bytes() == "/SigFieldLock" && action && action->is(kPDFName) &&
            action->bytes() == "/All")
            record.access = true;
    }
}

// Unlike getSignatures, this gives a record for every signature field, signed or not. An unsigned
// one carries just its name, page and rectangle, and a signed one needs no readable /ByteRange.
bool PDFParser::getSignatureDescriptions(std::vector<PDFSignatureDescriptionRecord>& descriptions)
{
    const PDFStreamObject catalog = getCatalog();
    const std::vector<PDFTerminalField> fields = filterWidgetFields("/Sig", getAcroFormFields(catalog));
    // The page list is needed only for fields to place.
    std::vector<PDFStreamObject> pages;
    // Without a /Pages entry the list stays empty and each field gets page index -1. A tree that
    // is present but unreadable throws instead, since the fields could not be placed on it.
    if (const PDFObject* tree = catalog.dictionary.find("/Pages"); tree && !fields.empty()) {
        PDFStreamObject root;
        const PDFReference& reference = tree->reference();
        if (!getObject(reference.number, reference.generation, root) || !collectPages(root, pages))
            throw PDFParserException(PDFParserException::kInvalidFormat, "IDS_PDFPARSEREXCEPTION_INVALID_FORMAT",
                                     u"the page tree cannot be read");
    }
    for (const PDFTerminalField& field : fields) {
        PDFSignatureDescriptionRecord record;
        record.fieldName = pdf::decodeTextString(field.fullName);
        PDFStreamObject signature;
        const bool signedField = resolve(field.field.dictionary.find("/V"), signature);
        if (signedField) {
            record.signatureData = signatureBytes(signature.dictionary);
            if (const PDFObject* date = signature.dictionary.find("/M"); date && date->is(kPDFLiteralString))
                record.signingDate = pdf::parseDate(date->bytes());
        }
        // The page index has to be set before placeRectangle, which reads it from the record to
        // choose the page box.
        record.pageIndex = pageIndexOf(field.widget, pages);
        placeRectangle(field.widget, pages, record);
        if (signedField)
            readSignatureReferences(*this, field.field.dictionary, signature.dictionary, record);
        descriptions.push_back(std::move(record));
    }
    return true;
}

// True when the signed bytes start at 0, leave out exactly the /Contents string and end at an
// end-of-file marker. With 16384 digits, the range 0, 1000, 17386, 500 fits: the gap is 16386
// bytes, the digits plus "<" and ">", and the end is 17886. The end may lie before the end of the
// file, so a signature still passes after later updates are appended.
bool PDFParser::coversRevision(const std::array<int64_t, 4>& range, const std::string& contentsDigits)
{
    const uint64_t size = stream_->seek(0, core::SeekOrigin::End);
    const int64_t gapStart = range[1];
    const int64_t gapEnd = range[2];
    const int64_t end = range[2] + range[3];
    if (range[0] != 0 || gapStart <= 0 || range[3] < 0 || end > static_cast<int64_t>(size) ||
        gapEnd - gapStart != static_cast<int64_t>(contentsDigits.size()) + 2)
        return false;
    const auto bytesAt = [&](int64_t offset, size_t length) {
        std::string bytes;
        pdf::readAt(*stream_, static_cast<uint64_t>(offset), bytes, length);
        return bytes;
    };
    // The gap must hold this signature's own digits byte for byte. A gap of the right length at
    // another place in the file fails here.
    if (bytesAt(gapStart, static_cast<size_t>(gapEnd - gapStart)) != "<" + contentsDigits + ">")
        return false;
    // Sixteen bytes hold the five of the marker and up to eleven line-end bytes after it. A second
    // part shorter than five bytes cannot hold the marker and gives false.
    const size_t tailLength = static_cast<size_t>(std::min<int64_t>(range[3], 16));
    std::string tail = bytesAt(end - static_cast<int64_t>(tailLength), tailLength);
    while (!tail.empty() && (tail.back() == '\n' || tail.back() == '\r'))
        tail.pop_back();
    return tail.size() >= 5 && tail.compare(tail.size() - 5, 5, "%%EOF") == 0;
}

// The result is a 0-based index into pages, or -1 when no page claims the widget.
int32_t PDFParser::pageIndexOf(const PDFStreamObject& widget, const std::vector<PDFStreamObject>& pages)
{
    // Only object numbers are compared, not generations. A /P that matches no listed page falls
    // through to the /Annots search.
    if (const PDFObject* page = widget.dictionary.find("/P"); page && page->is(kPDFReference)) {
        for (size_t i = 0; i < pages.size(); ++i) {
            if (pages[i].number == page->reference().number) return core::narrow<int32_t>(i);
        }
    }
    // /P may be left out: the page is the one whose /Annots lists the widget.
    for (size_t i = 0; i < pages.size(); ++i) {
        const PDFObject* annotations = pages[i].dictionary.find("/Annots");
        std::vector<PDFReference> references;
        uint32_t number = 0;
        uint32_t generation = 0;
        if (!annotations || !collectReferences(*annotations, references, number, generation))
            continue;
        for (const PDFReference& reference : references) {
            if (reference.number == widget.number) return core::narrow<int32_t>(i);
        }
    }
    return -1;
}

void PDFParser::placeRectangle(const PDFStreamObject& widget, const std::vector<PDFStreamObject>& pages,
                               PDFSignatureDescriptionRecord& record)
{
    const PDFObject* rect = widget.dictionary.find("/Rect");
    PDFPageBox r;
    // Without a readable /Rect the record's rectangle stays as it was.
    if (!rect || !rect->is(kPDFArray) || !readRect(*rect, r))
        return;
    // Corners may be written in any order.
    r = {std::min(r.left, r.right), std::min(r.bottom, r.top), std::max(r.left, r.right), std::max(r.bottom, r.top)};
    // With page index -1 the box keeps its initial values and the rectangle is measured from
    // those. Any other index must come from this same page list, as it is used without a range
    // check.
    PDFPageBox box;
    if (record.pageIndex >= 0)
        getPageBox(pages[static_cast<size_t>(record.pageIndex)], box);
    const double k = kPointsPerMillimetre;
    // PDF coordinates grow upwards while the result is measured down from the top of the box, so
    // the vertical edges are subtracted from box.top. With a box left of 0 and top of 842, the
    // /Rect 100 700 200 750 gives left 35, top 32, right 71, bottom 50. Each edge is rounded by
    // itself, so the width here is 36 although 100 points alone round to 35.
    record.rectangle.left = roundToInt((r.left - box.left) / k);
    record.rectangle.top = roundToInt((box.top - r.top) / k);
    record.rectangle.right = roundToInt((r.right - box.left) / k);
    record.rectangle.bottom = roundToInt((box.top - r.bottom) / k);
}

}  // namespace tabra
