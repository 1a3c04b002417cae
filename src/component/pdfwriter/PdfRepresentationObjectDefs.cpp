// The type object of PDFRepresentationObjectDescription and the class records of the type and of
// its instance class. New PDFRepresentationObjectDescription() makes an empty description.
#include "component/pdfwriter/PDFRepresentationObjectDescription.h"
#include "component/registration/ClassRecord.h"
#include "component/scripting/SimpleTypeDefs.h"
#include "core/UncountedObject.h"

namespace tabra {

namespace {

using PDFRepresentationObjectDescriptionDef =
    NewableTypeDef<PDFRepresentationObjectDescription, kPDFRepresentationObjectDescriptionType,
                   pdfRepresentationObjectDescriptionTables>;

ZOKA_ClassRecord gRecords[] = {
    makeClassRecord(kPDFRepresentationObjectDescriptionType.typeId,
                    &core::creator_uncounted<PDFRepresentationObjectDescriptionDef>, core::SharingKind::ProcessSingle,
                    &implementedCategories<core::IType::iid>, &typeNamesOf<kPDFRepresentationObjectDescriptionType>),
    makeClassRecord(kPDFRepresentationObjectDescriptionClassId,
                    &core::creator_plain_or_aggregated<PDFRepresentationObjectDescription>, core::SharingKind::Ordinary),
};
const ClassRecordLink gLink(gRecords);

}  // namespace

}  // namespace tabra
