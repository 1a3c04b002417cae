#pragma once
// The fixed-size records of the XLS writer, by body size, with the records that use each.
#include "export/excel/biff/BiffRecord.h"
#include "export/excel/officeart/OfficeArtRecord.h"

namespace tabra {

// DEFCOLWIDTH; the count heads of MERGEDCELLS, HORIZONTALPAGEBREAKS and VERTICALPAGEBREAKS.
using BiffFixed2Record = BiffFixedRecord<2>;
// STYLE, DEFAULTROWHEIGHT.
using BiffFixed4Record = BiffFixedRecord<4>;
// BLANK.
using BiffFixed6Record = BiffFixedRecord<6>;
// The SST head (total and unique string counts).
using BiffFixed8Record = BiffFixedRecord<8>;
// PANE, LABELSST.
using BiffFixed10Record = BiffFixedRecord<10>;
// COLINFO, NOTE with an empty author.
using BiffFixed12Record = BiffFixedRecord<12>;
// WINDOW1, WINDOW2, the OBJ sub-record ftCmo.
using BiffFixed18Record = BiffFixedRecord<18>;
// SETUP.
using BiffFixed34Record = BiffFixedRecord<34>;

namespace biff {
inline constexpr uint16_t kDefColWidth = 0x0055;
inline constexpr uint16_t kHorizontalPageBreaks = 0x001B;
inline constexpr uint16_t kVerticalPageBreaks = 0x001A;
inline constexpr uint16_t kStyle = 0x0293;
inline constexpr uint16_t kDefaultRowHeight = 0x0225;
inline constexpr uint16_t kBlank = 0x0201;
inline constexpr uint16_t kPane = 0x0041;
inline constexpr uint16_t kLabelSst = 0x00FD;
inline constexpr uint16_t kColInfo = 0x007D;
inline constexpr uint16_t kNote = 0x001C;
inline constexpr uint16_t kWindow1 = 0x003D;
inline constexpr uint16_t kWindow2 = 0x023E;
inline constexpr uint16_t kFtCmo = 0x0015;
inline constexpr uint16_t kSetup = 0x00A1;
inline constexpr uint16_t kSupBook = 0x01AE;
inline constexpr uint16_t kExternSheet = 0x0017;
inline constexpr uint16_t kTxo = 0x01B6;
inline constexpr uint16_t kBoundSheet = 0x0085;
}  // namespace biff

// The STYLE record of the built-in Normal style, that of style XF 0.
BiffFixed4Record makeNormalStyleRecord();

// An OfficeArt record with a body of N bytes, zero when made.
template <size_t N>
class OfficeArtFixedRecord : public BiffRecord {
public:
    explicit OfficeArtFixedRecord(uint32_t headerWord, int32_t override = -1) : BiffRecord(headerWord, override) {}
    void write(BiffOutput& stream) override
    {
        writeOfficeArtHeader(stream, *this, N);
        stream.write(body.data(), N, true);
    }

    std::array<uint8_t, N> body{};
};

// OfficeArtSplitMenuColorContainer.
using OfficeArtFixed16Record = OfficeArtFixedRecord<16>;
// The client anchor of a shape.
using OfficeArtFixed18Record = OfficeArtFixedRecord<18>;
// OfficeArtFBSE, filled by the drawing-group writer.
using OfficeArtFbseRecord = OfficeArtFixedRecord<36>;

// The split-menu colours of the drawing group.
OfficeArtFixed16Record makeSplitMenuColorsRecord();
// An empty FBSE (recType 0xF007, recVer 2).
OfficeArtFbseRecord makeFbseRecord();

}  // namespace tabra
