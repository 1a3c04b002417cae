#pragma once
// Form fields of PDF files: the fields a page painter registers while it paints (text fields of
// the document's input controls), the widget annotation of each field on its page, the AcroForm
// dictionary listing them, and the form resources (the PDFDocEncoding differences, /Helv and
// /ZaDb) the AcroForm's default appearance refers to.
//
// Field names and values come from outside data: they are written as PDF text strings (UTF-16BE,
// escaped after encoding), never as names, so that every character and every blank survives.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/Font.h"
#include "core/Stream.h"
#include "pdf/PdfObjects.h"
#include "pdf/PdfWriterState.h"

namespace tabra {

// One form field registered on a page; the rectangle in points of the page.
struct PDFFormField {
    std::u16string name;
    std::u16string value;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    core::Font font;
    uint32_t color = 0;  // 0x00BBGGRR
    uint32_t flags = 0;  // the alignment code of the field's text
    std::string defaultAppearance;  // "/<font> <size> Tf <r> <g> <b> rg"
};

}  // namespace tabra

namespace tabra::pdf {

enum FieldType : int32_t { kButtonField = 0, kTextField = 1, kChoiceField = 2, kSignatureField = 3 };

// Annotation flag of a widget that is printed.
inline constexpr int32_t kPrintAnnotation = 4;
// Alignment codes of text fields as cell formats give them.
inline constexpr int32_t kAlignRight = 2;
inline constexpr int32_t kAlignCenter = 6;

struct TextFieldValue {
    std::u16string text;
    int32_t alignment = 0;
};

// The signature dictionary and the lock dictionary; kNewObject as the lock number for none.
struct SignatureFieldValue {
    ObjectId signature{0, 0};
    ObjectId lock{kNewObject, 0};
};

// The description of one widget annotation.
struct PDFUpdateRecord {
    int32_t fieldType = kTextField;  // FieldType; another value writes no /FT
    int32_t fieldFlags = 0;          // /Ff, written only when not 0
    int32_t annotationFlags = 0;     // /F
    double rect[4] = {0, 0, 0, 0};   // left, bottom, right, top in points
    ObjectId pageRef{0, 0};
    ObjectId appearanceRef{0, 0};  // normal appearance stream; none when both are 0
    std::u16string name;           // /T and /TU
    std::variant<TextFieldValue, SignatureFieldValue> value;
    std::string defaultAppearance;  // /DA, written only when not empty
};

// A resource of the form's /DR dictionary.
struct FormResourceEntry {
    std::u16string name;
    ObjectId object{0, 0};
};

// What the AcroForm's /DR holds: the given font and XObject resources, or, when both are empty,
// the encoding, /Helv and /ZaDb objects.
struct FormResources {
    std::vector<FormResourceEntry> fonts;
    std::vector<FormResourceEntry> xobjects;
    ObjectId encoding{0, 0};
    ObjectId helv{0, 0};
    ObjectId zadb{0, 0};
};

// The widget of a registered field on the page: a printed text field without appearance.
PDFUpdateRecord widgetForField(const PDFFormField& field, uint32_t pageNumber);

// One widget annotation under the given number or a new one (kNewObject). Answers its number.
uint32_t writeWidget(PDFWriterState& state, core::IByteStream* stream, const PDFUpdateRecord& widget,
                     uint32_t objectNumber = kNewObject, uint32_t generation = kNewObject);

// The AcroForm listing the fields. Answers its number.
uint32_t writeAcroForm(PDFWriterState& state, core::IByteStream* stream, const std::vector<ObjectId>& fields,
                       const FormResources& resources, bool signatureFlags, uint32_t objectNumber = kNewObject,
                       uint32_t generation = kNewObject);

// The form resource objects, each under the next number; answer their numbers.
uint32_t writePdfDocEncoding(PDFWriterState& state, core::IByteStream* stream);
uint32_t writeHelvFont(PDFWriterState& state, core::IByteStream* stream, uint32_t encodingNumber);
uint32_t writeZadbFont(PDFWriterState& state, core::IByteStream* stream, uint32_t encodingNumber);

// "/Font << ... >>\n" and "/XObject << ... >>\n" of the entries, names escaped.
void writeFontResources(core::IByteStream* stream, const std::vector<FormResourceEntry>& entries);
void writeXObjectResources(core::IByteStream* stream, const std::vector<FormResourceEntry>& entries);

// What an export writes after its pages when they hold widgets: the encoding, /Helv, /ZaDb and
// the AcroForm listing the widgets in page order. Answers the AcroForm's number, for the
// catalog's reference (writeAcroFormReference).
uint32_t writeExportForm(PDFWriterState& state, core::IByteStream* stream, const std::vector<ObjectId>& widgets);

}  // namespace tabra::pdf
