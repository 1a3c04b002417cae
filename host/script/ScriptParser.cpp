#include "ScriptParser.h"

#include <algorithm>
#include <initializer_list>

#include "ScriptError.h"
#include "core/String.h"
#include "core/Utf.h"

namespace host::script {

namespace {

// Deeper expressions and loops are refused rather than handled by ever deeper recursion: parsing
// recurses once per nesting (parentheses, arguments, indexes), evaluating once per level of the
// syntax tree (each member, call and index of a chain adds one).
constexpr int kMaxExpressionDepth = 200;
constexpr int kMaxExpressionLevels = 500;
constexpr size_t kMaxLoopDepth = 100;
// More arguments than any method takes are refused as they are read: a line of commas makes no
// list as long as itself.
constexpr size_t kMaxArguments = 255;

// The byte order mark some editors put at the start of a UTF-8 file.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// A token is a view into its line's text: the parser reads tokens as it goes, two ahead at most, so
// that a line of any length needs no more than its own text and the syntax tree made of it.
struct Token {
    enum class Kind { Number, String, Name, Punct, End };
    Kind kind;
    std::u16string_view text;  // a String's characters as written, a doubled "" for each quote
};

// The characters of a string literal as written, each doubled "" one quote.
std::u16string unquoted(std::u16string_view written)
{
    std::u16string text;
    text.reserve(written.size());
    for (size_t i = 0; i < written.size(); ++i) {
        text.push_back(written[i]);
        if (written[i] == u'"') ++i;
    }
    return text;
}

bool isNameStart(char16_t c) { return c == u'_' || core::is_alpha(c); }
bool isNamePart(char16_t c) { return c == u'_' || core::is_alnum(c); }

bool isKeyword(const Token& t, std::initializer_list<const char16_t*> spellings)
{
    if (t.kind != Token::Kind::Name) return false;
    for (const char16_t* s : spellings)
        if (core::compare_nocase(t.text, s) == 0) return true;
    return false;
}

class LineParser {
public:
    LineParser(std::u16string text, int line) : text_(std::move(text)), line_(line) {}

    bool atEnd() { return peek().kind == Token::Kind::End; }
    // The token ahead places after the next one (0 or 1).
    const Token& peek(size_t ahead = 0)
    {
        while (ahead_ <= ahead) lookahead_[ahead_++] = scan();
        return lookahead_[ahead];
    }
    // The next token; at the end the End token again.
    Token take()
    {
        const Token next = peek();
        if (next.kind != Token::Kind::End) {
            lookahead_[0] = lookahead_[1];
            --ahead_;
        }
        return next;
    }
    bool takePunct(char16_t c)
    {
        if (peek().kind == Token::Kind::Punct && peek().text[0] == c) {
            take();
            return true;
        }
        return false;
    }
    void expectPunct(char16_t c, const char* what)
    {
        if (!takePunct(c)) fail(std::string("expected ") + what);
    }
    std::u16string expectName(const char* what)
    {
        if (peek().kind != Token::Kind::Name) fail(std::string("expected ") + what);
        return std::u16string(take().text);
    }
    void expectEnd()
    {
        if (!atEnd()) fail("unexpected \"" + excerpt(peek().text) + "\"");
    }
    [[noreturn]] void fail(const std::string& message) const { throw ScriptError(line_, message); }

    ExpressionPtr expression()
    {
        int levels = 0;
        return expression(0, levels);
    }

private:
    // An expression nested depth deep; levels receives the height of its syntax tree.
    ExpressionPtr expression(int depth, int& levels)
    {
        if (depth > kMaxExpressionDepth) fail("expression nested too deeply");
        ExpressionPtr e = primary(depth, levels);
        for (;;) {
            int innerLevels = levels;  // the deepest of the link's object, arguments and index
            if (takePunct(u'.')) {
                auto member = std::make_unique<Expression>();
                member->text = expectName("a property or method name after \".\"");
                member->object = std::move(e);
                if (takePunct(u'(')) {
                    member->kind = Expression::Kind::Call;
                    member->arguments = argumentList(depth, innerLevels);
                } else {
                    member->kind = Expression::Kind::Member;
                }
                e = std::move(member);
            } else if (takePunct(u'[')) {
                auto index = std::make_unique<Expression>();
                index->kind = Expression::Kind::Index;
                index->object = std::move(e);
                index->index = nested(depth, innerLevels);
                expectPunct(u']', "\"]\"");
                e = std::move(index);
            } else {
                return e;
            }
            levels = innerLevels + 1;
            if (levels > kMaxExpressionLevels)
                fail("more than " + std::to_string(kMaxExpressionLevels) + " members, calls and indexes in one expression");
        }
    }

