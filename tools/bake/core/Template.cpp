/*
 * Evaluates arithmetic held in text and uses it to fill holes and unroll loops. fillHoles finds
 * each hole and passes it to holeValue, which looks up a variable, evaluates an expression or
 * picks from a list of choices. loopPasses uses the same functions to turn a loop description into
 * one set of variables per pass. Variables are stored as text and become numbers only when an
 * expression reads them.
 */
#include "bake/core/Template.h"

#include "bake/core/Files.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace bake {

namespace {

// A recursive descent parser that computes as it reads, with comparison, sum, product and term in
// rising order of precedence. m_rest is the unread part, and m_text is kept whole for messages and
// the random seed. Both are views, so the text must outlive the object.
class Expression {
public:
    Expression(std::string_view text, const Variables& variables) : m_text(text), m_rest(text), m_variables(variables)
    {
    }

    double value()
    {
        const double result = comparison();
        skipSpaces();
        // Leftover text is an error, as is a division by zero, which yields an infinity or a NaN.
        if (!m_rest.empty() || !std::isfinite(result)) {
            fail("cannot be worked out");
        }
        return result;
    }

private:
    [[noreturn]] void fail(const std::string& reason) const { throw Error("{" + std::string(m_text) + "} " + reason); }

    void skipSpaces() { m_rest.remove_prefix(std::min(m_rest.find_first_not_of(' '), m_rest.size())); }

    bool take(std::string_view token)
    {
        skipSpaces();
        if (!m_rest.starts_with(token)) {
            return false;
        }
        m_rest.remove_prefix(token.size());
        return true;
    }

    void closeBracket()
    {
        if (!take(")")) {
            fail("lacks a )");
        }
    }

    // Gives 1 or 0 for a comparison, else the plain sum. Only one comparison fits at each bracket
    // level: in "1<2<3" the second "<" is left over and value rejects it.
    double comparison()
    {
        const double left = sum();
        const bool equal = take("==");
        if (equal || take("!=")) {
            return (left == sum()) == equal ? 1 : 0;
        }
        const bool less = take("<");
        if (less || take(">")) {
            const bool orEqual = take("=");
            const double right = sum();
            // Equal sides depend only on the "=". Otherwise 3>2 has less false and 3<2 false,
            // which agree, so the result is 1.
            return (left == right ? orEqual : (left < right) == less) ? 1 : 0;
        }
        return left;
    }

    double sum()
    {
        for (double result = product();;) {
            if (take("+")) {
                result += product();
            } else if (take("-")) {
                result -= product();
            } else {
                return result;
            }
        }
    }

    double product()
    {
        for (double result = term();;) {
            if (take("*")) {
                result *= term();
            } else if (take("/")) {
                result /= term();
            } else if (take("%")) {
                result = std::fmod(result, term());
            } else {
                return result;
            }
        }
    }

    double term()
    {
        if (take("-")) {
            return -term();
        }
        if (take("(")) {
            const double inner = comparison();
            closeBracket();
            return inner;
        }
        const auto end =
            std::ranges::find_if(m_rest, [](unsigned char c) { return !std::isalnum(c) && c != '_' && c != '.'; });
        const std::string word(m_rest.begin(), end);
        m_rest.remove_prefix(word.size());
        // Numbers are tried before names, so "1e3" is 1000. The sign in "1e-3" ends the word,
        // leaving "1e", which is then looked up as a variable.
        if (const auto number = asNumber(word)) {
            return *number;
        }
        if (take("(")) {
            return call(word);
        }
        const auto variable = m_variables.find(word);
        if (variable == m_variables.end()) {
            fail("has no variable '" + word + "'");
        }
        // The value must be a plain number; a variable that holds "2+3" is not evaluated.
        return toNumber(variable->second);
    }

    double call(const std::string& function)
    {
        constexpr double kRadians = std::numbers::pi / 180;
        const double first = comparison();
        // A missing second argument counts as 0, so min(5) is 0.
        const double second = take(",") ? comparison() : 0;
        closeBracket();
        // All the results are computed before the name is matched, except rand, whose seed needs a
        // fingerprint. Angles are in degrees.
        const std::array<std::pair<std::string_view, double>, 7> results{{
            {"floor", std::floor(first)},
            {"abs", std::abs(first)},
            {"min", std::min(first, second)},
            {"max", std::max(first, second)},
            {"sin", std::sin(first * kRadians)},
            {"cos", std::cos(first * kRadians)},
            {"rand", function == "rand" ? std::lerp(first, second, chance()) : 0},
        }};
        for (const auto& [name, result] : results) {
            if (name == function) {
                return result;
            }
        }
        fail("has no function '" + function + "'");
    }

    /// From 0 to 1, settled by the expression and the variables alone, so that baking twice gives the same files.
    double chance() const
    {
        // The unread rest makes two calls in one expression differ: in "rand(0,9)+rand(0,9)" the
        // first still has "+rand(0,9)" ahead of it, the second nothing.
        std::string seed = std::string(m_text) + std::string(m_rest);
        for (const auto& [name, value] : m_variables) {
            seed += name + value;
        }
        // Four hex digits span 0 to 65535, so both 0 and 1 can come out.
        return std::stoi(fingerprint(seed).substr(0, 4), nullptr, 16) / 65535.0;
    }

