#pragma once

/// The value stored under the key, or null. Unlike operator[], it inserts nothing.
template <typename Map>
auto* findIn(Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}
