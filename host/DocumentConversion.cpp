/*
 * Checks both paths, reads the source into a document and has that document write itself under the
 * target type's name.
 */
#include "DocumentConversion.h"

#include <stdexcept>

#include "ComponentFailure.h"
#include "DocumentReading.h"
#include "LocalFiles.h"
#include "core/Exception.h"
#include "core/Utf.h"
#include "core/Value.h"

namespace host {

void convertDocument(core::ZOKA_Process& process, const std::string& in, const FileType& source, const std::string& out,
                     const FileType& target)
{
    // Both checks run before the read, so a bad output path is reported without first loading a
    // large source.
    checkDocumentReadable(in, source);
    checkWritable(out);
    core::ComPtr<core::IContext> document = readDocument(process, in, source);
    try {
        const core::Value targetType(core::utf8_to_utf16(target.name));
        callMethod(*document, u"Write", {core::Value(core::utf8_to_utf16(out)), targetType, core::Value()});
    } catch (const core::Exception& e) {
        throw std::runtime_error("cannot write " + out + ": " + failureReason(e));
    }
}

}  // namespace host
