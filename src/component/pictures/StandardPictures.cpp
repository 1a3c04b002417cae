/*
 * Keeps a constant table of picture descriptions and hands each row to the picture registry of a
 * process. Registration walks the table from first to last, joining a row with the shared archive
 * address and a description message whose resource bundle is looked up at run time. Other code can
 * read the same table through a span, so a row added here reaches both paths without further
 * changes.
 */
#include "component/pictures/StandardPictures.h"

#include "component/ComponentEntry.h"
#include "component/pictures/PictureRegistry.h"
#include "core/ResourceBundle.h"

namespace tabra {

namespace {

// Row order is registration order and does not follow the numbers, which have gaps: number 3
// stands last, after 35. Each number selects an archive entry, so row 5 belongs to "5.png", and
// renumbering a row gives it another icon. The English name comes first and the Russian one
// second, and registration relies on those positions.
constexpr StandardPicture kPictures[] = {
    {5, {u"Chart", u"Диаграмма"}, core::guid("{F3C1376A-D2EE-46C4-9E44-AA2F7DAE31C4}"), "IDS_PICTURE_CHART_DESCR", 0},
    {11, {u"SpreadsheetShowGrid", u"ТабличныйДокументОтображатьСетку"},
     core::guid("{3646ACB9-A91E-4163-BBE1-2006041CD65D}"), "IDS_PICTURE_CMDTABRAENABLEGRID_DESCR", 0},
    {12, {u"SpreadsheetShowHeaders", u"ТабличныйДокументОтображатьЗаголовки"},
     core::guid("{46598F81-5F95-4485-9B33-BFE4FD1276D0}"), "IDS_PICTURE_CMDTABRAENABLEHEADERS_DESCR", 0},
    {14, {u"SpreadsheetReadOnly", u"ТабличныйДокументТолькоПросмотр"},
     core::guid("{2846AF8D-AF84-47E3-82B9-01B01F960426}"), "IDS_PICTURE_CMDTABRASETREADONLY_DESCR", 0},
    {15, {u"FixTable", u"ЗафиксироватьТаблицу"}, core::guid("{5182F57F-E834-4D11-9C9F-4AEDC002B6E9}"),
     "IDS_PICTURE_CMDTABRAFIXTABLE_DESCR", 0},
    {19, {u"SpreadsheetInsertComment", u"ТабличныйДокументВставитьПримечание"},
     core::guid("{03665FF1-3A05-41D1-96D3-04BDA2D8EDE3}"), "IDS_PICTURE_CMDTABRAINSERTCOMMENT_DESCR", 0},
    {20, {u"SpreadsheetDeleteComment", u"ТабличныйДокументУдалитьПримечание"},
     core::guid("{7C75B1DF-1FDC-471F-AAE6-6B7870318CD4}"), "IDS_PICTURE_CMDTABRADELETECOMMENT_DESCR", 0},
    {21, {u"SpreadsheetInsertPageBreak", u"ТабличныйДокументВставитьРазрывСтраницы"},
     core::guid("{26518E18-E364-475A-8026-E41134658B2A}"), "IDS_PICTURE_CMDTABRAINSERTPAGEBREAK_DESCR", 0},
    {22, {u"SpreadsheetDeletePageBreak", u"ТабличныйДокументУдалитьРазрывСтраницы"},
     core::guid("{AA96F4BB-CF28-4DAD-BC42-5ED53DE95C0C}"), "IDS_PICTURE_CMDTABRADELETEPAGEBREAK_DESCR", 0},
    {23, {u"SpreadsheetShowComments", u"ТабличныйДокументОтображатьПримечания"},
     core::guid("{BC61D1E7-2D40-4E93-8630-CCE840BDCF99}"), "IDS_PICTURE_CMDTABRASHOWCOMMENTS_DESCR", 0},
    {29, {u"SpreadsheetShowGroups", u"ТабличныйДокументОтображатьГруппировки"},
     core::guid("{702A9E16-0BB6-4EFB-AF11-10FAF1E6EE87}"), "IDS_PICTURE_CMDTABRAENABLESECTIONS_DESCR", 0},
    {32, {u"GanttChart", u"ДиаграммаГанта"}, core::guid("{FA67CB81-8D56-4534-90BD-B62FB0DBF5F0}"),
     "IDS_PICTURE_CMDTABRAINSERTGANTTCHART_DESCR", 0},
    {33, {u"PivotChart", u"СводнаяДиаграмма"}, core::guid("{79BF535F-2256-4EBB-BB8D-C26F3DD1A3DE}"),
     "IDS_PICTURE_CMDTABRAINSERTPIVOTCHART_DESCR", 3},
    {34, {u"Dendrogram", u"Дендрограмма"}, core::guid("{4BF9FBB5-53C5-4B09-BAB2-D69BBFAB945B}"),
     "IDS_PICTURE_CMDTABRAINSERTDENDROGRAM_DESCR", 0},
    {35, {u"GeographicalSchema", u"ГеографическаяСхема"}, core::guid("{A9152BE7-62CF-4523-BE34-A23F018F497E}"),
     "IDS_PICTURE_CMDTABRAINSERTMAP_DESCR", 0},
    {3, {u"Picture", u"Картинка"}, core::guid("{64837726-D2A2-4682-A788-737423E80013}"), "IDS_PICTURE_PICTURE_DESCR",
     0},
};

// The bundle the descriptions are texts of: the one stored in the module object, else the
// component's own bundle name.
const char* descriptionBundle() noexcept
{
    // Looked up on each call and not stored in the table, because the table is a compile-time
    // constant while the module's bundle is known only at run time.
    const core::ZOKA_ResourceBundle* bundle = componentModule().resourceBundle();
    return bundle ? bundle->name() : kResourceBundleName;
}

}  // namespace

// The span views static storage: it stays valid for the life of the program, and the caller owns
// nothing.
std::span<const StandardPicture> standardPictures() noexcept { return kPictures; }

void registerStandardPictures(core::ZOKA_Process* process)
{
    // A null process and a process without the service both end as a null registry, so one test
    // covers the two cases.
    auto* registry = process ? process->getService<PictureRegistry>() : nullptr;
    if (!registry) return;
    // The loop variable must stay a reference. The address of picture.number is passed on below,
    // and with a copy it would point at a local that dies at the end of the pass, not into the
    // static table.
    for (const StandardPicture& picture : kPictures) {
        const core::URL archive(core::kAutoFileScheme, kStandardPictureArchive);
        const MessageSource description{false, descriptionBundle(), picture.descriptionText, {}};
        // The first part of the identifier is 0 for every row, so only the GUID tells the pictures
        // apart. Term positions 0 and 1 pick the English and the Russian name.
        registry->registerPicture(core::CompositeID(0, picture.id), core::term_string(picture.name, 0),
                                  core::term_string(picture.name, 1), description, archive, true, &picture.number,
                                  true, &core::kLastPixel, picture.option);
    }
}

}  // namespace tabra
