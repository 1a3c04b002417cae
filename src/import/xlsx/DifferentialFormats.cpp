/*
 * Gathers dxf records and table styles while walking the children of their elements, with
 * kMaxStyleRecords as the bound for each kind. Passing it is an error, not a silent cut, since
 * dropping a dxf would leave later lookups by position without their format.
 */
#include "import/xlsx/DifferentialFormats.h"

#include "core/Exception.h"
#include "import/xlsx/XlsxErrors.h"
#include "import/xlsx/XlsxLimits.h"
#include "model/excel/ExcelStyleReading.h"
#include "model/excel/XmlPartReader.h"

namespace tabra::xlsx {

void DifferentialFormats::readFormats(excel::XmlPartReader& part)
{
    excel::forEachChild(part.reader(), [&](const std::u16string& name) {
        if (name != u"dxf") return part.skip();
        if (formats_.size() >= kMaxStyleRecords) raiseTooMany(part, u"dxf", kMaxStyleRecords);
        formats_.push_back(excel::readDifferentialFormat(part.reader()));
    });
}

void DifferentialFormats::readTableStyles(excel::XmlPartReader& part)
{
    excel::forEachChild(part.reader(), [&](const std::u16string& name) {
        if (name != u"tableStyle") return part.skip();
        if (tableStyles_.size() >= kMaxStyleRecords) raiseTooMany(part, u"tableStyle", kMaxStyleRecords);
        excel::TableStyle style;
        try {
            // An illegal argument found in a style is reported as a wrong format, with the part's
            // name in front.
            excel::readTableStyle(part.reader(), style, u"");
        } catch (const core::IllegalArgumentException& e) {
            raiseWrongFormat(kLineTooManyRecords, part.name() + u": " + e.message());
        }
        // Styles replaced later under the same name stay counted, so this can exceed the elements
        // held in the map.
        elementCount_ += style.elements.size();
        if (elementCount_ > kMaxStyleRecords) raiseTooMany(part, u"tableStyleElement", kMaxStyleRecords);
        // Copied first, because style and its name are moved in the call below.
        std::u16string key = style.name;
        tableStyles_.insert_or_assign(std::move(key), std::move(style));
    });
}

const excel::TableStyle* DifferentialFormats::tableStyle(std::u16string_view name) const
{
    const auto found = tableStyles_.find(name);
    return found == tableStyles_.end() ? nullptr : &found->second;
}

}  // namespace tabra::xlsx
