// The pool dictionaries of a part: a format and every pool value it refers to, written from one
// document and merged into another whose pools differ; malformed dictionaries change nothing.
#include <gtest/gtest.h>

#include <vector>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/TypeIds.h"
#include "model/DocumentTestSupport.h"
#include "model/format/CellFormatProperties.h"
#include "model/pool/PictureHolder.h"
#include "model/undo/UndoHistoryPools.h"
#include "model/undo/UndoTestSupport.h"

namespace tabra {
namespace {

// Writes the pool dictionaries of one document to bytes and merges them into another, then checks
// that the numbers a format holds lead to equal values there. fillPools gives writer and reader
// different values, and formatOf ties the writer's indexes into one format. The fixture's written
// and read each make a stream context of their own, so only the bytes and the format's stream id
// pass between the two documents. The reader is changed in place, and the remap that read returns
// leads from stream ids to its indexes.
core::Font fontNamed(std::u16string_view name)
{
    core::Font font;
    font.setFaceName(name);
    return font;
}

core::Color rgb(uint32_t value) { return core::Color(core::Color::kRgbColor, core::CompositeID(value)); }

// Goes into the writer's pool alone; fillPools gives the reader kTypeTypeId instead, so the merge
// has to bring this id along.
constexpr GUID kControlType = core::guid("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");

// Fills every pool the format properties refer to; the same calls with another prefix give a
// document with other values at the same indexes.
struct PooledValues {
    // Pool indexes as the add calls returned them, not the values themselves, so they mean
    // something only together with the document that was filled.
    int32_t font, color, textColor, valueType, formatString, editFormat, controlType, mask;
    uint32_t picture;
};

// The prefix decides every value: with an empty one the colors are 1 and 2 and the pattern is the
// Boolean type, with u"x" the colors are 0x11 and 0x12, with u"other " 0x61 and 0x62. Both
// non-empty prefixes give the date type and the same control type.
PooledValues fillPools(ITabraDocument& document, std::u16string_view prefix)
{
    const std::u16string p(prefix);
    PooledValues values{};
    values.font = document.addFont(fontNamed(p + u"Sans"));
    values.color = document.addColor(rgb(p.size() * 0x10 + 1));
    values.textColor = document.addColor(rgb(p.size() * 0x10 + 2));
    values.valueType = document.addTypePattern(core::TypeDomainPattern(p.empty() ? core::kBooleanTypeId : core::kDateTypeId));
    values.formatString = document.addFormatString(core::LocalWString(u"#", p + u"ND=2"));
    values.editFormat = document.addFormatString(core::LocalWString(u"#", p + u"DF=yyyy"));
    values.controlType = document.addControlTypeId(p.empty() ? kControlType : core::kTypeTypeId);
    values.mask = document.addMaskString(core::LocalWString(u"#", p + u"999"));
    // The picture's bytes are the prefix's characters cut to a byte each, so u"x" gives the single
    // byte 0x78 and the writer's picture has none.
    values.picture = test::streamDocumentOf(document).addPictureFromStream(
        core::Y4Picture::fromBytes(std::vector<uint8_t>(p.begin(), p.end())));
    return values;
}

// The indexes must come from the document that the format is then added to, since a property holds
// nothing but the number.
CellFormat formatOf(const PooledValues& v)
{
    CellFormat format;
    format.setProperty(kPropFont, static_cast<uint32_t>(v.font));
    format.setProperty(kPropBorderColor, static_cast<uint32_t>(v.color));
    format.setProperty(kPropTextColor, static_cast<uint32_t>(v.textColor));
    format.setProperty(kPropValueType, static_cast<uint32_t>(v.valueType));
    format.setProperty(kPropFormat, static_cast<uint32_t>(v.formatString));
    format.setProperty(kPropEditFormat, static_cast<uint32_t>(v.editFormat));
    format.setProperty(kPropControlType, static_cast<uint32_t>(v.controlType));
    format.setProperty(kPropMask, static_cast<uint32_t>(v.mask));
    format.setProperty(kPropPicIndex, v.picture);
    return format;
}

// The sizes of the value pools a merge adds to.
std::vector<size_t> poolSizesOf(ITabraDocument& d)
{
    return {d.getFonts().size(),         d.getColors().size(),      d.getTypePatterns().size(), d.getFormatStrings().size(),
            d.getControlTypeIds().size(), d.getMaskStrings().size(), d.getPictures().size()};
}

class PartPoolsTest : public testing::Test {
protected:
    PartPoolsTest()
    {
        process.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
        // The writer's values sit where the reader holds other values.
        fillPools(*reader, u"other ");
        fillPools(*reader, u"x");
        // From the inside out: the writer's pools are filled first, the indexes go into a format,
        // and only then is the format added and its own index kept.
        formatIndex = static_cast<uint64_t>(writer->addFormat(formatOf(fillPools(*writer, u""))));
    }

