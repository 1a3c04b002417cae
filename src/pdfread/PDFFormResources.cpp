// What the interactive form gives a new field: a name no field carries yet, and the form
// dictionary and resources an update refers to instead of writing them again.
#include <string>
#include <unordered_set>

#include "core/Converter.h"
#include "core/String.h"
#include "model/common/ResourceText.h"
#include "pdfread/PDFParser.h"
#include "pdfread/PDFValueConversions.h"

namespace tabra {

namespace {

// A number past the signed range turns negative and reads as no identity: the update then writes a
// resource of its own in its place.
PDFObjectIdentity identityOf(const PDFReference& reference)
{
    return {static_cast<int32_t>(reference.number), static_cast<int32_t>(reference.generation)};
}

// The reference under the name of a resource dictionary, when there is one; code 6 for another kind.
void readResource(const PDFDictionary& resources, std::string_view name, PDFObjectIdentity& out)
{
    if (const PDFObject* value = resources.find(name)) out = identityOf(value->reference());
}

}  // namespace

std::string PDFParser::makeSignatureName(const std::vector<PDFStreamObject>& fields)
{
    std::unordered_set<std::u16string> taken;
    for (const PDFStreamObject& field : fields) {
        // A hexadecimal /T names its field as well as a literal one.
        const PDFObject* name = field.dictionary.find("/T");
        if (name && (name->is(kPDFLiteralString) || name->is(kPDFHexString))) taken.insert(pdf::textOf(*name));
    }
    const std::u16string word = loadResourceString("IDS_PDF_SIGNATURE_NAME");
    for (uint64_t n = 1;; ++n) {
        std::u16string candidate = word + core::widen(std::to_string(n));
        if (!taken.count(candidate)) return core::Converter::system().narrow(candidate);
    }
}

PDFAcroFormResources PDFParser::readAcroFormResources(const PDFStreamObject& catalog)
{
    PDFAcroFormResources out;
    const PDFObject* formReference = catalog.dictionary.find("/AcroForm");
    if (!formReference || !formReference->is(kPDFReference)) return out;
    out.form = identityOf(formReference->reference());
    PDFStreamObject form;
    PDFStreamObject resources;
    if (!resolve(formReference, form) || !resolveDictionary(form.dictionary.find("/DR"), resources)) return out;
    PDFStreamObject encodings;
    if (resolveDictionary(resources.dictionary.find("/Encoding"), encodings))
        readResource(encodings.dictionary, "/PDFDocEncoding", out.encoding);
    PDFStreamObject fonts;
    if (resolveDictionary(resources.dictionary.find("/Font"), fonts)) {
        readResource(fonts.dictionary, "/Helv", out.helvetica);
        readResource(fonts.dictionary, "/ZaDb", out.zapfDingbats);
    }
    return out;
}

}  // namespace tabra
