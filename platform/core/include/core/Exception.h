#pragma once
// The platform exception family. Every error inside the component is one of these; each names its
// class by identifier, carries a message and optionally an inner exception, a second identifier,
// a set of categories and an extra text, and writes itself into a list stream.
#include <bitset>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "core/Com.h"
#include "core/Guid.h"

namespace core {

class ListOutStream;
class ListInStream;
struct IErrorObject;

// The platform's set of 18 error categories; category 6 marks errors shown to scripts.
using CategorySet = std::bitset<18>;

class Exception : public std::exception {
public:
    static constexpr GUID kClassId = core::guid("{6E3F2A51-0C1B-4D7E-9A1F-0B7C5D2E8A01}");

    Exception();
    explicit Exception(std::u16string message);
    Exception(const GUID& classId, std::u16string message, std::shared_ptr<const Exception> inner = nullptr,
              const GUID& secondId = kUUIDNull, CategorySet categories = {}, std::u16string extra = {});
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;
    ~Exception() override;

    const GUID& classId() const noexcept { return classId_; }
    const std::u16string& message() const noexcept { return message_; }
    const GUID& secondId() const noexcept { return secondId_; }
    const CategorySet& categories() const noexcept { return categories_; }
    const std::u16string& extra() const noexcept { return extra_; }
    const Exception* inner() const noexcept { return inner_.get(); }
    const std::shared_ptr<const Exception>& innerPtr() const noexcept { return inner_; }
    bool onClientFromServer() const noexcept { return onClientFromServer_; }
    void setOnClientFromServer() noexcept { onClientFromServer_ = true; }

    // The whole description: the message, then the inner exception's description after ": ".
    std::u16string descr() const;
    const char* what() const noexcept override;

    static CategorySet categoryOf(int category);

    // The list-stream form. Exception writes the items of the base part: class id, message,
    // second id, categories, extra text, the client flag and the inner exception. A derived class
    // with fields of its own writes one list: begin, the base part (Exception::serialize), its
    // fields, end; its reader skips trailing items it does not know before the end of the list.
    virtual void serialize(ListOutStream& out) const;
    virtual void deserialize(ListInStream& in);

    // The form of an inner exception: a list holding the class id and then what the exception's
    // serialize writes, or an empty list for none. Chains are cut after kMaxInnerDepth inner exceptions on writing
    // and refused beyond it on reading.
    static constexpr int kMaxInnerDepth = 64;
    static void writeWithClass(ListOutStream& out, const Exception* exception);
    // An exception of a platform class (core/ExceptionClasses.h) is rebuilt as that class; one of
    // a class whose error object is registered in the current process (answering IErrorObject and
    // IListStreamPersist) is read by that object and rebuilt as its class; any other as a plain
    // Exception keeping its class id and base part (read from the bare base part or from the
    // front of the class's list). Null for the empty list.
    static std::shared_ptr<const Exception> readWithClass(ListInStream& in);

    // The error object of this exception (core/ErrorObject.h): a new object of the class
    // registered under the class id, assigned this exception, else a generic one holding a copy.
    ComPtr<IErrorObject> object() const;

    // A copy of the same dynamic type; rethrow() throws it as that type.
    virtual std::shared_ptr<const Exception> clone() const;
    [[noreturn]] virtual void rethrow() const;

protected:
    GUID classId_;
    std::u16string message_;
    std::shared_ptr<const Exception> inner_;
    GUID secondId_;
    CategorySet categories_;
    std::u16string extra_;
    bool onClientFromServer_ = false;

private:
    mutable std::string what_;
};

// The error shown to scripts: a text (usually loaded by resource id) and category 6.
class ContextException : public Exception {
public:
    static constexpr GUID kClassId = core::guid("{F08D92F8-9EB2-4E19-9DD9-977D907CEC2D}");
    static constexpr GUID kSourceId = core::guid("{AB1674DF-D2D4-4E38-B24D-FC5AC6CC7C9E}");

    ContextException();
    ContextException(std::u16string message, CategorySet categories);
    // Wraps another exception as the inner one, with no text of its own.
    explicit ContextException(std::shared_ptr<const Exception> inner);
    std::shared_ptr<const Exception> clone() const override;
    [[noreturn]] void rethrow() const override;
};

// A file could not be read or written: an error code (8 wrong or unreadable format, 4 failed
// write), where it was raised, the file's URL and a text.
class FileException : public Exception {
public:
    static constexpr GUID kClassId = core::guid("{6E3F2A51-0C1B-4D7E-9A1F-0B7C5D2E8A02}");
    static constexpr int kWrongFormat = 8;
    static constexpr int kWriteFailed = 4;

    FileException();
    FileException(int code, std::u16string sourceFile, int line, std::u16string url, std::u16string text);
    int code() const noexcept { return code_; }
    const std::u16string& sourceFile() const noexcept { return sourceFile_; }
    int line() const noexcept { return line_; }
    const std::u16string& url() const noexcept { return url_; }
    const std::u16string& text() const noexcept { return text_; }

    void serialize(ListOutStream& out) const override;
    void deserialize(ListInStream& in) override;
    std::shared_ptr<const Exception> clone() const override;
    [[noreturn]] void rethrow() const override;

private:
    int code_ = 0;
    std::u16string sourceFile_;
    int line_ = 0;
    std::u16string url_;
    std::u16string text_;
};

// Raises a FileException for a failed stream operation, naming the HRESULT.
[[noreturn]] void throw_file_exception(int32_t hresult, std::u16string url = {});

// An input or output operation failed.
class IOException : public Exception {
public:
    static constexpr GUID kClassId = core::guid("{6E3F2A51-0C1B-4D7E-9A1F-0B7C5D2E8A03}");
    IOException();
    explicit IOException(std::u16string message);
    std::shared_ptr<const Exception> clone() const override;
    [[noreturn]] void rethrow() const override;
};

// A caller passed an argument that cannot be used: its name, the component and the source.
class IllegalArgumentException : public Exception {
public:
    static constexpr GUID kClassId = core::guid("{6E3F2A51-0C1B-4D7E-9A1F-0B7C5D2E8A04}");
    IllegalArgumentException();
    IllegalArgumentException(std::u16string argument, std::u16string component, std::u16string source,
                             std::u16string message = {});
    const std::u16string& argument() const noexcept { return argument_; }
    const std::u16string& component() const noexcept { return component_; }
    const std::u16string& source() const noexcept { return source_; }

    void serialize(ListOutStream& out) const override;
    void deserialize(ListInStream& in) override;
    std::shared_ptr<const Exception> clone() const override;
    [[noreturn]] void rethrow() const override;

private:
    std::u16string argument_;
    std::u16string component_;
    std::u16string source_;
};

// A list stream is malformed, truncated, or holds another item than the one asked for.
class ListStreamException : public Exception {
public:
    static constexpr GUID kClassId = core::guid("{6E3F2A51-0C1B-4D7E-9A1F-0B7C5D2E8A05}");
    ListStreamException();
    // offset: the byte position in the stream where the fault was found.
    ListStreamException(std::u16string message, uint64_t offset);
    uint64_t offset() const noexcept { return offset_; }

    void serialize(ListOutStream& out) const override;
    void deserialize(ListInStream& in) override;
    std::shared_ptr<const Exception> clone() const override;
    [[noreturn]] void rethrow() const override;

private:
    uint64_t offset_ = 0;
};

}  // namespace core
