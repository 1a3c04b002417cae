#include <gtest/gtest.h>

#include <stdexcept>

#include "core/LocalWString.h"
#include "model/content/ContentRecord.h"
#include "model/range/SheetNamedAreas.h"
#include "model/settings/DocumentSettings.h"
#include "model/sheet/SheetColumnSets.h"
#include "model/template/TemplateOutput.h"
#include "model/undo/IChangeLog.h"

namespace tabra {
namespace {

// A document that neither template output nor the named areas may reach: the operations tested
// here keep to the output's own state and the document's settings.
class UnreachableNamedAreaHost : public NamedAreaHost {
public:
    virtual ~UnreachableNamedAreaHost() = default;
    ITabraDocument& namedAreaDocument() override { throw std::logic_error("the named areas are not reached here"); }
    void markNamedAreasChanged() override {}
    void recordNamedAreaChange(int32_t, const std::u16string&, const NamedAreaRef&) override {}
    void coverRow(int32_t) override {}
    void ensureColumnCount(ColumnSet&, int32_t) override {}
};

class UnreachableHost : public TemplateOutputHost {
public:
    virtual ~UnreachableHost() = default;
    ITabraDocument& templateDocument() override
    {
        throw std::logic_error("the document's interface is not needed here");
    }
    IDocumentText& templateTexts() override { throw std::logic_error("the document's texts are not needed here"); }
    RecordDocument& templateRecordDocument() override
    {
        throw std::logic_error("the record document is not needed here");
    }
    void markTemplateOutputChanged() override { throw std::logic_error("nothing changes here"); }
    core::ComPtr<IChangeLog> templateUndoRecorder() override { return nullptr; }
    core::ComPtr<ColumnSet> columnSetNamedLike(const ColumnSet*) override { return nullptr; }
    void coverRow(int32_t) override { throw std::logic_error("the sheet does not grow here"); }
    void ensureColumnCount(ColumnSet&, int32_t) override { throw std::logic_error("no column set grows here"); }
    int32_t lastCellColumn(int32_t) override { return -1; }
    core::ComPtr<IUnknown> registerCellObject(ContentRecord&, int32_t, int32_t) override { return nullptr; }
    void setRecordTextInLanguage(ContentRecord&, std::u16string_view) override {}
};

class TemplateOutputTest : public testing::Test {
protected:
    UnreachableHost host;
    UnreachableNamedAreaHost namedAreaHost;
    SheetColumnSets sets;
    SheetNamedAreas namedAreas{namedAreaHost, sets};
    DocumentSettings settings;
    TemplateOutput output{host, sets, namedAreas, settings};
};

TEST_F(TemplateOutputTest, AColumnGroupOpensAtTheNextJoinedColumnAndRowsStayWithoutOne)
{
    settings.nextInsertionColumn = -1;
    EXPECT_FALSE(output.hasOpenGroup(true));
    output.startGroup(true, core::LocalWString(core::kNeutralLanguageKey, u"Months"), false);
    EXPECT_TRUE(output.hasOpenGroup(true));
    EXPECT_FALSE(output.hasOpenGroup(false));
}

TEST_F(TemplateOutputTest, AutomaticGroupingOpensNoExplicitGroup)
{
    output.startAutoGrouping(false);
    EXPECT_FALSE(output.hasOpenGroup(false));
    EXPECT_FALSE(output.keptParameters());
}

TEST_F(TemplateOutputTest, TheOwnAreaIsARectangleOfZeroBoundsUntilItIsGiven)
{
    EXPECT_EQ(output.ownArea().kind(), AreaKind::Rectangle);
    EXPECT_EQ(output.ownArea().normalizedRect(), (core::Rect{0, 0, 0, 0}));
    EXPECT_FALSE(output.ownArea().getOwner());
    const core::ComPtr<ColumnSet> owner = sets.defaultSet();
    output.ownArea().setOwner(core::query<IUnknown>(owner));
    EXPECT_EQ(output.ownArea().kind(), AreaKind::Table);
}

TEST(TemplateOutputParameterNameTest, IsThePlainTextOfTheRecord)
{
    ContentRecord plain;
    plain.setText(core::LocalWString(core::kNeutralLanguageKey, u"Pear.Price"));
    EXPECT_EQ(TemplateOutput::parameterName(plain), u"Pear.Price");
    EXPECT_EQ(TemplateOutput::parameterName(ContentRecord()), u"");
}

}  // namespace
}  // namespace tabra
