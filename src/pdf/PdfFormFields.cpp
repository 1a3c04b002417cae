/*
 * Builds the interactive form of a PDF: widgets for the fields, the form dictionary that lists
 * them, and the fonts and encoding it needs. A PDFFormField is first turned into a PDFUpdateRecord
 * by widgetForField, and writeWidget writes that record and answers its object number. Those
 * numbers, gathered by the caller, go to writeExportForm, which writes the shared encoding and
 * fonts and ends with writeAcroForm. The widgets thus come before the form that refers to them.
 */
#include "pdf/PdfFormFields.h"

#include <algorithm>

#include "pdf/PdfWriterText.h"

namespace tabra::pdf {

namespace {

// PDFDocEncoding as differences from the standard encoding.
constexpr std::string_view kPdfDocDifferences =
    "/Differences [24/breve/caron/circumflex/dotaccent/hungarumlaut/ogonek/ring/tilde 39/quotesingle 96/grave "
    "128/bullet/dagger/daggerdbl/ellipsis/emdash/endash/florin/fraction/guilsinglleft/guilsinglright/minus/"
    "perthousand/quotedblbase/quotedblleft/quotedblright/quoteleft/quoteright/quotesinglbase/trademark/fi/fl/"
    "Lslash/OE/Scaron/Ydieresis/Zcaron/dotlessi/lslash/oe/scaron/zcaron 160/Euro 164/currency 166/brokenbar "
    "168/dieresis/copyright/ordfeminine 172/logicalnot/.notdef/registered/macron/degree/plusminus/twosuperior/"
    "threesuperior/acute/mu 183/periodcentered/cedilla/onesuperior/ordmasculine 188/onequarter/onehalf/"
    "threequarters 192/Agrave/Aacute/Acircumflex/Atilde/Adieresis/Aring/AE/Ccedilla/Egrave/Eacute/Ecircumflex/"
    "Edieresis/Igrave/Iacute/Icircumflex/Idieresis/Eth/Ntilde/Ograve/Oacute/Ocircumflex/Otilde/Odieresis/"
    "multiply/Oslash/Ugrave/Uacute/Ucircumflex/Udieresis/Yacute/Thorn/germandbls/agrave/aacute/acircumflex/"
    "atilde/adieresis/aring/ae/ccedilla/egrave/eacute/ecircumflex/edieresis/igrave/iacute/icircumflex/"
    "idieresis/eth/ntilde/ograve/oacute/ocircumflex/otilde/odieresis/divide/oslash/ugrave/uacute/ucircumflex/"
    "udieresis/yacute/thorn/ydieresis]\n";

// An unknown type gives an empty text, so the widget simply has no /FT line.
std::string_view fieldTypeEntry(int32_t fieldType) noexcept
{
    switch (fieldType) {
    case kButtonField: return "/FT /Btn\n";
    case kTextField: return "/FT /Tx\n";
    case kChoiceField: return "/FT /Ch\n";
    case kSignatureField: return "/FT /Sig\n";
    default: return {};
    }
}

// The /Q codes of PDF are 0 for left, 1 for centred and 2 for right; an alignment other than right
// or centre falls back to left.
int32_t quadding(int32_t alignment) noexcept
{
    switch (alignment) {
    case kAlignRight: return 2;
    case kAlignCenter: return 1;
    default: return 0;
    }
}

// The same text is written as value and as default value, so resetting the form in a viewer brings
// back this text rather than emptying the field.
void writeValue(core::IByteStream* stream, const TextFieldValue& value)
{
    const std::string text = utf16BeLiteral(value.text);
    pdf_write_bytes(stream, "/V (" + text + ")\n/DV (" + text + ")\n");
    writeFormatted(stream, "/Q %d\n", quadding(value.alignment));
}

void writeValue(core::IByteStream* stream, const SignatureFieldValue& value)
{
    writeFormatted(stream, "/V %u %u R\n", value.signature.number, value.signature.generation);
    // The lock is optional, and kNewObject marks its absence. The appearance reference in
    // writeWidget uses 0 0 for the same purpose, so the two tests can't be swapped.
    if (value.lock.number != kNewObject)
        writeFormatted(stream, "/Lock %u %u R\n", value.lock.number, value.lock.generation);
}

// The kind brings its own slash, while the entry names get theirs here after escaping. An empty
// list would still write an empty dictionary, which is why writeAcroForm tests for entries first.
void writeResources(core::IByteStream* stream, std::string_view kind, const std::vector<FormResourceEntry>& entries)
{
    pdf_write_bytes(stream, kind);
    pdf_write_bytes(stream, " << ");
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i != 0)
            pdf_write_bytes(stream, " ");
        pdf_write_bytes(stream, "/" + escapeNameW(entries[i].name));
        writeFormatted(stream, " %u %u R", entries[i].object.number, entries[i].object.generation);
    }
    pdf_write_bytes(stream, " >>\n");
}

