// Opens the engine's XML and JSON files, reporting one that is missing or malformed. Private to the engine.
#pragma once

#include <pugixml.hpp>
#include <rapidjson/document.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace engine {

bool loadXml(std::string_view file, pugi::xml_document& document);

/// Thrown by JsonView, and by the readers that use it, to give up on a file; readJson() catches it.
struct MalformedContent : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A JSON value that knows its place in the file, so that a wrong type can be reported with it.
/// It refers to the view it was taken from, which must outlive it.
class JsonView {
public:
    explicit JsonView(const rapidjson::Value& root) : m_value(&root) {}

    bool has(const char* key) const { return m_value && m_value->IsObject() && m_value->HasMember(key); }
    /// A member that is absent gives a view that only the calls with a fallback, and size(), accept.
    JsonView operator[](const char* key) const&;
    JsonView at(std::size_t index) const&;
    /// The length of an array; 0 when absent.
    std::size_t size() const;

    float number() const;
    int integer() const;
    std::string text() const;
    float number(float fallback) const { return m_value ? number() : fallback; }
    int integer(int fallback) const { return m_value ? integer() : fallback; }
    std::string text(const char* fallback) const { return m_value ? text() : fallback; }
    bool flag(bool fallback) const;

    [[noreturn]] void fail(const std::string& problem) const;

private:
    JsonView(const rapidjson::Value* value, const JsonView* parent, const char* key, std::size_t index)
        : m_value(value), m_parent(parent), m_key(key), m_index(index)
    {
    }
    std::string place() const;

    const rapidjson::Value* m_value;
    const JsonView* m_parent = nullptr;
    const char* m_key = nullptr;
    std::size_t m_index = 0;
};

/// Parses the file and hands its root to `read`. False when it is missing, or malformed to the parser or to `read`.
bool readJson(std::string_view file, const std::function<void(const JsonView&)>& read);

} // namespace engine
