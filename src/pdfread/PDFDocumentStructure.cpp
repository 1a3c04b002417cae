// The document's structure: the catalog, the page tree, the fields of the interactive form and
// the page boxes. Trees are walked with a visited set and a depth bound, so a tree that refers
// back to itself ends.
#include <cmath>

#include "core/String.h"
#include "pdfread/PDFCharStream.h"
#include "pdfread/PDFLexer.h"
#include "pdfread/PDFObjectParser.h"
#include "pdfread/PDFParser.h"
#include "pdfread/PDFParserException.h"
#include "pdfread/PDFValueConversions.h"

namespace tabra {

namespace {

[[noreturn]] void raiseFormat(std::u16string detail)
{
    throw PDFParserException(PDFParserException::kInvalidFormat, "IDS_PDFPARSEREXCEPTION_INVALID_FORMAT",
                             std::move(detail));
}

bool hasName(const PDFDictionary& dictionary, std::string_view key, std::string_view name)
{
    const PDFObject* value = dictionary.find(key);
    return value && value->is(kPDFName) && value->bytes() == name;
}

// /Type absent or the name.
bool typeIsOrAbsent(const PDFDictionary& dictionary, std::string_view name)
{
    const PDFObject* type = dictionary.find("/Type");
    return !type || !type->is(kPDFName) || type->bytes() == name;
}

}  // namespace

bool PDFParser::resolve(const PDFObject* value, PDFStreamObject& out)
{
    return value && value->is(kPDFReference) && getObject(value->reference().number, value->reference().generation, out);
}

bool PDFParser::resolveDictionary(const PDFObject* value, PDFStreamObject& out)
{
    if (value && value->is(kPDFDictionary)) {
        out = PDFStreamObject();
        out.dictionary = PDFDictionary::from(value->dictionary());
        return true;
    }
    return resolve(value, out);
}

PDFObject PDFParser::valueOf(const PDFStreamObject& object)
{
    PDFObject value;
    if (!object.rawText.empty()) {
        PDFSubStream text(object.rawText);
        pdf::skipWhitespace(text);
        pdf::parseObject(text, value);
    } else if (object.valueOffset != 0) {
        stream_->seek(static_cast<int64_t>(object.valueOffset), core::SeekOrigin::Begin);
        PDFByteReader reader(stream_.get());
        pdf::parseObject(reader, value);
    }
    return value;
}

void PDFParser::refuseEncrypted()
{
    if (trailer().find("/Encrypt"))
        raiseFormat(u"the file is encrypted");
}

PDFStreamObject PDFParser::getCatalog()
{
    refuseEncrypted();
    const PDFObject* root = trailer().find("/Root");
    if (!root)
        raiseFormat(u"the trailer has no /Root");
    PDFStreamObject catalog;
    const PDFReference& reference = root->reference();
    if (!getObject(reference.number, reference.generation, catalog))
        raiseFormat(u"the catalog " + core::widen(std::to_string(reference.number)) + u" cannot be read");
    return catalog;
}

uint32_t PDFParser::getPageCount()
{
    const PDFStreamObject catalog = getCatalog();
    const PDFObject* pages = catalog.dictionary.find("/Pages");
    if (!pages)
        return 0;
    PDFStreamObject root;
    const PDFReference& reference = pages->reference();
    if (!getObject(reference.number, reference.generation, root))
        raiseFormat(u"the page tree " + core::widen(std::to_string(reference.number)) + u" cannot be read");
    const PDFObject* count = root.dictionary.find("/Count");
    return count && count->is(kPDFInteger) && count->integer() > 0 ? static_cast<uint32_t>(count->integer()) : 0;
}

bool PDFParser::collectPages(const PDFStreamObject& node, std::vector<PDFStreamObject>& pages)
{
    std::set<uint32_t> visited{node.number};
    return collectPagesBelow(node, pages, visited, 0);
}

bool PDFParser::collectPagesBelow(const PDFStreamObject& node, std::vector<PDFStreamObject>& pages,
                                  std::set<uint32_t>& visited, size_t depth)
{
    if (!typeIsOrAbsent(node.dictionary, "/Pages"))
        return false;
    const PDFObject* kids = node.dictionary.find("/Kids");
    if (!kids || !kids->is(kPDFArray))
        return false;
    for (size_t i = 0; i < kids->array().size(); ++i) {
        const PDFObject& kid = kids->array()[i];
        PDFStreamObject child;
        if (!kid.is(kPDFReference) || !visited.insert(kid.reference().number).second || !resolve(&kid, child))
            continue;
        if (hasName(child.dictionary, "/Type", "/Pages")) {
            if (depth < kMaxTreeDepth)
                collectPagesBelow(child, pages, visited, depth + 1);
        } else {
            pages.push_back(std::move(child));
        }
    }
    return true;
}

std::vector<PDFTerminalField> PDFParser::getAcroFormFields(const PDFStreamObject& catalog)
{
    std::vector<PDFTerminalField> out;
    PDFStreamObject form;
    if (!resolve(catalog.dictionary.find("/AcroForm"), form))
        return out;
    const PDFObject* fields = form.dictionary.find("/Fields");
    if (!fields || !fields->is(kPDFArray))
        return out;
    std::set<uint32_t> visited;
    for (size_t i = 0; i < fields->array().size(); ++i) {
        PDFStreamObject field;
        const PDFObject& entry = fields->array()[i];
        if (entry.is(kPDFReference) && visited.insert(entry.reference().number).second && resolve(&entry, field))
            collectFields(field, PDFTerminalField(), 0, visited, out);
    }
    return out;
}

// A field whose /Kids hold further fields (kids with a /T) is passed through to them, its /FT and
// name handed down; a field without such kids is terminal, shown by itself when it is a widget
// or by its first widget kid.
void PDFParser::collectFields(const PDFStreamObject& node, PDFTerminalField inherited, size_t depth,
                              std::set<uint32_t>& visited, std::vector<PDFTerminalField>& out)
{
    const PDFDictionary& dictionary = node.dictionary;
    if (const PDFObject* type = dictionary.find("/FT"); type && type->is(kPDFName))
        inherited.type = type->bytes();
    if (const PDFObject* name = dictionary.find("/T"); name && (name->is(kPDFLiteralString) || name->is(kPDFHexString))) {
        const std::string partial = pdf::stringBytes(*name);
        inherited.fullName = inherited.hasName ? inherited.fullName + "." + partial : partial;
        inherited.hasName = true;
    }
    std::vector<PDFStreamObject> childFields;
    std::vector<PDFStreamObject> widgets;
    if (const PDFObject* kids = dictionary.find("/Kids"); kids && kids->is(kPDFArray) && depth < kMaxTreeDepth) {
        for (size_t i = 0; i < kids->array().size(); ++i) {
            const PDFObject& kid = kids->array()[i];
            PDFStreamObject child;
            if (!kid.is(kPDFReference) || !visited.insert(kid.reference().number).second || !resolve(&kid, child))
                continue;
            (child.dictionary.find("/T") ? childFields : widgets).push_back(std::move(child));
        }
    }
    if (!childFields.empty()) {
        for (const PDFStreamObject& child : childFields)
            collectFields(child, inherited, depth + 1, visited, out);
        return;
    }
    PDFTerminalField field = std::move(inherited);
    field.field = node;
    if (hasName(dictionary, "/Subtype", "/Widget")) {
        field.widget = node;
        field.hasWidget = true;
    } else {
        for (PDFStreamObject& widget : widgets) {
            if (hasName(widget.dictionary, "/Subtype", "/Widget")) {
                field.widget = std::move(widget);
                field.hasWidget = true;
                break;
            }
        }
    }
    out.push_back(std::move(field));
}

std::vector<PDFTerminalField> PDFParser::filterWidgetFields(std::string_view type, const std::vector<PDFTerminalField>& fields)
{
    std::vector<PDFTerminalField> out;
    for (const PDFTerminalField& field : fields) {
        if (field.type == type && field.hasWidget && typeIsOrAbsent(field.widget.dictionary, "/Annot"))
            out.push_back(field);
    }
    return out;
}

bool PDFParser::collectReferences(const PDFObject& value, std::vector<PDFReference>& references, uint32_t& number,
                                  uint32_t& generation)
{
    const auto appendReferences = [&](const PDFArray& array) {
        for (size_t i = 0; i < array.size(); ++i) {
            if (array[i].is(kPDFReference))
                references.push_back(array[i].reference());
        }
    };
    if (value.is(kPDFArray)) {
        number = generation = std::numeric_limits<uint32_t>::max();
        appendReferences(value.array());
        return true;
    }
    PDFStreamObject holder;
    if (!resolve(&value, holder))
        return false;
    number = holder.number;
    generation = holder.generation;
    const PDFObject array = valueOf(holder);
    if (!array.is(kPDFArray))
        return false;
    appendReferences(array.array());
    return !array.array().empty();
}

int32_t PDFParser::getTrailerSize(const PDFDictionary& trailer)
{
    const PDFObject* size = trailer.find("/Size");
    return size && size->is(kPDFInteger) ? size->integer() : -1;
}

bool PDFParser::findPage(const PDFStreamObject& catalog, int32_t pageNumber, PDFStreamObject& page)
{
    const PDFObject* tree = catalog.dictionary.find("/Pages");
    if (!tree || (pageNumber < 1 && pageNumber != -1))
        return false;
    PDFStreamObject root;
    const PDFReference& reference = tree->reference();
    if (!getObject(reference.number, reference.generation, root))
        return false;
    const bool fromEnd = pageNumber == -1;
    int64_t remaining = fromEnd ? 0 : int64_t{pageNumber} - 1;
    std::set<uint32_t> visited{root.number};
    if (descendToPage(root, fromEnd, remaining, visited, 0, page) == PageSearch::Found)
        return true;
    std::vector<PDFStreamObject> pages;
    if (!collectPages(root, pages) || pages.empty())
        return false;
    const size_t index = fromEnd ? pages.size() - 1 : static_cast<size_t>(pageNumber - 1);
    if (index >= pages.size())
        return false;
    page = std::move(pages[index]);
    return true;
}

// The kids are taken as collectPagesBelow takes them, from the front or from the back, so that a
// tree whose counts are right gives the page the whole walk gives.
PDFParser::PageSearch PDFParser::descendToPage(const PDFStreamObject& node, bool fromEnd, int64_t& remaining,
                                               std::set<uint32_t>& visited, size_t depth, PDFStreamObject& page)
{
    if (!typeIsOrAbsent(node.dictionary, "/Pages"))
        return PageSearch::Unknown;
    const PDFObject* kids = node.dictionary.find("/Kids");
    if (!kids || !kids->is(kPDFArray))
        return PageSearch::Unknown;
    const PDFArray& array = kids->array();
    for (size_t i = 0; i < array.size(); ++i) {
        const PDFObject& kid = array[fromEnd ? array.size() - 1 - i : i];
        PDFStreamObject child;
        if (!kid.is(kPDFReference) || !visited.insert(kid.reference().number).second || !resolve(&kid, child))
            continue;
        if (!hasName(child.dictionary, "/Type", "/Pages")) {
            if (remaining == 0) {
                page = std::move(child);
                return PageSearch::Found;
            }
            --remaining;
            continue;
        }
        if (depth >= kMaxTreeDepth)
            continue;
        const PDFObject* count = child.dictionary.find("/Count");
        if (!count || !count->is(kPDFInteger) || count->integer() < 0)
            return PageSearch::Unknown;
        if (remaining >= count->integer()) {
            remaining -= count->integer();
            continue;
        }
        // The count puts the page below this node: found there, or the counts cannot be trusted.
        return descendToPage(child, fromEnd, remaining, visited, depth + 1, page) == PageSearch::Found
                   ? PageSearch::Found
                   : PageSearch::Unknown;
    }
    return PageSearch::Passed;
}

bool PDFParser::readRect(const PDFObject& value, PDFPageBox& box)
{
    PDFObject array = value;
    if (value.is(kPDFReference)) {
        PDFStreamObject holder;
        if (!resolve(&value, holder))
            return false;
        array = valueOf(holder);
    }
    if (!array.is(kPDFArray) || array.array().size() < 4)
        return false;
    box.left = pdf::toReal(array.array()[0]);
    box.bottom = pdf::toReal(array.array()[1]);
    box.right = pdf::toReal(array.array()[2]);
    box.top = pdf::toReal(array.array()[3]);
    return true;
}

bool PDFParser::getPageBox(const PDFStreamObject& page, PDFPageBox& box)
{
    box = PDFPageBox();
    // The page first, then the nodes above it: the first that holds one of the boxes decides.
    PDFStreamObject node = page;
    std::set<uint32_t> visited{page.number};
    for (size_t depth = 0; depth < kMaxTreeDepth; ++depth) {
        const PDFDictionary& dictionary = node.dictionary;
        const PDFObject* trim = dictionary.find("/TrimBox");
        if (trim && trim->is(kPDFArray))
            return readRect(*trim, box);
        for (const char* name : {"/CropBox", "/MediaBox"}) {
            if (const PDFObject* found = dictionary.find(name))
                return readRect(*found, box);
        }
        const PDFObject* parent = dictionary.find("/Parent");
        PDFStreamObject above;
        if (!parent || !parent->is(kPDFReference) || !visited.insert(parent->reference().number).second ||
            !resolve(parent, above))
            break;
        node = std::move(above);
    }
    return true;
}

}  // namespace tabra
