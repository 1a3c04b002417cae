// Which cells show a truth value: a cell whose typed value is a boolean, whatever words its format
// shows it with, and a cell whose text is the component's word for true or false, as the
// importers write a file's boolean cell; no other text or value.
#include "model/excel/ShownCellBoolean.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/LocalWString.h"
#include "core/Numeric.h"
#include "core/TypeIds.h"
#include "core/Value.h"
#include "model/DocumentTestSupport.h"
#include "model/common/ResourceText.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormatRef.h"

namespace tabra::excel {
namespace {

class ShownCellBooleanTest : public ::testing::Test {
protected:
    // A cell holding the value in a domain of the type, shown with the format string.
    void setValue(int32_t row, const GUID& type, const core::Value& value, std::u16string_view formatString = u"")
    {
        CellFormatRef cell(nullptr, nullptr);
        document->getOrAddCell(cell, row, 0);
        cell.format().setProperty(kPropContainsValue, 1);
        cell.format().setProperty(kPropValueType, static_cast<uint32_t>(document->addTypePattern(core::TypeDomainPattern(type))));
        if (!formatString.empty())
            cell.format().setProperty(
                kPropFormat, static_cast<uint32_t>(document->addFormatString(core::LocalWString(u"#", std::u16string(formatString)))));
        document->applyRecordFormat(cell);
        const int32_t position[2] = {0, row};
        document->assignCellValue(cell, core::GenericValue(value), position);
    }
    void setText(int32_t row, std::u16string_view text)
    {
        CellFormatRef cell(nullptr, nullptr);
        document->getOrAddCell(cell, row, 0);
        cell.owner()->setText(core::LocalWString(u"#", std::u16string(text)));
        document->applyRecordFormat(cell);
    }
    // Whether the cell of the row, showing the text, is a truth value.
    std::optional<bool> booleanAt(int32_t row, std::u16string_view shown)
    {
        FormatPairView view;
        EXPECT_TRUE(document->findCell(row, 0, view));
        return ShownCellBoolean().of(*document, view, shown);
    }

    test::CurrentProcess process;
    core::ComPtr<ITabraDocument> document = test::newDocument();
};

TEST_F(ShownCellBooleanTest, ABooleanValueOrTheWordForTrueOrFalseIsATruthValue)
{
    const std::u16string yes = loadResourceString("IDS_TABRA_TRUE_STATEMENT");
    const std::u16string no = loadResourceString("IDS_TABRA_FALSE_STATEMENT");
    ASSERT_FALSE(yes.empty());
    ASSERT_FALSE(no.empty());
    setValue(0, core::kBooleanTypeId, core::Value(true));
    setValue(1, core::kBooleanTypeId, core::Value(false), u"BF=Off; BT=On");
    setValue(2, core::kNumberTypeId, core::Value(core::Numeric(1)));
    setText(3, yes);
    setText(4, no);
    setText(5, u"x" + yes);
    setText(6, u"On");
    const struct {
        std::u16string shown;
        std::optional<bool> expected;
    } rows[] = {{u"Yes", true}, {u"Off", false}, {u"1", std::nullopt}, {yes, true}, {no, false}, {u"x" + yes, std::nullopt},
                {u"On", std::nullopt}};
    for (int32_t row = 0; row < 7; ++row) EXPECT_EQ(booleanAt(row, rows[row].shown), rows[row].expected) << row;
}

}  // namespace
}  // namespace tabra::excel
