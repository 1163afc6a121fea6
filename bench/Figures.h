// The figures that vale-server-bench prints: one a line, named and with their units, in the same order for any server,
// so that the output of two servers reads side by side.
#pragma once

#include <string>
#include <vector>

/// The value that `share` of them do not exceed, by nearest rank; 0 for none.
double percentile(std::vector<double> values, double share);
/// "0.012 s"
std::string seconds(double value);
std::string countOf(std::size_t part, std::size_t whole);

void printTitle(const std::string& title);
void printFigure(const std::string& name, const std::string& value);
