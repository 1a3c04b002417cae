#pragma once
// Reads the drawing elements of a table (inside its cells, in table:shapes and inside groups)
// into records. Each reader starts on its element's start tag and returns on its end tag.
// Elements are found by their local names, attributes by their qualified names. Every shape
// read marks the table as having content, a custom shape only when its geometry is a rectangle
// or an ellipse. Groups nested deeper than kMaxGroupDepth are the wrong-format error.
#include "import/ods/shapes/OdsShapeRecords.h"

namespace xml2 {
struct IXmlReader;
}

namespace tabra::ods {

class OdsShapeReader {
public:
    // tableIsEmpty: the table read state's mark of a table without content yet.
    explicit OdsShapeReader(bool& tableIsEmpty) noexcept : tableIsEmpty_(tableIsEmpty) {}

    // The shape of a frame, rect, ellipse, line or custom-shape element; null, with the reader
    // unmoved, for another element.
    RefPtr<OdsShapeRecord> readShape(xml2::IXmlReader& reader);
    RefPtr<OdsFrameRecord> readFrame(xml2::IXmlReader& reader);
    RefPtr<OdsRectRecord> readRect(xml2::IXmlReader& reader);
    RefPtr<OdsEllipseRecord> readEllipse(xml2::IXmlReader& reader);
    RefPtr<OdsLineRecord> readLine(xml2::IXmlReader& reader);
    RefPtr<OdsCustomShapeRecord> readCustomShape(xml2::IXmlReader& reader);
    RefPtr<OdsGroupRecord> readShapeGroup(xml2::IXmlReader& reader) { return readGroup(reader, 1); }

private:
    RefPtr<OdsGroupRecord> readGroup(xml2::IXmlReader& reader, int depth);
    void readGroupMember(xml2::IXmlReader& reader, OdsGroupRecord& group, int depth);

    bool& tableIsEmpty_;
};

}  // namespace tabra::ods
