/*
 * Asks the document for its tab-separated text source and hands each piece to the UTF-16 writer.
 */
#include "persistence/save/TabSeparatedOutput.h"

#include "core/Exception.h"
#include "model/interface/ITabSeparatedTextSource.h"
#include "persistence/save/Utf16Output.h"

namespace tabra {

void writeTabSeparatedUtf16(ITabraDocument& document, core::IFile& stream)
{
    const core::ComPtr<ITabSeparatedTextSource> source = core::query<ITabSeparatedTextSource>(&document);
    if (!source) throw core::Exception(u"the document gives no tab-separated text to write");
    // A piece is only a view, so it is written within the callback and not kept.
    source->writeTabSeparatedText([&stream](std::u16string_view piece) { writeUtf16Units(stream, piece); }, false);
}

}  // namespace tabra
