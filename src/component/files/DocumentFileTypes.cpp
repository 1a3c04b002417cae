#include "component/files/DocumentFileTypes.h"

#include "component/scripting/ContextExceptions.h"
#include "core/Exception.h"
#include "core/String.h"
#include "core/Utf.h"

namespace tabra {

namespace {

struct FileTypeRow {
    bool readable;
    bool writable;
};

// By code. Reading and writing are marked as the readers and writers land.
constexpr FileTypeRow kFileTypes[kFileTypeCodeLimit] = {
    {true, true},   {false, false}, {false, false}, {true, true},   {true, true},   {false, false},
    {false, false}, {false, false}, {false, false}, {true, false},  {true, true},   {false, false},
    {false, false}, {false, true},  {false, false}, {false, true},  {false, true},  {false, true},
};

const FileTypeRow& rowOf(DocumentFileType type) noexcept { return kFileTypes[static_cast<uint32_t>(type)]; }

[[noreturn]] void raise(std::u16string text)
{
    throw core::ContextException(std::move(text), core::Exception::categoryOf(kScriptErrorCategory));
}

}  // namespace

DocumentFileType fileTypeOfCode(int64_t code)
{
    if (code < 0 || code >= kFileTypeCodeLimit)
        throw core::IllegalArgumentException(u"format", u"tabra", u"TabraContext",
                                             u"the file type code " + core::utf8_to_utf16(std::to_string(code)) + u" is not 0 to 17");
    return static_cast<DocumentFileType>(code);
}

DocumentFileType fileTypeFromName(std::u16string_view name)
{
    if (std::optional<DocumentFileType> type = findFileTypeByName(name)) return *type;
    raise(u"no file type is named \"" + std::u16string(name) + u"\"");
}

bool isFileTypeAvailable(DocumentFileType type, FileAccess access) noexcept
{
    const FileTypeRow& row = rowOf(type);
    return access == FileAccess::Reading ? row.readable : row.writable;
}

std::u16string availableFileTypes(FileAccess access)
{
    std::u16string list;
    for (uint32_t code = 0; code < kFileTypeCodeLimit; ++code) {
        if (!isFileTypeAvailable(static_cast<DocumentFileType>(code), access)) continue;
        if (!list.empty()) list += u", ";
        list += fileTypeName(static_cast<DocumentFileType>(code));
    }
    return list.empty() ? u"none" : list;
}

void checkFileTypeAvailable(DocumentFileType type, FileAccess access)
{
    if (isFileTypeAvailable(type, access)) return;
    const bool reading = access == FileAccess::Reading;
    raise(std::u16string(reading ? u"reading " : u"writing ") + std::u16string(fileTypeName(type)) +
          u" is not available yet (" + (reading ? u"readable: " : u"writable: ") + availableFileTypes(access) + u")");
}

}  // namespace tabra
