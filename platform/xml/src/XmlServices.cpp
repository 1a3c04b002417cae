/*
 * Registers the XML reader, writer, writer factory and Zedo serializer with a process, pairing
 * each class id with the function that creates its objects, and then registers the Zedo types on
 * the same process.
 */
#include "xml2/XmlServices.h"

#include "core/Process.h"
#include "xml2/XmlReader.h"
#include "xml2/XmlWriter.h"
#include "xml2/ZedoSerializer.h"
#include "xml2/ZedoTypes.h"

namespace xml2 {

void register_xml_services(core::ZOKA_Process& process)
{
    process.registerClass({.clsid = kXmlReaderClassId, .creator = create_xml_reader_object});
    process.registerClass({.clsid = kXmlWriterClassId, .creator = create_xml_writer_object});
    process.registerClass(
        {.clsid = kXmlWriterFactoryClassId, .creator = create_xml_writer_factory_object});
    process.registerClass({.clsid = zedo::kZedoSerializerClassId, .creator = zedo::create_zedo_serializer_object});
    zedo::register_zedo_types(process);
}

}  // namespace xml2
