#!/usr/bin/python3
"""The body lengths of tests/CheckFunctionLength.py on headers that are easy to misread."""
import sys
import tempfile
import unittest
from pathlib import Path

from CheckFunctionLength import long_functions


def lines(count):
    return "\n".join(f"    step({n});" for n in range(count)) + "\n"


# Each body holds as many lines as its name says; the check reports those over 2.
SOURCE = (r'''
#include "Built.h"
namespace tabra {
Built::Built(Store& store) : store_(store, {kFirst, kSecond}), list_{1, 2}
{
''' + lines(3) + r'''}
Built::Built(int a) : Base{a}, call_([this](int b) {
        return b;
    })
{
''' + lines(2) + r'''}
Built::Built(int a, int b) noexcept : call_([a] { return a; }), count_(b)
{
''' + lines(4) + r'''}
void Built::defaults(Options options = {}, std::vector<int> list = {1, 2})
{
''' + lines(5) + r'''}
const Table kTable = makeTable({1, 2, 3});
int Built::shortOne() const { return call_({1}); }
auto Built::colon() -> std::map<int, int>::iterator
{
''' + lines(6) + r'''}
template <class T, int (*Make)() noexcept>
class Holder : public Base {
public:
    Holder() : Base(Make()) {}
    int held() const
    {
''' + lines(3) + r'''    }
};
ENTRY(first, {1, u"One"})
ENTRY(second, {2, u"Two"},
      {3, u"Three"})
void Built::afterEntries()
{
''' + lines(3) + r'''}
}  // namespace tabra
''')


class BodyLengthTest(unittest.TestCase):
    def test_initializer_lists_and_default_arguments_leave_the_body_counted(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "Built.cpp"
            path.write_text(SOURCE, encoding="utf-8")
            found = sorted((name, length) for line, name, length in long_functions(path, 2))
        # The lambda in the second constructor's initializer list counts with its body; a class
        # template's parameters are no initializer list, nor are macro calls before a function.
        self.assertEqual(found, [("Built::Built", 3), ("Built::Built", 3), ("Built::Built", 4),
                                 ("Built::afterEntries", 3), ("Built::colon", 6), ("Built::defaults", 5),
                                 ("held", 3)])


if __name__ == "__main__":
    sys.path.insert(0, str(Path(__file__).resolve().parent))
    unittest.main()