    ExpressionPtr primary(int depth, int& levels)
    {
        levels = 1;
        auto e = std::make_unique<Expression>();
        Token t = take();
        switch (t.kind) {
        case Token::Kind::Number:
            e->kind = Expression::Kind::Number;
            if (!core::Numeric::parse(t.text, e->number)) fail("malformed number " + excerpt(t.text));
            return e;
        case Token::Kind::String:
            e->kind = Expression::Kind::String;
            e->text = unquoted(t.text);
            return e;
        case Token::Kind::Name:
            if (isKeyword(t, {u"true", u"Истина"}) || isKeyword(t, {u"false", u"Ложь"})) {
                e->kind = Expression::Kind::Boolean;
                e->boolean = isKeyword(t, {u"true", u"Истина"});
            } else if (isKeyword(t, {u"undefined", u"Неопределено"})) {
                e->kind = Expression::Kind::Undefined;
            } else if (isKeyword(t, {u"new", u"Новый"})) {
                e->kind = Expression::Kind::New;
                e->text = expectName("a type name after \"new\"");
                if (takePunct(u'(')) {
                    e->hasArgumentList = true;
                    int argumentLevels = 0;
                    e->arguments = argumentList(depth, argumentLevels);
                    levels = argumentLevels + 1;
                }
            } else {
                e->kind = Expression::Kind::Name;
                e->text = std::u16string(t.text);
            }
            return e;
        case Token::Kind::Punct:
            if (t.text == u"(") {
                ExpressionPtr inner = expression(depth + 1, levels);
                expectPunct(u')', "\")\"");
                return inner;
            }
            break;
        case Token::Kind::End:
            fail("expected an expression");
        }
        fail("unexpected \"" + excerpt(t.text) + "\"");
    }

    // After "(": arguments up to ")"; an empty place is an omitted argument. deepest is raised to
    // the height of the deepest argument.
    std::vector<ExpressionPtr> argumentList(int depth, int& deepest)
    {
        std::vector<ExpressionPtr> args;
        if (takePunct(u')')) return args;
        for (;;) {
            if (args.size() == kMaxArguments) fail("more than " + std::to_string(kMaxArguments) + " arguments in one call");
            if (peek().kind == Token::Kind::Punct && (peek().text == u"," || peek().text == u")"))
                args.push_back(nullptr);
            else
                args.push_back(nested(depth, deepest));
            if (takePunct(u')')) return args;
            expectPunct(u',', "\",\" or \")\"");
        }
    }

    // An argument or an index inside an expression nested depth deep; deepest is raised to its height.
    ExpressionPtr nested(int depth, int& deepest)
    {
        int levels = 0;
        ExpressionPtr e = expression(depth + 1, levels);
        deepest = std::max(deepest, levels);
        return e;
    }