// Neither widths nor a font file are written: Helvetica and ZapfDingbats belong to the standard
// fonts a PDF viewer supplies itself. The name should match the key under which writeAcroForm
// lists the font in its resources.
uint32_t writeStandardFont(PDFWriterState& state, core::IByteStream* stream, std::string_view baseFont,
                           std::string_view name, uint32_t encodingNumber)
{
    const uint32_t number = beginNewObject(state, stream, "Font");
    pdf_write_bytes(stream, "/Subtype /Type1\n/BaseFont /" + std::string(baseFont) + "\n/Name /" + std::string(name) +
                                "\n");
    writeFormatted(stream, "/Encoding %u 0 R\n", encodingNumber);
    endObject(stream);
    return number;
}

}  // namespace

// Makes a printable text widget from an exported field. It sets no appearance reference, so unless
// the record's own initial value says otherwise, the look is left to the default appearance.
PDFUpdateRecord widgetForField(const PDFFormField& field, uint32_t pageNumber)
{
    PDFUpdateRecord widget;
    widget.fieldType = kTextField;
    widget.annotationFlags = kPrintAnnotation;
    // In a right-to-left document the mirrored left edge lies right of the right edge.
    widget.rect[0] = std::min(field.left, field.right);
    // Ordering both pairs gives lower left, then upper right. A field with left 200, right 100,
    // top 700 and bottom 680 becomes 100, 680, 200, 700.
    widget.rect[1] = std::min(field.top, field.bottom);
    widget.rect[2] = std::max(field.left, field.right);
    widget.rect[3] = std::max(field.top, field.bottom);
    widget.pageRef = {pageNumber, 0};
    widget.name = field.name;
    // The field's flags serve as the alignment of the value, so they end up in /Q by way of
    // quadding and not in the /Ff entry.
    widget.value = TextFieldValue{field.value, static_cast<int32_t>(field.flags)};
    widget.defaultAppearance = field.defaultAppearance;
    return widget;
}

// Writes one annotation that is field and widget at once, which is why the field entries /FT, /T
// and /V stand beside /Rect and /P. Since a type is passed, beginObjectWithId opens the
// dictionary. The number answered is the one to list in the form's /Fields.
uint32_t writeWidget(PDFWriterState& state, core::IByteStream* stream, const PDFUpdateRecord& widget,
                     uint32_t objectNumber, uint32_t generation)
{
    const ObjectId id = beginObjectWithId(state, stream, objectNumber, generation, "Annot");
    pdf_write_bytes(stream, "/Subtype /Widget\n");
    pdf_write_bytes(stream, fieldTypeEntry(widget.fieldType));
    writeFormatted(stream, "/F %d\n", widget.annotationFlags);
    if (widget.fieldFlags != 0)
        writeFormatted(stream, "/Ff %d\n", widget.fieldFlags);
    writeFormatted(stream, "/Rect [%.2f %.2f %.2f %.2f]\n", widget.rect[0], widget.rect[1], widget.rect[2],
                   widget.rect[3]);
    writeFormatted(stream, "/P %u %u R\n", widget.pageRef.number, widget.pageRef.generation);
    if (widget.appearanceRef.number != 0 || widget.appearanceRef.generation != 0)
        writeFormatted(stream, "/AP <<\n/N %u %u R\n>>\n", widget.appearanceRef.number, widget.appearanceRef.generation);
    // The field name doubles as the tooltip /TU, so a viewer shows it to the user.
    const std::string name = utf16BeLiteral(widget.name);
    pdf_write_bytes(stream, "/T (" + name + ")\n/TU (" + name + ")\n");
    if (!widget.defaultAppearance.empty())
        pdf_write_bytes(stream, "/DA (" + escapeLiteralBytes(widget.defaultAppearance) + ")\n");
    // The kind of value held picks the writeValue overload at compile time. Another alternative in
    // the variant needs an overload of its own, or this line no longer compiles.
    std::visit([stream](const auto& value) { writeValue(stream, value); }, widget.value);
    pdf_write_bytes(stream, "/MK <<>>\n");
    endObject(stream);
    return id.number;
}

