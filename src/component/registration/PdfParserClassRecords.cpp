// The class records of the PDF parser, made plain or aggregated with an outer object, and of the
// error object that carries a PDFParserException across the component's boundary (only its
// platform part travels, so it arrives with code 0).
#include "component/registration/ClassRecord.h"
#include "component/registration/ErrorObjects.h"
#include "pdfread/PDFParser.h"
#include "pdfread/PDFParserException.h"

namespace tabra {

namespace {

using PDFParserErrorObject = ErrorObject<PDFParserException>;

ZOKA_ClassRecord gRecords[] = {
    makeClassRecord(kPDFParserClassId, &core::creator_plain_or_aggregated<PDFParser>, core::SharingKind::Ordinary),
    makeClassRecord(PDFParserException::kClassId, &core::creator_plain_only<PDFParserErrorObject>,
                    core::SharingKind::Ordinary),
};
const ClassRecordLink gLink(gRecords);

}  // namespace

}  // namespace tabra
