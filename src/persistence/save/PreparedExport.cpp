/*
 * Collects documents with their layouts in parallel lists, where entry i of each list belongs to
 * the same document.
 */
#include "persistence/save/PreparedExport.h"

#include "persistence/save/OutputDocument.h"

namespace tabra {

void PreparedExport::add(ITabraDocument* document)
{
    core::ComPtr<ITabraDocument> resolved = resolveDocumentForOutput(document);
    ExportLayout layout = makeExportLayout(*resolved, options_);
    // The raw pointers are taken before the moves below empty resolved and layout; the objects
    // themselves stay where they are.
    documents_.push_back(resolved.get());
    layouters_.push_back(layout.layouter.get());
    secondLayouters_.push_back(layout.second.get());
    held_.push_back(std::move(resolved));
    layouts_.push_back(std::move(layout));
}

void PreparedExport::addAll(const ExportDocumentList& documents)
{
    for (ITabraDocument* document : documents) add(document);
}

}  // namespace tabra
