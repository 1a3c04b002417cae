#pragma once
// The scripting types of PDF reading: PDFReader and PDFSignatureDescription, with the class
// identifiers of their instances.
#include "component/scripting/TypeNames.h"
#include "core/Guid.h"

namespace tabra {

inline constexpr ScriptType kPDFReaderType{
    core::guid("{FDCE78F9-4A5A-488A-A058-4A4A7B1695E9}"), {u"PDFReader", u"ЧтениеPDF"}, nullptr};
inline constexpr GUID kPDFReaderClassId = core::guid("{86AF8ABC-66F7-4B90-858B-1266DA765E1E}");

inline constexpr ScriptType kPDFSignatureDescriptionType{
    core::guid("{A497370A-F331-45CD-9A3F-99D815A63DE6}"), {u"PDFSignatureDescription", u"ОписаниеПодписиPDF"}, nullptr};
inline constexpr GUID kPDFSignatureDescriptionClassId = core::guid("{ED9F9AFD-B4A0-4865-A3B4-B9DAEE36B3AB}");

}  // namespace tabra
