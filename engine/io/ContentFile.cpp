/*
 * Loads XML and JSON content and reports files that are missing or malformed. readJson parses the
 * whole file, then hands its root to a callback that walks it through JsonView. The accessors
 * throw MalformedContent for a value of the wrong kind, and readJson turns that into a report and
 * a false result. A view points into the document and at its parent view, so it must not outlive
 * either.
 */
#include "engine/io/ContentFile.h"

#include "engine/Services.h"
#include "engine/core/Log.h"

#include <rapidjson/error/en.h>

#include <algorithm>
#include <optional>

namespace engine {
namespace {

std::optional<std::string> readOrReport(std::string_view file)
{
    auto bytes = files().read(file);
    if (!bytes) {
        reportMissing("file", file);
    }
    return bytes;
}

void reportSyntaxError(std::string_view file, std::string_view bytes, std::size_t offset, const char* problem)
{
    const auto line = std::ranges::count(bytes.substr(0, offset), '\n') + 1;
    reportMalformed(file, format("line %td: %s", line, problem));
}

} // namespace

bool loadXml(std::string_view file, pugi::xml_document& document)
{
    const auto bytes = readOrReport(file);
    if (!bytes) {
        return false;
    }
    // The parser works on its own copy, so the document stays valid after the bytes are gone.
    const pugi::xml_parse_result result = document.load_buffer(bytes->data(), bytes->size());
    if (!result) {
        reportSyntaxError(file, *bytes, static_cast<std::size_t>(result.offset), result.description());
    }
    return result;
}

bool readJson(std::string_view file, const std::function<void(const JsonView&)>& read)
{
    const auto bytes = readOrReport(file);
    if (!bytes) {
        return false;
    }
    rapidjson::Document document;
    // Iterative parsing keeps deeply nested input from using up the call stack.
    if (document.Parse<rapidjson::kParseIterativeFlag>(bytes->data(), bytes->size()).HasParseError()) {
        reportSyntaxError(file, *bytes, document.GetErrorOffset(), GetParseError_En(document.GetParseError()));
        return false;
    }
    // What the callback stored before a throw stays stored.
    try {
        read(JsonView(document));
        return true;
    } catch (const MalformedContent& error) {
        reportMalformed(file, error.what());
        return false;
    }
}

JsonView JsonView::operator[](const char* key) const&
{
    if (!m_value || !m_value->IsObject()) {
        fail("expected an object");
    }
    const auto member = m_value->FindMember(key);
    // An absent key is no error yet: the view holds null, which lets a fallback apply or a list
    // read as empty, while a required read fails and names the place.
    return {member == m_value->MemberEnd() ? nullptr : &member->value, this, key, 0};
}

JsonView JsonView::at(std::size_t index) const&
{
    if (index >= size()) {
        fail(format("expected at least %zu elements", index + 1));
    }
    return {&(*m_value)[static_cast<rapidjson::SizeType>(index)], this, nullptr, index};
}

std::size_t JsonView::size() const
{
    if (m_value && !m_value->IsArray()) {
        fail("expected an array");
    }
    return m_value ? m_value->Size() : 0;
}

float JsonView::number() const
{
    if (!m_value || !m_value->IsNumber()) {
        fail("expected a number");
    }
    return m_value->GetFloat();
}

int JsonView::integer() const
{
    constexpr float kLimit = 1e9f;
    // Clamped first, because casting a float outside the range of int is undefined. Fractions are
    // dropped: 2.7 gives 2.
    return static_cast<int>(std::clamp(number(), -kLimit, kLimit));
}

std::string JsonView::text() const
{
    if (!m_value || !m_value->IsString()) {
        fail("expected a text");
    }
    // The explicit length keeps a text that contains a zero character whole.
    return {m_value->GetString(), m_value->GetStringLength()};
}

bool JsonView::flag(bool fallback) const
{
    if (m_value && !m_value->IsBool()) {
        fail("expected true or false");
    }
    return m_value ? m_value->GetBool() : fallback;
}

void JsonView::fail(const std::string& problem) const
{
    throw MalformedContent(place() + ": " + problem);
}

std::string JsonView::place() const
{
    if (!m_parent) {
        return "root";
    }
    // Builds the path from the root down, such as root.bones[2].parent.
    return m_parent->place() + (m_key ? format(".%s", m_key) : format("[%zu]", m_index));
}

} // namespace engine
