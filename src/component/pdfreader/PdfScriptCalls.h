#pragma once
// What the PDF scripting objects (PDFReader, PDFWriter) share: their argument checks, the opening
// of their source (a file name the platform's file access check allows, or a stream), a parser
// over the source, the wrapping of the errors of their bodies, and the start of their Begin and
// Async forms on the platform's asynchronous-call service.
#include <cstddef>
#include <cstdint>

#include "component/scripting/ContextExceptions.h"
#include "core/Com.h"
#include "core/Cryptography.h"
#include "core/Exception.h"
#include "core/Stream.h"
#include "core/Value.h"
#include "crypto/CryptoManager.h"
#include "pdfread/PDFParserException.h"

namespace tabra {

class PDFParser;

namespace pdfscript {

// The Begin forms start at this row; Begin and Async rows alternate after it.
inline constexpr int kFirstBeginRow = 6;

const core::GenericValue* argumentAt(const core::ArgumentList& arguments, size_t n);
// The crypto manager of argument n, else the parameter type mismatch.
core::ComPtr<IUnknown> cryptoManagerArgument(const core::ArgumentList& arguments, int n);

// The source argument 0 names: a file name, checked by the file access check and opened with the
// mode (a missing file is an error, never created), or a stream. Null for a missing or Undefined argument (the caller keeps its source);
// every failure a core::ContextException carrying the error.
core::ComPtr<core::IByteStream> openSource(const core::ArgumentList& arguments, uint32_t openMode);
// A parser over the source with its header and trailer read.
core::ComPtr<PDFParser> openParser(core::IByteStream* source);

// Runs a body; the errors of the parser, the file and the cryptography reach the script wrapped.
template <class Body>
void wrappingFailures(Body&& body)
{
    try {
        body();
    } catch (const PDFParserException& e) {
        throw makeContextException(e);
    } catch (const core::FileException& e) {
        throw makeContextException(e);
    } catch (const core::IOException& e) {
        throw makeContextException(e);
    } catch (const ext::ExtCryptoException& e) {
        throw makeContextException(e);
    }
}

// The Begin form of row methodIndex: method (methodIndex - kFirstBeginRow) / 2 started with the
// arguments after the notification description; outputIndex, when not -1, is where the method
// gives its answer.
void startNotifying(core::IContext* object, int methodIndex, const core::ArgumentList& arguments, int outputIndex);
// The Async form of row methodIndex: the method started with all arguments; answers the
// asynchronous result.
core::Value startReturning(core::IContext* object, int methodIndex, const core::ArgumentList& arguments, int outputIndex);
// The method a Begin or an Async row starts.
inline int beginRowMethod(int methodIndex) { return (methodIndex - kFirstBeginRow) / 2; }
inline int asyncRowMethod(int methodIndex) { return (methodIndex - kFirstBeginRow - 1) / 2; }

}  // namespace pdfscript
}  // namespace tabra
