// The view settings record as a "viewSettings" element: its numbers and flags in a fixed order,
// then the selected areas and the selected drawings.
#include <span>

#include "model/area/AreaRef.h"
#include "model/settings/ViewSettings.h"
#include "model/zedo/ZedoElements.h"
#include "model/zedo/ZedoText.h"
#include "xml2/XmlWriter.h"

namespace tabra::zedo {

namespace {

// One row ties an element name to a member of the settings. The default test, the writer and the
// reader all walk the same tables, so a row added to one of them is covered in all three places.
// The flag writtenWhenZero matters to writing only: the reader takes the element whenever it is
// present.
struct NumberField {
    std::u16string_view element;
    int32_t ViewSettings::*field;
    bool writtenWhenZero;
};
struct FlagField {
    std::u16string_view element;
    bool ViewSettings::*field;
};

// The order of the rows is the order of the elements in the output, here and in the tables below,
// so moving a row changes the written form though reading is unaffected.
constexpr NumberField kLeadingNumbers[] = {
    {u"currentColumn", &ViewSettings::currentColumn, true},
    {u"currentRow", &ViewSettings::currentRow, true},
    {u"scale", &ViewSettings::scale, true},
};
constexpr FlagField kShowFlags[] = {
    {u"showGrid", &ViewSettings::showGrid},         {u"showHeaders", &ViewSettings::showHeaders},
    {u"showNames", &ViewSettings::showNames},       {u"showGroups", &ViewSettings::showGroups},
    {u"showGroupsText", &ViewSettings::showGroupsText}, {u"showPageBreaks", &ViewSettings::showPageBreaks},
    {u"blackAndWhite", &ViewSettings::blackAndWhite},
};
// The three rows with false leave no element for a zero. The reader then doesn't touch the field,
// so the zero comes back only if the settings handed to readViewSettings hold zero there already.
constexpr NumberField kPositionNumbers[] = {
    {u"fixedColumn", &ViewSettings::fixedColumn, false},
    {u"fixedColumnRow", &ViewSettings::fixedColumnRow, false},
    {u"fixedRow", &ViewSettings::fixedRow, false},
    {u"fixationPointColumn", &ViewSettings::fixationPointColumn, true},
    {u"fixationPointRow", &ViewSettings::fixationPointRow, true},
    {u"topFixationPointColumn", &ViewSettings::topFixationPointColumn, true},
    {u"topFixationPointRow", &ViewSettings::topFixationPointRow, true},
    {u"screenBeginPointColumn", &ViewSettings::screenBeginPointColumn, true},
    {u"screenBeginPointRow", &ViewSettings::screenBeginPointRow, true},
};
constexpr FlagField kNameFlags[] = {
    {u"showNamedRowsAndColumns", &ViewSettings::showNamedRowsAndColumns},
    {u"showNamedRowsAndColumnsText", &ViewSettings::showNamedRowsAndColumnsText},
};

void writeNumbers(const WriteTarget& target, const ViewSettings& settings, std::span<const NumberField> fields)
{
    for (const NumberField& f : fields)
        if (f.writtenWhenZero || settings.*f.field != 0) writeNumberElement(target.writer, f.element, core::Numeric(settings.*f.field));
}

void writeFlags(const WriteTarget& target, const ViewSettings& settings, std::span<const FlagField> fields)
{
    for (const FlagField& f : fields) writeBooleanElement(target.writer, f.element, settings.*f.field);
}

}  // namespace

// Compares with a freshly constructed ViewSettings, so a changed initial value in the struct is
// followed here without an edit. Members outside the four tables are tested by hand in the last
// statement; a new one has to be added there, or settings that differ only in it would count as
// default.
bool isDefaultViewSettings(const ViewSettings& settings)
{
    const ViewSettings initial;
    for (const std::span<const NumberField> fields : {std::span<const NumberField>(kLeadingNumbers), std::span<const NumberField>(kPositionNumbers)})
        for (const NumberField& f : fields)
            if (settings.*f.field != initial.*f.field) return false;
    for (const std::span<const FlagField> fields : {std::span<const FlagField>(kShowFlags), std::span<const FlagField>(kNameFlags)})
        for (const FlagField& f : fields)
            if (settings.*f.field != initial.*f.field) return false;
    return settings.showComments == initial.showComments && settings.currentLanguage.empty() &&
           settings.selection.empty() && settings.selectedDrawing.empty();
}

void writeViewSettings(const WriteTarget& target, const ViewSettings& settings)
{
    startElement(target.writer, u"viewSettings");
    writeNumbers(target, settings, kLeadingNumbers);
    writeFlags(target, settings, kShowFlags);
    writeNumbers(target, settings, kPositionNumbers);
    writeFlags(target, settings, kNameFlags);
    writeTextElement(target.writer, u"currentLanguage", settings.currentLanguage);
    writeBooleanElement(target.writer, u"showComments", settings.showComments);
    // The lists have no enclosing element: two areas give two "selection" elements side by side,
    // and an empty list leaves no trace.
    for (const AreaRef& area : settings.selection) writeAreaElement(target, u"selection", area);
    for (const uint32_t drawing : settings.selectedDrawing)
        writeNumberElement(target.writer, u"selectedDrawing", core::Numeric(drawing));
    target.writer.endElement();
}

// Elements are matched by name, so they may come in any order. Nothing is reset first: a field
// without an element keeps the caller's value, a repeated number or flag overwrites the earlier
// one, and the areas and drawings are appended to what the lists already hold. Start from a fresh
// ViewSettings to get just what the element says.
void readViewSettings(const ReadSource& source, const ColumnSetsById& sets, ViewSettings& settings)
{
    xml2::IXmlReader& reader = source.reader;
    // Answering true promises that the child has been read past its end, since readChildren goes
    // straight on to the next one. Each match therefore reads before it returns; false leaves the
    // child unread and makes readChildren raise the error for an unknown name.
    readChildren(reader, [&](std::u16string_view name) {
        for (const std::span<const NumberField> fields : {std::span<const NumberField>(kLeadingNumbers), std::span<const NumberField>(kPositionNumbers)})
            for (const NumberField& f : fields)
                if (name == f.element) {
                    settings.*f.field = readInt32(reader);
                    return true;
                }
        for (const std::span<const FlagField> fields : {std::span<const FlagField>(kShowFlags), std::span<const FlagField>(kNameFlags)})
            for (const FlagField& f : fields)
                if (name == f.element) {
                    settings.*f.field = readBoolean(reader);
                    return true;
                }
        if (name == u"currentLanguage")
            settings.currentLanguage = readText(reader);
        else if (name == u"showComments")
            settings.showComments = readBoolean(reader);
        else if (name == u"selection")
            settings.selection.push_back(readAreaElement(source, sets));
        else if (name == u"selectedDrawing")
            settings.selectedDrawing.push_back(readUInt32(reader));
        else
            return false;
        return true;
    });
}

}  // namespace tabra::zedo
