// Feeds arbitrary bytes to the list-stream reader, to the exception readers and to the readers of
// the values kept in list streams. Faults must be ListStreamExceptions; besides, every stream the
// reader accepts in full must be written back by the writer byte for byte (the encoding is
// canonical), and an exception or a value read back must write the same stream again.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/Color.h"
#include "core/Exception.h"
#include "core/Font.h"
#include "core/FormattedString.h"
#include "core/Line.h"
#include "core/ListStream.h"
#include "core/LocalWString.h"
#include "core/Picture.h"
#include "core/TypeDomain.h"
#include "core/Value.h"

namespace {

constexpr uint8_t kNegativeTag = 0x06;

// Reads every item of the stream and writes it again; aborts when an accepted stream differs.
void decodeAndEncodeAgain(const uint8_t* data, size_t size)
{
    core::ListInStream in(data, size);
    core::ListOutStream out;
    try {
        while (!in.atEnd()) {
            switch (in.peekItem()) {
            case core::ListItem::BeginOfList:
                in.getBeginOfList();
                out.putBeginOfList();
                break;
            case core::ListItem::EndOfList:
                in.getEndOfList();
                out.putEndOfList();
                break;
            case core::ListItem::Bool: out.putBool(in.getBool()); break;
            case core::ListItem::Integer:
                if (data[in.offset()] == kNegativeTag)
                    out.putInt64(in.getInt64());
                else
                    out.putUInt64(in.getUInt64());
                break;
            case core::ListItem::Double: out.putDouble(in.getDouble()); break;
            case core::ListItem::Guid: out.putGUID(in.getGUID()); break;
            case core::ListItem::String: out.putString(in.getString()); break;
            case core::ListItem::Binary: {
                std::vector<uint8_t> bytes = in.getBinary();
                out.putBinary(bytes.data(), bytes.size());
                break;
            }
            }
        }
    } catch (const core::ListStreamException&) {
        return;
    }
    if (out.data() != std::vector<uint8_t>(data, data + size)) std::abort();
}

// Walks the stream reading integers with one width, skipping lists as whole items every other time.
template <class Get>
void walk(const uint8_t* data, size_t size, Get getInteger)
{
    core::ListInStream in(data, size);
    bool skip = false;
    try {
        while (in.getComma()) {
            if (in.peekItem() == core::ListItem::Integer) {
                getInteger(in);
            } else if (in.peekItem() == core::ListItem::BeginOfList && !skip) {
                in.getBeginOfList();
                in.skipListContent();
                in.getEndOfList();
            } else {
                in.skipItem();
            }
            skip = !skip;
        }
    } catch (const core::ListStreamException&) {
    }
}

std::vector<uint8_t> written(const core::Exception* e)
{
    core::ListOutStream out;
    core::Exception::writeWithClass(out, e);
    return out.take();
}

void readExceptions(const uint8_t* data, size_t size)
{
    try {
        core::ListInStream in(data, size);
        while (in.getComma()) {
            auto e = core::Exception::readWithClass(in);
            std::vector<uint8_t> once = written(e.get());
            core::ListInStream again(once.data(), once.size());
            if (written(core::Exception::readWithClass(again).get()) != once) std::abort();
        }
    } catch (const core::ListStreamException&) {
    }
    try {
        core::ListInStream in(data, size);
        core::FileException file;
        file.deserialize(in);
    } catch (const core::ListStreamException&) {
    }
    try {
        core::ListInStream in(data, size);
        core::IllegalArgumentException argument;
        argument.deserialize(in);
    } catch (const core::ListStreamException&) {
    }
}

// Reads values of one kind from the front of the stream until it ends or a read fails; each value
// read is written, read from that and written again, and the two writes must agree.
template <class T>
void readValues(const uint8_t* data, size_t size, void (*read)(core::ListInStream&, T&),
                void (*write)(core::ListOutStream&, const T&))
{
    core::ListInStream in(data, size);
    try {
        while (in.getComma()) {
            T value{};
            read(in, value);
            core::ListOutStream once;
            write(once, value);
            core::ListInStream again(once.data().data(), once.data().size());
            T copy{};
            read(again, copy);
            core::ListOutStream twice;
            write(twice, copy);
            if (twice.data() != once.data()) std::abort();
        }
    } catch (const core::ListStreamException&) {
    }
}

template <class T>
void readMembers(const uint8_t* data, size_t size)
{
    readValues<T>(data, size, [](core::ListInStream& in, T& v) { v.deserialize(in); },
                  [](core::ListOutStream& out, const T& v) { v.serialize(out); });
}

template <class T>
void readStreamed(const uint8_t* data, size_t size)
{
    readValues<T>(data, size, [](core::ListInStream& in, T& v) { core::from_stream(in, v); },
                  [](core::ListOutStream& out, const T& v) { core::to_stream(out, v); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    decodeAndEncodeAgain(data, size);
    walk(data, size, [](core::ListInStream& in) { in.getInt(); });
    walk(data, size, [](core::ListInStream& in) { in.getUShort(); });
    walk(data, size, [](core::ListInStream& in) { in.getUInt(); });
    readExceptions(data, size);
    readMembers<core::GenericValue>(data, size);
    readMembers<core::LocalWString>(data, size);
    readMembers<core::FormattedString>(data, size);
    readMembers<core::TypeDomainPattern>(data, size);
    readStreamed<core::CompositeID>(data, size);
    readStreamed<core::Color>(data, size);
    readStreamed<core::Font>(data, size);
    readStreamed<core::Y4Line>(data, size);
    readStreamed<core::Y4Border>(data, size);
    readStreamed<core::Y4Picture>(data, size);
    return 0;
}