    // The format's dictionaries as the writer's context writes them; the format's stream id.
    std::vector<uint8_t> written(uint64_t& id)
    {
        core::ListOutStream out;
        const core::ComPtr<StreamContext> context = createStreamContext();
        context->attachOutput(makeRef<ListOutputStorage>(out), &test::streamDocumentOf(*writer), false);
        // Asking for the id is what makes the format known to the context; writePartPools is
        // passed no format index, so this has to come first.
        id = context->objectId(formatIndex);
        writePartPools(*context, *writer);
        return out.take();
    }
    UndoHistoryRemap read(const std::vector<uint8_t>& bytes)
    {
        core::ListInStream in(bytes.data(), bytes.size());
        const core::ComPtr<StreamContext> context = createStreamContext();
        context->attachInput(makeRef<ListInputStorage>(in), &test::streamDocumentOf(*reader));
        return readPartPools(*context, *reader);
    }

    test::CurrentProcess process;
    core::ComPtr<ITabraDocument> writer = test::newDocument();
    core::ComPtr<ITabraDocument> reader = test::newDocument();
    uint64_t formatIndex = 0;
};

TEST_F(PartPoolsTest, AFormatLandsWithEveryPoolValueRemapped)
{
    uint64_t id = 0;
    const UndoHistoryRemap remap = read(written(id));
    const CellFormat& source = *writer->getFormat(formatIndex);
    const CellFormat& landed = *reader->getFormat(remap.formatIndex(id));
    const auto value = [](const CellFormat& format, int property) { return format.storedValue(property); };

    // The reader has another font at the writer's index, so the number itself has to change while
    // the font it leads to stays equal.
    EXPECT_NE(value(landed, kPropFont), value(source, kPropFont));
    EXPECT_EQ(reader->getFont(value(landed, kPropFont)), writer->getFont(value(source, kPropFont)));
    for (const int property : {kPropBorderColor, kPropTextColor}) {
        EXPECT_NE(value(landed, property), value(source, property)) << property;
        EXPECT_EQ(reader->getColor(static_cast<int32_t>(value(landed, property))),
                  writer->getColor(static_cast<int32_t>(value(source, property))))
            << property;
    }
    EXPECT_EQ(reader->getTypePattern(static_cast<int32_t>(value(landed, kPropValueType))),
              writer->getTypePattern(static_cast<int32_t>(value(source, kPropValueType))));
    EXPECT_EQ(reader->getControlTypeId(static_cast<int32_t>(value(landed, kPropControlType))),
              writer->getControlTypeId(static_cast<int32_t>(value(source, kPropControlType))));
    for (const int property : {kPropFormat, kPropEditFormat}) {
        core::LocalWString landedText, sourceText;
        EXPECT_NE(value(landed, property), value(source, property)) << property;
        EXPECT_EQ(reader->getFormatString(landedText, value(landed, property)).getString(u"#"),
                  writer->getFormatString(sourceText, value(source, property)).getString(u"#"))
            << property;
    }
    core::LocalWString landedMask, sourceMask;
    EXPECT_EQ(reader->getMaskString(landedMask, value(landed, kPropMask)).getString(u"#"),
              writer->getMaskString(sourceMask, value(source, kPropMask)).getString(u"#"));
    // New index, equal picture: the pictures are dereferenced, so their content is compared and
    // not their addresses.
    EXPECT_NE(value(landed, kPropPicIndex), value(source, kPropPicIndex));
    EXPECT_EQ(*reader->getPicture(value(landed, kPropPicIndex))->picture(),
              *writer->getPicture(value(source, kPropPicIndex))->picture());
}

TEST_F(PartPoolsTest, ANegativeFormatCountReadsNoFormatButStillMergesThePools)
{
    core::ListOutStream out;
    // Format count -1, then a font dictionary with one entry, then six empty dictionaries: seven
    // pools in all, as many as poolSizesOf counts.
    out.putInt(-1);
    out.putUInt64(1);
    core::to_stream(out, fontNamed(u"Merged"));
    for (int dictionary = 0; dictionary < 6; ++dictionary) out.putUInt64(0);
    const size_t fonts = reader->getFonts().size();
    const UndoHistoryRemap remap = read(out.take());
    EXPECT_EQ(remap.formats, std::vector<uint64_t>{0});
    EXPECT_EQ(reader->getFonts().size(), fonts + 1);
    EXPECT_EQ(reader->getFont(static_cast<uint64_t>(remap.fonts.at(0))), fontNamed(u"Merged"));
}

TEST_F(PartPoolsTest, EveryTruncatedDictionaryIsRefusedWithoutChangingThePools)
{
    uint64_t id = 0;
    const std::vector<uint8_t> bytes = written(id);
    // Taken once before the loop, so a value left behind by one round would also fail the rounds
    // after it.
    const std::vector<size_t> before = poolSizesOf(*reader);
    // Every length from 0 to one byte short of the whole is tried; the full length, which is a
    // complete dictionary, is left out.
    for (size_t size = 0; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_THROW(read(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size))),
                     core::ListStreamException);
        EXPECT_EQ(poolSizesOf(*reader), before);
    }
}

}  // namespace
}  // namespace tabra
