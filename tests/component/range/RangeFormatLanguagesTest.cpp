// Writing Format, EditFormat or Mask of a range puts the text in for the document's current
// language. Documents stored by earlier versions rely on what happens to the other languages'
// variants: up to version 80306 they stay; from 80307 on a document without a language code
// keeps only the current language's variant.
#include <gtest/gtest.h>

#include "component/range/RangeFixture.h"
#include "component/range/RangePropertyIndex.h"
#include "core/LocalWString.h"
#include "core/Settings.h"
#include "model/interface/IDocumentText.h"

namespace {

namespace property = tabra::range_property;

// Sets the compatibility version in the shared settings for the lifetime of a local and puts the
// earlier one back in the destructor, so a case that ends early through a failed ASSERT or an
// exception does not leave its version behind for later tests. Copying is ruled out because each
// copy would restore the setting once more.
class CompatibilityScope {
public:
    explicit CompatibilityScope(int32_t version) : saved_(core::settings().compatibilityVersion())
    {
        core::settings().setCompatibilityVersion(version);
    }
    ~CompatibilityScope() { core::settings().setCompatibilityVersion(saved_); }
    CompatibilityScope(const CompatibilityScope&) = delete;
    CompatibilityScope& operator=(const CompatibilityScope&) = delete;

private:
    int32_t saved_;
};

class RangeFormatLanguagesTest : public tabra::testing::RangeFixture {};

TEST_F(RangeFormatLanguagesTest, OtherLanguagesStayOnlyForEarlierVersions)
{
    const core::ComPtr<tabra::IDocumentText> texts = core::query<tabra::IDocumentText>(document.get());
    ASSERT_TRUE(texts);
    ASSERT_FALSE(document->hasLanguageCode());
    struct Case {
        int32_t version;
        int row;
        bool otherStays;
    };
    // 80306 and 80307 stand on either side of the change and 80315 lies past it; at 80307 itself
    // only Format is tried.
    const Case cases[] = {
        {80306, property::Format, true},    {80307, property::Format, false},   {80315, property::Format, false},
        {80306, property::EditFormat, true}, {80315, property::EditFormat, false}, {80306, property::Mask, true},
        {80315, property::Mask, false},
    };
    for (const Case& c : cases) {
        const auto factory = bound(rect(1, 1, 2, 2));
        tabra::SpreadsheetDocumentRange& range = factory->range();
        // The text starts with two variants, the current language's "old" and "other" under zz. It
        // is stored through the range's own setters before the scope below changes the version, so
        // the write under test is the property write alone.
        core::LocalWString stored;
        texts->setLocalText(stored, u"old");
        stored.setString(u"zz", u"other");
        if (c.row == property::Format) range.setFormat(stored);
        if (c.row == property::EditFormat) range.setEditFormat(stored);
        if (c.row == property::Mask) range.setMask(stored);

        // The scope ends with the loop body, so the reads below also run under the case's version,
        // and the next case stores its text under the restored one.
        CompatibilityScope scope(c.version);
        const core::ComPtr<core::IContext> context = core::query<core::IContext>(factory.get());
        ASSERT_TRUE(context->setPropVal(c.row, core::GenericValue(u"new")));
        core::LocalWString now;
        if (c.row == property::Format) range.getFormat(now);
        if (c.row == property::EditFormat) range.getEditFormat(now);
        if (c.row == property::Mask) range.getMask(now);
        std::u16string current;
        texts->getLocalText(current, now);
        EXPECT_EQ(current, u"new") << c.version << ' ' << c.row;
        // Format at 80306 ends as "new" plus zz "other", so find gives a pointer; at 80307 only
        // "new" is left and find gives null.
        EXPECT_EQ(now.find(u"zz") != nullptr, c.otherStays) << c.version << ' ' << c.row;
        core::GenericValue read;
        EXPECT_TRUE(context->getPropVal(c.row, read));
        EXPECT_EQ(read.getString(), u"new");
    }
}

}  // namespace
