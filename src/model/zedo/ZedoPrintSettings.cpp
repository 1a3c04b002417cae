/*
 * Writes print settings as one element per setting and reads them back. A single table, kSettings,
 * drives both directions: its order fixes the order of writing, while reading finds the row by
 * element name. The paper setting is the exception, with two element names depending on whether
 * its value is a number or a text. hasWrittenPrintSettings tells a caller whether the settings
 * hold anything beyond their initial state; the writer does not call it itself.
 */
#include "model/zedo/ZedoPrintSettings.h"

#include <optional>
#include <string_view>

#include "core/PrintSettings.h"
#include "core/Value.h"
#include "model/settings/PrintSettingIndex.h"
#include "model/zedo/ZedoEnumNames.h"
#include "model/zedo/ZedoLimits.h"
#include "model/zedo/ZedoText.h"

namespace tabra::zedo {

namespace {

// Orientation is separate from Enumeration because its stored codes differ from those in its name
// table, whereas an Enumeration value is looked up exactly as stored.
enum class Kind { Number, Boolean, Text, Orientation, Enumeration };

// One row of the form. The table must be given for the Orientation and Enumeration kinds, which
// call it without checking.
struct Setting {
    int32_t number;
    std::u16string_view element;
    Kind kind;
    const EnumNameTable& (*table)() = nullptr;
    // A number that is left out when the setting equals it. Reading does not put it back: a
    // missing element leaves the setting as it was.
    std::optional<int32_t> unwrittenValue = std::nullopt;
};

// The codes 0 and 1 belong to this table only. The settings store kPortraitOrientation or 2, and
// the write and read functions convert between them.
const EnumNameTable& pageOrientations()
{
    static const EnumNameTable table(u"PageOrientation", {{0, u"Portrait"}, {1, u"Landscape"}});
    return table;
}
const EnumNameTable& printAccuracies()
{
    static const EnumNameTable table(u"PrintAccuracy", {{0, u"Auto"}, {1, u"Accurate"}});
    return table;
}
const EnumNameTable& duplexTypes()
{
    static const EnumNameTable table(u"DuplexPrinting", {{0, u"None"}, {1, u"FlipLongEdge"}, {2, u"FlipShortEdge"}});
    return table;
}
const EnumNameTable& placementAlternations()
{
    static const EnumNameTable table(u"PagePlacementAlternation",
                                     {{0, u"DontUse"}, {1, u"MirrorLeftAndRight"}, {2, u"MirrorTopAndBottom"}});
    return table;
}

// In the order of the form. Setting 0 is "paper" for a paper code and "pageSize" for a name.
constexpr std::u16string_view kPageSizeElement = u"pageSize";
const Setting kSettings[] = {
    {kPrintPageOrientation, u"pageOrientation", Kind::Orientation, pageOrientations},
    {kPrintScale, u"scale", Kind::Number},
    {kPrintCollate, u"collate", Kind::Boolean},
    {kPrintCopies, u"copies", Kind::Number},
    {kPrintPerPage, u"perPage", Kind::Number},
    {kPrintTopMargin, u"topMargin", Kind::Number},
    {kPrintLeftMargin, u"leftMargin", Kind::Number},
    {kPrintBottomMargin, u"bottomMargin", Kind::Number},
    {kPrintRightMargin, u"rightMargin", Kind::Number},
    {kPrintHeaderSize, u"headerSize", Kind::Number},
    {kPrintFooterSize, u"footerSize", Kind::Number},
    {kPrintFitToPage, u"fitToPage", Kind::Boolean},
    {kPrintBlackAndWhite, u"blackAndWhite", Kind::Boolean},
    {kPrintPrinterName, u"printerName", Kind::Text},
    {kPrintPaper, u"paper", Kind::Number},
    {kPrintPaperSource, u"paperSource", Kind::Text},
    {kPrintPageWidth, u"pageWidth", Kind::Number},
    {kPrintPageHeight, u"pageHeight", Kind::Number},
    {kPrintAccuracy, u"printAccuracy", Kind::Enumeration, printAccuracies},
    {kPrintDuplexType, u"duplexType", Kind::Enumeration, duplexTypes},
    {kPrintPagePlacementAlternation, u"pagePlacementAlternation", Kind::Enumeration, placementAlternations},
    {kPrintFirstPageNumber, u"firstPageNumber", Kind::Number, nullptr, 1},
};

constexpr int32_t kMarginInitialValue = 1000;

}  // namespace

// Answers true at the first setting that differs from its initial state. For example, a top margin
// of 1000 alone gives false, while 1500 gives true.
bool hasWrittenPrintSettings(core::IPrintSettings& settings)
{
    for (int32_t number = 0; number < kPrintSettingCount; ++number) {
        const core::Value value = settings.getValue(number);
        // The range test needs the margins and the header and footer sizes to have consecutive
        // numbers, with the top margin first and the footer size last.
        const bool margin = number >= kPrintTopMargin && number <= kPrintFooterSize;
        if (!value.isUndefined() && !(margin && value.equals(core::Value(core::Numeric(kMarginInitialValue))))) return true;
    }
    return false;
}

// Goes through the table in order and skips settings without a value. A margin of 1000 is still
// written here, since that initial value matters only to hasWrittenPrintSettings.
void writePrintSettings(xml2::IXmlWriter& writer, core::IPrintSettings& settings)
{
    for (const Setting& setting : kSettings) {
        const core::Value value = settings.getValue(setting.number);
        if (value.isUndefined() || value.isNull()) continue;
        if (setting.unwrittenValue && value.isNumber() && value.equals(core::Value(core::Numeric(*setting.unwrittenValue))))
            continue;
        // Must come before the switch: the table lists the paper as a number, and a paper given by
        // name has to go out as text under "pageSize".
        if (setting.number == kPrintPaper && !value.isNumber()) {
            writeTextElement(writer, kPageSizeElement, value.getString());
            continue;
        }
        switch (setting.kind) {
        case Kind::Number:
            writeNumberElement(writer, setting.element, value.getNumeric());
            break;
        case Kind::Boolean:
            writeBooleanElement(writer, setting.element, value.getBoolean());
            break;
        case Kind::Text:
            writeTextElement(writer, setting.element, value.getString());
            break;
        case Kind::Orientation:
            // Only the portrait code gives "Portrait"; any other stored number is written as
            // "Landscape".
            writeEnumElement(writer, setting.element, setting.table(),
                             value.getNumeric().toInt() == kPortraitOrientation ? 0 : 1);
            break;
        case Kind::Enumeration:
            writeEnumElement(writer, setting.element, setting.table(), value.getNumeric().toInt());
            break;
        }
    }
}

// Sets only what the form contains and does not reset the rest, so the result depends on the state
// of the settings passed in.
void readPrintSettings(xml2::IXmlReader& reader, core::IPrintSettings& settings)
{
    readChildren(reader, [&](std::u16string_view name) {
        // "pageSize" has no row in kSettings, so it is handled before the search. It fills the
        // same setting as "paper"; if a form holds both, the later one stays.
        if (name == kPageSizeElement) {
            settings.setValue(kPrintPaper, core::Value(readText(reader)));
            return true;
        }
        for (const Setting& setting : kSettings) {
            if (name != setting.element) continue;
            core::Value value;
            switch (setting.kind) {
            case Kind::Number: value = core::Value(readNumeric(reader)); break;
            case Kind::Boolean: value = core::Value(readBoolean(reader)); break;
            case Kind::Text: value = core::Value(readText(reader)); break;
            case Kind::Orientation:
                // Turns the table code back into the stored one: "Portrait" gives
                // kPortraitOrientation and "Landscape" gives 2.
                value = core::Value(core::Numeric(readEnumElement(reader, setting.table()) != 0 ? 2 : kPortraitOrientation));
                break;
            case Kind::Enumeration: value = core::Value(core::Numeric(readEnumElement(reader, setting.table()))); break;
            }
            settings.setValue(setting.number, value);
            return true;
        }
        return false;
    });
}

}  // namespace tabra::zedo
