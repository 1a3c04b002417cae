#pragma once
// The nodes the parser has found and the reader has not yet handed on, in document order. Names
// are the parser's own interned strings (alive as long as the parser, equal names at one address);
// values are UTF-8 bytes in the batch's byte store, addressed by offset so that the store may grow.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "xml2/XmlReader.h"

namespace xml2 {

struct XmlBatchNode {
    XmlNodeType type = XmlNodeType::None;
    bool blank = true;                 // character data: white space only
    int line = 0;                      // where the parser stood when it gave the node
    int column = 0;
    const char* prefix = nullptr;   // of an element's name; null without one
    const char* name = nullptr;     // an element's local name, an instruction's target, an entity's name
    uint32_t value = 0;                // offset of the value in the byte store
    uint32_t valueSize = 0;
    uint32_t firstAttribute = 0;       // index of the first attribute in the batch's attributes
    uint32_t attributeCount = 0;
};

struct XmlBatchAttribute {
    const char* prefix = nullptr;   // "xmlns" for a namespace declaration, whose name is its prefix
    const char* name = nullptr;     // null for a declaration of the default namespace
    uint32_t value = 0;
    uint32_t valueSize = 0;
};

struct XmlNodeBatch {
    std::vector<XmlBatchNode> nodes;
    std::vector<XmlBatchAttribute> attributes;
    std::string bytes;
    bool textOpen = false;  // the last node is character data that may go on

    // The nodes that are complete: all but character data that may go on.
    size_t complete() const noexcept { return nodes.size() - (textOpen ? 1 : 0); }

    std::string_view valueOf(const XmlBatchNode& node) const { return {bytes.data() + node.value, node.valueSize}; }
    std::string_view valueOf(const XmlBatchAttribute& attribute) const
    {
        return {bytes.data() + attribute.value, attribute.valueSize};
    }

    // Forgets the handed-on nodes, keeping character data that may go on as the first node.
    void restart()
    {
        if (!textOpen) {
            nodes.clear();
            attributes.clear();
            bytes.clear();
            return;
        }
        XmlBatchNode open = nodes.back();
        bytes.erase(0, open.value);
        open.value = 0;
        nodes.assign(1, open);
        attributes.clear();
    }
};

}  // namespace xml2
