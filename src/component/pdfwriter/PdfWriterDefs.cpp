// The type object of PDFWriter, with the class records of the type and of its instance class.
// New PDFWriter() makes a writer without source, New PDFWriter(fileNameOrStream) one opened as
// Open opens it.
#include "component/pdfattachments/PdfAttachmentTypes.h"
#include "component/pdfreader/PdfReaderTypes.h"
#include "component/pdfwriter/PDFRepresentationObjectDescription.h"
#include "component/pdfwriter/PDFWriter.h"
#include "component/pdfwriter/PdfWriterTypes.h"
#include "component/registration/ClassRecord.h"
#include "component/scripting/MethodParamTable.h"
#include "component/scripting/SimpleTypeDefs.h"
#include "core/AsyncCall.h"
#include "core/Cryptography.h"
#include "core/TypeIds.h"
#include "core/UncountedObject.h"

namespace tabra {

namespace {

// Describes the parameters of the writer's methods by name and type. The descriptors are made once
// as locals and reused, so that a direct method and its Begin and Async forms can't drift apart in
// the names or types they state.
const MethodParamTable& writerMethodParams()
{
    const core::TypeDomainPattern string(core::kStringTypeId);
    const core::TypeDomainPattern stream(core::kStreamTypeId);
    const core::TypeDomainPattern notification(core::kNotifyDescriptionTypeId);
    const core::TypeDomainPattern crypto(core::kCryptoManagerTypeId);
    // This and the next descriptor are two alternatives for the same position: Open takes either a
    // file name or a stream.
    const ParamDescriptor fileName{{u"FileName", u"ИмяФайла"}, true, false, string};
    const ParamDescriptor source{{u"Stream", u"Поток"}, true, false, stream};
    const ParamDescriptor notify{{u"NotifyDescription", u"ОписаниеОповещения"}, true, false, notification};
    const ParamDescriptor manager{{u"CryptoManager", u"МенеджерКриптографии"}, true, false, crypto};
    const ParamDescriptor collection{{u"Attachments", u"Вложения"}, true, false,
                                     core::TypeDomainPattern(kPDFAttachmentCollectionTypeId)};
    // Bears the same names as the descriptor above but accepts an array, not an attachment
    // collection. Deletion needs file names only, so the two must not be exchanged.
    const ParamDescriptor names{{u"Attachments", u"Вложения"}, true, false, core::TypeDomainPattern(core::kArrayTypeId)};
    const ParamDescriptor signature{{u"SignatureDescription", u"ОписаниеПодписи"}, false, false,
                                    core::TypeDomainPattern(kPDFSignatureDescriptionType.typeId)};
    // The two types listed here are the ones presentationArgument in the writer accepts.
    const ParamDescriptor presentation{{u"SignaturePresentation", u"ПредставлениеПодписи"}, true, false,
                                       core::TypeDomainPattern({kSpreadsheetDocumentType.typeId, core::kPictureTypeId})};
    const ParamDescriptor object{{u"RepresentationObjectDescription", u"ОписаниеОтображаемогоОбъекта"}, false, false,
                                 core::TypeDomainPattern(kPDFRepresentationObjectDescriptionType.typeId)};
    // Each row is keyed by the Russian name of the method, which has to match the spelling in the
    // writer's method table. Each inner list is one way to call the method: Open has two lists of
    // one parameter, BeginOpen two lists of two. A Begin form repeats its method's list with the
    // notification in front, so WriteSignature has three entries and BeginWriteSignature four.
    // Being a local static, the table is built at the first call and shared by later ones.
    static const MethodParamTable table({
        {u"Открыть", {{fileName}, {source}}},
        {u"ЗаписатьВложения", {{collection}}},
        {u"ЗаписатьУдалениеВложений", {{names}}},
        {u"ЗаписатьПодпись", {{manager, signature, presentation}}},
        {u"ЗаписатьОтображаемыйОбъект", {{object}}},
        {u"НачатьОткрытие", {{notify, fileName}, {notify, source}}},
        {u"ОткрытьАсинх", {{fileName}, {source}}},
        {u"НачатьЗаписьВложений", {{notify, collection}}},
        {u"ЗаписатьВложенияАсинх", {{collection}}},
        {u"НачатьЗаписьУдаленияВложений", {{notify, names}}},
        {u"ЗаписатьУдалениеВложенийАсинх", {{names}}},
        {u"НачатьЗаписьПодписи", {{notify, manager, signature, presentation}}},
        {u"ЗаписатьПодписьАсинх", {{manager, signature, presentation}}},
        {u"НачатьЗаписьОтображаемогоОбъекта", {{notify, object}}},
        {u"ЗаписатьОтображаемыйОбъектАсинх", {{object}}},
        {u"НачатьЗакрытие", {{notify}}},
    });
    return table;
}

using PDFWriterDef = OpenableTypeDef<PDFWriter, kPDFWriterType, pdfWriterTables, writerMethodParams>;

// The type object is created uncounted and is single in the process, while writers are ordinary
// objects, a new one for each creation, which may also be aggregated. The two records therefore
// need different identifiers and creators.
ZOKA_ClassRecord gRecords[] = {
    makeClassRecord(kPDFWriterType.typeId, &core::creator_uncounted<PDFWriterDef>, core::SharingKind::ProcessSingle,
                    &implementedCategories<core::IType::iid>, &typeNamesOf<kPDFWriterType>),
    makeClassRecord(kPDFWriterClassId, &core::creator_plain_or_aggregated<PDFWriter>, core::SharingKind::Ordinary),
};
// Its constructor takes the records during static initialisation, so nothing has to call into this
// code to announce them. It must stay below the array, because objects of one source file are
// initialised in the order of their definitions.
const ClassRecordLink gLink(gRecords);

}  // namespace

}  // namespace tabra
