/*
 * Turns JSON text into a tree, expands the tree against a set of variables, and reads single
 * values with type checks that throw. Expansion is recursive: a list or object asks passesOf how
 * many copies each of its values needs, then expands each copy with that copy's variables. The
 * readers that take a key find it through member and convert what they find, or use the fallback.
 * Lists of items and entries hold pointers into the tree, so the document must outlive them
 * unchanged.
 */
#include "bake/core/Json.h"

#include <rapidjson/error/en.h>

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

using Allocator = JsonDocument::AllocatorType;

// A text that begins and ends with a brace may become a number: "{w/2}" with w=100 gives the
// integer 50, while a plain "50" stays a string.
Json expandText(std::string_view source, const Variables& variables, Allocator& allocator)
{
    const std::string text = fillHoles(source, variables);
    if (source.starts_with('{') && source.ends_with('}')) {
        if (const auto number = asNumber(text)) {
            return *number == std::floor(*number) ? Json(static_cast<std::int64_t>(*number)) : Json(*number);
        }
    }
    return {text.c_str(), allocator};
}

Json expand(const Json& source, const Variables& variables, Allocator& allocator)
{
    if (source.IsString()) {
        return expandText(source.GetString(), variables, allocator);
    }
    if (source.IsArray()) {
        Json list(rapidjson::kArrayType);
        for (const Json& item : source.GetArray()) {
            // Copies land in the same list: an item with "for": "i=1..3" adds three elements, and
            // one whose "if" gives 0 adds none.
            for (const Variables& pass : passesOf(item, variables)) {
                list.PushBack(expand(item, pass, allocator), allocator);
            }
        }
        return list;
    }
    if (!source.IsObject()) {
        return {source, allocator};
    }
    Json object(rapidjson::kObjectType);
    for (const auto& entry : entriesOf(source)) {
        // These keys steer passesOf, which the holder of an object calls before expanding it. On
        // the outermost source they are dropped without being applied.
        if (entry.first == "for" || entry.first == "if" || entry.first == "with") {
            continue;
        }
        within(entry.first, [&] {
            for (const Variables& pass : passesOf(*entry.second, variables)) {
                // The name is filled for each pass as well, so a member "slot{i}" that repeats
                // over i=1..2 gives slot1 and slot2.
                object.AddMember(Json(fillHoles(entry.first, pass).c_str(), allocator),
                                 expand(*entry.second, pass, allocator), allocator);
            }
        });
    }
    return object;
}

} // namespace

JsonDocument readJson(const Path& file)
{
    const std::string text = readFile(file);
    JsonDocument document;
    document.Parse<rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag>(text.c_str());
    if (document.HasParseError()) {
        throw Error("line " + std::to_string(lineAt(text, document.GetErrorOffset())) + ": " +
                    rapidjson::GetParseError_En(document.GetParseError()));
    }
    if (!document.IsObject()) {
        throw Error("must hold an object");
    }
    return document;
}

JsonDocument expandJson(const Json& source, const Variables& variables)
{
    JsonDocument document;
    Json expanded = expand(source, variables, document.GetAllocator());
    // Swapping moves only the root value, not its memory. That works because the tree was built
    // with this document's own allocator.
    static_cast<Json&>(document).Swap(expanded);
    return document;
}

// Works in source order and overwrites, so an entry can use those before it: "a": 2, "b": "{a*3}"
// sets b to 6.
void addVariables(const Json& with, Variables& variables)
{
    for (const auto& [name, value] : entriesOf(with)) {
        std::string text = fillHoles(textOf(*value), variables);
        variables[name] = std::move(text);
    }
}

// The loops come first, then "with", then "if", so a condition can use the variables of both.
// Looping i=1..3 with the condition "i!=2" leaves the passes 1 and 3. The result may be empty.
std::vector<Variables> passesOf(const Json& source, const Variables& variables)
{
    if (!source.IsObject()) {
        return {variables};
    }
    std::vector<Variables> passes;
    for (Variables& pass : loopPasses(textAt(source, "for"), variables)) {
        if (const Json* with = member(source, "with")) {
            addVariables(*with, pass);
        }
        if (evaluate(fillHoles(textAt(source, "if", "1"), pass), pass) != 0) {
            passes.push_back(std::move(pass));
        }
    }
    return passes;
}

const Json* member(const Json& object, const char* key)
{
    if (!object.IsObject()) {
        throw Error("an object is expected");
    }
    const auto found = object.FindMember(key);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

void allowKeys(const Json& object, std::initializer_list<std::string_view> keys)
{
    for (const auto& [key, value] : entriesOf(object)) {
        if (std::ranges::find(keys, key) == keys.end()) {
            throw Error("unknown key '" + key + "'");
        }
    }
}

// Numbers are rounded to three decimals on the way, which numberOf avoids by reading them
// directly. Null, lists and objects throw.
std::string textOf(const Json& value)
{
    if (value.IsString()) {
        return value.GetString();
    }
    if (value.IsBool()) {
        return value.GetBool() ? "1" : "0";
    }
    if (!value.IsNumber()) {
        throw Error("a text is expected");
    }
    return formatNumber(value.GetDouble());
}

double numberOf(const Json& value)
{
    return value.IsNumber() ? value.GetDouble() : toNumber(textOf(value));
}

std::array<double, 2> pairOf(const Json& value)
{
    if (!value.IsArray()) {
        return {numberOf(value), numberOf(value)};
    }
    if (value.Size() != 2) {
        throw Error("two numbers are expected");
    }
    return {numberOf(value[0]), numberOf(value[1])};
}

// Text other than "true" and "false" must be a number, or toNumber throws.
bool flagOf(const Json& value)
{
    const std::string text = textOf(value);
    return text == "true" || (text != "false" && toNumber(text) != 0);
}

std::string textAt(const Json& object, const char* key, const std::string& fallback)
{
    const Json* value = member(object, key);
    return value ? within(key, [&] { return textOf(*value); }) : fallback;
}

double numberAt(const Json& object, const char* key, double fallback)
{
    const Json* value = member(object, key);
    return value ? within(key, [&] { return numberOf(*value); }) : fallback;
}

std::array<double, 2> pairAt(const Json& object, const char* key, std::array<double, 2> fallback)
{
    const Json* value = member(object, key);
    return value ? within(key, [&] { return pairOf(*value); }) : fallback;
}

std::vector<const Json*> itemsAt(const Json& object, const char* key)
{
    std::vector<const Json*> items;
    const Json* value = member(object, key);
    if (value && value->IsArray()) {
        for (const Json& item : value->GetArray()) {
            items.push_back(&item);
        }
    } else if (value) {
        items.push_back(value);
    }
    return items;
}

std::vector<std::pair<std::string, const Json*>> entriesOf(const Json& object)
{
    if (!object.IsObject()) {
        throw Error("an object is expected");
    }
    std::vector<std::pair<std::string, const Json*>> entries;
    for (const auto& entry : object.GetObject()) {
        entries.emplace_back(entry.name.GetString(), &entry.value);
    }
    return entries;
}

std::vector<std::pair<std::string, const Json*>> entriesAt(const Json& object, const char* key)
{
    const Json* value = member(object, key);
    if (!value) {
        return {};
    }
    return within(key, [&] { return entriesOf(*value); });
}

void writeNumber(JsonWriter& writer, double number)
{
    const std::string text = formatNumber(number);
    // Written raw because the writer's own Double would put 50 as 50.0.
    writer.RawValue(text.c_str(), text.size(), rapidjson::kNumberType);
}

} // namespace bake
