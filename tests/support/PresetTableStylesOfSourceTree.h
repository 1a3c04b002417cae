/*
 * Loads the preset table style XML from the source tree into memory, parses it with an XML reader
 * and hands the filled styles out as shared, read-only data.
 */
#pragma once
// The component's preset table styles as the resource of the source tree gives them.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "model/excel/PresetTableStyles.h"
#include "xml2/XmlReader.h"

namespace tabra::test {

inline const std::string kPresetResource = std::string(TABRA_SOURCE_DIR) + "/resources/tabra/presetTableStyles.xml";

inline std::shared_ptr<const excel::PresetTableStyles> presetStylesOfSourceTree()
{
    std::ifstream in(kPresetResource, std::ios::binary);
    // The parentheses around the first iterator keep this line from being parsed as a function
    // declaration.
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto styles = std::make_shared<excel::PresetTableStyles>();
    const core::ComPtr<xml2::IXmlReader> reader = xml2::create_xml_reader();
    reader->openBuffer(xml.data(), xml.size(), {});
    excel::readPresetTableStyleDocument(*reader, *styles);
    return styles;
}

}  // namespace tabra::test
