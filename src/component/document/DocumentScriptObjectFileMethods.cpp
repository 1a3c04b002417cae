// The bodies of Read, Write, BeginWriting and WriteAsync: the arguments are checked, then the
// document is read from the named file by its extension or written to it by file type
// (component/files). The two
// asynchronous forms hand Write to the platform's asynchronous-call service. The host's reading
// and writing of byte streams by file type go through the same readers and writers.
#include "component/document/DocumentScriptObject.h"
#include "component/enums/EnumerationIds.h"
#include "component/files/DocumentFileReading.h"
#include "component/files/DocumentFileWriting.h"
#include "component/files/FileTypeTable.h"
#include "component/scripting/ContextExceptions.h"
#include "component/scripting/ProcessObjects.h"
#include "component/scripting/ScriptArguments.h"
#include "core/ArgumentErrors.h"
#include "core/AsyncCall.h"
#include "core/Exception.h"
#include "core/FileAccessCheck.h"
#include "core/Url.h"
#include "core/Utf.h"
#include "core/Value.h"
#include "model/interface/IPdfAttachments.h"

namespace tabra {

namespace {

constexpr int kFileNameArgument = 0;
constexpr int kReadingModeArgument = 1;
constexpr int kWriteTypeArgument = 1;
constexpr int kWriteAttachmentsArgument = 2;
constexpr int kWriteMethodIndex = 1;
constexpr int kNotificationArgument = 0;

// Argument errors name arguments as the script counts them: an asynchronous Write runs with the
// arguments of BeginWriting after its notification, so its numbers are one higher.
std::u16string fileNameArgument(const core::ArgumentList& arguments, int numberOffset = 0)
{
    std::u16string name;
    if (static_cast<size_t>(kFileNameArgument) >= arguments.size() || !arguments[kFileNameArgument] ||
        !arguments[kFileNameArgument]->getString(name))
        core::parameter_type_mismatch(kFileNameArgument + numberOffset);
    return name;
}

// A SpreadsheetDocumentFileType value, or its name with spaces around it; Undefined gives the
// fallback.
DocumentFileType fileTypeArgument(const core::ArgumentList& arguments, int n, DocumentFileType fallback,
                                  int numberOffset = 0)
{
    if (isArgumentUndefined(arguments, n)) return fallback;
    int32_t code = 0;
    if (getTypedArgumentCode(arguments, n, enums::kSpreadsheetDocumentFileTypeIds.valueType, code))
        return fileTypeOfCode(code);
    std::u16string name;
    if (!arguments[static_cast<size_t>(n)]->getString(name)) core::parameter_type_mismatch(n + numberOffset);
    return fileTypeFromName(trimSpaces(name));
}

// The PDFAttachmentCollection of a Write, or null when not given.
IUnknown* attachmentsArgument(const core::ArgumentList& arguments, int numberOffset)
{
    if (isArgumentUndefined(arguments, kWriteAttachmentsArgument)) return nullptr;
    if (!queryArgumentInterface<IPDFAttachmentCollection>(arguments, kWriteAttachmentsArgument))
        core::parameter_type_mismatch(kWriteAttachmentsArgument + numberOffset);
    return arguments[kWriteAttachmentsArgument]->getIValue();
}

// The values reading mode of a Read (0 when not given).
int32_t readingModeArgument(const core::ArgumentList& arguments)
{
    int32_t mode = 0;
    if (!isArgumentUndefined(arguments, kReadingModeArgument) &&
        !getTypedArgumentCode(arguments, kReadingModeArgument, enums::kSpreadsheetDocumentValuesReadingModeIds.valueType,
                              mode))
        core::parameter_type_mismatch(kReadingModeArgument);
    return mode;
}

// Failures of the reader or writer reach the script as a context error around the one caught.
template <class Operation>
void wrappingFailures(Operation&& operation)
{
    try {
        operation();
    } catch (const core::ContextException&) {
        throw;
    } catch (const core::Exception& e) {
        throw makeContextException(e);
    }
}

// What a script may open: refuses, as a script error, when it may open no file at all (asked
// before the file's name is read).
core::IFileAccessCheck& filesAllowed()
{
    core::IFileAccessCheck* access = getFileAccessCheckService();
    wrappingFailures([&] {
        if (!access) throw core::Exception(u"the platform offers no file access check to open a file");
        access->checkFilesAllowed(core::kAnyFileAccess);
    });
    return *access;
}

// The call list of an asynchronous Write: the arguments from first on, then the closing outcome.
core::AsyncCallEntries writeCallEntries(const core::ArgumentList& arguments, size_t first, core::Value& outcome)
{
    core::AsyncCallEntries entries;
    for (size_t i = first; i < arguments.size(); ++i) entries.push_back({core::kAsyncEntryArgument, arguments[i], -1});
    entries.push_back({core::kAsyncEntryOutcome, &outcome, 0});
    return entries;
}

// The stream the host gives; none raises core::IllegalArgumentException.
core::IByteStream& givenStream(core::IByteStream* stream)
{
    if (!stream) throw core::IllegalArgumentException(u"stream", u"tabra", u"DocumentScriptObject", u"no stream is given");
    return *stream;
}

[[noreturn]] void refuseStreamType(uint32_t type, const char16_t* rule)
{
    throw core::IllegalArgumentException(u"format", u"tabra", u"DocumentScriptObject",
                                         u"the file type code " + core::utf8_to_utf16(std::to_string(type)) + rule);
}

// The types a stream is read as: the native file in either layout, and ODS.
bool isStreamReadingType(uint32_t type)
{
    return type == static_cast<uint32_t>(DocumentFileType::TBR) || type == static_cast<uint32_t>(DocumentFileType::TBR7) ||
           type == static_cast<uint32_t>(DocumentFileType::ODS);
}

}  // namespace

void DocumentScriptObject::readFile(core::IByteStream* stream, uint32_t mode, uint32_t type)
{
    if (!isStreamReadingType(type)) refuseStreamType(type, u" is not read from a stream (TBR, TBR7 and ODS are)");
    readStreamAs(givenStream(stream), static_cast<DocumentFileType>(type), mode);
}

void DocumentScriptObject::readFileVariant(core::IByteStream* stream)
{
    core::IByteStream& source = givenStream(stream);
    readStreamAs(source, fileTypeOfContent(source), 0);
}

void DocumentScriptObject::readStreamAs(core::IByteStream& stream, DocumentFileType type, uint64_t mode)
{
    checkFileTypeAvailable(type, FileAccess::Reading);
    model().markAllChanged();
    if (fileTypeRow(type).pathReading == PathReading::AsNativeFile) {
        if (const core::ComPtr<IDocumentExtension> extension = documentExtension()) {
            extension->readFromStream(stream);
            return;
        }
    }
    readDocumentRecordingImport(model(), stream, type, mode);
}

void DocumentScriptObject::writeFile(core::IByteStream* stream, uint32_t type, IUnknown* attachments)
{
    core::IByteStream& target = givenStream(stream);
    if (const core::ComPtr<IDocumentExtension> extension = documentExtension()) {
        extension->writeToStream(target, static_cast<int32_t>(type), attachments);
        return;
    }
    if (type >= kFileTypeCodeLimit || type == static_cast<uint32_t>(DocumentFileType::XLS95)) return;
    const DocumentFileType fileType = static_cast<DocumentFileType>(type);
    if (fileTypeRow(fileType).target == FileTypeTarget::FileOnly)
        refuseStreamType(type, u" is written only to a file, not to a stream");
    writeDocumentToStream(model(), target, fileType, attachments);
}

// A file is read as the type of its extension: the type argument is for streams.
bool DocumentScriptObject::read(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    core::IFileAccessCheck& access = filesAllowed();
    const std::u16string name = fileNameArgument(arguments);
    const int32_t readingMode = readingModeArgument(arguments);
    wrappingFailures([&] {
        const core::URL url = core::URL::prepareURL(name, false);
        access.checkUrl(url);
        readFromFileByExtension(url, static_cast<uint32_t>(readingMode));
    });
    return true;
}

void DocumentScriptObject::readFromFileByExtension(const core::URL& url, uint32_t mode)
{
    readDocumentByExtension(model(), url, mode);
}

bool DocumentScriptObject::write(int methodIndex, core::GenericValue*, const core::ArgumentList& arguments)
{
    core::IAsyncCallService* async = getAsyncCallService();
    const bool asyncBody = async && async->asyncMethodIndex() == methodIndex;
    if (async && !asyncBody) async->directCall();
    const int numberOffset = asyncBody ? 1 : 0;
    if (!model().isOutputEnabled()) raiseScriptError("IDS_TABRA_OUTPUTDISABLED");
    core::IFileAccessCheck& access = filesAllowed();
    const std::u16string name = trimRight(fileNameArgument(arguments, numberOffset));
    const DocumentFileType type = fileTypeArgument(arguments, kWriteTypeArgument, DocumentFileType::TBR, numberOffset);
    IUnknown* attachments = attachmentsArgument(arguments, numberOffset);
    checkFileTypeAvailable(type, FileAccess::Writing);
    const core::URL url(core::kAutoFileScheme, name, false);
    // The file written is checked like one read: a script writes only where it may open files.
    wrappingFailures([&] {
        access.checkUrl(url);
        writeDocumentToUrl(model(), url, type, attachments);
    });
    return true;
}

void DocumentScriptObject::writeToUrl(const core::URL& url, uint32_t type, IUnknown* attachments)
{
    if (!model().isOutputEnabled()) raiseScriptError("IDS_TABRA_OUTPUTDISABLED");
    const DocumentFileType fileType = fileTypeOfCode(type);
    checkFileTypeAvailable(fileType, FileAccess::Writing);
    writeDocumentToUrl(model(), url, fileType, attachments);
}

bool DocumentScriptObject::beginWriting(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    core::IAsyncCallService* async = getAsyncCallService();
    if (!async) return false;
    core::ComPtr<core::INotifyDescription> notification;
    if (!isArgumentUndefined(arguments, kNotificationArgument))
        notification = queryArgumentInterface<core::INotifyDescription>(arguments, kNotificationArgument);
    core::Value outcome(true);
    async->notifyingStart(this, kWriteMethodIndex, writeCallEntries(arguments, 1, outcome), notification.get(), true, 1,
                          nullptr);
    return true;
}

bool DocumentScriptObject::writeAsync(int, core::GenericValue* result, const core::ArgumentList& arguments)
{
    core::IAsyncCallService* async = getAsyncCallService();
    if (!async) return false;
    core::Value outcome(true);
    core::ComPtr<core::IValue> started = async->returningStart(this, kWriteMethodIndex, writeCallEntries(arguments, 0, outcome),
                                                               true, 1, nullptr);
    if (result) *result = core::Value(started.get());
    return true;
}

}  // namespace tabra
