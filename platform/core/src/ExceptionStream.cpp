// The list-stream form of the platform exception family.
#include <memory>
#include <string>

#include "core/ErrorObject.h"
#include "core/Exception.h"
#include "core/ExceptionClasses.h"
#include "core/ListStream.h"
#include "core/ListStreamPersist.h"
#include "core/Process.h"
#include "core/Utf.h"

namespace core {

namespace {

// How many inner exceptions the current thread is writing or reading below the outermost one.
thread_local int innerWriteDepth = 0;
thread_local int innerReadDepth = 0;

class DepthGuard {
public:
    explicit DepthGuard(int& depth)
        : depth_(depth)
    {
        ++depth_;
    }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth_;
};

constexpr uint32_t kCategoryMask = (1u << CategorySet().size()) - 1;

// The base part of an exception of a class this library does not know: either its bare base
// part or a list that starts with it.
std::shared_ptr<Exception> readForeign(ListInStream& in)
{
    auto exception = std::make_shared<Exception>();
    if (in.peekItem() == ListItem::BeginOfList) {
        in.getBeginOfList();
        exception->deserialize(in);
        in.skipListContent();
        in.getEndOfList();
    } else {
        exception->deserialize(in);
    }
    return exception;
}

// An exception of a class that a component registered in the current process: the class's error
// object reads the exception's list form, so the exception comes back as its own class. Null when
// no process is current or no registered class answers both the error-object and the list-stream
// interface.
std::shared_ptr<Exception> readThroughErrorObject(const GUID& classId, ListInStream& in)
{
    ZOKA_Process* process = current_process();
    if (!process) return nullptr;
    ComPtr<IErrorObject> object;
    if (!process->createObject(classId, IErrorObject::iid, object.putVoid()) || !object) return nullptr;
    ComPtr<IListStreamPersist> persist = query<IListStreamPersist>(object);
    if (!persist) return nullptr;
    persist->loadFromListStream(in);
    return std::const_pointer_cast<Exception>(object->exception().clone());
}

}  // namespace

void Exception::writeWithClass(ListOutStream& out, const Exception* exception)
{
    out.putBeginOfList();
    if (exception && innerWriteDepth < kMaxInnerDepth) {
        DepthGuard guard(innerWriteDepth);
        out.putGUID(exception->classId());
        exception->serialize(out);
    }
    out.putEndOfList();
}

std::shared_ptr<const Exception> Exception::readWithClass(ListInStream& in)
{
    in.getBeginOfList();
    std::shared_ptr<Exception> exception;
    if (in.getComma()) {
        uint64_t at = in.offset();
        if (innerReadDepth >= kMaxInnerDepth)
            throw_list_stream_error(
                u"inner exceptions nested deeper than " + utf8_to_utf16(std::to_string(kMaxInnerDepth)), at);
        DepthGuard guard(innerReadDepth);
        GUID classId = in.getGUID();
        if (const ExceptionClass* known = ExceptionClassLink::find(classId)) {
            exception = known->create();
            exception->deserialize(in);
        } else {
            exception = readThroughErrorObject(classId, in);
            if (!exception) exception = readForeign(in);
        }
        if (exception->classId() != classId)
            throw_list_stream_error(
                u"an exception of class " + to_string(exception->classId()) + u" tagged as class " + to_string(classId),
                at);
        in.skipListContent();
    }
    in.getEndOfList();
    return exception;
}

// Readers fill a fresh object and assign it at the end, so a failed read leaves the target as it was.

void Exception::serialize(ListOutStream& out) const
{
    out.putGUID(classId_);
    out.putString(message_);
    out.putGUID(secondId_);
    out.putUInt(static_cast<uint32_t>(categories_.to_ulong()));
    out.putString(extra_);
    out.putBool(onClientFromServer_);
    writeWithClass(out, inner_.get());
}

void Exception::deserialize(ListInStream& in)
{
    Exception read;
    read.classId_ = in.getGUID();
    read.message_ = in.getString();
    read.secondId_ = in.getGUID();
    uint64_t at = in.offset();
    uint32_t categories = in.getUInt();
    if (categories & ~kCategoryMask) throw_list_stream_error(u"a category set with more than 18 categories", at);
    read.categories_ = CategorySet(categories);
    read.extra_ = in.getString();
    read.onClientFromServer_ = in.getBool();
    read.inner_ = readWithClass(in);
    Exception::operator=(read);
}

void FileException::serialize(ListOutStream& out) const
{
    out.putBeginOfList();
    Exception::serialize(out);
    out.putInt(code_);
    out.putString(sourceFile_);
    out.putInt(line_);
    out.putString(url_);
    out.putString(text_);
    out.putEndOfList();
}

void FileException::deserialize(ListInStream& in)
{
    FileException read;
    in.getBeginOfList();
    read.Exception::deserialize(in);
    read.code_ = in.getInt();
    read.sourceFile_ = in.getString();
    read.line_ = in.getInt();
    read.url_ = in.getString();
    read.text_ = in.getString();
    in.skipListContent();
    in.getEndOfList();
    *this = std::move(read);
}

void IllegalArgumentException::serialize(ListOutStream& out) const
{
    out.putBeginOfList();
    Exception::serialize(out);
    out.putString(argument_);
    out.putString(component_);
    out.putString(source_);
    out.putEndOfList();
}

void IllegalArgumentException::deserialize(ListInStream& in)
{
    IllegalArgumentException read;
    in.getBeginOfList();
    read.Exception::deserialize(in);
    read.argument_ = in.getString();
    read.component_ = in.getString();
    read.source_ = in.getString();
    in.skipListContent();
    in.getEndOfList();
    *this = std::move(read);
}

void ListStreamException::serialize(ListOutStream& out) const
{
    out.putBeginOfList();
    Exception::serialize(out);
    out.putUInt64(offset_);
    out.putEndOfList();
}

void ListStreamException::deserialize(ListInStream& in)
{
    ListStreamException read;
    in.getBeginOfList();
    read.Exception::deserialize(in);
    read.offset_ = in.getUInt64();
    in.skipListContent();
    in.getEndOfList();
    *this = std::move(read);
}

}  // namespace core
