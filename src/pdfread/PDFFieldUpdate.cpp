#include "pdfread/PDFFieldUpdate.h"

#include <algorithm>

#include "pdf/PdfFormFields.h"
#include "pdfread/PDFObjectWriter.h"
#include "pdfread/PDFParser.h"
#include "pdfread/PDFParserException.h"

namespace tabra {

namespace {

// What collectReferences answers as the number of an array written in place.
constexpr uint32_t kDirect = ~uint32_t{0};

bool isIdentity(const PDFObjectIdentity& identity) { return identity.number >= 0 && identity.generation >= 0; }

pdf::ObjectId idOf(const PDFObjectIdentity& identity)
{
    return {static_cast<uint32_t>(identity.number), static_cast<uint32_t>(identity.generation)};
}

PDFObject literalString(std::string text)
{
    PDFObject value;
    value.setBytes(kPDFLiteralString, std::move(text));
    return value;
}

PDFObject dictionaryValue(const PDFDictionary& dictionary)
{
    PDFDictionaryValue value;
    for (const PDFName& name : dictionary.names())
        value.set(name, *dictionary.find(name));
    PDFObject out;
    out.setDictionary(std::move(value));
    return out;
}

// The form dictionary as it stands, given through a reference or in place; empty for none.
PDFDictionary readForm(PDFParser& parser, const PDFStreamObject& catalog)
{
    PDFStreamObject form;
    if (parser.resolveDictionary(catalog.dictionary.find("/AcroForm"), form))
        return form.dictionary;
    return {};
}

// The old /Fields with the widget after them (once).
std::vector<pdf::ObjectId> fieldsWith(PDFParser& parser, const PDFDictionary& form, pdf::ObjectId widget)
{
    std::vector<pdf::ObjectId> fields;
    std::vector<PDFReference> old;
    uint32_t number = 0;
    uint32_t generation = 0;
    if (const PDFObject* value = form.find("/Fields"); value && parser.collectReferences(*value, old, number, generation)) {
        for (const PDFReference& reference : old)
            fields.push_back({reference.number, reference.generation});
    }
    const bool listed = std::any_of(fields.begin(), fields.end(), [&](const pdf::ObjectId& field) {
        return field.number == widget.number && field.generation == widget.generation;
    });
    if (!listed) fields.push_back(widget);
    return fields;
}

// The nested dictionary under the key of the resources, as a top-level copy (empty for none).
PDFDictionary subDictionary(PDFParser& parser, const PDFDictionary& resources, std::string_view key)
{
    PDFStreamObject found;
    return parser.resolveDictionary(resources.find(key), found) ? found.dictionary : PDFDictionary();
}

// The form's /DR with the PDFDocEncoding encoding and the fonts /Helv and /ZaDb, each written as
// a new object where the form lacks it (encoding, then /Helv, then /ZaDb).
PDFDictionary resourcesWithFormFonts(PDFIncrementalUpdate& update, const PDFDictionary& form)
{
    PDFParser& parser = update.parser();
    const PDFAcroFormResources present = parser.readAcroFormResources(update.catalog());
    PDFStreamObject resourcesObject;
    PDFDictionary resources;
    if (parser.resolveDictionary(form.find("/DR"), resourcesObject)) resources = resourcesObject.dictionary;
    PDFDictionary encodings = subDictionary(parser, resources, "/Encoding");
    PDFDictionary fonts = subDictionary(parser, resources, "/Font");
    pdf::ObjectId encoding{0, 0};
    if (isIdentity(present.encoding)) {
        encoding = idOf(present.encoding);
    } else {
        encoding = {pdf::writePdfDocEncoding(update.state(), update.stream()), 0};
        encodings.set("/PDFDocEncoding", pdf::referenceTo(encoding));
    }
    if (!isIdentity(present.helvetica))
        fonts.set("/Helv", pdf::referenceTo({pdf::writeHelvFont(update.state(), update.stream(), encoding.number), 0}));
    if (!isIdentity(present.zapfDingbats))
        fonts.set("/ZaDb", pdf::referenceTo({pdf::writeZadbFont(update.state(), update.stream(), encoding.number), 0}));
    resources.set("/Encoding", dictionaryValue(encodings));
    resources.set("/Font", dictionaryValue(fonts));
    return resources;
}

}  // namespace

bool readFieldPage(PDFParser& parser, const PDFStreamObject& catalog, int32_t pageNumber, PDFFieldPage& out)
{
    if (!parser.findPage(catalog, pageNumber, out.page))
        throw PDFParserException(PDFParserException::kInvalidPageNumber, "IDS_PDFPARSEREXCEPTION_INVALID_PAGE_NUMBER");
    const PDFObject* type = out.page.dictionary.find("/Type");
    if (type && type->is(kPDFName) && type->bytes() != "/Page") return false;
    if (!parser.getPageBox(out.page, out.box)) return false;
    out.pdfaPart = parser.readMetadata(catalog);
    if (const PDFObject* annotations = out.page.dictionary.find("/Annots")) {
        uint32_t number = kDirect;
        uint32_t generation = kDirect;
        if (!parser.collectReferences(*annotations, out.annotations, number, generation)) return false;
        if (number != kDirect) out.annotationArray = {number, generation};
    }
    return true;
}

std::vector<PDFStreamObject> widgetsOnPage(const std::vector<PDFTerminalField>& fields, const PDFFieldPage& page)
{
    std::vector<PDFStreamObject> widgets;
    for (const PDFTerminalField& field : fields) {
        const PDFObject* owner = field.widget.dictionary.find("/P");
        if (owner && owner->is(kPDFReference) && owner->reference().number == page.page.number)
            widgets.push_back(field.widget);
    }
    return widgets;
}

pdf::ObjectId writeFieldOnPage(PDFIncrementalUpdate& update, PDFFieldPage& page, pdf::ObjectId widget,
                               bool signatureFlags)
{
    PDFParser& parser = update.parser();
    std::vector<pdf::ObjectId> annotations;
    for (const PDFReference& reference : page.annotations)
        annotations.push_back({reference.number, reference.generation});
    annotations.push_back(widget);
    const pdf::ObjectId arrayId = page.annotationArray.number == pdf::kNewObject
                                      ? page.annotationArray
                                      : PDFIncrementalUpdate::replacement(page.annotationArray.number,
                                                                          page.annotationArray.generation);
    const pdf::ObjectId array = update.writeReferenceArray(arrayId, annotations);

    PDFDictionary form = readForm(parser, update.catalog());
    form.set("/Fields", pdf::referenceArray(fieldsWith(parser, form, widget)));
    const PDFDictionary resources = resourcesWithFormFonts(update, form);
    form.set("/DR", dictionaryValue(resources));
    if (!form.find("/DA")) form.set("/DA", literalString("/Helv 0 Tf 0 g"));
    if (signatureFlags) {
        PDFObject flags;
        flags.setInteger(3);
        form.set("/SigFlags", flags);
    }
    const PDFAcroFormResources present = parser.readAcroFormResources(update.catalog());
    const pdf::ObjectId formId =
        isIdentity(present.form) ? PDFIncrementalUpdate::replacement(static_cast<uint32_t>(present.form.number),
                                                                    static_cast<uint32_t>(present.form.generation))
                                 : pdf::ObjectId{pdf::kNewObject, pdf::kNewObject};
    const pdf::ObjectId written = update.writeDictionaryObject(formId, {}, form);

    page.page.dictionary.set("/Annots", pdf::referenceTo(array));
    update.writeDictionaryObject({page.page.number, page.page.generation}, "Page", page.page.dictionary);
    return written;
}

pdf::ObjectId writeCatalogWithForm(PDFIncrementalUpdate& update, pdf::ObjectId form, const PDFDictionary& extra)
{
    PDFDictionary catalog = update.catalog().dictionary;
    catalog.set("/AcroForm", pdf::referenceTo(form));
    for (const PDFName& name : extra.names())
        catalog.set(name, *extra.find(name));
    return update.writeDictionaryObject(PDFIncrementalUpdate::replacement(update.catalog()), "Catalog", catalog);
}

void setWidgetRect(const core::Rect& placement, double (&rect)[4])
{
    rect[0] = std::min(placement.left, placement.right);
    rect[1] = std::min(placement.top, placement.bottom);
    rect[2] = std::max(placement.left, placement.right);
    rect[3] = std::max(placement.top, placement.bottom);
}

}  // namespace tabra
