#pragma once

#include "platform/model/Lexer.h"
#include "platform/model/Syntax.h"

namespace platform::model {

// Walks through a file's tokens and reads expressions from them. What has only literals in it becomes a literal.
class ExpressionParser {
public:
    explicit ExpressionParser(const Source& source) : tokens_(tokenize(source)) {}

    Expression expression();

    const Token& peek(std::size_t ahead = 0) const;
    const Token& next();
    // Passes the word or symbol if it comes next.
    bool accept(std::string_view spelling);
    void expect(std::string_view spelling);
    std::string_view expectWord();
    [[noreturn]] void failExpecting(std::string_view wanted) const;

private:
    Expression binary(int lowestRank);
    Expression unary();
    Expression postfix();
    Expression primary();
    Expression word(const Token& token);
    Expression bracketed(const Token& opening);
    void readItems(std::vector<Expression>& items, std::string_view closing);

    std::vector<Token> tokens_;
    std::size_t at_ = 0;
};

} // namespace platform::model
