/*
 * Sets up one import and turns its failures into a single kind of exception. The constructor and
 * the source range fill the context that the reading of the package works from, so a range has to
 * be set before the import. Reading runs inside one try block whose handlers rethrow with the
 * stream's URL and a line that tells the cause apart.
 */
#include "import/ods/OdsImporter.h"

#include <stdexcept>
#include <variant>

#include "core/Exception.h"
#include "ext/Zip.h"
#include "import/ods/OdsErrors.h"
#include "import/ods/OdsPackage.h"
#include "import/ods/OdsValueParsers.h"
#include "model/common/ResourceText.h"
#include "model/interface/ITabraDocument.h"
#include "xml2/XmlException.h"

namespace tabra::ods {

namespace {

std::u16string streamUrl(core::IByteStream& stream)
{
    // A stream that does not offer IFileEx gives an empty URL, and the text then goes without the
    // parenthesis.
    core::ComPtr<core::IFileEx> file = core::query<core::IFileEx>(&stream);
    return file ? file->url() : std::u16string();
}

// The wrong-format error naming the package and, when known, what was wrong with it.
[[noreturn]] void raiseWrongFormatOf(core::IByteStream& stream, int line, std::u16string_view cause)
{
    const std::u16string url = streamUrl(stream);
    std::u16string text = loadResourceString("IDS_TABRAEXCEPTION_IMPORT_WRONG_FORMAT");
    if (!url.empty()) text += u" (" + url + u")";
    if (!cause.empty()) text += u": " + std::u16string(cause);
    throw core::FileException(core::FileException::kWrongFormat, u"ImportODS", line, url, text);
}

}  // namespace

OdsImporter::OdsImporter(uint64_t options, bool pasteMode)
{
    // The cast drops the high 32 bits: options of 0x100000000 still mean display texts. Pasting
    // overrides the mode.
    context_.valueMode = !pasteMode && static_cast<uint32_t>(options) != 0;
    context_.pasteMode = pasteMode;
    // The context points at members of this object, so the importer must stay where it was built
    // while it is in use.
    context_.styles = &styles_;
    context_.rowGroups = &rowGroups_;
    context_.columnGroups = &columnGroups_;
}

OdsImporter::~OdsImporter() = default;

void OdsImporter::setSourceRange(std::u16string_view range)
{
    const size_t point = range.find(u'.');
    // For "Data.B2:C5" the cells are "B2:C5", with first corner B2 and last corner C5; "B2" alone
    // gives the same cell for both.
    const std::u16string_view cells = point == std::u16string_view::npos ? range : range.substr(point + 1);
    const size_t colon = cells.find(u':');
    const CellPosition first = parseA1Cell(cells.substr(0, colon));
    const CellPosition last = colon == std::u16string_view::npos ? first : parseA1Cell(cells.substr(colon + 1));
    // Negative coordinates are raised to 0; the corners keep the order they were given in.
    context_.sourceRange = {{std::max(first.column, 0), std::max(first.row, 0)}, {std::max(last.column, 0), std::max(last.row, 0)}};
    context_.hasSourceRange = true;
}

void OdsImporter::import(core::IByteStream& stream, ITabraDocument& document)
{
    try {
        // The package is opened before the document is cleared, so an archive that fails to open
        // leaves the document's content in place.
        const OdsPackage package(stream);
        if (!context_.pasteMode) document.clearContent();
        importPackage(package, document);
    } catch (const ext::ZIP64Exception& e) {
        // An exception thrown in a handler is not caught by its sibling handlers, so the
        // FileException raised here passes straight to the caller.
        raiseWrongFormatOf(stream, kLineZipError, e.message());
    } catch (const core::FileException& e) {
        // A line set by a part reader is kept; 0 becomes kLineFileError.
        raiseWrongFormatOf(stream, e.line() ? e.line() : kLineFileError, e.message());
    } catch (const xml2::XMLException& e) {
        // A part whose bytes fail to inflate while it is read fails as the archive does.
        if (const auto* zip = dynamic_cast<const ext::ZIP64Exception*>(e.inner())) raiseWrongFormatOf(stream, kLineZipError, zip->message());
        raiseWrongFormatOf(stream, kLineXmlError, e.message());
    } catch (const core::IOException& e) {
        raiseWrongFormatOf(stream, kLineFileError, e.message());
    } catch (const core::IllegalArgumentException& e) {
        raiseWrongFormatOf(stream, kLineBadValue, e.message());
    } catch (const std::bad_variant_access&) {
        raiseWrongFormatOf(stream, kLineBadValue, u"");
    } catch (const std::out_of_range&) {
        raiseWrongFormatOf(stream, kLineBadValue, u"");
    }
}

}  // namespace tabra::ods
