// PDFRepresentationObjectDescription as scripts set it and as the writer reads it: numbers read
// Undefined until given, sizes read as their absolute value while the writer gets them as set,
// and Object takes only a picture or a spreadsheet document.
#include <gtest/gtest.h>

#include "component/ComponentProcess.h"
#include "component/pdfwriter/IPDFRepresentationObjectDescriptionData.h"
#include "component/pdfwriter/PDFRepresentationObjectDescription.h"
#include "component/support/ContextCalls.h"
#include "core/Numeric.h"
#include "core/PictureValue.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"
#include "services/PlatformServices.h"

namespace tabra {
namespace {

using test::contextOf;
using test::readProperty;
using test::writeProperty;

// Each test makes one description and looks at it from two sides: the context, where scripts read
// and write properties by name, and the data interface, from which the writer takes its values.
// Platform services are registered first, because the description's type is created through the
// process by its type id.
class PdfRepresentationObjectDescriptionTest : public testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }

    // Asks the process for the type, then has the type make an instance. The result is null when
    // the process has no such type, so a missing registration shows up as a null description in
    // the test.
    core::ComPtr<core::IValue> create()
    {
        core::ComPtr<core::IType> type = process.createObject<core::IType>(kPDFRepresentationObjectDescriptionType.typeId);
        return type ? type->createIValue() : nullptr;
    }
};

TEST_F(PdfRepresentationObjectDescriptionTest, ANewDescriptionHasNoValues)
{
    const core::ComPtr<core::IValue> description = create();
    ASSERT_TRUE(description);
    const core::ComPtr<core::IContext> context = contextOf(core::Value(description.get()));
    // Seven properties are Name and the six in the loop below. Name differs from the rest: unset,
    // it reads as an empty string and not as Undefined.
    EXPECT_EQ(context->getNProps(), 7);
    EXPECT_EQ(context->getNMethods(), 0);
    EXPECT_EQ(readProperty(*context, u"Name").getString(), u"");
    for (const char16_t* name : {u"PageNumber", u"Left", u"Top", u"Width", u"Height", u"Object"})
        EXPECT_TRUE(readProperty(*context, name).isUndefined()) << core::narrow(name);
}

TEST_F(PdfRepresentationObjectDescriptionTest, ValuesReadBackAndReachTheWriterAsSet)
{
    const core::ComPtr<core::IValue> description = create();
    const core::ComPtr<core::IContext> context = contextOf(core::Value(description.get()));
    // Both pointers come from the same description, so what is written through the context must
    // show in data without a further step.
    const core::ComPtr<IPDFRepresentationObjectDescriptionData> data =
        core::query<IPDFRepresentationObjectDescriptionData>(description.get());
    ASSERT_TRUE(context && data);
    // Properties answer to a Russian and an English name. The test writes under one and reads
    // under the other where it can, as with Имя and Name, to show that both lead to one value.
    ASSERT_TRUE(writeProperty(*context, u"Имя", core::Value(std::u16string(u"Печать"))));
    ASSERT_TRUE(writeProperty(*context, u"НомерСтраницы", core::Value(core::Numeric(3))));
    ASSERT_TRUE(writeProperty(*context, u"Left", core::Value(core::Numeric(10))));
    // Set to -20, the width reads as 20 through the context but stays -20 in placement().
    ASSERT_TRUE(writeProperty(*context, u"Width", core::Value(core::Numeric(-20))));
    EXPECT_EQ(readProperty(*context, u"Name").getString(), u"Печать");
    EXPECT_EQ(readProperty(*context, u"PageNumber").getNumeric().toInt(), 3);
    EXPECT_EQ(readProperty(*context, u"Лево").getNumeric().toInt(), 10);
    EXPECT_EQ(readProperty(*context, u"Width").getNumeric().toInt(), 20) << "a size reads as its absolute value";
    EXPECT_EQ(data->placement().width, -20) << "the writer gets it as set";
    EXPECT_EQ(data->getName(), u"Печать");
    // Undefined takes a number back to not given.
    ASSERT_TRUE(writeProperty(*context, u"PageNumber", core::Value()));
    EXPECT_TRUE(readProperty(*context, u"PageNumber").isUndefined());
    // In the placement -1 stands for a number not given, where a script sees Undefined.
    EXPECT_EQ(data->placement().pageNumber, -1);
    // Top takes a number or Undefined; a text raises an exception and is not converted.
    EXPECT_THROW(writeProperty(*context, u"Top", core::Value(std::u16string(u"x"))), core::Exception);
}

TEST_F(PdfRepresentationObjectDescriptionTest, ObjectTakesAPictureOrADocumentOnly)
{
    const core::ComPtr<core::IValue> description = create();
    const core::ComPtr<core::IContext> context = contextOf(core::Value(description.get()));
    const core::ComPtr<IPDFRepresentationObjectDescriptionData> data =
        core::query<IPDFRepresentationObjectDescriptionData>(description.get());
    const core::ComPtr<core::IValue> picture = core::create_picture_value(core::Y4Picture());
    ASSERT_TRUE(writeProperty(*context, u"Object", core::Value(picture.get())));
    // The pointers are compared, so the getter must hand back the very object that was set.
    EXPECT_EQ(readProperty(*context, u"Объект").getIValue(), picture.get());
    EXPECT_TRUE(core::query<core::IPictureValue>(data->getObject()));

    const core::ComPtr<core::IValue> document = core::query<core::IValue>(createTabraDocument());
    ASSERT_TRUE(writeProperty(*context, u"Object", core::Value(document.get())));
    EXPECT_TRUE(core::query<ITabraDocument>(data->getObject()));

    EXPECT_EQ(test::refusalOf([&] { writeProperty(*context, u"Object", core::Value(std::u16string(u"text"))); }),
              test::parameterText("IDS_PARAMETER_TYPE_MISMATCH", 2));
    // The document set before the refused text is still held, so the type must be checked before
    // the old object is let go.
    EXPECT_TRUE(core::query<ITabraDocument>(data->getObject())) << "a refused value changes nothing";
    // Undefined clears the object: scripts read Undefined again and the writer gets null.
    ASSERT_TRUE(writeProperty(*context, u"Object", core::Value()));
    EXPECT_TRUE(readProperty(*context, u"Object").isUndefined());
    EXPECT_EQ(data->getObject(), nullptr);
}

}  // namespace
}  // namespace tabra
