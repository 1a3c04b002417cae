#pragma once
// The ZEDO form of a set of print settings: one element per setting that holds a value, in the
// order of the settings table, and the "printSettings" element of a document around it. The
// print settings object writes and reads its own ZEDO form through these.
namespace core {
struct IPrintSettings;
}
namespace xml2 {
struct IXmlReader;
struct IXmlWriter;
}  // namespace xml2

namespace tabra::zedo {

// The children of an element holding print settings; a setting without a value, or holding its
// initial value where the table says so, writes nothing.
void writePrintSettings(xml2::IXmlWriter& writer, core::IPrintSettings& settings);
// Reads the children of the element the reader stands on into the settings.
void readPrintSettings(xml2::IXmlReader& reader, core::IPrintSettings& settings);

// Whether the settings hold a value the document's form writes: any value but the initial
// 1000 of the margins and the header and footer sizes.
bool hasWrittenPrintSettings(core::IPrintSettings& settings);

}  // namespace tabra::zedo
