#pragma once
// A column set: the column layout shared by a group of rows. It holds the number of columns, a
// default column format, the formats of individual columns by column number, an identifier and
// a mark. Formats are indexes into the document's format pool; while a list stream is being read
// they are the stream's format ids until remapFormats runs. A column set knows nothing of rows.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/Com.h"
#include "core/Guid.h"

namespace tabra {

struct IStreamContext;

// Column number to format index, in ascending column order.
using ColumnFormats = std::map<int32_t, uint64_t>;

struct IColumnSet : IUnknown {
    static constexpr GUID iid = core::guid("{B5E81D2E-85EE-461D-9DC0-A451818B023D}");
    using iterator = ColumnFormats::iterator;
    using const_iterator = ColumnFormats::const_iterator;

    virtual int32_t getColumnCount() const = 0;
    // Stores n; true when it differed from the stored count.
    virtual bool setColumnCount(int32_t n) = 0;
    // Raises the count to n when n is larger (true); otherwise leaves it (false).
    virtual bool ensureColumnCount(int32_t n) = 0;
    virtual uint64_t getDefaultFormat() const = 0;
    virtual void setDefaultFormat(uint64_t format) = 0;
    // A fresh identifier (core::create_UUID).
    virtual void newUuid() = 0;
    virtual GUID getUuid() const = 0;
    virtual void setUuid(const GUID& id) = 0;

    virtual void eraseAt(iterator position) = 0;
    // Removes every column entry; the count and the default format stay.
    virtual void clear() = 0;
    virtual uint64_t size() const = 0;
    virtual iterator end() = 0;
    virtual iterator begin() = 0;
    virtual const_iterator begin() const = 0;
    virtual const_iterator end() const = 0;
    // The entry of the column, or end().
    virtual iterator find(int32_t column) = 0;
    // Adds (column, format) when the column has no entry; an existing entry keeps its format.
    // The entry, and whether it was added.
    virtual std::pair<iterator, bool> insert(int32_t column, uint64_t format) = 0;
    // The first entry with a larger column number; the first with a column number not smaller.
    virtual iterator upperBound(int32_t column) = 0;
    virtual iterator lowerBound(int32_t column) = 0;
    // The format of the column, creating the entry with format 0 when missing.
    virtual uint64_t& formatOf(int32_t column) = 0;

    // The list-stream form: begin of list, column count (long), the stream id of the default
    // format (u64), the identifier, the entry count (u64), per entry in ascending column order
    // the column (long) and the stream id of its format (u64), end of list.
    virtual void save(IStreamContext& context) const = 0;
    // Reads the form of the stream's version. From (1,0,21) on the formats read are stream ids;
    // earlier streams carry whole cell formats, which are added to the document's format pool.
    // A malformed stream raises core::ListStreamException; the set keeps what was read.
    virtual void load(IStreamContext& context) = 0;
    // Replaces every format f (the default one too) by table[f] when f < table.size().
    virtual void remapFormats(const std::vector<uint64_t>& table) = 0;

    virtual bool getMark() const = 0;
    virtual void setMark(bool mark) = 0;

protected:
    ~IColumnSet() = default;
};

class ColumnSet : public core::ObjectRoot, public IColumnSet {
public:
    static constexpr GUID kClassId = core::guid("{E5631FA0-60BA-4512-9A7C-6B8137358269}");
    // An interface with only the IUnknown operations, by which other objects learn that an
    // object is a column set.
    static constexpr GUID kMarkerIid = core::guid("{46C8398D-DDA9-4931-A040-5554C24C4606}");

    // The creator of the class record: plain, or aggregated with an outer object.
    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;
    // A new plain column set with a fresh identifier, built through the object kit.
    static core::ComPtr<ColumnSet> create();
    // The column set behind an object that answers IColumnSet; null otherwise.
    static core::ComPtr<ColumnSet> from(IUnknown* object) noexcept;

    void* findInterface(const IID& iid) noexcept override;
    // Gives the new set its identifier.
    HRESULT finalConstruct() override;

    int32_t getColumnCount() const override { return columnCount_; }
    bool setColumnCount(int32_t n) override;
    bool ensureColumnCount(int32_t n) override;
    uint64_t getDefaultFormat() const override { return defaultFormat_; }
    void setDefaultFormat(uint64_t format) override { defaultFormat_ = format; }
    void newUuid() override;
    GUID getUuid() const override { return uuid_; }
    void setUuid(const GUID& id) override { uuid_ = id; }

    void eraseAt(iterator position) override { columns_.erase(position); }
    void clear() override { columns_.clear(); }
    uint64_t size() const override { return columns_.size(); }
    iterator end() override { return columns_.end(); }
    iterator begin() override { return columns_.begin(); }
    const_iterator begin() const override { return columns_.begin(); }
    const_iterator end() const override { return columns_.end(); }
    iterator find(int32_t column) override { return columns_.find(column); }
    std::pair<iterator, bool> insert(int32_t column, uint64_t format) override { return columns_.try_emplace(column, format); }
    iterator upperBound(int32_t column) override { return columns_.upper_bound(column); }
    iterator lowerBound(int32_t column) override { return columns_.lower_bound(column); }
    uint64_t& formatOf(int32_t column) override { return columns_[column]; }

    void save(IStreamContext& context) const override;
    void load(IStreamContext& context) override;
    void remapFormats(const std::vector<uint64_t>& table) override;

    bool getMark() const override { return mark_; }
    void setMark(bool mark) override { mark_ = mark; }

    const ColumnFormats& columns() const noexcept { return columns_; }
    // Takes every field of other (count, default format, identifier, mark and column formats).
    void copyStateFrom(const ColumnSet& other);

private:
    int32_t columnCount_ = 0;
    uint64_t defaultFormat_ = 0;
    GUID uuid_ = core::kUUIDNull;
    bool mark_ = false;
    ColumnFormats columns_;
};

// A column set made through the current process (its registered class); answers IColumnSet.
core::ComPtr<IUnknown> createColumnSet();

}  // namespace tabra
