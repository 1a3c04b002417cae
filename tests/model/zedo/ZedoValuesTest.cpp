// Values in the ZEDO form: the type pattern of a format, the typed value and the value of a cell
// come back as they were (every primitive kind); a value holding an object refuses the write, and
// a value record that does not read is refused with code 11.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Date.h"
#include "core/PrintSettings.h"
#include "core/TypeDomain.h"
#include "core/TypedValue.h"
#include "core/Utf.h"
#include "model/PeerOracle.h"
#include "model/PictureValueStub.h"
#include "model/common/TabraException.h"
#include "model/document/TextTestDocument.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/FormatPairView.h"
#include "model/pool/PictureHolder.h"
#include "model/zedo/ZedoTestDocument.h"
#include "xml2/ZedoException.h"

namespace tabra {
namespace {

// The compatibility version of the platform the tests write for.
constexpr int32_t kPlatformVersion = 80316;

class ZedoValuesTest : public testing::Test {
protected:
    ZedoValuesTest() : version_(kPlatformVersion)
    {
        test::registerWitnessComparer(version_.process());
        version_.process().registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
        version_.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
        core::register_print_settings(version_.process());
    }

    static const ContentRecord* cellOf(ITabraDocument& document, int32_t row, int32_t column)
    {
        FormatPairView cell;
        return document.findCell(row, column, cell) ? cell.first() : nullptr;
    }
    // The ZEDO error code of reading the form into a new document.
    static int32_t readCode(const std::string& xml)
    {
        const core::ComPtr<ITabraDocument> target = test::newDocument();
        try {
            test::readXmlForm(*target, xml);
        } catch (const ::zedo::ZEDOException& e) {
            return e.code();
        }
        return 0;
    }

    test::PlatformVersion version_;
};

std::vector<core::Value> primitiveValues()
{
    core::Value null;
    null.setNull();
    core::Value type;
    type.setType(core::kNumberTypeId);
    return {core::Value(),
            null,
            core::Value(true),
            core::Value(core::Numeric::fromString(u"-12345678901234567890.125")),
            core::Value(std::u16string(u"text <&> \"quoted\" Ш")),
            core::Value(core::Date::fromTicks(63'800'000'000'000)),
            type};
}

TEST_F(ZedoValuesTest, TypePatternsTypedValuesAndValuesComeBack)
{
    const core::ComPtr<ITabraDocument> source = test::newDocument();
    CellFormat typed;
    typed.setProperty(kPropValueType,
                      static_cast<uint32_t>(source->addTypePattern(core::TypeDomainPattern{core::kNumberTypeId, core::kStringTypeId})));
    const std::vector<core::Value> values = primitiveValues();
    for (size_t i = 0; i < values.size(); ++i) {
        ContentRecord content;
        content.setFormatIndex(static_cast<uint64_t>(source->addFormat(typed)));
        content.setValue(values[i]);
        const core::TypedValue typedValue(core::TypeDomain(), values[values.size() - 1 - i]);
        content.setTypedValue(&typedValue);
        source->setCellContent(static_cast<int32_t>(i), 1, content);
    }
    const std::string xml = test::xmlFormOf(*source);
    const core::ComPtr<ITabraDocument> read = test::newDocument();
    test::readXmlForm(*read, xml);

    for (size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(i);
        const ContentRecord* before = cellOf(*source, static_cast<int32_t>(i), 1);
        const ContentRecord* after = cellOf(*read, static_cast<int32_t>(i), 1);
        ASSERT_TRUE(after);
        EXPECT_EQ(after->hasProperty(ContentRecord::kValue), before->hasProperty(ContentRecord::kValue));
        EXPECT_TRUE(after->getValue().equals(before->getValue())) << core::utf16_to_utf8(after->getValue().getString());
        EXPECT_EQ(after->getValue().typeCode(), before->getValue().typeCode());
        EXPECT_TRUE(after->getTypedValue().equals(before->getTypedValue()));
        EXPECT_EQ(after->getTypedValue().value().typeCode(), before->getTypedValue().value().typeCode());
        uint32_t patternIndex = 0;
        ASSERT_TRUE(read->getFormat(after->getFormatIndex())->getProperty(kPropValueType, patternIndex));
        EXPECT_EQ(read->getTypePattern(static_cast<int32_t>(patternIndex)),
                  (core::TypeDomainPattern{core::kNumberTypeId, core::kStringTypeId}));
    }
    EXPECT_TRUE(test::areEqualPeers(*source, *read));
    EXPECT_EQ(test::xmlFormOf(*read), xml);
}

TEST_F(ZedoValuesTest, AValueHoldingAnObjectRefusesTheWrite)
{
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed);
        const core::ComPtr<ITabraDocument> document = test::newDocument();
        ContentRecord content;
        const core::Value object = test::pictureValueOf(core::Y4Picture());
        if (typed) {
            const core::TypedValue value(core::TypeDomain(), object);
            content.setTypedValue(&value);
        } else {
            content.setValue(object);
        }
        document->setCellContent(0, 0, content);
        try {
            test::xmlFormOf(*document);
            ADD_FAILURE() << "no error";
        } catch (const TabraException& e) {
            EXPECT_EQ(e.detail(), u"not implemented: writeZEDO cell value of an object");
        }
    }
}

TEST_F(ZedoValuesTest, ValueRecordsThatDoNotReadAreRefused)
{
    const core::ComPtr<ITabraDocument> source = test::newDocument();
    ContentRecord content;
    content.setValue(core::Value(true));
    source->setCellContent(0, 0, content);
    const std::string xml = test::xmlFormOf(*source);
    const std::string record = "<sd:d>";
    const size_t at = xml.find(record);
    ASSERT_NE(at, std::string::npos) << xml;
    const size_t end = xml.find("</sd:d>", at);
    const std::string hex = xml.substr(at + record.size(), end - at - record.size());
    const auto withRecord = [&](const std::string& replacement) {
        std::string changed = xml;
        changed.replace(at + record.size(), hex.size(), replacement);
        return changed;
    };
    EXPECT_EQ(readCode(withRecord(hex)), 0);
    EXPECT_EQ(readCode(withRecord(hex + "04")), ::zedo::ZEDOException::kInvalidValue);      // a further item
    EXPECT_EQ(readCode(withRecord(hex.substr(0, 4))), ::zedo::ZEDOException::kInvalidValue);  // truncated
    EXPECT_EQ(readCode(withRecord("01056302")), ::zedo::ZEDOException::kInvalidValue);        // type code 99
    EXPECT_EQ(readCode(withRecord("zz")), ::zedo::ZEDOException::kInvalidValue);
}

}  // namespace
}  // namespace tabra
