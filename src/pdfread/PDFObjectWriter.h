#pragma once
// PDF values read from a file written back into an update. What came from the file is outside
// data: strings are escaped again so that every byte reads back as it was read and none can end
// the string early, names and keys have every byte that would end them escaped, hexadecimal
// strings keep only their digits, and numbers are C-locale digits.
#include <initializer_list>
#include <string>
#include <string_view>

#include <vector>

#include "core/Stream.h"
#include "pdf/PdfObjects.h"
#include "pdfread/PDFObject.h"

namespace tabra::pdf {

// The value's text: null, true/false, "%d", "%f", "(...)", "<...>", a name, "[ a b ]",
// "\n<<\n" with one line per entry and ">>", "N G R".
std::string objectText(const PDFObject& value);
// One value written to the stream.
void writeObject(core::IByteStream* stream, const PDFObject& value);
// "key value\n", the key a name with its solidus.
void writeDictionaryEntry(core::IByteStream* stream, std::string_view key, const PDFObject& value);
// The entries of a dictionary, one line each, in the order of their keys, the skipped keys left
// out.
void writeDictionaryEntries(core::IByteStream* stream, const PDFDictionary& dictionary,
                            std::initializer_list<std::string_view> skipped = {});

// A reference to the object, and an array of references, as values to store in a dictionary.
PDFObject referenceTo(ObjectId object);
PDFObject referenceArray(const std::vector<ObjectId>& objects);

// A name as read ("/A#20B") made safe to write: its solidus, "#" escapes that are complete kept,
// every other byte outside "!" to "~", each delimiter and each stray "#" as "#xx".
std::string safeName(std::string_view name);

}  // namespace tabra::pdf
