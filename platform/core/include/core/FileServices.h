#pragma once
// The file services of the platform: the file-system, temporary-file and file access check
// services, and the classes of memory files and streams, the stream opener, the stream compressor
// and inflate stream.
namespace core {

class ZOKA_Process;

// Registers the services (by kFileSystemServiceId, kTempFileServiceId, kFileAccessCheckServiceId)
// and the classes (by their class identifiers) in the process.
void register_file_services(ZOKA_Process& process);

}  // namespace core
