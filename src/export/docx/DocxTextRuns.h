#pragma once
// A cell's text as the runs of one paragraph: tabs expanded, cut into runs of one writing
// direction (right-to-left runs marked "w:rtl"), lines parted by "w:br".
#include <string>
#include <string_view>
#include <vector>

namespace tabra {

class CellFormat;
class DocxXmlPart;
struct ITabraDocument;

struct DirectionalRun {
    std::u16string text;
    bool rightToLeft = false;
    friend bool operator==(const DirectionalRun&, const DirectionalRun&) = default;
};

// The text cut where the writing direction changes; spaces stay with the run before them.
std::vector<DirectionalRun> splitDirectionalRuns(std::u16string_view text);

// The runs of the text in the format's font and colour; nothing for an empty text.
void writeTextRuns(DocxXmlPart& part, ITabraDocument& document, std::u16string_view text, const CellFormat& format);

}  // namespace tabra
