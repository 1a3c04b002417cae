#pragma once
// The documents of one export, each resolved for output and given its layout objects, in the
// order added; all of it is held until the object ends, after the exporter has been released.
#include <vector>

#include "core/Com.h"
#include "model/interface/ExportDocuments.h"
#include "model/interface/ITabraDocument.h"
#include "persistence/save/ExportLayout.h"

namespace tabra {

class PreparedExport {
public:
    explicit PreparedExport(const ExportLayoutOptions& options) : options_(options) {}

    // Resolves the document (null: a new empty one) and makes its layout objects.
    void add(ITabraDocument* document);
    void addAll(const ExportDocumentList& documents);

    const ExportDocumentList& documents() const noexcept { return documents_; }
    const ExportLayouterList& layouters() const noexcept { return layouters_; }
    // Null entries unless the options ask for second layouters.
    const ExportLayouterList& secondLayouters() const noexcept { return secondLayouters_; }

private:
    ExportLayoutOptions options_;
    std::vector<core::ComPtr<ITabraDocument>> held_;
    std::vector<ExportLayout> layouts_;
    ExportDocumentList documents_;
    ExportLayouterList layouters_;
    ExportLayouterList secondLayouters_;
};

}  // namespace tabra
