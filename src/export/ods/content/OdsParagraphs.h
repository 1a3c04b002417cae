#pragma once
// A text as OpenDocument paragraphs: one text:p per line (a line feed, with a carriage return
// before it or not, ends a line), runs of spaces beyond the first as text:s, tabs as text:tab,
// so that a reader gets back the spaces and tabs that XML would otherwise fold. A lone carriage
// return ends a line too. The paragraphs are built as markup, as the platform's XML writer would
// write them (markup characters escaped, characters XML forbids replaced by U+FFFD).
#include <string>
#include <string_view>

namespace tabra::ods {

struct XmlWriterSlot;

// Appends the paragraphs' markup.
void appendParagraphs(std::u16string& markup, std::u16string_view text);
// Gives the paragraphs to the slot's writer, inside its innermost open element.
void writeParagraphs(XmlWriterSlot& slot, std::u16string_view text);

}  // namespace tabra::ods
