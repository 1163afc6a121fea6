// The figures that vale-server-bench prints: one a line, named and with their units, and a column for each server
// measured, so that two servers read side by side.
#pragma once

#include <string>
#include <vector>

/// The value that `share` of them do not exceed, by nearest rank; 0 for none.
double percentile(std::vector<double> values, double share);
/// "0.012 s"
std::string seconds(double value);
std::string countOf(std::size_t part, std::size_t whole);

/// Later titles and figures go to the next column. Every server's case gives the same figures in the same order.
void startColumn(const std::string& heading);
void printTitle(const std::string& title);
void printFigure(const std::string& name, const std::string& value);
/// Prints the table of all columns so far.
void printColumns();
