/*
 * Reads three documents, passes them to a merger object and writes the merged document out. The
 * output path is checked first, and each stage words its own failure, so a message tells whether
 * reading, merging or writing went wrong.
 */
#include "DocumentMerging.h"

#include <stdexcept>

#include "ComponentFailure.h"
#include "DocumentReading.h"
#include "LocalFiles.h"
#include "core/Exception.h"
#include "core/Utf.h"
#include "core/Value.h"
#include "model/interface/IDocumentLink.h"
#include "model/interface/IDocumentMerger.h"

namespace host {

namespace {

// The extension method that asks for a merge; a document read from a file may carry none.
constexpr int32_t kMergeMethod = 1;

}  // namespace

void mergeDocuments(core::ZOKA_Process& process, const MergeInput& base, const MergeInput& second, const MergeInput& third,
                    const std::string& out, const FileType& outType)
{
    checkWritable(out);
    // The caller must have set the type pointers: MergeInput leaves them null by default and they
    // are dereferenced here.
    core::ComPtr<core::IContext> baseDocument = readDocument(process, base.path, *base.type);
    core::ComPtr<core::IContext> secondDocument = readDocument(process, second.path, *second.type);
    core::ComPtr<core::IContext> thirdDocument = readDocument(process, third.path, *third.type);
    auto merger = process.createObject<tabra::IDocumentMerger>(tabra::kDocumentMergerClassId);
    if (!merger) throw std::runtime_error("the component offers no document merger");
    core::ComPtr<core::IContext> result;
    try {
        // The command asks for a merge whatever method the third version's file stored.
        if (const auto link = core::query<tabra::IDocumentLink>(thirdDocument)) link->setLinkInt(kMergeMethod);
        result = core::query<core::IContext>(merger->merge(baseDocument.get(), secondDocument.get(), thirdDocument.get()));
    } catch (const core::Exception& e) {
        throw std::runtime_error("cannot merge " + second.path + " and " + third.path + " into " + base.path + ": " + failureReason(e));
    }
    // Null here means the merge result could not be had as an IContext, the interface through
    // which Write is called below.
    if (!result) throw std::runtime_error("the merge gave no document that can be written");
    try {
        callMethod(*result, u"Write", {core::Value(core::utf8_to_utf16(out)), core::Value(core::utf8_to_utf16(outType.name)), core::Value()});
    } catch (const core::Exception& e) {
        throw std::runtime_error("cannot write " + out + ": " + failureReason(e));
    }
}

}  // namespace host
