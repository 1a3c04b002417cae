/*
 * Registers the file services and the stream classes with a process. The services are created
 * here, once per call, while classes are registered by creator function, so their objects are made
 * on demand.
 */
#include "core/FileServices.h"

#include "FileCreators.h"
#include "core/Deflate.h"
#include "core/FileAccessCheck.h"
#include "core/FileSystem.h"
#include "core/Process.h"
#include "core/TempFiles.h"

namespace core {

void register_file_services(ZOKA_Process& process)
{
    // The returned ComPtr is a temporary and drops its reference at the end of the statement. A
    // creator that throws leaves the later registrations undone.
    process.registerService(kFileSystemServiceId, create_file_system().get());
    process.registerService(kTempFileServiceId, create_temp_file_service().get());
    process.registerService(kFileAccessCheckServiceId, create_file_access_check().get());

    process.registerClass({.clsid = kMemoryFileClassId, .creator = create_memory_stream_object});
    process.registerClass({.clsid = kMemoryStreamClassId, .creator = create_memory_stream_object});
    process.registerClass({.clsid = kStreamOpenerClassId, .creator = create_stream_opener_object});
    process.registerClass({.clsid = kStreamCompressorClassId, .creator = create_stream_compressor_object});
    process.registerClass({.clsid = kInflateStreamClassId, .creator = create_inflate_stream_object});
}

}  // namespace core
