#pragma once
// The paragraphs of a drawing element's text (a shape, an image, a text box), in document order:
// its text:p and text:h children and the paragraphs of its text:list children.
#include <cstdint>
#include <vector>

#include "core/Narrow.h"
#include "import/ods/OdsRecords.h"
#include "model/common/RefCounted.h"

namespace xml2 {
struct IXmlReader;
}

namespace tabra::ods {

class OdsParagraphList {
public:
    void add(RefPtr<OdsParagraphRecord> paragraph) { paragraphs_.push_back(std::move(paragraph)); }
    int32_t count() const { return core::narrow<int32_t>(paragraphs_.size()); }
    // Null for an index below 0 or not below the count.
    RefPtr<OdsParagraphRecord> at(int32_t index) const;
    // Whether a paragraph holds text (blanks count).
    bool hasText() const;

    // On a start tag inside a text holder: reads a paragraph, a heading or a list into the list
    // and answers true, the reader then on the element's end tag; answers false, the reader
    // unmoved, for any other element.
    bool readChild(xml2::IXmlReader& reader);

private:
    void readList(xml2::IXmlReader& reader, int depth);

    std::vector<RefPtr<OdsParagraphRecord>> paragraphs_;
};

}  // namespace tabra::ods