    // The token at the scanning position, which it passes; End at the end of the line or at "//".
    Token scan()
    {
        const std::u16string_view s = text_;
        size_t& i = scanned_;
        while (i < s.size() && core::is_space(s[i])) ++i;
        if (i == s.size() || (s[i] == u'/' && i + 1 < s.size() && s[i + 1] == u'/')) {
            i = s.size();
            return {Token::Kind::End, {}};
        }
        const char16_t c = s[i];
        const size_t b = i;
        if (c >= u'0' && c <= u'9') {
            while (i < s.size() && ((s[i] >= u'0' && s[i] <= u'9') || s[i] == u'.')) ++i;
            return {Token::Kind::Number, s.substr(b, i - b)};
        }
        if (c == u'"') {
            for (++i;; ++i) {
                if (i >= s.size()) fail("string not closed");
                if (s[i] != u'"') continue;
                if (i + 1 < s.size() && s[i + 1] == u'"') {
                    ++i;
                    continue;
                }
                ++i;
                return {Token::Kind::String, s.substr(b + 1, i - b - 2)};
            }
        }
        if (isNameStart(c)) {
            while (i < s.size() && isNamePart(s[i])) ++i;
            return {Token::Kind::Name, s.substr(b, i - b)};
        }
        if (std::u16string_view(u"=.,()[]").find(c) != std::u16string_view::npos) {
            ++i;
            return {Token::Kind::Punct, s.substr(b, 1)};
        }
        fail("unexpected character \"" + core::utf16_to_utf8(s.substr(i, 1)) + "\"");
    }

    const std::u16string text_;
    size_t scanned_ = 0;
    Token lookahead_[2] = {};
    size_t ahead_ = 0;  // tokens scanned and not taken
    int line_;
};

// One line's statement, or none for an empty line.
bool parseStatement(LineParser& p, int line, Statement& out)
{
    if (p.atEnd()) return false;
    out.line = line;
    const Token first = p.peek();
    if (isKeyword(first, {u"print"}) && p.peek(1).kind != Token::Kind::Punct) {
        p.take();
        out.kind = Statement::Kind::Print;
        out.value = p.expression();
    } else if (isKeyword(first, {u"for"}) && isKeyword(p.peek(1), {u"each"})) {
        p.take();
        p.take();
        out.kind = Statement::Kind::ForEach;
        out.name = p.expectName("a variable after \"for each\"");
        if (!isKeyword(p.peek(), {u"in"})) p.fail("expected \"in\"");
        p.take();
        out.value = p.expression();
    } else if (isKeyword(first, {u"end"}) && p.peek(1).kind == Token::Kind::End) {
        p.take();
        out.kind = Statement::Kind::End;
    } else {
        ExpressionPtr e = p.expression();
        if (p.takePunct(u'=')) {
            if (e->kind == Expression::Kind::Name) {
                out.kind = Statement::Kind::Assign;
                out.name = e->text;
            } else if (e->kind == Expression::Kind::Member) {
                out.kind = Statement::Kind::SetProperty;
                out.target = std::move(e);
            } else {
                p.fail("only a variable or a property can be assigned");
            }
            out.value = p.expression();
        } else {
            out.kind = Statement::Kind::Evaluate;
            out.value = std::move(e);
        }
    }
    p.expectEnd();
    return true;
}

}  // namespace

Script parseScript(std::string_view source)
{
    if (source.starts_with(kUtf8ByteOrderMark)) source.remove_prefix(kUtf8ByteOrderMark.size());
    Script script;
    std::vector<size_t> openLoops;
    int line = 0;
    size_t begin = 0;
    while (begin <= source.size()) {
        size_t end = source.find('\n', begin);
        if (end == std::string_view::npos) end = source.size();
        std::string_view text = source.substr(begin, end - begin);
        ++line;
        LineParser parser(core::utf8_to_utf16(text), line);
        Statement statement;
        if (parseStatement(parser, line, statement)) {
            size_t index = script.statements.size();
            if (statement.kind == Statement::Kind::ForEach) {
                if (openLoops.size() == kMaxLoopDepth) throw ScriptError(line, "loops nested too deeply");
                openLoops.push_back(index);
            } else if (statement.kind == Statement::Kind::End) {
                if (openLoops.empty()) throw ScriptError(line, "\"end\" without \"for each\"");
                statement.matchingEnd = openLoops.back();
                script.statements[openLoops.back()].matchingEnd = index;
                openLoops.pop_back();
            }
            script.statements.push_back(std::move(statement));
        }
        begin = end + 1;
    }
    if (!openLoops.empty())
        throw ScriptError(script.statements[openLoops.back()].line, "\"for each\" without \"end\"");
    return script;
}

}  // namespace host::script
