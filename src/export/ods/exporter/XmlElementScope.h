#pragma once
// An element open on a writer slot: started when made, ended by end() or writeTextAndEnd(), or
// when the scope is left. A scope left by an exception only leaves the slot's stack: the part
// being written is abandoned, and nothing more is written into it.
#include <string_view>

#include "export/ods/exporter/XmlWriterSlot.h"

namespace tabra::ods {

class XmlElementScope {
public:
    // Starts the element on the slot's writer (which must be there) and pushes the scope.
    XmlElementScope(XmlWriterSlot& slot, std::u16string_view qualifiedName);
    XmlElementScope(const XmlElementScope&) = delete;
    XmlElementScope& operator=(const XmlElementScope&) = delete;
    ~XmlElementScope();

    // Characters XML forbids become U+FFFD in attribute values and texts.
    void writeAttribute(std::u16string_view qualifiedName, std::u16string_view value);
    // Text of the element, which stays open for more content.
    void writeText(std::u16string_view text);
    // Ends the element; only the innermost open scope of its slot may end. A second call does
    // nothing.
    void end();
    void writeTextAndEnd(std::u16string_view text);

    bool isOpen() const noexcept { return open_; }
    XmlWriterSlot& slot() const noexcept { return slot_; }

private:
    void leaveStack() noexcept;

    XmlWriterSlot& slot_;
    int exceptionsAtStart_;
    bool open_ = true;
};

}  // namespace tabra::ods
