// Moves plain structs to and from JSON. A struct takes part through one function, describe(Archive&, T&), that names
// its fields and serves both directions.
#pragma once

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <concepts>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace server {

// One object stands for one JSON object, being written or being read. Exactly one of `m_writer`
// and `m_object` is set, and `field` chooses its direction by that. Nested structs recurse: `put`
// and `get` make a new Archive for each and call its `describe`.
class Archive {
public:
    // Takes a mutable reference because `describe` does, though nothing is changed when writing.
    // The text can't be cut at a zero byte, as the JSON writer escapes those within strings.
    template <class T>
    static std::string write(T& value)
    {
        rapidjson::StringBuffer text;
        Writer writer(text);
        put(writer, value);
        return text.GetString();
    }

    // T must be default-constructible: the value starts with its defaults, and only members found
    // in the text overwrite them.
    template <class T>
    static T read(const std::string& json)
    {
        rapidjson::Document document;
        require(!document.Parse(json.c_str()).HasParseError());
        T value;
        get(document, value);
        return value;
    }

    // The name is part of the saved format. After a rename, older text no longer has the member,
    // so reading leaves the field as it was.
    template <class T>
    void field(const char* name, T& value)
    {
        if (m_writer) {
            m_writer->Key(name);
            put(*m_writer, value);
        } else if (const auto member = m_object->FindMember(name); member != m_object->MemberEnd()) {
            get(member->value, value);
        }
    }

private:
    using Json = rapidjson::Value;
    using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

    Archive(Writer* writer, const Json* object) : m_writer(writer), m_object(object) {}

    static void require(bool isSound)
    {
        if (!isSound) {
            throw std::runtime_error("a saved record is damaged");
        }
    }

    // These plain overloads win over the template for their exact types. Another number type, such
    // as `unsigned`, would match the template better and fail to compile for want of a `describe`.
    static void put(Writer& out, bool value) { out.Bool(value); }
    static void put(Writer& out, int value) { out.Int(value); }
    static void put(Writer& out, std::int64_t value) { out.Int64(value); }

    template <class T>
    static void put(Writer& out, T& value)
    {
        // Strings are tested first because they also have `begin()` and would otherwise become
        // arrays of characters. The const is removed because the elements of a set are const.
        if constexpr (std::same_as<std::remove_const_t<T>, std::string>) {
            out.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
        } else if constexpr (requires { value.begin(); }) {
            out.StartArray();
            for (auto& element : value) {
                put(out, element);
            }
            out.EndArray();
        } else {
            out.StartObject();
            Archive archive(&out, nullptr);
            describe(archive, value);
            out.EndObject();
        }
    }

    template <class T>
    static void put(Writer& out, std::optional<T>& value)
    {
        // An empty optional is written as null, so that the key already written still gets a
        // value.
        if (value) {
            put(out, *value);
        } else {
            out.Null();
        }
    }

    template <class T>
    static void put(Writer& out, std::map<int, T>& map)
    {
        out.StartObject();
        for (auto& [key, value] : map) {
            // JSON names must be strings, so key 7 becomes "7" and `get` turns it back with
            // `stoi`.
            out.Key(std::to_string(key).c_str());
            put(out, value);
        }
        out.EndObject();
    }

    template <class T>
    static void get(const Json& in, T& value)
    {
        if constexpr (std::integral<T>) {
            // Demands the exact type: a fraction, a number too large for T, or a number in place
            // of a bool throws instead of being converted.
            require(in.Is<T>());
            value = in.Get<T>();
        } else {
            require(in.IsObject());
            Archive archive(nullptr, &in);
            describe(archive, value);
        }
    }

    static void get(const Json& in, std::string& text)
    {
        require(in.IsString());
        text.assign(in.GetString(), in.GetStringLength());
    }

    template <class T>
    static void get(const Json& in, std::optional<T>& value)
    {
        // Null leaves the optional as it stands, which is empty unless the owner's default filled
        // it.
        if (!in.IsNull()) {
            get(in, value.emplace());
        }
    }

    template <class T>
    static void get(const Json& in, std::vector<T>& list)
    {
        require(in.IsArray());
        for (const Json& element : in.GetArray()) {
            get(element, list.emplace_back());
        }
    }

    template <class T, std::size_t Size>
    static void get(const Json& in, std::array<T, Size>& array)
    {
        // The length must match exactly, so changing the size of a saved array makes existing
        // records throw.
        require(in.IsArray() && in.Size() == Size);
        for (rapidjson::SizeType index = 0; index < Size; ++index) {
            get(in[index], array[index]);
        }
    }

    template <class T>
    static void get(const Json& in, std::set<T>& set)
    {
        // The elements of a set can't be filled in place, so they are read into a list first.
        // Duplicates in the text merge.
        std::vector<T> list;
        get(in, list);
        set.insert(list.begin(), list.end());
    }

    template <class T>
    static void get(const Json& in, std::map<int, T>& map)
    {
        require(in.IsObject());
        // `operator[]` creates a default entry for `get` to fill, so an entry may lack fields too.
        // A name that doesn't start with a number makes `stoi` throw.
        for (const auto& member : in.GetObject()) {
            get(member.value, map[std::stoi(member.name.GetString())]);
        }
    }

    Writer* m_writer;
    const Json* m_object;
};

} // namespace server
