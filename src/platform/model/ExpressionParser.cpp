/*
 * Turns tokens into an Expression tree by recursive descent. From the loosest binding to the
 * tightest, control passes from `expression` to `binary`, `unary`, `postfix` and `primary`, which
 * comes back to `expression` for whatever stands in brackets. The methods share the position
 * `at_`, which only moves forward, and a token that does not fit is reported at its own place.
 * Arithmetic, comparisons, indexing and named functions all become calls, and a call on constants
 * is evaluated while parsing.
 */
#include "platform/model/ExpressionParser.h"

#include "platform/base/Text.h"
#include "platform/model/Expressions.h"
#include "platform/model/Functions.h"

#include <algorithm>
#include <charconv>

namespace platform::model {
namespace {

using Kind = Expression::Kind;

// How tightly an operator binds; 0 for any other token.
int rankOf(const Token& token) {
    static constexpr std::pair<std::string_view, int> kRanks[]{
        {"*", 6},  {"/", 6}, {"%", 6}, {"+", 5},  {"-", 5},  {"..", 4}, {"==", 3},
        {"!=", 3}, {"<", 3}, {">", 3}, {"<=", 3}, {">=", 3}, {"&&", 2}, {"||", 1},
    };
    // A string that happens to hold "+" is no operator, hence the check of the kind.
    if (token.kind == Token::Kind::symbol)
        for (const auto& [spelling, rank] : kRanks)
            if (token.text[0] == spelling[0] && token.text == spelling)
                return rank;
    return 0;
}

Expression literal(Value value, const Place& place) {
    return {.place = place, .value = std::move(value)};
}

// Moves the operands in, where a braced list would copy each with its whole subtree.
template <class... Operands>
std::vector<Expression> listOf(Operands... operands) {
    std::vector<Expression> list;
    list.reserve(sizeof...(operands));
    (list.push_back(std::move(operands)), ...);
    return list;
}

// Operands are built first, so constants fold from the inside out. An empty list of operands
// passes the test as well, so a call without arguments is evaluated here, just once.
Expression folded(Expression expression) {
    if (std::ranges::all_of(expression.operands, [](const Expression& e) { return e.kind == Kind::literal; }))
        return literal(evaluate(expression, {}), expression.place);
    return expression;
}

Expression call(std::string_view name, const Place& place, std::vector<Expression> operands) {
    const Expression::Function function = findFunction(name, operands.size(), place);
    return folded({.kind = Kind::call, .place = place, .function = function, .operands = std::move(operands)});
}

Expression choice(Expression test, Expression yes, Expression no) {
    // Copied out before `test` is moved from.
    const Place place = test.place;
    return {.kind = Kind::choice, .place = place, .operands = listOf(std::move(test), std::move(yes), std::move(no))};
}

double readNumber(const Token& token) {
    double number = 0;
    // The number must use up the whole token: reading "1.2.3" would stop after 1.2 and fail.
    if (std::from_chars(token.text.begin(), token.text.end(), number).ptr != token.text.end())
        token.place.fail(format("'{}' is not a number", token.text));
    return number;
}

Color readColor(const Token& token) {
    std::string digits(token.text);
    // "f80" becomes "ff8800", then "ff8800ff" with full opacity. Lengths other than 3, 6 and 8
    // fail.
    if (digits.size() == 3)
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6)
        digits += "ff";
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
        token.place.fail(format("'#{}' is not a colour", token.text));
    return Color::hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

} // namespace

const Token& ExpressionParser::peek(std::size_t ahead) const {
    // Stays on the last token however far it looks, so there must be at least one.
    return tokens_[std::min(at_ + ahead, tokens_.size() - 1)];
}

const Token& ExpressionParser::next() {
    const Token& token = peek();
    ++at_;
    return token;
}

bool ExpressionParser::accept(std::string_view spelling) {
    const bool found = peek().is(spelling);
    at_ += found;
    return found;
}

void ExpressionParser::expect(std::string_view spelling) {
    if (!accept(spelling))
        failExpecting(format("'{}'", spelling));
}

std::string_view ExpressionParser::expectWord() {
    if (peek().kind != Token::Kind::word)
        failExpecting("a name");
    return next().text;
}

void ExpressionParser::failExpecting(std::string_view wanted) const {
    const Token& token = peek();
    const std::string found = token.kind == Token::Kind::fileEnd   ? "the end of the file"
                              : token.kind == Token::Kind::lineEnd ? "the end of the line"
                                                                   : format("'{}'", token.text);
    token.place.fail(format("expected {}, not {}", wanted, found));
}

Expression ExpressionParser::expression() {
    Expression test = binary(1);
    if (!accept("?"))
        return test;
    Expression yes = expression();
    expect(":");
    // Recursing here groups to the right: `a ? b : c ? d : e` is `a ? b : (c ? d : e)`.
    return choice(std::move(test), std::move(yes), expression());
}

// Takes operators that bind at least as tightly as `lowestRank`, which must be 1 or more, since
// rank 0 is what ends the loop.
Expression ExpressionParser::binary(int lowestRank) {
    Expression left = unary();
    for (int rank = rankOf(peek()); rank >= lowestRank; rank = rankOf(peek())) {
        const Token& sign = next();
        // One rank higher leaves an equal operator to this loop, so `8 - 3 - 2` is 5 - 2 = 3,
        // while in `1 + 2 * 3` the right side takes all of `2 * 3`.
        Expression right = binary(rank + 1);
        // `a && b` becomes `a ? b : false`, and `a || b` becomes `a ? true : b`. A choice is not
        // folded, even between constants.
        if (sign.is("&&"))
            left = choice(std::move(left), std::move(right), literal(false, sign.place));
        else if (sign.is("||"))
            left = choice(std::move(left), literal(true, sign.place), std::move(right));
        else
            left = call(sign.text, sign.place, listOf(std::move(left), std::move(right)));
    }
    return left;
}

Expression ExpressionParser::unary() {
    if (!peek().is("-") && !peek().is("!"))
        return postfix();
    const Token& sign = next();
    // The operand count given to `findFunction` tells this minus from subtraction. An index binds
    // tighter, so `-a[0]` negates the element.
    return call(sign.text, sign.place, listOf(unary()));
}

Expression ExpressionParser::postfix() {
    Expression value = primary();
    // A space ends the value: `a[0]` is an index, but in `a [0]` the bracket is left for the
    // caller.
    while (!peek().afterSpace) {
        const Place& place = peek().place;
        Expression index;
        if (accept("[")) {
            index = expression();
            expect("]");
        } else if (accept(".")) {
            if (!peek().is("x") && !peek().is("y") && !peek().is("z"))
                failExpecting("x, y or z");
            // `.y` is the index 'y' - 'x' = 1.
            index = literal(next().text[0] - 'x', place);
        } else {
            break;
        }
        value = call("[]", place, listOf(std::move(value), std::move(index)));
    }
    return value;
}

Expression ExpressionParser::primary() {
    const Place& place = peek().place;
    switch (peek().kind) {
    case Token::Kind::number: return literal(readNumber(next()), place);
    case Token::Kind::color: return literal(readColor(next()), place);
    case Token::Kind::string: return literal(std::string(next().text), place);
    case Token::Kind::word: return word(next());
    default:
        if (!peek().is("(") && !peek().is("["))
            failExpecting("a value");
        return bracketed(next());
    }
}

Expression ExpressionParser::word(const Token& token) {
    if (token.is("true") || token.is("false"))
        return literal(token.is("true"), token.place);
    // The bracket must touch the name here too, so `f (x)` reads as the variable `f`.
    if (peek().afterSpace || !accept("("))
        return {.kind = Kind::variable, .place = token.place, .name = token.text};
    std::vector<Expression> arguments;
    readItems(arguments, ")");
    return call(token.text, token.place, std::move(arguments));
}

Expression ExpressionParser::bracketed(const Token& opening) {
    const std::string_view closing = opening.is("(") ? ")" : "]";
    Expression list{.kind = Kind::list, .place = opening.place};
    if (accept(closing))
        return list;

    Expression first = expression();
    // Round brackets about one value only group it, while `[a]` and `(a,)` are lists of one.
    if (opening.is("(") && accept(")"))
        return first;
    list.operands.reserve(3);
    list.operands.push_back(std::move(first));
    // Operand 0 is the value to work out for each item, and operand 1 the list. The value is
    // parsed before the name is known, so there the name is an ordinary variable.
    if (accept("for")) {
        list.kind = Kind::comprehension;
        list.name = expectWord();
        expect("in");
        list.operands.push_back(expression());
        expect(closing);
        return list;
    }
    readItems(list.operands, closing);
    return folded(std::move(list));
}

// When `items` already holds the first one, a comma must come next. A comma just before the
// closing bracket is allowed; a missing one, as in `f(1 2)`, ends the loop and fails at `expect`.
void ExpressionParser::readItems(std::vector<Expression>& items, std::string_view closing) {
    while ((items.empty() || accept(",")) && !peek().is(closing))
        items.push_back(expression());
    expect(closing);
}

} // namespace platform::model
