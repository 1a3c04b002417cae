#pragma once
// Registers the platform XML classes in a process: the XML reader, the XML writer and the writer
// factory, whose objects are text outputs too.
namespace core {
class ZOKA_Process;
}

namespace xml2 {

void register_xml_services(core::ZOKA_Process& process);

}  // namespace xml2
