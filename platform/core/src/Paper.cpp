#include "core/Paper.h"

#include <array>

#include "core/String.h"

namespace core {

namespace {

struct Paper {
    int32_t code;
    std::u16string_view name;
    PaperSize size;
};

constexpr int32_t kDefaultPaper = 9;  // A4

// Printer paper codes, sizes in tenths of a millimetre.
constexpr std::array<Paper, 20> kPapers{{
    {1, u"Letter", {2159, 2794}},
    {3, u"Tabloid", {2794, 4318}},
    {4, u"Ledger", {4318, 2794}},
    {5, u"Legal", {2159, 3556}},
    {6, u"Statement", {1397, 2159}},
    {7, u"Executive", {1842, 2667}},
    {8, u"A3", {2970, 4200}},
    {9, u"A4", {2100, 2970}},
    {11, u"A5", {1480, 2100}},
    {12, u"B4", {2570, 3640}},
    {13, u"B5", {1820, 2570}},
    {14, u"Folio", {2159, 3302}},
    {15, u"Quarto", {2150, 2750}},
    {20, u"Envelope10", {1048, 2413}},
    {27, u"EnvelopeDL", {1100, 2200}},
    {28, u"EnvelopeC5", {1620, 2290}},
    {31, u"EnvelopeC6", {1140, 1620}},
    {34, u"EnvelopeB5", {1760, 2500}},
    {66, u"A2", {4200, 5940}},
    {70, u"A6", {1050, 1480}},
}};

const Paper* findByCode(int32_t code) noexcept
{
    for (const Paper& paper : kPapers)
        if (paper.code == code) return &paper;
    return nullptr;
}

}  // namespace

PaperSize paper_size(int32_t code) noexcept
{
    const Paper* paper = findByCode(code);
    return paper ? paper->size : findByCode(kDefaultPaper)->size;
}

std::optional<int32_t> find_paper_code(std::u16string_view name) noexcept
{
    for (const Paper& paper : kPapers)
        if (equals_nocase(paper.name, name)) return paper.code;
    return std::nullopt;
}

std::u16string_view paper_name(int32_t code) noexcept
{
    const Paper* paper = findByCode(code);
    return paper ? paper->name : std::u16string_view();
}

}  // namespace core
