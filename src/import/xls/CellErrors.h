#pragma once
// The texts that spreadsheet programs show for the error values of cells, by BIFF error code.
#include <cstdint>
#include <string>

namespace tabra::xls {

// "#DIV/0!" of code 0x07, "#N/A" of 0x2A and so on; "#ERR" for a code of no error.
const std::u16string& cellErrorText(uint8_t code);

}  // namespace tabra::xls
