#pragma once
// A differential format that fills solid with one colour, read from its XML as a styles part holds it.
#include <cstdint>
#include <string>
#include <vector>

#include "model/excel/ExcelStyleReading.h"
#include "model/excel/XmlPartReader.h"

namespace tabra::test {

inline excel::DifferentialFormat solidFill(const std::string& rgb)
{
    const std::string xml = "<dxf><fill><patternFill><bgColor rgb=\"FF" + rgb + "\"/></patternFill></fill></dxf>";
    excel::XmlPartReader part(std::vector<uint8_t>(xml.begin(), xml.end()));
    part.next();
    return excel::readDifferentialFormat(part.reader());
}

}  // namespace tabra::test
