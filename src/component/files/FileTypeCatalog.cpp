/*
 * Lets outside callers walk the file-type table by index and find a code by name, with the same
 * availability rules the component applies itself. A bad index gives false and leaves out
 * untouched; an unknown name gives -1.
 */
#include "component/files/FileTypeCatalog.h"

#include "component/files/FileTypeTable.h"

namespace tabra {

size_t FileTypeCatalog::fileTypeCount() { return kFileTypeTable.size(); }

bool FileTypeCatalog::fileTypeAt(size_t index, FileTypeFacts& out)
{
    if (index >= kFileTypeTable.size()) return false;
    const FileTypeRow& row = kFileTypeTable[index];
    out.code = static_cast<int32_t>(row.code);
    out.name = row.name;
    out.extension = row.extension;
    out.readable = isFileTypeAvailable(row.code, FileAccess::Reading);
    out.writable = isFileTypeAvailable(row.code, FileAccess::Writing);
    // True for TXT; false for HTML, whose extension is not read as HTML, and for ANSITXT, which
    // has no extension.
    out.readByExtension = !row.extension.empty() && row.pathReading != PathReading::NotAsThisType;
    return true;
}

int32_t FileTypeCatalog::fileTypeCodeOfName(std::u16string_view name)
{
    const std::optional<DocumentFileType> type = findFileTypeByName(name);
    return type ? static_cast<int32_t>(*type) : -1;
}

}  // namespace tabra
