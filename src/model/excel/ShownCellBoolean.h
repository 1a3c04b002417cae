#pragma once
// Whether a cell shows a truth value, as spreadsheet files keep one apart from texts and numbers:
// a cell whose typed value is a boolean, or whose shown text is the component's word for true or
// false, the text the importers give a file's boolean cell. The XLS and XLSX writers share it.
#include <optional>
#include <string>
#include <string_view>

namespace tabra {
class FormatPairView;
struct ITabraDocument;
}  // namespace tabra

namespace tabra::excel {

class ShownCellBoolean {
public:
    // Takes the words for true and false of the component's texts.
    ShownCellBoolean();

    // The truth value of a cell of the document that shows the text; none for another cell.
    std::optional<bool> of(ITabraDocument& document, const FormatPairView& cell, std::u16string_view shownText) const;

private:
    std::u16string true_;
    std::u16string false_;
};

}  // namespace tabra::excel
