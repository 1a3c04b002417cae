// Small services of the package writers: the fill image of a sheet's background picture, whether
// a sheet needs view settings, manifest entries, and element scopes on a writer slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Picture.h"
#include "export/ods/OdsSheetFixture.h"
#include "export/ods/exporter/XmlElementScope.h"
#include "export/ods/package/BackgroundFillImage.h"
#include "export/ods/package/FixedPanes.h"
#include "export/ods/package/ManifestEntry.h"
#include "export/ods/package/RootNamespaces.h"
#include "model/settings/ViewSettings.h"

namespace tabra {
namespace {

// Each test starts from the fixture's empty document; a test that needs the sheet record calls
// bindSheet() first, while the manifest and scope tests work without one.
class PackagePartsTest : public test::OdsSheetFixture {
protected:
    // The content of office:styles in styles.xml with the sheet's fill images.
    std::string fillImages()
    {
        MemoryPart part;
        // The sheet borrows the writer of a local part, so the pointer is cleared again before the
        // part goes out of scope.
        sheet.stylesWriter = &part.slot;
        {
            // The inner block ends office:styles and then the root by destruction; both must be
            // closed before text() ends the document.
            ods::XmlElementScope root(part.slot, u"office:document-styles");
            ods::writeNamespaces(root);
            ods::XmlElementScope styles(part.slot, u"office:styles");
            ods::writeBackgroundFillImage(sheet);
        }
        sheet.stylesWriter = nullptr;
        const std::string text = part.text();
        // The cut starts at the styles tag, so the namespaces on the root stay out of the
        // comparison; the line break left before the root's end tag is trimmed.
        const size_t start = text.find("<office:styles");
        const size_t end = text.find("</office:document-styles>");
        std::string styles = text.substr(start, end - start);
        styles.erase(styles.find_last_not_of("\r\n") + 1);
        return styles;
    }
    // Whatever its bytes: the styles only name it.
    void setBackground() { document->getBackgroundPicture() = core::Y4Picture::fromBytes({1, 2, 3}); }
};

TEST_F(PackagePartsTest, ABackgroundPictureIsNamedBgAndNumberedWhenSheetsWereGivenTogether)
{
    bindSheet();
    // Without a picture nothing is written inside the element, which therefore closes itself.
    EXPECT_EQ(fillImages(), "<office:styles/>");
    setBackground();
    EXPECT_EQ(fillImages(), "<office:styles>\n\t\t<draw:fill-image draw:name=\"bg\" xlink:href=\"Pictures/bg\"/>\n\t</office:styles>");
    // Both fields matter: with singleSheet off, the sheet number 3 is added to the style name and
    // to the picture path alike, giving bg3.
    sheet.singleSheet = false;
    sheet.sheetNumber = 3;
    EXPECT_EQ(fillImages(), "<office:styles>\n\t\t<draw:fill-image draw:name=\"bg3\" xlink:href=\"Pictures/bg3\"/>\n\t</office:styles>");
}

TEST_F(PackagePartsTest, FrozenRowsOrColumnsNeedViewSettings)
{
    bindSheet();
    const struct {
        int32_t rows, columns;
        bool fixed;
    } cases[] = {{0, 0, false}, {2, 0, true}, {0, 1, true}, {3, 4, true}};
    for (const auto& c : cases) {
        ViewSettings view;
        // The current settings are read first, so that just the two fixed counts differ when they
        // are set again.
        document->getViewSettings(view);
        view.fixedRow = c.rows;
        view.fixedColumn = c.columns;
        document->setViewSettings(view);
        EXPECT_EQ(ods::hasFixedPanes(sheet), c.fixed) << c.rows << "," << c.columns;
    }
}

TEST_F(PackagePartsTest, AManifestEntryIsMovedIntoTheList)
{
    std::vector<ods::ManifestEntry> list;
    ods::ManifestEntry entry{u"text/xml", u"content.xml"};
    // The entry is passed as a named variable, yet its strings are taken over: the checks below
    // find both of its fields empty after the call.
    ods::appendManifestEntry(list, entry);
    ods::ManifestEntry styles{u"text/xml", u"styles.xml"};
    ods::appendManifestEntry(list, styles);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].fullPath, u"content.xml");
    EXPECT_EQ(list[1].fullPath, u"styles.xml");
    EXPECT_EQ(list[1].mediaType, u"text/xml");
    EXPECT_TRUE(entry.mediaType.empty());
    EXPECT_TRUE(entry.fullPath.empty());
}

TEST_F(PackagePartsTest, ScopesEndInnermostFirstAndLeaveTheStackOnAnException)
{
    MemoryPart part;
    {
        ods::XmlElementScope outer(part.slot, u"a");
        {
            ods::XmlElementScope inner(part.slot, u"b");
            inner.writeAttribute(u"n", u"1 < 2");
            ASSERT_EQ(part.slot.openScopes.size(), 2u);
            // The stack holds a and b here, so ending a out of turn must throw and leave b usable
            // for the text that follows.
            EXPECT_ANY_THROW(outer.end());
            // Ends b early; its destructor at the closing brace then has nothing left to end.
            inner.writeTextAndEnd(u"x & y");
            EXPECT_FALSE(inner.isOpen());
        }
        // An unnamed scope opens and ends its element within one statement, so c never overlaps
        // the next element.
        ods::XmlElementScope(part.slot, u"c").writeTextAndEnd(u"z");
        try {
            ods::XmlElementScope failing(part.slot, u"d");
            // Unwinding destroys the scope of d, which must take itself off the stack without
            // throwing; one scope, a, remains.
            throw std::runtime_error("abandoned");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(part.slot.openScopes.size(), 1u);
    }
    EXPECT_TRUE(part.slot.openScopes.empty());
    const std::string text = part.text();
    EXPECT_NE(text.find("<b n=\"1 &lt; 2\">x &amp; y</b>"), std::string::npos) << text;
    EXPECT_NE(text.find("<c>z</c>"), std::string::npos) << text;
}

}  // namespace
}  // namespace tabra
