/*
 * Finds translated texts by scanning tokens rather than parsing C++. phrasesIn first learns from
 * the headers which functions take a label, then tokenizes each source again and hands it to
 * phrasesOfFile. That adds the file's own declarations and collects literals from two places: the
 * arguments of known functions and the statement after a marker. The headers must come first,
 * since a call may stand in a file that sorts before its header.
 */
#include "data/Phrases.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

namespace game {
namespace {

// Compared as a prefix, so more text may follow on the same line.
constexpr std::string_view kMarker = "// Translated later.";

// The positions of the arguments that are translated, by the function's name.
using Translators = std::map<std::string, std::set<std::size_t>>;

const Translators kTranslators = {
    {"locText", {0}},
    {"remark", {0}},
    {"askYesNo", {0, 1}},
    {"quitJob", {0, 1}},
};

struct Token {
    enum class Kind { word, literal, marker, sign };

    Kind kind;
    std::string text;

    // A sign is one character long, so `signs` works as a set of characters.
    bool isSign(std::string_view signs) const { return kind == Kind::sign && signs.find(text) != signs.npos; }
    // Gives 1 for an opening bracket, -1 for a closing one and 0 otherwise, so that a running sum
    // is the depth. Angle brackets do not count.
    int nesting() const { return isSign("([{") - isSign(")]}"); }
};
using Tokens = std::vector<Token>;

bool inWord(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Takes a string or character literal off the front of `rest`.
std::string takeQuoted(std::string_view& rest) {
    std::string text;
    std::size_t i = 1;
    // A literal that is never closed makes at() throw std::out_of_range.
    for (; rest.at(i) != rest.front(); ++i) {
        const bool escaped = rest[i] == '\\';
        i += escaped;
        // An escaped n becomes a line break, and another escaped character stands for itself, as
        // in \" for a quotation mark.
        text += escaped && rest.at(i) == 'n' ? '\n' : rest.at(i);
    }
    rest.remove_prefix(i + 1);
    return text;
}

Tokens tokenize(std::string_view rest) {
    using enum Token::Kind;
    Tokens tokens;
    while (!rest.empty()) {
        const char first = rest.front();
        std::size_t length = 1;
        if (first == '"' || first == '\'') {
            const std::string text = takeQuoted(rest);
            // Neighbouring literals join into one, as they do in C++. Ordinary comments leave no
            // token, so one between two literals does not part them. Character literals are
            // dropped.
            if (first == '"' && (tokens.empty() || tokens.back().kind != literal))
                tokens.push_back({literal, text});
            else if (first == '"')
                tokens.back().text += text;
            // takeQuoted has already moved `rest` on.
            continue;
        }
        if (rest.starts_with("//")) {
            // On a last line without a line break find gives npos, which min cuts to the length.
            length = std::min(rest.find('\n'), rest.size());
            if (rest.starts_with(kMarker))
                tokens.push_back({marker, ""});
        } else if (inWord(first)) {
            const bool number = std::isdigit(first);
            // The apostrophe in 1'000 belongs to the number and must not start a character
            // literal.
            while (length < rest.size() && (inWord(rest[length]) || (number && rest[length] == '\'')))
                ++length;
            tokens.push_back({word, std::string(rest.substr(0, length))});
        } else if (!std::isspace(static_cast<unsigned char>(first))) {
            tokens.push_back({sign, {first}});
        }
        rest.remove_prefix(length);
    }
    return tokens;
}

// What stands between the parenthesis at `open` and its partner, by argument, less what lies in further brackets.
std::vector<Tokens> argumentsAt(const Tokens& tokens, std::size_t open) {
    std::vector<Tokens> arguments(1);
    int depth = 1;
    // The depth changes before the test, so an opening bracket is left out but its partner is
    // kept: `(sizeOf("Part", 2), "Local")` gives `sizeOf )` and `"Local"`. An unclosed parenthesis
    // makes at() throw.
    for (std::size_t i = open + 1; (depth += tokens.at(i).nesting()) > 0; ++i) {
        if (depth == 1 && tokens[i].isSign(","))
            arguments.emplace_back();
        else if (depth == 1)
            arguments.back().push_back(tokens[i]);
    }
    return arguments;
}

// The name of the function, or of the lambda's variable, whose parentheses open at `open`.
std::string nameBefore(const Tokens& tokens, std::size_t open) {
    // For `addPart = [&](` the token before the parenthesis is "]", so the search goes back to "["
    // and takes the name before "=". A lambda without a variable gives "", which no word token
    // matches.
    if (!tokens[open - 1].isSign("]"))
        return tokens[open - 1].text;
    while (!tokens[open].isSign("["))
        --open;
    return tokens[open - 1].isSign("=") ? tokens[open - 2].text : "";
}

// Asking for a type as well as the name keeps a call that merely passes a variable `label` from
// looking like a declaration.
bool declaresLabel(const Tokens& parameter) {
    const auto has = [&](auto test) { return std::ranges::any_of(parameter, test, &Token::text); };
    return has([](const std::string& word) { return word.starts_with("string") || word == "char"; }) &&
           has([](const std::string& word) { return word == "label" || word.ends_with("Label"); });
}

Translators declaredIn(const Tokens& tokens) {
    Translators translators;
    // Starts at 1 because nameBefore reads the token before the parenthesis.
    for (std::size_t open = 1; open < tokens.size(); ++open) {
        if (!tokens[open].isSign("("))
            continue;
        const std::vector<Tokens> parameters = argumentsAt(tokens, open);
        for (std::size_t position = 0; position < parameters.size(); ++position)
            if (declaresLabel(parameters[position]))
                translators[nameBefore(tokens, open)].insert(position);
    }
    return translators;
}

// Not "", "icon-name", "object_name" or "ObjectName".
bool isWords(const std::string& text) {
    const auto hump = [](unsigned char a, unsigned char b) { return std::islower(a) && std::isupper(b); };
    if (text.empty() || text.find('_') != text.npos)
        return false;
    // A space is enough. Without one, "Row" passes, "icon-name" fails by its small first letter
    // and "ObjectName" by the capital after a small letter.
    return text.find(' ') != text.npos ||
           (!std::islower(static_cast<unsigned char>(text[0])) && std::ranges::adjacent_find(text, hump) == text.end());
}

void addMarked(const Tokens& tokens, std::size_t marker, std::set<std::string>& phrases) {
    int depth = 0;
    for (std::size_t i = marker + 1; i < tokens.size(); ++i) {
        depth += tokens[i].nesting();
        // The bracket is counted first, so in `= {{"Row"}};` the inner brace leaves depth 1 and
        // the outer one ends the search at 0. A negative depth means that the enclosing block has
        // closed.
        if (depth <= 0 && tokens[i].isSign(";}"))
            return;
        if (tokens[i].kind == Token::Kind::literal && isWords(tokens[i].text))
            phrases.insert(tokens[i].text);
    }
}

void addArguments(const std::vector<Tokens>& arguments, const std::set<std::size_t>& positions,
                  std::set<std::string>& phrases) {
    // A call may leave out a defaulted label, hence the bounds check. Both branches of a
    // conditional count, and blank literals do not.
    for (const std::size_t position : positions)
        if (position < arguments.size())
            for (const Token& token : arguments[position])
                if (token.kind == Token::Kind::literal && token.text.find_first_not_of(' ') != token.text.npos)
                    phrases.insert(token.text);
}

std::set<std::string> phrasesOfFile(const Tokens& tokens, const Translators& shared) {
    Translators translators = declaredIn(tokens);
    // insert keeps existing keys, so the file's own declaration of a name wins over the shared
    // one.
    translators.insert(shared.begin(), shared.end());

    std::set<std::string> phrases;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Kind::marker)
            addMarked(tokens, i, phrases);
        else if (tokens[i].kind == Token::Kind::word && tokens[i + 1].isSign("(") &&
                 translators.contains(tokens[i].text))
            addArguments(argumentsAt(tokens, i + 1), translators.at(tokens[i].text), phrases);
    }
    return phrases;
}

} // namespace

std::map<std::string, std::string> phrasesIn(const Sources& sources) {
    Translators shared = kTranslators;
    for (const auto& [path, code] : sources)
        if (path.ends_with(".h"))
            shared.merge(declaredIn(tokenize(code)));

    std::map<std::string, std::string> phrases;
    for (const auto& [path, code] : sources)
        for (const std::string& phrase : phrasesOfFile(tokenize(code), shared))
            phrases.try_emplace(phrase, path);
    return phrases;
}

} // namespace game
