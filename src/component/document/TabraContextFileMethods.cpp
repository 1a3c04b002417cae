// The bodies of Read and Write: the arguments are checked, then the document is read from or
// written to the named file by file type (component/files).
#include "component/document/TabraContext.h"
#include "component/enums/EnumerationIds.h"
#include "component/files/DocumentFileReading.h"
#include "component/files/DocumentFileWriting.h"
#include "component/scripting/ContextExceptions.h"
#include "component/scripting/ScriptArguments.h"
#include "core/ArgumentErrors.h"
#include "core/Url.h"
#include "core/Value.h"

namespace tabra {

namespace {

// Positions count from zero. The type stands third in Read, after the reading mode, and second in
// Write, which takes no mode.
constexpr int kFileNameArgument = 0;
constexpr int kReadingModeArgument = 1;
constexpr int kReadTypeArgument = 2;
constexpr int kWriteTypeArgument = 1;

std::u16string fileNameArgument(const core::ArgumentList& arguments)
{
    std::u16string name;
    // The size test comes first, so the index and the dereference are reached only for an argument
    // that exists and is not null. All three failures give the same mismatch error for argument 0.
    if (static_cast<size_t>(kFileNameArgument) >= arguments.size() || !arguments[kFileNameArgument] ||
        !arguments[kFileNameArgument]->getString(name))
        core::parameter_type_mismatch(kFileNameArgument);
    return name;
}

// A SpreadsheetDocumentFileType value, or its name with spaces around it; Undefined gives the
// fallback.
DocumentFileType fileTypeArgument(const core::ArgumentList& arguments, int n, DocumentFileType fallback)
{
    if (isArgumentUndefined(arguments, n)) return fallback;
    int32_t code = 0;
    // A typed enumeration value wins; anything else must be readable as a string, which is then
    // matched as a type name with its outer spaces removed.
    if (getTypedArgumentCode(arguments, n, enums::kSpreadsheetDocumentFileTypeIds.valueType, code))
        return fileTypeOfCode(code);
    std::u16string name;
    if (!arguments[static_cast<size_t>(n)]->getString(name)) core::parameter_type_mismatch(n);
    return fileTypeFromName(trimSpaces(name));
}

void checkReadingModeArgument(const core::ArgumentList& arguments)
{
    int32_t mode = 0;
    // An undefined mode passes; any other value has to be of the reading mode type.
    if (!isArgumentUndefined(arguments, kReadingModeArgument) &&
        !getTypedArgumentCode(arguments, kReadingModeArgument, enums::kSpreadsheetDocumentValuesReadingModeIds.valueType,
                              mode))
        core::parameter_type_mismatch(kReadingModeArgument);
}

// Failures of the reader or writer reach the script as a context error around the one caught.
template <class Operation>
void wrappingFailures(Operation&& operation)
{
    try {
        operation();
    } catch (const core::ContextException&) {
        // Already a context error, so it leaves unchanged instead of being wrapped a second time.
        // This handler has to stay ahead of the general one.
        throw;
    } catch (const core::Exception& e) {
        throw makeContextException(e);
    }
}

}  // namespace

bool TabraContext::read(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    const std::u16string name = fileNameArgument(arguments);
    checkReadingModeArgument(arguments);
    const core::URL url = core::URL::prepareURL(name, false);
    // The URL is prepared before this because its extension supplies the type when the script
    // gives none.
    const DocumentFileType type = fileTypeArgument(arguments, kReadTypeArgument, fileTypeOfExtension(url));
    // Runs outside wrappingFailures, so a refusal leaves as it was raised and no reading has
    // begun.
    checkFileTypeAvailable(type, FileAccess::Reading);
    wrappingFailures([&] { readDocumentFromUrl(*this, url, type); });
    return true;
}

bool TabraContext::write(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    // Disabled output is reported before the arguments are looked at.
    if (!isOutputEnabled()) raiseScriptError("IDS_TABRA_OUTPUTDISABLED");
    const std::u16string name = trimRight(fileNameArgument(arguments));
    // Unlike Read, the extension plays no part here: with no type argument the document is written
    // as TBR whatever the name ends in.
    const DocumentFileType type = fileTypeArgument(arguments, kWriteTypeArgument, DocumentFileType::TBR);
    checkFileTypeAvailable(type, FileAccess::Writing);
    const core::URL url(core::kAutoFileScheme, name, false);
    wrappingFailures([&] { writeDocumentToUrl(*this, url, type); });
    return true;
}

}  // namespace tabra
