// The repeats and {holes} that all source formats share; docs/content.md describes them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Variables = std::map<std::string, std::string, std::less<>>;

double evaluate(std::string_view expression, const Variables& variables);
std::string fillHoles(std::string_view text, const Variables& variables);
/// One set of variables for each pass of `loops`, such as "row=0..2 side=left,right". No loops give one pass.
std::vector<Variables> loopPasses(std::string_view loops, const Variables& variables);

/// The non-empty pieces of `text` between any of the `separators`.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");
std::optional<double> asNumber(std::string_view text);
double toNumber(std::string_view text);
std::vector<double> toNumbers(std::string_view text);
/// To three decimals, without trailing zeros.
std::string formatNumber(double number);

} // namespace bake
