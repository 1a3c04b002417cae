#pragma once
// The services of the platform core library.
namespace core {

class ZOKA_Process;

// Registers the platform environment, the trace log, the design settings, the classes of the
// colour, line, font and array value objects, the key-and-value pair and the platform's enumerations in the process.
void register_core_services(ZOKA_Process& process);

}  // namespace core
