/*
 * Registers the ZIP reader, package reader and packer with a process, pairing each class id with
 * the function that creates its objects.
 */
#include "ext/ZipServices.h"

#include "ZipCreators.h"
#include "core/Process.h"
#include "ext/Zip.h"

namespace ext {

void register_zip_services(core::ZOKA_Process& process)
{
    process.registerClass({.clsid = kZipReaderClassId, .creator = create_zip_reader_object});
    process.registerClass({.clsid = kPackageReaderClassId, .creator = create_package_reader_object});
    process.registerClass({.clsid = kZipPackerClassId, .creator = create_zip_packer_object});
}

}  // namespace ext