    std::string_view m_text;
    std::string_view m_rest;
    const Variables& m_variables;
};

// Choices count from 1: "i|red|green|blue" with i=2 drops the index to 1 at red and to 0 at green,
// which is returned. Fractions are cut off, and an index below 1 or past the last choice throws.
std::string pick(std::string_view hole, const Variables& variables)
{
    std::string_view rest = hole;
    auto index = static_cast<int>(evaluate(hole.substr(0, hole.find('|')), variables));
    for (auto bar = rest.find('|'); bar != std::string_view::npos; bar = rest.find('|')) {
        rest.remove_prefix(bar + 1);
        if (--index == 0) {
            return std::string(rest.substr(0, rest.find('|')));
        }
    }
    throw Error("{" + std::string(hole) + "} has no such choice");
}

std::string holeValue(std::string_view hole, const Variables& variables)
{
    // A bare name gives the variable's text untouched, so it may hold words such as "left".
    // Anything computed is rounded to three decimals: "1/3" gives 0.333.
    if (const auto variable = variables.find(hole); variable != variables.end()) {
        return variable->second;
    }
    return hole.find('|') == std::string_view::npos ? formatNumber(evaluate(hole, variables)) : pick(hole, variables);
}

std::vector<std::string> loopValues(std::string_view list, const Variables& variables)
{
    std::vector<std::string> values;
    // "1..3,7" gives 1, 2, 3 and 7. Commas split the list first, so a bound that needs one, as in
    // min(a,b), must stand in a hole.
    for (const std::string& item : split(fillHoles(list, variables), ",")) {
        const auto dots = item.find("..");
        if (dots == std::string::npos) {
            values.push_back(item);
            continue;
        }
        const auto last = static_cast<int>(evaluate(item.substr(dots + 2), variables));
        // A range whose end lies below its start gives no values, and so no passes.
        for (auto value = static_cast<int>(evaluate(item.substr(0, dots), variables)); value <= last; ++value) {
            values.push_back(std::to_string(value));
        }
    }
    return values;
}

} // namespace

double evaluate(std::string_view expression, const Variables& variables)
{
    return Expression(expression, variables).value();
}

std::string fillHoles(std::string_view text, const Variables& variables)
{
    // Innermost first, so that a pick's choices may hold holes themselves.
    std::string result;
    // Where each open hole starts in the result, which doubles as the stack of unfinished text.
    // With w=10 and i=1, "{i|{w/2}|0}" first becomes the hole "i|5|0" and then 5. Every choice is
    // therefore filled, even one that is not picked.
    std::vector<std::size_t> openings;
    for (const char c : text) {
        if (c == '{') {
            openings.push_back(result.size());
        } else if (c == '}' && !openings.empty()) {
            const std::string value = holeValue(std::string_view(result).substr(openings.back()), variables);
            result.resize(openings.back());
            result += value;
            openings.pop_back();
        } else {
            // A closing brace with no opening one also lands here and stays as text.
            result += c;
        }
    }
    if (!openings.empty()) {
        throw Error("\"" + std::string(text) + "\" lacks a }");
    }
    return result;
}

std::vector<Variables> loopPasses(std::string_view loops, const Variables& variables)
{
    std::vector<Variables> passes{variables};
    for (const std::string& loop : split(loops)) {
        const auto equals = loop.find('=');
        if (equals == std::string::npos) {
            throw Error("a repeat is written like i=1..5, not " + loop);
        }
        std::vector<Variables> inner;
        // Each loop is worked out once per pass so far, so it can use earlier variables: "row=1..2
        // col=1..row" gives (1,1), (2,1) and (2,2). The first loop varies slowest.
        for (const Variables& pass : passes) {
            for (const std::string& value : loopValues(loop.substr(equals + 1), pass)) {
                inner.emplace_back(pass)[loop.substr(0, equals)] = value;
            }
        }
        passes = std::move(inner);
    }
    return passes;
}

std::vector<std::string> split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> pieces;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::optional<double> asNumber(std::string_view text)
{
    double number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be consumed, so "12px" and an empty text are not numbers.
    if (failure != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

double toNumber(std::string_view text)
{
    if (const auto number = asNumber(text)) {
        return *number;
    }
    throw Error("'" + std::string(text) + "' is not a number");
}

std::vector<double> toNumbers(std::string_view text)
{
    std::vector<double> numbers;
    for (const std::string& word : split(text, " ,")) {
        numbers.push_back(toNumber(word));
    }
    return numbers;
}

std::string formatNumber(double number)
{
    std::string text = std::to_string(std::round(number * 1000) / 1000);
    // to_string writes six decimals, so the zeros of 100.000000 are cut back to the point and 100
    // stays whole.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    // A small negative such as -0.0001 rounds to minus zero.
    return text == "-0" ? "0" : text;
}

} // namespace bake
