/*
 * Reads rich text as a list of separate runs, walking the elements inside the holder and leaving
 * the reader on its end. Elements that are not runs or texts are skipped whole, so text nested in
 * them does not leak into the result.
 */
#include "import/xlsx/RichTextRuns.h"

#include "import/xlsx/SharedStrings.h"
#include "import/xlsx/XlsxLimits.h"
#include "model/excel/ExcelStyleReading.h"
#include "model/excel/XmlPartReader.h"

namespace tabra::xlsx {

namespace {

// The reader on the start of "r"; returns on its end.
RichTextRun readRun(excel::XmlPartReader& part)
{
    RichTextRun run;
    // One run may hold several "t" elements; their texts are joined in order.
    while (part.next() && !part.isEnd(u"r")) {
        if (!part.isStart()) continue;
        if (part.isStart(u"rPr"))
            run.font = excel::readFont(part.reader());
        else if (part.isStart(u"t"))
            run.text += decodeEscapes(part.readText());
        else
            part.skip();
    }
    return run;
}

}  // namespace

std::vector<RichTextRun> readRichTextRuns(excel::XmlPartReader& part, std::u16string_view element)
{
    std::vector<RichTextRun> runs;
    while (part.next() && !part.isEnd(element)) {
        if (!part.isStart()) continue;
        // Past the limit further runs are dropped without an error, but they are still skipped one
        // by one, so that the reader ends on the holder's end.
        if (runs.size() >= kMaxStyleRecords)
            part.skip();
        else if (part.isStart(u"r"))
            runs.push_back(readRun(part));
        else if (part.isStart(u"t"))
            runs.push_back({decodeEscapes(part.readText()), std::nullopt});
        else
            part.skip();
    }
    return runs;
}

}  // namespace tabra::xlsx
