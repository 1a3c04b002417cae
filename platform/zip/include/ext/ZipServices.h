#pragma once
// Registers the platform ZIP classes in a process: the ZIP reader, the package reader and the ZIP
// packer (ext/Zip.h), by their class identifiers.
namespace core {
class ZOKA_Process;
}

namespace ext {

void register_zip_services(core::ZOKA_Process& process);

}  // namespace ext
