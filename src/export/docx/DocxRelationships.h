#pragma once
// The relationships of one package part, each with its id, type and target, written as the
// part's relationships part.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tabra {

class DocxRelationships {
public:
    struct Relationship {
        std::u16string id;
        std::u16string type;
        std::u16string target;
    };

    void add(std::u16string id, std::u16string_view type, std::u16string target);
    // Adds the relationship under the next free id "rId" + number and answers the id.
    std::u16string add(std::u16string_view type, std::u16string target);
    const std::vector<Relationship>& entries() const noexcept { return entries_; }
    // The bytes of the relationships part.
    std::vector<uint8_t> part() const;

private:
    std::vector<Relationship> entries_;
    int64_t numbered_ = 0;
};

}  // namespace tabra
