/*
 * Makes one object of each line-style family and hands it to the registry service of the given
 * process. The registry is looked up before either object is created, so an early return leaves
 * nothing to release.
 */
#include "component/lines/LineStyleRegistration.h"

#include "component/lines/LineStyleRegistry.h"
#include "component/lines/TableLineStyles.h"

namespace tabra {

namespace {

template <class Family>
core::ComPtr<LineStyleClass> createFamily()
{
    // The result code is not looked at: a failed creation shows as a null pointer, which the
    // caller tests before registering.
    core::ComPtr<LineStyleClass> family;
    core::create_plain<Family>(LineStyleClass::iid, family.putVoid());
    return family;
}

}  // namespace

void registerLineStyleClasses(core::ZOKA_Process* process)
{
    auto* registry = process ? process->getService<LineStyleRegistry>() : nullptr;
    if (!registry) return;
    // Declared in registration order; the component's own references go in the reverse order.
    core::ComPtr<LineStyleClass> cellLine = createFamily<TableCellLine>();
    if (cellLine) registry->registerLineStyleClass(cellLine.get());
    core::ComPtr<LineStyleClass> drawingLine = createFamily<TableDrawingLine>();
    if (drawingLine) registry->registerLineStyleClass(drawingLine.get());
}

}  // namespace tabra
