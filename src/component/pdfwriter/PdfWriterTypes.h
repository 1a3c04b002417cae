#pragma once
// The scripting type PDFWriter, with the class identifier of its instances.
#include "component/scripting/TypeNames.h"
#include "core/Guid.h"

namespace tabra {

inline constexpr ScriptType kPDFWriterType{
    core::guid("{ED806DA9-0898-439D-BD6C-718844EE492D}"), {u"PDFWriter", u"ЗаписьPDF"}, nullptr};
inline constexpr GUID kPDFWriterClassId = core::guid("{74C099F0-523D-4BC4-871B-0366BF5C2EDE}");

}  // namespace tabra
