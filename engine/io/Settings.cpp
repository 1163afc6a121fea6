/*
 * Keeps settings as texts in a map, loaded once from a JSON object of strings and written back
 * whole after each change. The typed getters and setters convert to and from those texts, and the
 * setters all end in setString(), which saves. A missing file simply gives empty settings, while a
 * damaged one is moved aside so that the next save does not overwrite it.
 */
#include "engine/io/Settings.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>

#include <charconv>
#include <filesystem>
#include <utility>

namespace engine {
namespace {

/// Moves a damaged file aside, over the copy of an earlier damage: only the latest one is worth looking into.
void setAside(const std::string& path)
{
    std::error_code error;
    const std::string aside = path + ".damaged";
    std::filesystem::rename(path, aside, error);
    // Copies numbered from 2 up hold older damage, and go too.
    for (int number = 2; std::filesystem::remove(format("%s.damaged%d", path.c_str(), number), error);) {
        ++number;
    }
    log("the settings were damaged; they are kept as %s", aside.c_str());
}

} // namespace

Settings::Settings(std::string path) : m_path(std::move(path))
{
    if (const auto json = readFile(m_path); json && !parse(*json)) {
        // parse() may have stored some values before it met the bad one.
        m_values.clear();
        setAside(m_path);
    }
}

bool Settings::getBool(std::string_view key, bool fallback) const
{
    const auto found = m_values.find(key);
    // The fallback serves only an absent key; a stored text other than "true", such as "1", reads
    // as false.
    return found == m_values.end() ? fallback : found->second == "true";
}

int Settings::getInt(std::string_view key, int fallback) const
{
    const std::string text = getString(key);
    // On failure from_chars() leaves its target alone, so an absent key, "abc" or a number out of
    // range gives the fallback. Trailing text is ignored: "12px" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::string(fallback) : found->second;
}

void Settings::setBool(std::string_view key, bool value)
{
    setString(key, value ? "true" : "false");
}

void Settings::setInt(std::string_view key, int value)
{
    setString(key, std::to_string(value));
}

void Settings::setString(std::string_view key, std::string_view value)
{
    // Setting the value that is already there costs no write to disk.
    if (const auto found = m_values.find(key); found != m_values.end() && found->second == value) {
        return;
    }
    m_values.insert_or_assign(std::string(key), value);
    save();
}

bool Settings::parse(const std::string& json)
{
    rapidjson::Document document;
    // The iterative parser keeps deeply nested input from using up the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (document.HasParseError() || !document.IsObject()) {
        return false;
    }
    // Through const iterators: the library's mutable member iterators compare ambiguously in C++20.
    for (const auto& [key, value] : std::as_const(document).GetObject()) {
        // Numbers and booleans are stored as texts too, 7 as "7", so any other type marks the
        // whole file as damaged.
        if (!value.IsString()) {
            return false;
        }
        // When a name comes twice, the first value stays.
        m_values.emplace(key.GetString(), std::string(value.GetString(), value.GetStringLength()));
    }
    return true;
}

void Settings::save() const
{
    rapidjson::StringBuffer json;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(json);
    writer.StartObject();
    for (const auto& [key, value] : m_values) {
        writer.Key(key.c_str());
        writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    }
    writer.EndObject();
    // After a failure the values remain in memory, and the next change tries to write them all
    // again.
    if (!replaceFile(m_path, {json.GetString(), json.GetSize()})) {
        log("could not write %s", m_path.c_str());
    }
}

} // namespace engine