// Only refers to fields, fonts and encoding by number and writes none of them, so their numbers
// must be settled before the call.
uint32_t writeAcroForm(PDFWriterState& state, core::IByteStream* stream, const std::vector<ObjectId>& fields,
                       const FormResources& resources, bool signatureFlags, uint32_t objectNumber, uint32_t generation)
{
    const ObjectId id = beginObjectWithId(state, stream, objectNumber, generation);
    pdf_write_bytes(stream, "<<\n/Fields [ ");
    for (size_t i = 0; i < fields.size(); ++i)
        writeFormatted(stream, i == 0 ? "%u %u R" : " %u %u R", fields[i].number, fields[i].generation);
    pdf_write_bytes(stream, " ]\n");
    // The value 3 sets two bits: 1 says that signatures exist, 2 that the file may only be
    // appended to.
    if (signatureFlags)
        pdf_write_bytes(stream, "/SigFlags 3\n");
    // Size 0 lets the viewer fit the text to the field. The font name Helv is looked up in the /DR
    // dictionary opened here.
    pdf_write_bytes(stream, "/DA (/Helv 0 Tf 0 g)\n/DR <<\n");
    // The built-in encoding and two fonts are used only when both lists are empty. A single entry
    // in either list replaces the whole set, and the encoding, helv and zadb members are then not
    // looked at.
    if (resources.fonts.empty() && resources.xobjects.empty()) {
        writeFormatted(stream, "/Encoding <</PDFDocEncoding %u %u R>>\n", resources.encoding.number,
                       resources.encoding.generation);
        writeFormatted(stream, "/Font <<\n/Helv %u %u R\n/ZaDb %u %u R\n>>\n", resources.helv.number,
                       resources.helv.generation, resources.zadb.number, resources.zadb.generation);
    } else {
        if (!resources.fonts.empty())
            writeFontResources(stream, resources.fonts);
        if (!resources.xobjects.empty())
            writeXObjectResources(stream, resources.xobjects);
    }
    pdf_write_bytes(stream, ">>\n");
    endObject(stream);
    return id.number;
}

// Holds only the differences from the base encoding; a number in the list sets the code of the
// name after it, and further names count up from there, so 24/breve/caron puts caron at 25.
uint32_t writePdfDocEncoding(PDFWriterState& state, core::IByteStream* stream)
{
    const uint32_t number = beginNewObject(state, stream, "Encoding");
    pdf_write_bytes(stream, kPdfDocDifferences);
    endObject(stream);
    return number;
}

uint32_t writeHelvFont(PDFWriterState& state, core::IByteStream* stream, uint32_t encodingNumber)
{
    return writeStandardFont(state, stream, "Helvetica", "Helv", encodingNumber);
}

uint32_t writeZadbFont(PDFWriterState& state, core::IByteStream* stream, uint32_t encodingNumber)
{
    return writeStandardFont(state, stream, "ZapfDingbats", "ZaDb", encodingNumber);
}

void writeFontResources(core::IByteStream* stream, const std::vector<FormResourceEntry>& entries)
{
    writeResources(stream, "/Font", entries);
}

void writeXObjectResources(core::IByteStream* stream, const std::vector<FormResourceEntry>& entries)
{
    writeResources(stream, "/XObject", entries);
}

// The encoding has to come first, because both fonts refer to its number, and the form last,
// because it refers to all three. If the next free number is 20, the encoding gets 20, Helv 21 and
// ZaDb 22. No signature flags are set, as the widgets of an export are text fields.
uint32_t writeExportForm(PDFWriterState& state, core::IByteStream* stream, const std::vector<ObjectId>& widgets)
{
    FormResources resources;
    resources.encoding = {writePdfDocEncoding(state, stream), 0};
    resources.helv = {writeHelvFont(state, stream, resources.encoding.number), 0};
    resources.zadb = {writeZadbFont(state, stream, resources.encoding.number), 0};
    return writeAcroForm(state, stream, widgets, resources, false);
}

}  // namespace tabra::pdf
