#pragma once
// The file types of SpreadsheetDocumentFileType, one row each: what the enumeration offers, what
// Read and Write dispatch to, what their refusals list, what the host's extensions and help are
// made of. A type becomes readable or writable by getting its reader or writer here: a stream
// writer for the stream types, a file writer for the file-only ones; likewise a stream reader, or
// a reader of a file by its path for the types that are not read from streams.
#include <array>
#include <cstddef>
#include <string_view>

#include "component/files/DocumentFileReading.h"
#include "component/files/DocumentFileWriting.h"
#include "persistence/save/FileTypeCodes.h"

namespace tabra {

// How Read takes a file of the type's extension: as the native file (whose reader tells TBR from
// TBR7), as the type itself, or not as this type (the file is then taken as the native file).
enum class PathReading { AsNativeFile, AsThisType, NotAsThisType };

// Where a writer of the type writes: into any byte stream, or only to a file by its path (an XLS
// compound file; an HTML page with its "<name>_files" folder beside it).
enum class FileTypeTarget { Stream, FileOnly };

struct FileTypeRow {
    DocumentFileType code;
    const char16_t* name;            // as SpreadsheetDocumentFileType names it, in both languages
    std::u16string_view otherName;   // a second name that selects the type; empty for none
    std::u16string_view extension;   // the extension that selects it, without the dot; empty for none
    const char* presentation;        // the text id of the enumeration value's presentation; null: its name
    PathReading pathReading;
    FileTypeTarget target;
    FileTypeReader read;             // null: not readable yet
    FileTypeWriter write;            // null: not writable to a stream
    FileTypeFileWriter writeFile;    // null: not writable to a file by its path (file-only types)
    FileTypeFileReader readFile;     // null: not read from a file by its path (a compound file read in place)
};

// In the order of the enumeration's values (DOCX before ANSITXT).
inline constexpr std::array<FileTypeRow, kFileTypeCodeLimit> kFileTypeTable{{
    {DocumentFileType::TBR, u"TBR", {}, u"tbr", "IDS_TABRA_FILETYPE_TBR", PathReading::AsNativeFile,
     FileTypeTarget::Stream, &readNativeFile, &writeNativeFile, nullptr, nullptr},
    {DocumentFileType::XLS, u"XLS", {}, u"xls", "IDS_TABRA_FILETYPE_XLS", PathReading::AsThisType,
     FileTypeTarget::FileOnly, nullptr, nullptr, &writeXlsFile, &readXlsFile},
    {DocumentFileType::HTML, u"HTML", u"HTM", u"html", "IDS_TABRA_FILETYPE_HTML", PathReading::NotAsThisType,
     FileTypeTarget::FileOnly, nullptr, nullptr, &writeHtmlFile, nullptr},
    {DocumentFileType::TXT, u"TXT", {}, u"txt", "IDS_TABRA_FILETYPE_TXT", PathReading::AsThisType,
     FileTypeTarget::Stream, &readPlainTextFile, &writePlainTextFile, nullptr, nullptr},
    {DocumentFileType::TBR7, u"TBR7", {}, u"tbr7", "IDS_TABRA_FILETYPE_TBR7", PathReading::AsNativeFile,
     FileTypeTarget::Stream, &readNativeFile, &writeNativeFile, nullptr, nullptr},
    {DocumentFileType::HTML3, u"HTML3", u"HTM3", {}, "IDS_TABRA_FILETYPE_HTML3", PathReading::NotAsThisType,
     FileTypeTarget::FileOnly, nullptr, nullptr, &writeHtml3File, nullptr},
    {DocumentFileType::HTML4, u"HTML4", u"HTM4", {}, "IDS_TABRA_FILETYPE_HTML4", PathReading::NotAsThisType,
     FileTypeTarget::FileOnly, nullptr, nullptr, &writeHtmlFile, nullptr},
    {DocumentFileType::XLS95, u"XLS95", {}, {}, "IDS_TABRA_FILETYPE_XLS95", PathReading::NotAsThisType,
     FileTypeTarget::FileOnly, nullptr, nullptr, nullptr, nullptr},
    {DocumentFileType::XLS97, u"XLS97", {}, {}, "IDS_TABRA_FILETYPE_XLS97", PathReading::NotAsThisType,
     FileTypeTarget::FileOnly, nullptr, nullptr, &writeXlsFile, nullptr},
    {DocumentFileType::XLSX, u"XLSX", {}, u"xlsx", "IDS_TABRA_FILETYPE_XLS2007", PathReading::AsThisType,
     FileTypeTarget::Stream, &readXlsxFile, &writeXlsxFile, nullptr, nullptr},
    {DocumentFileType::DOCX, u"DOCX", {}, u"docx", "IDS_TABRA_FILETYPE_WORD2007", PathReading::NotAsThisType,
     FileTypeTarget::Stream, nullptr, &writeDocxFile, nullptr, nullptr},
    {DocumentFileType::ANSITXT, u"ANSITXT", {}, {}, "IDS_TABRA_FILETYPE_TXTANSI", PathReading::NotAsThisType,
     FileTypeTarget::Stream, &readPlainTextFile, &writePlainTextFile, nullptr, nullptr},
    {DocumentFileType::ODS, u"ODS", {}, u"ods", "IDS_TABRA_FILETYPE_ODS", PathReading::AsThisType,
     FileTypeTarget::Stream, &readOdsFile, &writeOdsFile, nullptr, nullptr},
    {DocumentFileType::PDF, u"PDF", {}, u"pdf", "IDS_TABRA_FILETYPE_PDF", PathReading::NotAsThisType,
     FileTypeTarget::Stream, nullptr, &writePdfFile, nullptr, nullptr},
    {DocumentFileType::HTML5, u"HTML5", u"HTM5", {}, "IDS_TABRA_FILETYPE_HTML5", PathReading::NotAsThisType,
     FileTypeTarget::FileOnly, nullptr, nullptr, &writeHtmlFile, nullptr},
    {DocumentFileType::PDF_A_1, u"PDF_A_1", {}, {}, nullptr, PathReading::NotAsThisType, FileTypeTarget::Stream,
     nullptr, &writePdfFile, nullptr, nullptr},
    {DocumentFileType::PDF_A_2, u"PDF_A_2", {}, {}, nullptr, PathReading::NotAsThisType, FileTypeTarget::Stream,
     nullptr, &writePdfFile, nullptr, nullptr},
    {DocumentFileType::PDF_A_3, u"PDF_A_3", {}, {}, nullptr, PathReading::NotAsThisType, FileTypeTarget::Stream,
     nullptr, &writePdfFile, nullptr, nullptr},
}};

// The row of a type.
const FileTypeRow& fileTypeRow(DocumentFileType type) noexcept;

}  // namespace tabra
