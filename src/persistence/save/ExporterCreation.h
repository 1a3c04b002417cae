#pragma once
// Exporters are made by class identifier through the current process, never linked. A class that
// is not registered, or refuses the exporter's interface, raises the export error naming the file
// type, before anything is written.
#include <string_view>

#include "core/Com.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

[[noreturn]] void raiseNoExporter(std::u16string_view fileType);

// T: the exporter interface (IPdfExporter, ...); fileType: "PDF", "XLSX", ...
template <class T>
core::ComPtr<T> createExporter(const GUID& classId, std::u16string_view fileType)
{
    core::ComPtr<T> exporter = createByIds<T>(classId, T::iid);
    if (!exporter) raiseNoExporter(fileType);
    return exporter;
}

}  // namespace tabra
