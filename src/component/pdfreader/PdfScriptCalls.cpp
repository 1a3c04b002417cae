/*
 * Carries out the steps that the PDF scripting objects have in common: checking arguments, opening
 * the source and starting a method asynchronously. A source goes from openSource to openParser,
 * which returns a parser ready for use. The Begin and Async starters turn a row index into the
 * index of the plain method and pass that, with the arguments as entries, to the asynchronous-call
 * service. Nothing is kept between calls.
 */
#include "component/pdfreader/PdfScriptCalls.h"

#include "component/scripting/ProcessObjects.h"
#include "component/scripting/TypeBinding.h"
#include "core/ArgumentErrors.h"
#include "core/AsyncCall.h"
#include "core/FileAccessCheck.h"
#include "core/FileSystem.h"
#include "core/Url.h"
#include "model/services/ServiceAccess.h"
#include "pdfread/PDFParser.h"

namespace tabra::pdfscript {

// Null past the end of the list, so callers handle a missing argument with one null test.
const core::GenericValue* argumentAt(const core::ArgumentList& arguments, size_t n)
{
    return n < arguments.size() ? arguments[n] : nullptr;
}

// A missing argument and one of another type end in the same error, which carries the index n. The
// query for ICryptoManager proves the type before it is given up for IUnknown.
core::ComPtr<IUnknown> cryptoManagerArgument(const core::ArgumentList& arguments, int n)
{
    const core::GenericValue* argument = argumentAt(arguments, static_cast<size_t>(n));
    core::ComPtr<core::ICryptoManager> manager =
        argument ? queryHeldObject<core::ICryptoManager>(*argument) : core::ComPtr<core::ICryptoManager>();
    if (!manager) core::parameter_type_mismatch(n);
    return core::ComPtr<IUnknown>(manager.get());
}

core::ComPtr<core::IByteStream> openSource(const core::ArgumentList& arguments, uint32_t openMode)
{
    const core::GenericValue* argument = argumentAt(arguments, 0);
    if (!argument || argument->isUndefined()) return nullptr;
    // The try covers the checks as well as the opening, so the exception for absent services
    // thrown below is also wrapped with its context.
    try {
        if (argument->isString()) {
            core::IFileAccessCheck* access = getFileAccessCheckService();
            core::IFileSystem* files = getFileSystemService();
            if (!access || !files)
                throw core::Exception(u"the platform offers no file access check or file system to open a file");
            // The general permission comes first, then the check of this URL; both precede exists
            // and open, so a refused name never reaches the file system.
            access->checkFilesAllowed(core::kAnyFileAccess);
            const core::URL url = core::URL::prepareURL(argument->getString(), false);
            access->checkUrl(url);
            // A missing file is not created by a writer: opened for reading, it gives the file
            // system's own error.
            const bool missing = (openMode & core::kOpenWrite) != 0 && !files->exists(url);
            return core::ComPtr<core::IByteStream>(
                files->open(url, missing ? core::kOpenRead | core::kOpenShareRead : openMode).get());
        }
        // Neither a file name nor a stream: the script is told, rather than left with its old source.
        core::ComPtr<core::IByteStream> stream = queryHeldObject<core::IByteStream>(*argument);
        if (!stream) core::parameter_type_mismatch(0);
        return stream;
    } catch (const core::Exception& e) {
        throw makeContextException(e);
    }
}

// The order matters: checkHeader is the call that gives the parser its source, and readTrailer
// takes no argument of its own.
core::ComPtr<PDFParser> openParser(core::IByteStream* source)
{
    core::ComPtr<PDFParser> parser = PDFParser::create();
    parser->checkHeader(source);
    parser->readTrailer();
    return parser;
}

namespace {

// Returns a reference, so the two starters need no null test of their own.
core::IAsyncCallService& asyncService()
{
    core::IAsyncCallService* async = getAsyncCallService();
    if (!async) throw core::ContextException(u"the platform offers no asynchronous calls", {});
    return *async;
}

}  // namespace

// Row 8, for example, starts method (8 - 6) / 2 = 1. The notification description is checked
// before the service is asked for, so a wrong first argument is reported even where asynchronous
// calls are not offered.
void startNotifying(core::IContext* object, int methodIndex, const core::ArgumentList& arguments, int outputIndex)
{
    const core::GenericValue* first = argumentAt(arguments, 0);
    const core::ComPtr<core::INotifyDescription> notification =
        first ? queryHeldObject<core::INotifyDescription>(*first) : core::ComPtr<core::INotifyDescription>();
    if (!notification) core::parameter_type_mismatch(0);
    core::IAsyncCallService& async = asyncService();
    core::AsyncCallEntries entries;
    // Starts at 1 because argument 0 is the notification description, which the method itself
    // doesn't take.
    for (size_t i = 1; i < arguments.size(); ++i) entries.push_back({core::kAsyncEntryArgument, arguments[i], -1});
    core::Value output;
    // An outputIndex of -1 means the method gives no answer, and no output entry is added.
    if (outputIndex != -1) entries.push_back({core::kAsyncEntryOutputArgument, &output, outputIndex});
    async.notifyingStart(object, beginRowMethod(methodIndex), entries, notification.get(), false, 1, nullptr);
}

// Row 9 starts method (9 - 6 - 1) / 2 = 1, the same one as Begin row 8. Here argument 0 already
// belongs to the method.
core::Value startReturning(core::IContext* object, int methodIndex, const core::ArgumentList& arguments, int outputIndex)
{
    core::IAsyncCallService& async = asyncService();
    core::AsyncCallEntries entries;
    for (core::GenericValue* argument : arguments) entries.push_back({core::kAsyncEntryArgument, argument, -1});
    core::Value output;
    if (outputIndex != -1) entries.push_back({core::kAsyncEntryOutputArgument, &output, outputIndex});
    const core::ComPtr<core::IValue> started = async.returningStart(object, asyncRowMethod(methodIndex), entries, false, 1, nullptr);
    return core::Value(started.get());
}

}  // namespace tabra::pdfscript
