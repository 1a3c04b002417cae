// A document's list stream for view (the host's view may replace the fonts, colours and value
// types written) and its dictionary output (the style substitutes of remap mode for the values
// the stream refers to).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/Color.h"
#include "core/Font.h"
#include "core/ListStream.h"
#include "core/PictureContext.h"
#include "core/CoreServices.h"
#include "core/GraphicsServices.h"
#include "image/ImageServices.h"
#include "model/DocumentTestSupport.h"
#include "model/PictureValueStub.h"
#include "model/content/FormatPairView.h"
#include "model/pool/PictureHolder.h"
#include "support/Corpus.h"
#include "model/RecordingAttachedView.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"

namespace tabra {
namespace {

core::Font fontNamed(std::u16string_view face)
{
    core::Y4LogFont log;
    log.setFaceName(face);
    return core::Font(log);
}

const core::Color kRed(200, 0, 0);
const core::Color kBlue(0, 0, 200);

class SheetDocumentListStreamViewTest : public testing::Test {
protected:
    SheetDocumentListStreamViewTest()
    {
        process_.process().registerClass({.clsid = test::RecordingAttachedView::kClassId,
                                          .creator = core::creator_plain_or_aggregated<test::RecordingAttachedView>,
                                          .categories = {kDocumentExtensionCategory}});
        document_ = test::newDocument();
        view_ = test::RecordingAttachedView::last;
        // A cell in the font "Sans" and in red.
        CellFormatRef cell(nullptr, nullptr);
        document_->getOrAddCell(cell, 1, 1);
        cell.format().setProperty(kPropFont, static_cast<uint32_t>(document_->addFont(fontNamed(u"Sans"))));
        cell.format().setProperty(kPropTextColor, static_cast<uint32_t>(document_->addColor(kRed)));
        document_->applyRecordFormat(cell);
    }

    void substituteEverything()
    {
        view_->fontSubstitute = [](core::Font& font) {
            font = fontNamed(u"Serif");
            return true;
        };
        view_->colorSubstitute = [](core::Color& color) {
            if (color != kRed) return false;
            color = kBlue;
            return true;
        };
    }

    // The font and colour of the cell after the document's stream is read into a new document.
    std::pair<core::Font, core::Color> cellLookAfterReading(bool forView)
    {
        core::ListOutStream out;
        document_->saveToListStream(out, forView, nullptr);
        const core::ComPtr<ITabraDocument> read = test::newDocument();
        core::ListInStream in(out.take());
        core::query<core::IListStreamPersist>(read.get())->loadFromListStream(in);
        FormatPairView cell;
        EXPECT_TRUE(read->findCell(1, 1, cell));
        uint32_t font = 0;
        uint32_t color = 0;
        EXPECT_TRUE(cell.second() && cell.second()->getProperty(kPropFont, font));
        EXPECT_TRUE(cell.second() && cell.second()->getProperty(kPropTextColor, color));
        return {read->getFont(font), read->getColor(static_cast<int32_t>(color))};
    }

