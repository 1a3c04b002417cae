#!/usr/bin/python3
"""The method count of tests/CheckClassSize.py on declarations that are easy to miscount."""
import sys
import tempfile
import unittest
from pathlib import Path

from CheckClassSize import classes

HEADER = r'''
#pragma once
#include <functional>
namespace tabra {
// A comment with a brace { and a parenthesis ( is no code.
class Counted : public core::ObjectRoot, public IThing {
public:
    static constexpr GUID iid = core::guid("{4500070A-41B4-40AB-8CDD-C9C54CEDE436}");  // 0
    explicit Counted(Store& store, Options options = {}) noexcept : store_(&store), options_{options} {}  // 1
    Counted(const Counted&) = delete;                                                  // 2
    Counted& operator=(const Counted&) = delete;                                       // 3
    ~Counted() override;                                                               // 0
    bool operator==(const Counted& other) const = default;                             // 4
    explicit operator bool() const noexcept { return store_ != nullptr; }              // 5
    int32_t operator()(int32_t x) const;                                               // 6
    [[nodiscard]] std::vector<std::pair<int, int>> pairs(int a) const;                 // 7
    void set(int a) { if (a) { value_ = a; } }                                         // 8
    void set(int a, int b);                                                            // 9
    template <class T>
    T get() const { return T(value_); }                                                // 10
    friend bool operator<(const Counted& a, const Counted& b) noexcept;                // 0
    using Base::Base;                                                                  // 0
    enum class Kind : uint8_t { One, Two };                                            // 0

private:
    struct Inner {
        int first() const;
        int second() const { return 2; }
    };
    struct Declared;
    void helper(std::function<void(int)> call);                                        // 11
    std::function<void(const Counted&)> listener_;                                     // 0
    void (*callback_)(int) = nullptr;                                                  // 0
    Store* store_ = nullptr;                                                           // 0
    Options options_{};                                                                // 0
    int value_ = int(3);                                                               // 0
    const char* text_ = "a ; b ( c";                                                   // 0
};
inline int32_t Counted::operator()(int32_t x) const { return x; }
}  // namespace tabra
'''


class MethodCountTest(unittest.TestCase):
    def test_declarations_count_as_methods_and_nested_classes_apart(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "Counted.h"
            path.write_text(HEADER, encoding="utf-8")
            found = {name: count for line, name, count in classes(path)}
        self.assertEqual(found, {"Counted": 11, "Counted::Inner": 2})


if __name__ == "__main__":
    sys.exit(unittest.main())
