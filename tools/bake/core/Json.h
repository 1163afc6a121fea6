// JSON sources: parsing, template expansion, and reading values with errors that name the key.
#pragma once

#include "bake/core/Files.h"
#include "bake/core/Template.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <initializer_list>

namespace bake {

using Json = rapidjson::Value;
using JsonDocument = rapidjson::Document;
using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

/// The root is always an object.
JsonDocument readJson(const Path& file);
/// A copy of `source` with its repeats, conditions and holes worked out.
JsonDocument expandJson(const Json& source, const Variables& variables = {});
/// The variables of each copy that `source` asks for with "for", "with" and "if".
std::vector<Variables> passesOf(const Json& source, const Variables& variables);
void addVariables(const Json& with, Variables& variables);

const Json* member(const Json& object, const char* key);
void allowKeys(const Json& object, std::initializer_list<std::string_view> keys);

std::string textOf(const Json& value);
double numberOf(const Json& value);
/// Two numbers, or one that stands for both.
std::array<double, 2> pairOf(const Json& value);
bool flagOf(const Json& value);

std::string textAt(const Json& object, const char* key, const std::string& fallback = {});
double numberAt(const Json& object, const char* key, double fallback);
std::array<double, 2> pairAt(const Json& object, const char* key, std::array<double, 2> fallback);
/// The items of a list, a lone value as one item, or nothing for an absent key.
std::vector<const Json*> itemsAt(const Json& object, const char* key);
std::vector<std::pair<std::string, const Json*>> entriesOf(const Json& object);
std::vector<std::pair<std::string, const Json*>> entriesAt(const Json& object, const char* key);

/// Whole numbers are written without a fraction.
void writeNumber(JsonWriter& writer, double number);

} // namespace bake
