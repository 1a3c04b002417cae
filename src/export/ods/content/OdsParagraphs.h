#pragma once
// A text as OpenDocument paragraphs: one text:p per line (a line feed, with a carriage return
// before it or not, ends a line), runs of spaces beyond the first as text:s, tabs as text:tab,
// so that a reader gets back the spaces and tabs that XML would otherwise fold. A lone carriage
// return ends a line too.
#include <string_view>

namespace tabra::ods {

struct XmlWriterSlot;

void writeParagraphs(XmlWriterSlot& slot, std::u16string_view text);

}  // namespace tabra::ods
