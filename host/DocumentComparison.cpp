/*
 * Reads both files into documents, hands the pair to one comparator object and lets that object's
 * report interface send its lines to the caller's sink. Attaching must come before comparing, and
 * comparing before the report.
 */
#include "DocumentComparison.h"

#include <stdexcept>

#include "ComponentFailure.h"
#include "DocumentReading.h"
#include "core/Exception.h"
#include "model/interface/IDocumentComparator.h"

namespace host {

void compareDocuments(core::ZOKA_Process& process, const std::string& reference, const FileType& referenceType,
                      const std::string& compared, const FileType& comparedType,
                      const std::function<void(std::string_view line)>& sink)
{
    // Read errors already arrive as std::runtime_error with their own "cannot read" text, so these
    // calls stay outside the try block that words comparison failures.
    core::ComPtr<core::IContext> referenceDocument = readDocument(process, reference, referenceType);
    core::ComPtr<core::IContext> comparedDocument = readDocument(process, compared, comparedType);
    auto comparator = process.createObject<tabra::IDocumentComparator>(tabra::kDocumentComparatorClassId);
    auto report = core::query<tabra::ICellChangeReport>(comparator);
    if (!comparator || !report) throw std::runtime_error("the component offers no document comparator");
    try {
        comparator->attachDocumentPair(referenceDocument.get(), comparedDocument.get());
        comparator->compare();
        report->writeCellChanges(sink);
    } catch (const core::Exception& e) {
        throw std::runtime_error("cannot compare " + compared + " with " + reference + ": " + failureReason(e));
    }
}

}  // namespace host
