/*
 * Cuts a source text into tokens in a single pass. `run` skips space, notes the place and lets
 * `read` choose the kind of token by its first character, until the end of the text gives the
 * closing `fileEnd`. The position, line and bracket depth are shared by the methods, and the depth
 * decides whether a line end counts as space or as a token.
 */
#include "platform/model/Lexer.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <array>

namespace platform::model {
namespace {

constexpr std::array<std::string_view, 7> kPairedSymbols{"==", "!=", "<=", ">=", "&&", "||", ".."};
constexpr std::string_view kSingleSymbols = "(),=-*{}[]+/.%<>!?:";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || isDigit(c);
}

class Lexer {
public:
    explicit Lexer(const Source& source) : source_(source), text_(source.text) {}

    std::vector<Token> run() {
        std::vector<Token> tokens;
        do {
            const std::size_t before = at_;
            skipSpace();
            Token& token = tokens.emplace_back();
            token.place = place();
            // Whatever was skipped counts as space here, including a comment or a line end inside
            // brackets.
            token.afterSpace = at_ != before;
            read(token);
        } while (tokens.back().kind != Token::Kind::fileEnd);
        return tokens;
    }

private:
    // Gives a null character past the end, so callers can look ahead without checking the length.
    char peek(std::size_t ahead = 0) const { return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0'; }
    Place place() const { return {&source_, line_, static_cast<int>(at_ - lineStart_) + 1}; }

    // Keeps the line count and line start right. `takeWhile` doesn't, so the tests given to it
    // must stop at a line end.
    void advance() {
        if (text_[at_++] == '\n') {
            ++line_;
            lineStart_ = at_;
        }
    }

    template <class Test>
    std::string_view takeWhile(Test test) {
        const std::size_t start = at_;
        while (at_ < text_.size() && test(text_[at_]))
            ++at_;
        return text_.substr(start, at_ - start);
    }

    void skipSpace() {
        for (bool continued = false;;) {
            const char c = peek();
            if (c == '/' && peek(1) == '/') {
                takeWhile([](char next) { return next != '\n'; });
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\\' || (c == '\n' && (continued || depth_ > 0))) {
                // A backslash joins the next line, even with spaces or a comment after it. Passing
                // that line end clears the flag, so one backslash joins just one line.
                continued = c == '\\' || (continued && c != '\n');
                advance();
            } else {
                return;
            }
        }
    }

    void read(Token& token) {
        const char c = peek();
        // Compares the position and not `c`, since a null character inside the text would look the
        // same.
        if (at_ == text_.size()) {
            token.kind = Token::Kind::fileEnd;
        } else if (c == '\n' || c == ';') {
            token.kind = Token::Kind::lineEnd;
            // Numbers are tried before words because word characters include digits: `x2` is one
            // word, but `2x` is a number and a word.
            advance();
        } else if (isDigit(c) || (c == '.' && isDigit(peek(1)))) {
            token.kind = Token::Kind::number;
            // A dot followed by another dot ends the number, so `1..5` gives 1, `..` and 5, while
            // `1.5` stays whole. `takeWhile` moves `at_` along, so `peek(1)` is the character
            // after `next`.
            token.text = takeWhile([this](char next) { return isDigit(next) || (next == '.' && peek(1) != '.'); });
        } else if (isWordCharacter(c)) {
            token.kind = Token::Kind::word;
            token.text = takeWhile(isWordCharacter);
        } else if (c == '#') {
            token.kind = Token::Kind::color;
            advance();
            token.text = takeWhile(isWordCharacter);
        } else if (c == '"') {
            readString(token);
        } else {
            readSymbol(token);
        }
    }

    // There are no escapes: a backslash is an ordinary character, and the next quote ends the
    // string. A line end or the end of the text before that is a fault, reported where the string
    // starts.
    void readString(Token& token) {
        token.kind = Token::Kind::string;
        advance();
        token.text = takeWhile([](char next) { return next != '"' && next != '\n'; });
        if (peek() != '"')
            token.place.fail("this string is never closed");
        advance();
    }

    void readSymbol(Token& token) {
        const char c = peek();
        // Pairs are tried first, or `<=` would come out as `<` and `=`. A lone `&` or `|` is a
        // fault, as neither is a single symbol.
        const bool paired = std::ranges::count(kPairedSymbols, text_.substr(at_, 2)) > 0;
        if (!paired && kSingleSymbols.find(c) == std::string_view::npos)
            token.place.fail(format("unexpected character '{}'", c));
        token.kind = Token::Kind::symbol;
        token.text = text_.substr(at_, paired ? 2 : 1);
        at_ += token.text.size();
        // Braces are left out on purpose of the count, so line ends inside a block still separate
        // its statements.
        depth_ += (c == '(' || c == '[') - (c == ')' || c == ']');
    }

    const Source& source_;
    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t lineStart_ = 0;
    int line_ = 1;
    // How many brackets are open.
    int depth_ = 0;
};

} // namespace

// The tokens hold views of the text and pointers to `source`, so it must outlive them and stay
// where it is.
std::vector<Token> tokenize(const Source& source) {
    return Lexer(source).run();
}

} // namespace platform::model
