#pragma once
// The services of the platform core library.
namespace core {

class ZOKA_Process;

// Registers the platform environment and the trace log in the process.
void register_core_services(ZOKA_Process& process);

}  // namespace core
