// The type objects of PDFReader and PDFSignatureDescription, with the class records of the types
// and of their instance classes. New PDFReader() makes a reader without source, New
// PDFReader(fileNameOrStream) one opened as Open opens it; New PDFSignatureDescription() an
// empty description.
#include "component/pdfreader/PDFReader.h"
#include "component/pdfreader/PDFSignatureDescription.h"
#include "component/pdfreader/PdfReaderTypes.h"
#include "component/registration/ClassRecord.h"
#include "component/scripting/MethodParamTable.h"
#include "component/scripting/SimpleTypeDefs.h"
#include "core/AsyncCall.h"
#include "core/Cryptography.h"
#include "core/TypeIds.h"
#include "core/UncountedObject.h"

namespace tabra {

namespace {

// Describes the parameters of the reader's methods. Each row is keyed by the Russian name of a
// method and holds one parameter list for each way to call it: Открыть has two, a file name or a
// stream, and so have its Begin and Async forms.
const MethodParamTable& readerMethodParams()
{
    const core::TypeDomainPattern string(core::kStringTypeId);
    const core::TypeDomainPattern stream(core::kStreamTypeId);
    const core::TypeDomainPattern notification(core::kNotifyDescriptionTypeId);
    const core::TypeDomainPattern crypto(core::kCryptoManagerTypeId);
    const ParamDescriptor fileName{{u"FileName", u"ИмяФайла"}, true, false, string};
    const ParamDescriptor source{{u"Stream", u"Поток"}, true, false, stream};
    const ParamDescriptor notify{{u"NotifyDescription", u"ОписаниеОповещения"}, true, false, notification};
    const ParamDescriptor manager{{u"CryptoManager", u"МенеджерКриптографии"}, true, false, crypto};
    const ParamDescriptor name{{u"Name", u"Имя"}, true, false, string};
    const ParamDescriptor certificate{{u"Certificate", u"Сертификат"}, false, false,
                                      core::TypeDomainPattern(core::kCertificateTypeId)};
    // Built on the first call and shared by later ones, so the reference returned stays valid. In
    // the Begin rows the notification description must come first: startNotifying takes it from
    // argument 0 and hands the arguments from 1 on to the method. The Async rows have no such
    // parameter, as startReturning passes on all its arguments.
    static const MethodParamTable table({
        {u"Открыть", {{fileName}, {source}}},
        {u"ПроверитьПодписи", {{manager}}},
        {u"ПроверитьПодпись", {{name, manager, certificate}}},
        {u"ПолучитьОписанияПодписей", {{manager}}},
        {u"НачатьОткрытие", {{notify, fileName}, {notify, source}}},
        {u"ОткрытьАсинх", {{fileName}, {source}}},
        {u"НачатьПолучениеВложений", {{notify}}},
        {u"НачатьПроверкуПодписей", {{notify, manager}}},
        {u"ПроверитьПодписиАсинх", {{manager}}},
        {u"НачатьПроверкуПодписи", {{notify, name, manager}}},
        {u"ПроверитьПодписьАсинх", {{name, manager}}},
        {u"НачатьПолучениеОписанияПодписей", {{notify, manager}}},
        {u"ПолучитьОписанияПодписейАсинх", {{manager}}},
        {u"НачатьЗакрытие", {{notify}}},
    });
    return table;
}

using PDFReaderDef = OpenableTypeDef<PDFReader, kPDFReaderType, pdfReaderTables, readerMethodParams>;
using PDFSignatureDescriptionDef =
    NewableTypeDef<PDFSignatureDescription, kPDFSignatureDescriptionType, pdfSignatureDescriptionTables>;

// Each scripting type has two records with different identifiers. The type object is registered as
// ProcessSingle with an uncounted creator, and its record also carries the implemented categories
// and the type names. The instance class is registered as Ordinary, with a creator that makes
// plain or aggregated objects, and has neither. A new type here needs both records.
ZOKA_ClassRecord gRecords[] = {
    makeClassRecord(kPDFReaderType.typeId, &core::creator_uncounted<PDFReaderDef>, core::SharingKind::ProcessSingle,
                    &implementedCategories<core::IType::iid>, &typeNamesOf<kPDFReaderType>),
    makeClassRecord(kPDFReaderClassId, &core::creator_plain_or_aggregated<PDFReader>, core::SharingKind::Ordinary),
    makeClassRecord(kPDFSignatureDescriptionType.typeId, &core::creator_uncounted<PDFSignatureDescriptionDef>,
                    core::SharingKind::ProcessSingle, &implementedCategories<core::IType::iid>,
                    &typeNamesOf<kPDFSignatureDescriptionType>),
    makeClassRecord(kPDFSignatureDescriptionClassId, &core::creator_plain_or_aggregated<PDFSignatureDescription>,
                    core::SharingKind::Ordinary),
};
// Constructed during static initialisation, with no call from elsewhere in this file. It must stay
// below gRecords, so that the records are filled in before the link receives them.
const ClassRecordLink gLink(gRecords);

}  // namespace

}  // namespace tabra
