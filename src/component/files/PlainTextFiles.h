#pragma once
// The plain-text file types: the document's used cells as tab-separated text, rows ending with
// CR LF; TXT in UTF-8 with a byte-order mark, ANSITXT in the system code page.
#include <cstdint>
#include <string>

#include "component/files/DocumentFileTypes.h"
#include "core/Stream.h"

namespace tabra {

inline constexpr char16_t kPlainTextLineEnd[] = u"\r\n";

// A text file longer than this is refused before it is read.
inline constexpr uint64_t kMaxPlainTextFileBytes = uint64_t{1} << 28;

// The encoding name of TXT or ANSITXT.
const char* plainTextEncoding(DocumentFileType type);

// The text of the stream's rest in the encoding of the type (a UTF-8 byte-order mark is skipped).
std::u16string readPlainText(core::IByteStream& stream, DocumentFileType type);

// The text of the stream's rest in the encoding its bytes show: TXT when they begin with the UTF-8
// byte-order mark or are UTF-8 throughout, ANSITXT otherwise.
std::u16string readPlainTextOfEitherType(core::IByteStream& stream);

}  // namespace tabra
