// Drawings of embedded objects added through the drawing collection: the environment makes the
// object of the type's class and the drawing holds it; when it cannot, the type is refused and
// nothing is added (a drawing of a scripting type as its kind could not be read back).
#include <gtest/gtest.h>

#include "DrawingFixture.h"
#include "core/ArgumentErrors.h"
#include "model/drawing/EmbeddedObjectClasses.h"
#include "model/undo/ChangeLog.h"

namespace {

// An environment that makes an object for the Gantt chart class only.
class GanttEnvironment : public drawing_test::CompactCopies {
public:
    core::ComPtr<IUnknown> createDrawingObject(const GUID& classId) override
    {
        if (classId != tabra::embeddedObjectClassOf(tabra::kGanttChartScriptType)) return nullptr;
        made = core::ComPtr<IUnknown>(new core::Object<Made>());
        return made;
    }
    core::ComPtr<IUnknown> made;

private:
    class Made : public core::ObjectRoot, public IUnknown {
    public:
        void* findInterface(const IID& iid) noexcept override { return iid == IUnknown::iid ? static_cast<IUnknown*>(this) : nullptr; }
    };
};

class EmbeddedObjectDrawingTest : public drawing_test::DrawingFixture {
protected:
    void registerServices() override
    {
        ASSERT_EQ(core::create_plain<GanttEnvironment>(tabra::IComponentServices::iid, environment_.putVoid()), S_OK);
        ASSERT_TRUE(process.registerService(tabra::IComponentServices::iid, environment_.get()));
    }
    GanttEnvironment& environment() { return static_cast<GanttEnvironment&>(*environment_); }

private:
    core::ComPtr<tabra::IComponentServices> environment_;
};

TEST_F(EmbeddedObjectDrawingTest, TheDrawingHoldsTheObjectTheEnvironmentMade)
{
    document->beginUndoRecord()->begin(1, nullptr);
    const core::ComPtr<core::IContext> gantt = add(tabra::kGanttChartScriptType);
    document->getUndoRecorder()->endRecording();
    ASSERT_TRUE(gantt);
    const core::ComPtr<tabra::DrawingItem> drawing = drawingOf(*gantt);
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->getDrawingType(), tabra::kEmbeddedObjectDrawing);
    EXPECT_EQ(drawing->getDataSource().get(), environment().made.get());
    EXPECT_EQ(document->getDrawings().size(), 1u);
    document->undo(nullptr);
    EXPECT_TRUE(document->getDrawings().empty());
}

TEST_F(EmbeddedObjectDrawingTest, ATypeWhoseObjectCannotBeMadeIsRefusedAndAddsNothing)
{
    document->beginUndoRecord()->begin(1, nullptr);
    for (uint32_t type : {uint32_t{tabra::kChartScriptType}, uint32_t{tabra::kPivotChartScriptType},
                          uint32_t{tabra::kGeographicalSchemaScriptType}, 99u, 105u})
        EXPECT_THROW(call(*drawings(), u"Add", {drawingType(type)}), core::Exception) << type;
    EXPECT_TRUE(document->getDrawings().empty());
    EXPECT_TRUE(dynamic_cast<tabra::ChangeLog&>(*document->getUndoRecorder()).records().empty());
}

}  // namespace
