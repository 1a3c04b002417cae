#pragma once
// The syntax tree of the host's small script language: one statement a line.
//
//   name = expression          assign a variable
//   object.Property = expr     set a property
//   print expression           print a value's presentation
//   expression                 evaluate (a method call)
//   for each x in expression   loop over a collection, up to "end"
//   end
//
// Expressions: decimal numbers, "strings" (a doubled "" stands for one quote), true, false,
// undefined, names, new TypeName or new TypeName(arguments), object.Property (also a method
// without parameters called without parentheses),
// object.Method(arguments) with omitted arguments left empty (f(1, , 3)), value[index] and
// parentheses. A variable given for an output parameter of a method receives its answer
// (r.VerifySignature("Sig1", cm, certificate)); for an output-only one it need not exist before. "//" starts a comment. Names and keywords are compared without regard to case.
#include <memory>
#include <string>
#include <vector>

#include "core/Numeric.h"

namespace host::script {

struct Expression;
using ExpressionPtr = std::unique_ptr<Expression>;

struct Expression {
    enum class Kind { Number, String, Boolean, Undefined, Name, New, Member, Call, Index };
    Kind kind;
    core::Numeric number;
    std::u16string text;  // string literal, name, type name or member name
    bool boolean = false;
    ExpressionPtr object;  // Member, Call and Index: the object; Index: also index below
    ExpressionPtr index;
    std::vector<ExpressionPtr> arguments;  // Call and New; a null entry is an omitted argument
    bool hasArgumentList = false;          // New: written with parentheses

    // Frees the subexpressions with a work list: a tree as deep as its line needs no deeper stack.
    ~Expression();
};

struct Statement {
    enum class Kind { Assign, SetProperty, Print, Evaluate, ForEach, End };
    Kind kind;
    int line = 0;
    std::u16string name;     // Assign and ForEach: the variable
    ExpressionPtr target;    // SetProperty: the Member expression
    ExpressionPtr value;     // the expression of the statement
    size_t matchingEnd = 0;  // ForEach: index of its End; End: index of its ForEach
};

struct Script {
    std::vector<Statement> statements;
};

}  // namespace host::script
