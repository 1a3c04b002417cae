#pragma once
// A document's page header or footer as the text of a spreadsheet program's header or footer:
// "&L", "&C" and "&R" each followed by its section in the section's font, its field markers as
// field codes (HeaderFooterFieldCodes.h), its lines and runs of one face and size in font codes
// (HeaderFooterFontCodes.h), all within 255 characters. The XLS and XLSX writers make one builder
// per sheet.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Com.h"
#include "core/Font.h"

namespace core {
class FormattedString;
}

namespace tabra {

struct IHeaderFooter;
struct ITabraDocument;

class HeaderFooterTextBuilder {
public:
    enum Section : uint32_t { Left = 0, Center = 1, Right = 2 };

    explicit HeaderFooterTextBuilder(ITabraDocument& document);

    // The three sections of the header or footer, left, centre and right, one after the other.
    std::u16string headerFooterText(IHeaderFooter& headerFooter);

    // Appends the section's code and its text in the header or footer font (made absolute); a
    // section that adds nothing beyond its code (empty, or no room) leaves no code behind either.
    void appendSection(uint32_t section, IHeaderFooter& headerFooter, std::u16string& text);

    // The formatted text as markup in the document's language, each piece's text in header and
    // footer codes; a plain text is taken as the markup that shows it. Empty for an empty string.
    std::u16string sectionText(const core::FormattedString& text);

    // Appends the lines of the markup, "\n" between them, and each line's runs; the runs take the
    // font over which their face and size are laid. Stops where the text is full.
    void appendLines(std::u16string& text, std::u16string_view markup, const core::Font& font);

    // Appends one run of one face and size (appendFontRun); false when the text is full.
    bool appendRun(std::u16string& text, std::u16string_view runMarkup, const core::Font& font);

private:
    core::ComPtr<ITabraDocument> document_;
};

}  // namespace tabra
