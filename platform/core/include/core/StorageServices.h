#pragma once
// The storage and asynchronous services of the platform: the settings storage (in the folder the
// settings name, else in memory), the asynchronous task service (one worker per hardware thread)
// and the asynchronous-call service.
namespace core {

class ZOKA_Process;

// Registers the three services in the process. A settings file that cannot be read raises
// FileException.
void register_storage_services(ZOKA_Process& process);

}  // namespace core
