/*
 * Reads a model file into definitions by recursive descent, on top of the tokens and expressions
 * of ExpressionParser. A file is a row of definitions; a model or piece holds a block, a block
 * holds statements, and these may hold blocks again. Line ends separate statements, so each reader
 * has to stop at them or skip them on purpose. The same attribute reader serves headings, calls
 * and parseArguments.
 */
#include "platform/model/Parser.h"

#include "platform/model/ExpressionParser.h"

#include <algorithm>

namespace platform::model {
namespace {

using Kind = Statement::Kind;

// Words that are never taken for a statement's first value.
constexpr std::string_view kFlags[]{"matte",    "glossy", "glowing", "flat",   "smooth",
                                    "twosided", "hidden", "open",    "closed", "centered"};

constexpr std::pair<std::string_view, Kind> kKeywords[]{
    {"group", Kind::group},       {"mirror", Kind::mirror}, {"repeat", Kind::repeat}, {"node", Kind::node},
    {"children", Kind::children}, {"loft", Kind::loft},     {"ring", Kind::ring},
};

class Parser : ExpressionParser {
public:
    using ExpressionParser::ExpressionParser;

    std::vector<Definition> file() {
        std::vector<Definition> definitions;
        for (skipLineEnds(); peek().kind != Token::Kind::fileEnd; skipLineEnds())
            definitions.push_back(definition());
        return definitions;
    }

    // Reads named values, bare values and flags, with optional commas. In `box 1, 2 glossy`, 1 may
    // stand first without a name, 2 may follow because of the comma, and glossy comes without one,
    // so it becomes glossy = true.
    std::vector<Argument> arguments() {
        std::vector<Argument> list;
        for (; !atStatementEnd() && !peek().is("{"); accept(",")) {
            const Token& first = peek();
            const bool word = first.kind == Token::Kind::word;
            // Further bare values need a comma and a bare value before them; after a named one or
            // a flag they are refused.
            const bool valueMayFollow = list.empty() || (list.back().name.empty() && afterComma_);
            if (word && peek(1).is("=")) {
                next();
                // The first next passes the name, the second the equals sign.
                next();
                list.push_back({first.text, first.place, expression()});
            } else if (valueMayFollow && !(word && list.empty() && std::ranges::count(kFlags, first.text))) {
                list.push_back({{}, first.place, expression()});
            } else if (word) {
                list.push_back({next().text, first.place, {.place = first.place, .value = true}});
            } else {
                failExpecting("an attribute");
            }
            // Noted now because the loop's own step takes the comma away. It is not read while the
            // list is empty, so a value from an earlier call does no harm.
            afterComma_ = peek().is(",");
        }
        return list;
    }

private:
    // The end is only looked at, not taken. A closing brace counts, so a block may close on the
    // line of its last statement.
    bool atStatementEnd() const {
        return peek().kind == Token::Kind::lineEnd || peek().kind == Token::Kind::fileEnd || peek().is("}");
    }

    void skipLineEnds() {
        while (peek().kind == Token::Kind::lineEnd)
            next();
    }

    Definition definition() {
        Definition result;
        result.place = peek().place;
        if (accept("let")) {
            result.kind = Definition::Kind::constant;
            result.name = expectWord();
            expect("=");
            result.expression = expression();
            return result;
        }
        if (accept("piece"))
            result.kind = Definition::Kind::piece;
        else if (!accept("model"))
            failExpecting("'model', 'piece' or 'let'");
        result.name = peek().kind == Token::Kind::string ? next().text : expectWord();
        if (accept("("))
            result.parameters = parameters();

        // The whole block goes into a single statement, which also carries the attributes written
        // in the heading.
        Statement& group = result.body.statements.emplace_back();
        group.place = result.place;
        group.name = result.name;
        group.arguments = arguments();
        group.body = block();
        return result;
    }

    std::vector<Parameter> parameters() {
        std::vector<Parameter> list;
        // Allows empty brackets and a comma after the last parameter. Without a comma between two,
        // the loop ends and the bracket expected below is missed.
        while ((list.empty() || accept(",")) && !peek().is(")")) {
            list.push_back({expectWord(), {}});
            if (accept("="))
                list.back().fallback = expression();
        }
        expect(")");
        return list;
    }

    Block block() {
        // Kept from before the block, so that the error points at the brace that was left open
        // rather than at the end of the file.
        const Place& opening = peek().place;
        expect("{");
        Block result;
        for (skipLineEnds(); !accept("}"); skipLineEnds()) {
            if (peek().kind == Token::Kind::fileEnd)
                opening.fail("this '{' is never closed");
            result.statements.push_back(statement());
        }
        return result;
    }

    Statement statement() {
        Statement result;
        result.place = peek().place;
        result.name = expectWord();
        if (result.name == "let")
            readLet(result);
        else if (result.name == "if")
            readCondition(result);
        else if (result.name == "for")
            readLoop(result);
        else
            readCall(result);
        return result;
    }

    void readValue(Statement& statement) { statement.arguments.push_back({{}, peek().place, expression()}); }

    void readLet(Statement& let) {
        let.kind = Kind::let;
        let.name = expectWord();
        expect("=");
        readValue(let);
        // Without this check the rest of the line would be read as a new statement.
        if (!atStatementEnd())
            failExpecting("the end of the line");
    }

    void readCondition(Statement& condition) {
        condition.kind = Kind::condition;
        readValue(condition);
        condition.body = block();
        // Lets else stand on a line of its own. If there is none, the skipped line ends are not
        // missed, as block skips them too.
        skipLineEnds();
        if (!accept("else"))
            return;
        // An else-if becomes one nested condition, so a chain of them grows inward through
        // otherwise.
        if (peek().is("if"))
            condition.otherwise.statements.push_back(statement());
        else
            condition.otherwise = block();
    }

    void readLoop(Statement& loop) {
        loop.kind = Kind::loop;
        loop.name = expectWord();
        // With two names the first is the index: `for i, x in list` has indexName i and name x.
        if (accept(",")) {
            loop.indexName = loop.name;
            loop.name = expectWord();
        }
        expect("in");
        readValue(loop);
        loop.body = block();
    }

    void readCall(Statement& call) {
        const auto keyword = std::ranges::find(kKeywords, call.name, &std::pair<std::string_view, Kind>::first);
        call.kind = keyword == std::end(kKeywords) ? Kind::piece : keyword->second;
        call.arguments = arguments();
        // The brace must be on the same line, because a line end finishes the statement.
        if (peek().is("{"))
            call.body = block();
    }

    bool afterComma_ = false;
};

} // namespace

std::vector<Definition> parse(const Source& source) {
    return Parser(source).file();
}

std::vector<Argument> parseArguments(const Source& source) {
    return Parser(source).arguments();
}

} // namespace platform::model
