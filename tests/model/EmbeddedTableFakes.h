#pragma once
// Stand-ins for embedded tables: a content class (a text, and whether it lets itself be copied)
// and the table class the document makes, both registered in a process current for the life of
// an EmbeddedTableProcess. A table writes its names and its content's text into list streams.
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/ListStream.h"
#include "core/Process.h"
#include "model/DocumentTestSupport.h"
#include "model/stream/StreamContext.h"
#include "model/table/EmbeddedTable.h"

namespace tabra::test {

// The interface the document asks of a new content.
struct ITableContent : IUnknown {
    static constexpr GUID iid = kEmbeddedTableContentIid;

protected:
    ~ITableContent() = default;
};

class FakeTableContent : public core::ObjectRoot, public ITableContent {
public:
    static constexpr GUID kClassId = core::guid("{0F4E3A2B-6C7D-4E8F-9A1B-2C3D4E5F6A7B}");
    void* findInterface(const IID& iid) noexcept override { return core::findIn<ITableContent>(this, iid); }

    std::u16string text = u"content";
    bool copyable = true;
    // What the table passed on, in order.
    std::vector<bool> notices;
};

class FakeTable : public core::ObjectRoot, public EmbeddedTable, public IEmbeddedTableIdentity {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<EmbeddedTable, IEmbeddedTableIdentity>(this, iid); }

    const std::u16string& getName() override { return name; }
    void setName(std::u16string_view newName) override { name = newName; }
    const std::u16string& getAreaName() override { return areaName; }
    void setAreaName(std::u16string_view newName) override { areaName = newName; }
    void initialize(ITabraDocument* owner, IUnknown* newContent) override
    {
        document = owner;
        content = core::ComPtr<IUnknown>(newContent);
    }
    void setOwner(ITabraDocument* owner) override { document = owner; }
    void notifyContent(bool created) override
    {
        if (FakeTableContent* fake = contentObject()) fake->notices.push_back(created);
    }
    bool canCopy() override { return contentObject() && contentObject()->copyable; }
    void writeListStream(IStreamContext& context) override
    {
        core::ListOutStream& out = context.listOut();
        out.putBeginOfList();
        out.putString(name);
        out.putString(areaName);
        out.putString(contentObject()->text);
        out.putEndOfList();
    }
    void readListStream(IStreamContext& context) override
    {
        core::ListInStream& in = context.listIn();
        in.getBeginOfList();
        name = in.getString();
        areaName = in.getString();
        auto* copy = new core::Object<FakeTableContent>();
        content = core::ComPtr<IUnknown>(static_cast<ITableContent*>(copy));
        copy->text = in.getString();
        in.getEndOfList();
    }
    core::ComPtr<IUnknown> getContent() override { return content; }
    // Contents are equal by their texts.
    bool isEqualTo(EmbeddedTable& other, uint64_t, uint64_t) override
    {
        const FakeTableContent* mine = contentObject();
        const FakeTableContent* theirs = static_cast<FakeTable&>(other).contentObject();
        return mine && theirs && mine->text == theirs->text;
    }

    FakeTableContent* contentObject() const
    {
        return content ? static_cast<FakeTableContent*>(static_cast<ITableContent*>(content.get())) : nullptr;
    }

    ITabraDocument* document = nullptr;
    core::ComPtr<IUnknown> content;
    std::u16string name;
    std::u16string areaName;
};

inline FakeTable& fakeOf(EmbeddedTable* table) { return static_cast<FakeTable&>(*table); }

// A process, current while the object lives, that makes table contents and tables.
class EmbeddedTableProcess {
public:
    EmbeddedTableProcess()
    {
        process_.process().registerClass(
            {.clsid = FakeTableContent::kClassId, .creator = core::creator_plain_only<FakeTableContent>});
        process_.process().registerClass({.clsid = kEmbeddedTableClassId, .creator = core::creator_plain_only<FakeTable>});
    }
    core::ZOKA_Process& process() noexcept { return process_.process(); }

private:
    CurrentProcess process_;
};

}  // namespace tabra::test
