/*
 * Feeds the process's ZEDO factory in a fixed order: schema location, type references for the
 * bindings, value type objects, then the model file and finally the namespace with its prefix. The
 * two tables supply the types; the process supplies the services and makes the objects. Nothing is
 * reported back: a missing schema registry or type object is passed over, and a missing factory
 * ends the run at once.
 */
#include "component/zedo/ZedoModelRegistration.h"

#include "component/enums/EnumerationIds.h"
#include "component/printsettings/PrintSettingsZedoType.h"
#include "component/scripting/PlatformValueTypes.h"
#include "component/zedo/SpreadsheetDocumentZedoType.h"
#include "core/PlatformEnumerations.h"
#include "core/Process.h"
#include "xml2/ZedoNamespaces.h"
#include "xml2/ZedoTypes.h"

namespace tabra {

namespace {

using ::zedo::kSpreadsheetNamespace;
using ::zedo::kUiNamespace;

// In the order they are registered. The shift type, the selection show mode, the values reading
// mode and the width reduction have no binding.
constexpr ZedoTypeBinding kBindings[] = {
    {kUiNamespace, enums::kSpreadsheetDocumentCellLineTypeIds.valueType},
    {kUiNamespace, enums::kSpreadsheetDocumentDrawingLineTypeIds.valueType},
    {kSpreadsheetNamespace, enums::kSpreadsheetDocumentDrawingTypeIds.valueType},
    {kSpreadsheetNamespace, enums::kSpreadsheetDocumentTextPlacementTypeIds.valueType},
    {kSpreadsheetNamespace, enums::kSpreadsheetDocumentStepDirectionTypeIds.valueType},
    {kSpreadsheetNamespace, enums::kSpreadsheetDocumentCellAreaTypeIds.valueType},
    {kSpreadsheetNamespace, enums::kSpreadsheetDocumentAreaFillTypeIds.valueType},
    {kSpreadsheetNamespace, enums::kSpreadsheetDocumentDetailUseIds.valueType},
    {kSpreadsheetNamespace, enums::kSpreadsheetDocumentPatternTypeIds.valueType},
    {kSpreadsheetNamespace, kPictureSize.valueType},
    {kSpreadsheetNamespace, kTextPositionToPicture.valueType},
    {kSpreadsheetNamespace, core::kPageOrientationTypeId},
    {kSpreadsheetNamespace, core::kDuplexPrintingTypeId},
    {kSpreadsheetNamespace, core::kPagePlacementAlternationTypeId},
    {kSpreadsheetNamespace, enums::kSpreadsheetDocumentGroupHeaderPlacementIds.valueType},
    {kSpreadsheetNamespace, enums::kSpreadsheetDocumentFileTypeIds.valueType},
    {kSpreadsheetNamespace, enums::kPrintAccuracyIds.valueType},
    {kSpreadsheetNamespace, enums::kSpreadsheetDocumentPointerTypeIds.valueType},
    {kSpreadsheetNamespace, enums::kPDFAttachmentRelationshipTypeIds.valueType},
    {kSpreadsheetNamespace, enums::kPDFModificationAccessPermissionsIds.valueType},
    {kSpreadsheetNamespace, enums::kPDFSignatureTypeIds.valueType},
};

// The value types registered by class after the bindings.
constexpr GUID kValueTypeClasses[] = {SpreadsheetDocumentZedoType::kClassId, PrintSettingsZedoType::kClassId};

}  // namespace

void registerZedoModel(core::ZOKA_Process* process)
{
    ::zedo::IZedoFactory* factory = process ? process->getService<::zedo::IZedoFactory>() : nullptr;
    // A null process ends here too, since it yields a null factory.
    if (!factory) return;
    if (::zedo::ISchemaRegistry* schemas = process->getService<::zedo::ISchemaRegistry>())
        schemas->registerSchemaLocation(kSpreadsheetNamespace, kZedoSchemaUrl);
    for (const ZedoTypeBinding& binding : kBindings) {
        // Each binding asks the process for a reference factory of its own, which turns the
        // namespace and type id into the reference to register.
        const auto references = process->createObject<::zedo::ITypeReferenceFactory>(::zedo::kTypeReferenceFactoryClassId);
        // Skips this binding alone; the later ones, the value types and the model still get their
        // turn.
        if (!references) continue;
        const core::ComPtr<::zedo::IZedoTypeReference> reference = references->createReference(binding.typeNamespace, binding.typeId);
        if (reference) factory->registerType(reference.get());
    }
    // The process makes these by class id, so both classes must be known to it before this runs,
    // or they are left out without notice.
    for (const GUID& clsid : kValueTypeClasses)
        if (const auto type = process->createObject<::zedo::IZedoValueType>(clsid)) factory->registerType(type.get());
    // Follows the registrations, so the types have been handed to the factory before it loads the
    // model.
    factory->loadModel(kZedoModelUrl);
    // The UI namespace, though two bindings use it, is neither taken nor given a prefix here.
    factory->takeNamespace(kSpreadsheetNamespace);
    factory->setPrefix(kSpreadsheetNamespace, kZedoPrefix);
}

}  // namespace tabra
