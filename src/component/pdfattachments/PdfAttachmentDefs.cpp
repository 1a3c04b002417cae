// The type objects of PDFAttachment and PDFAttachmentCollection, with the class records of the
// types and of their instance classes. New makes an empty instance of either.
#include "component/enums/EnumerationIds.h"
#include "component/pdfattachments/PDFAttachment.h"
#include "component/pdfattachments/PDFAttachmentCollection.h"
#include "component/pdfattachments/PdfAttachmentTypes.h"
#include "component/registration/ClassRecord.h"
#include "component/scripting/ContextDef.h"
#include "component/scripting/MethodParamTable.h"
#include "core/BinaryDataValue.h"
#include "core/TypeIds.h"
#include "core/UncountedObject.h"

namespace tabra {

namespace {

// There is no describeMethodParams override, because the attachment's table holds properties and
// no methods.
class PDFAttachmentDef : public ContextDef {
public:
    PDFAttachmentDef() noexcept : ContextDef(kPDFAttachmentType, pdfAttachmentTables()) {}
    core::ComPtr<core::IValue> createIValue() override { return createBound<PDFAttachment>(); }
};

// Parameter descriptions for the collection's methods, found by the Russian method name, so a key
// here must match the name in the collection's method table. The method that counts has no entry,
// as it takes no arguments. The first flag is true for parameters that have no default in the
// method table and false for MIMEType and RelationshipType, which have one.
const MethodParamTable& collectionMethodParams()
{
    const core::TypeDomainPattern string(core::kStringTypeId);
    // Built once, on the first call, and shared by later calls.
    static const MethodParamTable table({
        {u"Добавить",
         {{{{u"FileName", u"ИмяФайла"}, true, false, string},
           {{u"Content", u"Содержимое"}, true, false, core::TypeDomainPattern(core::kBinaryDataTypeId)},
           {{u"MIMEType", u"ТипСодержимого"}, false, false, string},
           {{u"RelationshipType", u"ТипСвязи"}, false, false,
            core::TypeDomainPattern(enums::kPDFAttachmentRelationshipTypeIds.valueType)}}}},
        {u"Индекс", {{{{u"Item", u"Элемент"}, true, false, core::TypeDomainPattern(kPDFAttachmentType.typeId)}}}},
        {u"Получить", {{{{u"Index", u"Индекс"}, true, false, core::TypeDomainPattern(core::kNumberTypeId)}}}},
        {u"Найти", {{{{u"FileName", u"ИмяФайла"}, true, false, string}}}},
    });
    return table;
}

class PDFAttachmentCollectionDef : public ContextDef {
public:
    PDFAttachmentCollectionDef() noexcept : ContextDef(kPDFAttachmentCollectionType, pdfAttachmentCollectionTables()) {}
    core::ComPtr<core::IValue> createIValue() override { return createBound<PDFAttachmentCollection>(); }
    int describeMethodParams(int methodIndex, int variantIndex, core::ContextVariantInfo* variant) override
    {
        // Passes the type object along, so the table can be used together with the method names
        // this type declares.
        return collectionMethodParams().describe(*this, methodIndex, variantIndex, variant);
    }
};

// Two records for each type: the type object under the type's id, one per process, and the
// instance class under a class id. The class ids are what PDFAttachmentCollection::add and
// PDFReader::getAttachmentsTask pass to createByIds; without these records both would fail with
// their "can be made in this process" errors.
ZOKA_ClassRecord gRecords[] = {
    makeClassRecord(kPDFAttachmentType.typeId, &core::creator_uncounted<PDFAttachmentDef>,
                    core::SharingKind::ProcessSingle, &implementedCategories<core::IType::iid>,
                    &typeNamesOf<kPDFAttachmentType>),
    makeClassRecord(kPdfAttachmentClassId, &core::creator_plain_or_aggregated<PDFAttachment>, core::SharingKind::Ordinary),
    makeClassRecord(kPDFAttachmentCollectionType.typeId, &core::creator_uncounted<PDFAttachmentCollectionDef>,
                    core::SharingKind::ProcessSingle, &implementedCategories<core::IType::iid>,
                    &typeNamesOf<kPDFAttachmentCollectionType>),
    makeClassRecord(kPdfAttachmentCollectionClassId, &core::creator_plain_or_aggregated<PDFAttachmentCollection>,
                    core::SharingKind::Ordinary),
};
// Takes gRecords, so it has to be defined after it.
const ClassRecordLink gLink(gRecords);

}  // namespace

}  // namespace tabra
