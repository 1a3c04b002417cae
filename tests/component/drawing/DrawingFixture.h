/*
 * Gives each test a new document and drives its Drawings collection as a script would, finding
 * properties and methods by name and then using them by index. The script side goes through get,
 * set and call, on which drawings() and add() are built. drawingOf() and formatOf() lead from a
 * script object back to the model, so that a test can compare both sides. A failed lookup or call
 * marks the test as failed but lets it go on, while an error raised by the component is an
 * exception, which refusal() turns into text. A derived class that registers more services has to
 * call registerServices() of this class too.
 */
#pragma once
// A document of a component process with drawings made through its Drawings collection, and the
// calls by name that a script would make on the collection and its drawing objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "component/drawing/IDrawingObjectBinding.h"
#include "component/enums/EnumerationIds.h"
#include "component/scripting/ProcessObjects.h"
#include "core/EnumValues.h"
#include "core/Exception.h"
#include "core/ScriptingInterfaces.h"
#include "core/Utf.h"
#include "model/format/CellFormat.h"
#include "model/ComponentServicesStub.h"

namespace drawing_test {

// The component environment as far as compact mode needs it: the compact copy is an empty document.
class CompactCopies : public tabra::test::ComponentServicesStub {
public:
    // The arguments are ignored, and each call makes a new document.
    core::ComPtr<tabra::ITabraDocument> createCompactDocument(tabra::ITabraDocument*, int32_t, int32_t) override
    {
        return tabra::newTabraDocument();
    }
    int32_t getCompactWidth() override { return 0; }
};

class DrawingFixture : public tabra::testing::ComponentProcessTest {
protected:
    void SetUp() override
    {
        // The base class goes first, so that the component process is set up before a document is
        // made in it.
        ComponentProcessTest::SetUp();
        document = tabra::newTabraDocument();
        ASSERT_TRUE(document);
    }
    void TearDown() override
    {
        // Released by hand, because a member would otherwise live until the fixture is destroyed,
        // which is after the process has been torn down.
        document = nullptr;
        ComponentProcessTest::TearDown();
    }
    void registerServices() override
    {
        // The member holds its own reference to the service, so the object lasts as long as the
        // fixture.
        ASSERT_EQ(core::create_plain<CompactCopies>(tabra::IComponentServices::iid, compactCopies_.putVoid()), S_OK);
        ASSERT_TRUE(process.registerService(tabra::IComponentServices::iid, compactCopies_.get()));
    }

    static int indexOf(core::IContext& context, std::u16string_view name)
    {
        const int index = context.findProp(name);
        EXPECT_NE(index, core::kNotFound) << core::utf16_to_utf8(std::u16string(name));
        return index;
    }
    static core::Value get(core::IContext& context, std::u16string_view name)
    {
        core::GenericValue value;
        EXPECT_TRUE(context.getPropVal(indexOf(context, name), value));
        return value;
    }
    static void set(core::IContext& context, std::u16string_view name, const core::Value& value)
    {
        EXPECT_TRUE(context.setPropVal(indexOf(context, name), core::GenericValue(value)));
    }
    static core::Value call(core::IContext& context, std::u16string_view method, std::vector<core::Value> arguments = {})
    {
        const int index = context.findMethod(method);
        EXPECT_NE(index, core::kNotFound);
        std::vector<core::GenericValue> values(arguments.begin(), arguments.end());
        core::ArgumentList list;
        // The list holds pointers to the elements of values, so values is filled completely
        // beforehand and must not grow or go away before the call is done.
        for (core::GenericValue& v : values) list.push_back(&v);
        core::GenericValue result;
        // A method without a return value is given nullptr for the result, and the caller then
        // receives an untouched, default value.
        EXPECT_TRUE(context.call(index, context.hasRetVal(index) ? &result : nullptr, list));
        return result;
    }

    // The message of the error the call raises.
    template <class Call>
    static std::string refusal(Call failing)
    {
        // Only core::Exception is turned into text; an exception of another type passes through to
        // the test. When nothing is raised the result is "<no error>", so a search for an expected
        // message fails.
        try {
            failing();
        } catch (const core::Exception& e) {
            return core::utf16_to_utf8(e.message());
        }
        return "<no error>";
    }

    // The document's drawing collection, made anew.
    core::ComPtr<core::IContext> drawings()
    {
        // The property is read on every call, so no collection object is kept between the steps of
        // a test.
        auto context = core::query<core::IContext>(document);
        return core::query<core::IContext>(get(*context, u"Drawings").getIValue());
    }
    static core::Value drawingType(uint32_t type)
    {
        core::Value value;
        // Add wants a value of the drawing type enumeration and refuses a bare number for its
        // type, so the code is turned into such a value here.
        auto manager = tabra::createEnumValueManager(tabra::enums::kSpreadsheetDocumentDrawingTypeIds.manager);
        EXPECT_TRUE(manager);
        if (manager) manager->valueFromCode(value, static_cast<int32_t>(type));
        return value;
    }
    // A new drawing of the scripting type, added through the collection.
    core::ComPtr<core::IContext> add(uint32_t type)
    {
        return core::query<core::IContext>(call(*drawings(), u"Add", {drawingType(type)}).getIValue());
    }
    static core::ComPtr<tabra::DrawingItem> drawingOf(core::IContext& object)
    {
        // Null for an object that does not stand for a drawing.
        auto binding = core::query<tabra::IDrawingObject>(&object);
        return binding ? binding->getModelDrawing() : nullptr;
    }
    // The drawing's format record as the document pools it.
    tabra::CellFormat formatOf(core::IContext& object)
    {
        // Returns a copy, so a later change of the drawing does not show in it and the caller has
        // to ask again. An index without a record gives an empty format.
        const tabra::CellFormat* format = document->getFormat(drawingOf(object)->getContent().getFormatIndex());
        return format ? *format : tabra::CellFormat();
    }

    core::ComPtr<tabra::ITabraDocument> document;

private:
    core::ComPtr<tabra::IComponentServices> compactCopies_;
};

}  // namespace drawing_test
