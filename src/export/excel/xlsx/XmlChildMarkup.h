#pragma once
// The markup of many small children of one element (the rows and cells of a sheet), built apart
// from the XML writer by walking the schema model as XmlElementWriter does, then given to it in
// pieces (XmlElementWriter::writeMarkup): the bytes are the writer's own for the same calls.
// It takes numbers, truth values and cell references only, which need no escaping; children are
// in their parent's namespace, and elements without content are written as one tag.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "export/excel/xlsx/XmlSchemaModel.h"

namespace tabra::xlsx {

class XmlChildMarkup {
public:
    // parent: the type of the element the markup goes into.
    explicit XmlChildMarkup(const XmlSchemaType& parent);

    void startChild(uint16_t index);
    void attribute(uint16_t index, int64_t value);
    void attribute(uint16_t index, double value);
    void attribute(uint16_t index, bool value);
    // A value of ASCII letters and digits only, as a cell reference is; anything else raises
    // core::Exception.
    void attribute(uint16_t index, std::u16string_view reference);
    // Character data of the current element: a number as appendNumber writes it.
    void number(double value);
    void endElement();

    // The markup of the children ended so far; clear() starts on the next piece.
    std::u16string_view text() const noexcept { return markup_; }
    size_t size() const noexcept { return markup_.size(); }
    void clear() noexcept { markup_.clear(); }

private:
    struct Open {
        const XmlSchemaType* type;
        std::u16string_view name;
    };
    void endStartTag();
    void attributeName(uint16_t index);

    std::vector<Open> open_;
    std::u16string markup_;
    // The start tag of the current element is not yet closed.
    bool inStartTag_ = false;
};

}  // namespace tabra::xlsx
