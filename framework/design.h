// Designs: the byte strings of named property records that set up a window or
// a control once, the writer that produces them, and the reader that applies them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// A colour as one number 0xAARRGGBB, written &cRRGGBB; alpha 0 is opaque.
struct Color {
    std::uint32_t value = 0;
};

// The value types a record can hold, in the order of PropertyValue's alternatives.
enum class PropertyType : std::uint8_t { Integer, Boolean, ByteEnumeration, String, Color, Single, Double };

// Integer and Integer enumeration are std::int64_t; Byte enumeration is std::uint8_t.
using PropertyValue = std::variant<std::int64_t, bool, std::uint8_t, std::string, Color, float, double>;

// Writes a design record by record, in the order called:
//   static const std::string design = Design()
//       .Integer("Width", 500)
//       .String("Title", "Vornel")
//       .Boolean("Visible", true)
//       .Color("BackgroundColor", 0xFFFFFF)
//       .Bytes();
class Design {
public:
    Design& Integer(std::string_view name, std::int64_t value);       // Integer and Integer enumeration
    Design& Boolean(std::string_view name, bool value);
    Design& ByteEnumeration(std::string_view name, std::uint8_t value);
    Design& String(std::string_view name, std::string_view utf8);
    Design& Color(std::string_view name, std::uint32_t argb);         // &cRRGGBB as 0xRRGGBB
    Design& Single(std::string_view name, float value);
    Design& Double(std::string_view name, double value);

    const std::string& Bytes() const&;
    std::string Bytes() &&;

private:
    Design& Name(std::string_view name);
    Design& Raw(const void* bytes, std::size_t count);
    std::string m_bytes;
};

// The receiving side of a design: a window or a control.
class Designable {
public:
    virtual ~Designable() = default;

    // Names the object in error messages ("m1fld", "ControlWnd.ControlWnd").
    virtual std::string DesignName() const = 0;
    virtual std::string_view ClassName() const = 0;
    // The type of the named property of this class or its bases, compared
    // without regard to letter case; none when the class lacks it.
    virtual std::optional<PropertyType> PropertyTypeOf(std::string_view name) const = 0;
    // Sets a property that PropertyTypeOf knows, with a value of that type.
    virtual void SetProperty(std::string_view name, const PropertyValue& value) = 0;

    // A property that has no effect here keeps its last designed value; nil if never set.
    const PropertyValue* KeptProperty(std::string_view name) const;
    // Used by the property tables for the properties without an effect.
    void Keep(std::string_view name, const PropertyValue& value);

private:
    std::map<std::string, PropertyValue, std::less<>> m_kept;
};

// Applies the records of a design to the object in stream order. An unknown
// name, a stream that ends inside a name or a value, or a number that the
// property's enumeration lacks raises a RuntimeException naming the object,
// the property and the byte offset; the records before it stay applied. Other
// exceptions of a setter pass on unchanged.
void SetProperties(Designable& object, std::string_view design);
