#pragma once
// A test name from a table row's description: what is not a letter or a digit becomes '_'.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace tabra::test {

inline std::string caseName(std::string name)
{
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// The name of a row whose description is its member name.
template <class Row>
std::string caseName(const ::testing::TestParamInfo<Row>& row)
{
    return caseName(std::string(row.param.name));
}

}  // namespace tabra::test
