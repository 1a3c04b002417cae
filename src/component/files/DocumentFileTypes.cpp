/*
 * Answers what a file type is called and whether it can be read or written, by looking up its row
 * in kFileTypeTable. Two compile-time checks on that table let a lookup by code go straight to its
 * row, with no search and no missing case. Numbers from callers become types through
 * fileTypeOfCode and names through findFileTypeByName. The check functions turn an absent reader
 * or writer into a script error, so that dispatching code can call them before it uses a function
 * pointer of the row.
 */
#include "component/files/DocumentFileTypes.h"

#include "component/files/FileTypeTable.h"
#include "component/scripting/ContextExceptions.h"
#include "core/Exception.h"
#include "core/String.h"
#include "core/Utf.h"

namespace tabra {

namespace {

// A code listed twice or left out gives a count other than 1 and stops the build. A code past the
// limit would index outside the array, which a constant expression may not do, so that stops the
// build too.
constexpr bool everyCodeHasOneRow()
{
    std::array<int, kFileTypeCodeLimit> rows{};
    for (const FileTypeRow& row : kFileTypeTable) ++rows[static_cast<uint32_t>(row.code)];
    for (int count : rows)
        if (count != 1) return false;
    return true;
}
static_assert(everyCodeHasOneRow());

// A file-only type is written to its path, never through a stream writer, and a stream type
// through its stream writer.
constexpr bool noFileOnlyTypeHasAStreamWriter()
{
    for (const FileTypeRow& row : kFileTypeTable) {
        if (row.target == FileTypeTarget::FileOnly && row.write) return false;
        if (row.target == FileTypeTarget::Stream && row.writeFile) return false;
    }
    return true;
}
static_assert(noFileOnlyTypeHasAStreamWriter());

// The table's index of each code.
constexpr std::array<size_t, kFileTypeCodeLimit> kRowOfCode = [] {
    std::array<size_t, kFileTypeCodeLimit> index{};
    // Built from the code each row states, so the rows may be reordered without changing any
    // lookup.
    for (size_t i = 0; i < kFileTypeTable.size(); ++i) index[static_cast<uint32_t>(kFileTypeTable[i].code)] = i;
    return index;
}();

[[noreturn]] void raise(std::u16string text)
{
    throw core::ContextException(std::move(text), core::Exception::categoryOf(kScriptErrorCategory));
}

}  // namespace

const FileTypeRow& fileTypeRow(DocumentFileType type) noexcept
{
    // The index is not checked: the type must be one of the enumeration's codes, which
    // fileTypeOfCode ensures for numbers from outside.
    return kFileTypeTable[kRowOfCode[static_cast<uint32_t>(type)]];
}

DocumentFileType fileTypeOfCode(int64_t code)
{
    // Tested on the full 64-bit value before the cast, so that a large number cannot be cut down
    // to a valid code. The 17 in the message is kFileTypeCodeLimit - 1 written out by hand and has
    // to follow the limit.
    if (code < 0 || code >= kFileTypeCodeLimit)
        throw core::IllegalArgumentException(u"format", u"tabra", u"DocumentScriptObject",
                                             u"the file type code " + core::utf8_to_utf16(std::to_string(code)) + u" is not 0 to 17");
    return static_cast<DocumentFileType>(code);
}

std::optional<DocumentFileType> findFileTypeByName(std::u16string_view name) noexcept
{
    for (const FileTypeRow& row : kFileTypeTable) {
        // Rows without a second name are skipped in the second comparison; otherwise an empty name
        // would match the first of them and give TBR.
        if (core::equals_nocase(row.name, name) || (!row.otherName.empty() && core::equals_nocase(row.otherName, name)))
            return row.code;
    }
    return std::nullopt;
}

DocumentFileType fileTypeFromName(std::u16string_view name)
{
    if (std::optional<DocumentFileType> type = findFileTypeByName(name)) return *type;
    raise(u"no file type is named \"" + std::u16string(name) + u"\"");
}

std::u16string_view fileTypeName(DocumentFileType type) noexcept { return fileTypeRow(type).name; }

bool isFileTypeAvailable(DocumentFileType type, FileAccess access) noexcept
{
    const FileTypeRow& row = fileTypeRow(type);
    // Either kind of reader or writer is enough. XLS97 has only a file writer, so it is writable
    // and not readable; XLS95 has none of the four and is neither.
    return access == FileAccess::Reading ? row.read != nullptr || row.readFile != nullptr : row.write != nullptr || row.writeFile != nullptr;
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

void checkStreamReadable(DocumentFileType type)
{
    // Expects checkFileTypeAvailable to have passed for reading. A type with no reader at all,
    // such as PDF, would otherwise be reported here as one read by its path.
    if (fileTypeRow(type).read) return;
    raise(u"reading " + std::u16string(fileTypeName(type)) + u" from a stream is not available: it is read from a file by its path");
}

}  // namespace tabra