    test::CurrentProcess process_;
    core::ComPtr<ITabraDocument> document_;
    test::RecordingAttachedView* view_ = nullptr;
};

TEST_F(SheetDocumentListStreamViewTest, ForViewTheViewReplacesTheValuesOnceAPictureContextIsGiven)
{
    ASSERT_NE(view_, nullptr);
    substituteEverything();
    struct Case {
        bool forView;
        bool contextGiven;
        const char16_t* face;
        core::Color color;
    };
    const Case cases[] = {
        {false, false, u"Sans", kRed},
        {true, false, u"Sans", kRed},  // without a given picture context nothing is for view
        {false, true, u"Sans", kRed},
        {true, true, u"Serif", kBlue},
    };
    for (const Case& c : cases) {
        if (c.contextGiven) document_->setPictureContext(core::create_picture_context().get());
        const auto [font, color] = cellLookAfterReading(c.forView);
        EXPECT_EQ(font.faceName(), c.face) << c.forView << c.contextGiven;
        EXPECT_EQ(color, c.color) << c.forView << c.contextGiven;
    }
    // The document itself keeps its values.
    EXPECT_EQ(document_->getFonts().back().faceName(), u"Sans");
}

class SheetDocumentListStreamViewPictureTest : public testing::Test {
protected:
    SheetDocumentListStreamViewPictureTest()
    {
        core::register_core_services(process_.process());
        core::register_graphics_services(process_.process());
        image::register_image_services(process_.process());
        process_.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
    }
    test::CurrentProcess process_;
};

// A picture of the pool reads back as the same reference whether the stream is for view or not.
TEST_F(SheetDocumentListStreamViewPictureTest, APictureReadsBackAsTheSameReferenceForView)
{
    const core::ComPtr<ITabraDocument> document = test::newDocument();
    const uint32_t number = document->addPictureFromValue(test::pictureValueOf(core::Y4Picture::fromBytes(test::corpusPng())));
    ASSERT_GT(number, 0u);
    CellFormatRef cell(nullptr, nullptr);
    document->getOrAddCell(cell, 0, 0);
    cell.format().setProperty(kPropPicIndex, number);
    document->applyRecordFormat(cell);
    document->setPictureContext(core::create_picture_context().get());
    ASSERT_EQ(document->getPicture(number)->picture()->kind(), core::kLibraryPicture);

    for (const bool forView : {false, true}) {
        core::ListOutStream out;
        document->saveToListStream(out, forView, nullptr);
        const core::ComPtr<ITabraDocument> read = test::newDocument();
        core::ListInStream in(out.take());
        core::query<core::IListStreamPersist>(read.get())->loadFromListStream(in);
        ASSERT_EQ(read->getPictures().size(), 1u) << forView;
        const core::Y4Picture& picture = *read->getPicture(1)->picture();
        EXPECT_EQ(picture.kind(), core::kLibraryPicture) << forView;
        EXPECT_TRUE(picture.id() == document->getPicture(number)->picture()->id()) << forView;
    }
}

// The runs of a dictionary output: per run the (id, value) pairs, read with the given reader.
struct DictionaryOutput {
    std::vector<int64_t> pictureIds, fontIds, colorIds, typeIds;
    std::vector<core::Font> fonts;
    std::vector<core::Color> colors;
};

DictionaryOutput readDictionaryOutput(const std::vector<uint8_t>& bytes)
{
    core::ListInStream in(bytes.data(), bytes.size());
    DictionaryOutput output;
    const auto run = [&](std::vector<int64_t>& ids, auto readValue) {
        for (;;) {
            const int64_t id = in.getInt64();
            if (id == -1) return;
            ids.push_back(id);
            readValue();
        }
    };
    run(output.pictureIds, [&] { in.skipItem(); });
    run(output.fontIds, [&] {
        core::Font font;
        core::from_stream(in, font);
        output.fonts.push_back(font);
    });
    run(output.colorIds, [&] {
        core::Color color;
        core::from_stream(in, color);
        output.colors.push_back(color);
    });
    run(output.typeIds, [&] { in.skipItem(); });
    EXPECT_TRUE(in.atEnd());
    return output;
}

TEST_F(SheetDocumentListStreamViewTest, TheDictionaryOutputListsTheSubstitutesOfTheValuesWritten)
{
    // Without remap mode there are no substitutes: four empty runs.
    core::ListOutStream out;
    core::ListOutStream dictionary;
    document_->saveToListStream(out, false, &dictionary);
    const DictionaryOutput none = readDictionaryOutput(dictionary.data());
    EXPECT_TRUE(none.fontIds.empty() && none.colorIds.empty() && none.pictureIds.empty() && none.typeIds.empty());

    substituteEverything();
    document_->addFont(fontNamed(u"Unused"));  // has a substitute, but no stream refers to it
    document_->rebuildStyleRemap();
    core::ListOutStream again;
    core::ListOutStream substitutes;
    document_->saveToListStream(again, false, &substitutes);
    const DictionaryOutput output = readDictionaryOutput(substitutes.data());
    // The document list is the same with and without the dictionary output.
    core::ListOutStream plain;
    document_->saveToListStream(plain, false, nullptr);
    EXPECT_EQ(again.data(), plain.data());
    // One font is referred to, by the cell (id 0); red is the only colour the view replaces.
    ASSERT_EQ(output.fontIds, (std::vector<int64_t>{0}));
    EXPECT_EQ(output.fonts[0].faceName(), u"Serif");
    ASSERT_EQ(output.colorIds.size(), 1u);
    EXPECT_EQ(output.colors[0], kBlue);
    EXPECT_TRUE(output.pictureIds.empty());
}

}  // namespace
}  // namespace tabra
