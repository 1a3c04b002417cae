// The attachments of a document: the file dictionaries (/Type /Filespec) of the catalog's
// embedded-files name tree, leaves and intermediate nodes (/Kids) alike, with their embedded file
// streams.
#include <algorithm>

#include "core/String.h"
#include "pdfread/PDFParser.h"
#include "pdfread/PDFValueConversions.h"

namespace tabra {

namespace {

int32_t relationshipCode(const PDFObject* name)
{
    static constexpr const char* kNames[] = {"/Unspecified", "/Source", "/Data", "/Alternative", "/Supplement"};
    if (!name || !name->is(kPDFName))
        return 0;
    for (int32_t i = 0; i < 5; ++i) {
        if (name->bytes() == kNames[i])
            return i;
    }
    return 0;
}

// A MIME type written as a name: without its solidus, "#2F" read as "/".
std::u16string mimeTypeOf(const PDFObject* subtype)
{
    if (!subtype || !subtype->is(kPDFName) || subtype->bytes().empty())
        return {};
    std::string text = subtype->bytes().substr(1);
    for (size_t at; (at = text.find("#2")) != std::string::npos && at + 2 < text.size() &&
                    (text[at + 2] == 'f' || text[at + 2] == 'F');)
        text.replace(at, 3, "/");
    return core::widen(text);
}

}  // namespace

std::u16string PDFParser::getFileSpecName(const PDFDictionary& fileSpec)
{
    for (const char* key : {"/UF", "/F"}) {
        const PDFObject* name = fileSpec.find(key);
        if (name && (name->is(kPDFLiteralString) || name->is(kPDFHexString)))
            return pdf::textOf(*name);
    }
    return {};
}

bool PDFParser::readEmbeddedFiles(std::vector<PDFEmbeddedFile>& attachments)
{
    refuseEncrypted();
    PDFStreamObject catalog;
    PDFStreamObject names;
    PDFStreamObject tree;
    // The names dictionary and the tree's root may be written in place.
    if (!resolve(trailer().find("/Root"), catalog) || !resolveDictionary(catalog.dictionary.find("/Names"), names) ||
        !resolveDictionary(names.dictionary.find("/EmbeddedFiles"), tree))
        return false;
    std::set<uint32_t> visited{tree.number};
    return collectNameTreeFiles(tree, 0, visited, attachments);
}

bool PDFParser::collectNameTreeFiles(const PDFStreamObject& node, size_t depth, std::set<uint32_t>& visited,
                                     std::vector<PDFEmbeddedFile>& out)
{
    const PDFObject* names = node.dictionary.find("/Names");
    const PDFObject* kids = node.dictionary.find("/Kids");
    const bool hasNames = names && names->is(kPDFArray);
    const bool hasKids = kids && kids->is(kPDFArray);
    if (hasNames) {
        // The keys at even places are not needed: a file is named by its own file dictionary.
        for (size_t i = 0; i < names->array().size(); ++i) {
            PDFEmbeddedFile file;
            if (names->array()[i].is(kPDFReference) && readEmbeddedFile(names->array()[i].reference(), file))
                out.push_back(std::move(file));
        }
    }
    if (hasKids && depth < kMaxTreeDepth) {
        for (size_t i = 0; i < kids->array().size(); ++i) {
            const PDFObject& kid = kids->array()[i];
            PDFStreamObject child;
            if (kid.is(kPDFReference) && visited.insert(kid.reference().number).second && resolve(&kid, child))
                collectNameTreeFiles(child, depth + 1, visited, out);
        }
    }
    return hasNames || hasKids;
}

bool PDFParser::readEmbeddedFile(const PDFReference& reference, PDFEmbeddedFile& out)
{
    PDFStreamObject fileSpec;
    if (!getObject(reference.number, reference.generation, fileSpec))
        return false;
    out.fileName = getFileSpecName(fileSpec.dictionary);
    const PDFObject* files = fileSpec.dictionary.find("/EF");
    if (out.fileName.empty() || !files || !files->is(kPDFDictionary))
        return false;
    PDFStreamObject embedded;
    if (!resolve(files->dictionary().find("/F"), embedded))
        return false;
    const std::optional<PDFStreamData> data = readStreamData(embedded);
    if (!data)
        return false;
    out.content = core::read_all(*data->stream, data->length);
    out.mimeType = mimeTypeOf(embedded.dictionary.find("/Subtype"));
    out.relationship = relationshipCode(fileSpec.dictionary.find("/AFRelationship"));
    return true;
}

}  // namespace tabra
