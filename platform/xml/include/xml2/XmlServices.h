#pragma once
// Registers the platform XML classes in a process: the XML reader, the XML writer, the writer
// factory, whose objects are text outputs too, the ZEDO value serializer, and the ZEDO type
// system (xml2/ZedoTypes.h).
namespace core {
class ZOKA_Process;
}

namespace xml2 {

void register_xml_services(core::ZOKA_Process& process);

}  // namespace xml2
