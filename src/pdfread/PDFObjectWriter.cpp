/*
 * Turns PDF values into the text of a PDF file. The recursive appendObject does the work for every
 * kind of value, and objectText wraps it to return a string. The functions that take a stream
 * build their whole text first and pass it on in a single write. Names and keys go through
 * safeName, and dictionary keys are sorted, so the output does not depend on the order in which a
 * dictionary lists them.
 */
#include "pdfread/PDFObjectWriter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "pdf/PdfObjects.h"
#include "pdf/PdfWriterText.h"
#include "pdfread/PDFValueConversions.h"

namespace tabra::pdf {

namespace {

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isNameDelimiter(char c)
{
    return std::string_view("()<>[]{}/%").find(c) != std::string_view::npos;
}

// Declared ahead because appendEntries and appendObject call each other for nested dictionaries.
void appendObject(std::string& out, const PDFObject& value);

void appendEntries(std::string& out, const PDFDictionaryValue& dictionary)
{
    std::vector<PDFName> keys = dictionary.names();
    std::sort(keys.begin(), keys.end());
    for (const PDFName& key : keys) {
        out += safeName(key) + " ";
        appendObject(out, *dictionary.find(key));
        out += "\n";
    }
}

void appendObject(std::string& out, const PDFObject& value)
{
    switch (value.kind()) {
    case kPDFBoolean: out += value.boolean() ? "true" : "false"; return;
    case kPDFInteger: out += formatBytes("%d", value.integer()); return;
    // "%f" would print an infinite or undefined number as a word such as "inf", which is no PDF
    // number, so 0.000000 is written instead.
    case kPDFReal: out += formatBytes("%f", std::isfinite(value.real()) ? value.real() : 0.0); return;
    case kPDFLiteralString: out += "(" + escapeLiteralBytes(stringBytes(value)) + ")"; return;
    case kPDFHexString: {
        out += "<";
        // White space and stray characters inside the string are dropped: "48 6x5" is written as
        // <4865>.
        std::copy_if(value.bytes().begin(), value.bytes().end(), std::back_inserter(out), isHexDigit);
        out += ">";
        return;
    }
    case kPDFName: out += safeName(value.bytes()); return;
    case kPDFArray:
        out += "[ ";
        for (size_t i = 0; i < value.array().size(); ++i) {
            if (i != 0)
                out += " ";
            appendObject(out, value.array()[i]);
        }
        out += " ]";
        return;
    case kPDFDictionary:
        out += "\n<<\n";
        appendEntries(out, value.dictionary());
        out += ">>";
        return;
    case kPDFReference: out += formatBytes("%u %u R", value.reference().number, value.reference().generation); return;
    case kPDFNull:
    default: out += "null"; return;
    }
}

}  // namespace

// Works on the bytes after the solidus, one at a time: "/A#20B (1)" becomes "/A#20B#20#281#29".
// The complete escape stays, while the space and the parentheses are escaped.
std::string safeName(std::string_view name)
{
    std::string out = "/";
    // Only one leading solidus is taken off, so "Type" and "/Type" give the same result. A second
    // one is a delimiter within the name: "//A" becomes "/#2fA".
    const std::string_view body = !name.empty() && name.front() == '/' ? name.substr(1) : name;
    for (size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        // Two hexadecimal digits must follow within the name. In "A#2" the "#" has only one, so it
        // is escaped itself and the result is "/A#232".
        const bool escape = c == '#' && i + 2 < body.size() && isHexDigit(body[i + 1]) && isHexDigit(body[i + 2]);
        if (escape || (c > ' ' && c <= '~' && c != '#' && !isNameDelimiter(c)))
            out.push_back(c);
        else
            out += formatBytes("#%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
    }
    return out;
}

PDFObject referenceTo(ObjectId object)
{
    PDFObject value;
    value.setReference({object.number, object.generation});
    return value;
}

PDFObject referenceArray(const std::vector<ObjectId>& objects)
{
    PDFArray items;
    for (const ObjectId& object : objects)
        items.push_back(referenceTo(object));
    PDFObject value;
    value.setArray(std::move(items));
    return value;
}

std::string objectText(const PDFObject& value)
{
    std::string out;
    appendObject(out, value);
    return out;
}

void writeObject(core::IByteStream* stream, const PDFObject& value) { pdf_write_bytes(stream, objectText(value)); }

void writeDictionaryEntry(core::IByteStream* stream, std::string_view key, const PDFObject& value)
{
    pdf_write_bytes(stream, safeName(key) + " " + objectText(value) + "\n");
}

void writeDictionaryEntries(core::IByteStream* stream, const PDFDictionary& dictionary,
                            std::initializer_list<std::string_view> skipped)
{
    std::vector<PDFName> keys = dictionary.names();
    std::sort(keys.begin(), keys.end());
    std::string out;
    for (const PDFName& key : keys) {
        // Keys are compared as the dictionary holds them, before safeName, so a skipped key must
        // be spelled the same way. Only this level is filtered: a nested dictionary keeps an entry
        // of the same key.
        if (std::find(skipped.begin(), skipped.end(), key) != skipped.end())
            continue;
        out += safeName(key) + " " + objectText(*dictionary.find(key)) + "\n";
    }
    pdf_write_bytes(stream, out);
}

}  // namespace tabra::pdf
