// The vocabulary of one class as a table of (name, type, setter), looked up
// without regard to letter case. A nil setter keeps the value (Designable::Keep).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "design.h"

template <class Object>
struct Property {
    std::string_view name;
    PropertyType type;
    void (*set)(Object& object, const PropertyValue& value);
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

template <class Object, std::size_t N>
const Property<Object>* FindProperty(const std::array<Property<Object>, N>& table, std::string_view name) {
    for (const auto& property : table)
        if (EqualsIgnoringCase(property.name, name)) return &property;
    return nullptr;
}

template <class Object, std::size_t N>
std::optional<PropertyType> PropertyTypeIn(const std::array<Property<Object>, N>& table, std::string_view name) {
    if (const auto* property = FindProperty(table, name)) return property->type;
    return std::nullopt;
}

// Sets the property if the table has it; false when it does not.
template <class Object, std::size_t N>
bool SetPropertyIn(const std::array<Property<Object>, N>& table, Object& object, std::string_view name,
                   const PropertyValue& value) {
    const auto* property = FindProperty(table, name);
    if (property == nullptr) return false;
    if (property->set != nullptr)
        property->set(object, value);
    else
        object.Keep(property->name, value);
    return true;
}

inline std::int64_t AsInteger(const PropertyValue& value) { return std::get<std::int64_t>(value); }
inline bool AsBoolean(const PropertyValue& value) { return std::get<bool>(value); }
inline std::uint8_t AsByte(const PropertyValue& value) { return std::get<std::uint8_t>(value); }
inline const std::string& AsString(const PropertyValue& value) { return std::get<std::string>(value); }
inline Color AsColor(const PropertyValue& value) { return std::get<Color>(value); }
inline float AsSingle(const PropertyValue& value) { return std::get<float>(value); }
inline double AsDouble(const PropertyValue& value) { return std::get<double>(value); }
