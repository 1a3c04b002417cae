// A document in compact mode in the ZEDO form: its mode and its original sheet (a document of its
// own inside the form) come back; an original sheet inside an original sheet is refused, and a
// part of the original sheet that has no form refuses the write.
#include <gtest/gtest.h>

#include <string>

#include "core/PrintSettings.h"
#include "core/Utf.h"
#include "model/PeerOracle.h"
#include "model/common/TabraException.h"
#include "model/document/TextTestDocument.h"
#include "model/drawing/DrawingItem.h"
#include "model/pool/PictureHolder.h"
#include "model/PictureValueStub.h"
#include "model/zedo/ZedoTestDocument.h"
#include "xml2/ZedoException.h"

namespace tabra {
namespace {

// The compatibility version of the platform the tests write for.
constexpr int32_t kPlatformVersion = 80316;

class ZedoOriginalSheetTest : public testing::Test {
protected:
    ZedoOriginalSheetTest() : version_(kPlatformVersion)
    {
        test::registerWitnessComparer(version_.process());
        version_.process().registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
        version_.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
        core::register_print_settings(version_.process());
    }

    // A document in compact mode whose original sheet is the test document.
    static core::ComPtr<ITabraDocument> compactDocument()
    {
        const core::ComPtr<ITabraDocument> compact = test::newDocument();
        test::setZedoCell(*compact, 0, 0, core::LocalWString(core::kNeutralLanguageKey, u"compact"), CellFormat{});
        dynamic_cast<SheetDocument&>(*compact).restoreCompactMode(test::newZedoDocument());
        return compact;
    }

    test::PlatformVersion version_;
};

TEST_F(ZedoOriginalSheetTest, TheModeAndTheOriginalSheetComeBack)
{
    const core::ComPtr<ITabraDocument> source = compactDocument();
    const std::string xml = test::xmlFormOf(*source);
    EXPECT_NE(xml.find("<sd:isCompactMode>true</sd:isCompactMode>"), std::string::npos);

    const core::ComPtr<ITabraDocument> read = test::newDocument();
    test::readXmlForm(*read, xml);
    EXPECT_TRUE(read->isCompactMode());
    ASSERT_TRUE(read->getOriginalSheet());
    EXPECT_FALSE(read->getOriginalSheet()->isCompactMode());
    EXPECT_TRUE(test::areEqualPeers(*source->getOriginalSheet(), *read->getOriginalSheet()));
    EXPECT_EQ(test::xmlFormOf(*read->getOriginalSheet()), test::xmlFormOf(*source->getOriginalSheet()));
    EXPECT_TRUE(test::areEqualPeers(*source, *read));
    EXPECT_EQ(read->getChangeState(), 0u);
    EXPECT_EQ(read->getOriginalSheet()->getChangeState(), 0u);
    EXPECT_EQ(test::xmlFormOf(*read), xml);
}

TEST_F(ZedoOriginalSheetTest, ADocumentOutOfCompactModeWritesNeitherElement)
{
    const std::string xml = test::xmlFormOf(*test::newZedoDocument());
    EXPECT_EQ(xml.find("isCompactMode"), std::string::npos);
    EXPECT_EQ(xml.find("originalSheet"), std::string::npos);
}

TEST_F(ZedoOriginalSheetTest, AnOriginalSheetInsideAnOriginalSheetIsRefused)
{
    const std::string inner = test::xmlFormOf(*compactDocument());
    const std::string open = "<sd:originalSheet>";
    const size_t at = inner.find(open);
    ASSERT_NE(at, std::string::npos);
    std::string nested = inner;
    nested.insert(at + open.size(), open + "</sd:originalSheet>");

    const core::ComPtr<ITabraDocument> target = test::newDocument();
    const std::string before = test::xmlFormOf(*target);
    try {
        test::readXmlForm(*target, nested);
        ADD_FAILURE() << "no error";
    } catch (const ::zedo::ZEDOException& e) {
        EXPECT_EQ(e.code(), ::zedo::ZEDOException::kInvalidValue) << core::utf16_to_utf8(e.descr());
    }
    EXPECT_FALSE(target->isCompactMode());
    EXPECT_EQ(test::xmlFormOf(*target), before);
}

TEST_F(ZedoOriginalSheetTest, AnOriginalSheetWithAPartWithoutAFormRefusesTheWrite)
{
    const core::ComPtr<ITabraDocument> original = test::newDocument();
    const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    drawing->initialize(nullptr, kObjectDrawing);
    // An object of a type without a ZEDO value type.
    drawing->setDataSource(test::pictureValueOf(core::Y4Picture()).getIValue());
    original->insertDrawing(drawing.get(), nullptr, true);
    const core::ComPtr<ITabraDocument> compact = test::newDocument();
    dynamic_cast<SheetDocument&>(*compact).restoreCompactMode(original);
    EXPECT_THROW(test::xmlFormOf(*compact), TabraException);
}

}  // namespace
}  // namespace tabra
