// Writing designs and applying them record by record, every read checked
// against the end of the string before it happens.
#include "design.h"

#include <array>
#include <bit>
#include <cstring>

#include "exceptions.h"
#include "property_table.h"
#include "runtime.h"

// Values are written and read by copying their native bytes, so a little-endian host fixes the
// layout of a design.
static_assert(std::endian::native == std::endian::little, "designs are little-endian like the host");

namespace {

// The width of a string's length prefix, which comes before its UTF-8 bytes.
constexpr std::size_t kCountWidth = 4;

// The fixed part read before a value. For String this is only the count, and the text follows.
std::size_t WidthOf(PropertyType type) {
    switch (type) {
        case PropertyType::Integer: return 8;
        case PropertyType::Boolean: return 1;
        case PropertyType::ByteEnumeration: return 1;
        case PropertyType::String: return kCountWidth;
        case PropertyType::Color: return 4;
        case PropertyType::Single: return 4;
        case PropertyType::Double: return 8;
    }
    return 0;
}

// Only ASCII letters are folded, so other bytes must match exactly.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// A name as it stands in the stream, with bytes that are no printable ASCII escaped.
std::string Printable(std::string_view bytes) {
    // A byte outside 0x20 to 0x7E becomes \x with two uppercase hex digits; a line feed, for
    // example, gives \x0A.
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            text += c;
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            text += "\\x";
            text += kHex[byte >> 4];
            text += kHex[byte & 0x0F];
        }
    }
    return text;
}

template <class T>
T Load(const char* bytes) {
    // memcpy is used because a value in the stream can start at any byte, aligned or not.
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

class DesignReader {
public:
    DesignReader(Designable& object, std::string_view design) : m_object(object), m_design(design) {}

    void ApplyAll() {
        while (m_offset < m_design.size()) ApplyRecord();
    }

private:
    void ApplyRecord() {
        const std::size_t nameOffset = m_offset;
        // A name runs up to the first blank. A missing blank, or a blank right at the offset, is
        // an error, and the message shows the remaining bytes or an empty name.
        const std::size_t blank = m_design.find(' ', m_offset);
        if (blank == std::string_view::npos || blank == m_offset) {
            const std::string_view rest = m_design.substr(m_offset, blank == m_offset ? 0 : std::string_view::npos);
            Fail("the name '" + Printable(rest) + "' at byte " + std::to_string(nameOffset) +
                 (blank == m_offset ? " is empty" : " ends without a blank"));
        }
        const std::string_view name = m_design.substr(m_offset, blank - m_offset);
        // Steps past the blank, so the value starts right after it.
        m_offset = blank + 1;
        // The type must be known before reading, because it decides how many bytes the value
        // takes.
        const std::optional<PropertyType> type = m_object.PropertyTypeOf(name);
        if (!type)
            Fail("unknown property '" + Printable(name) + "' of a " + std::string(m_object.ClassName()) +
                 " at byte " + std::to_string(nameOffset));
        const std::size_t valueOffset = m_offset;
        const PropertyValue value = ReadValue(name, *type);
        try {
            m_object.SetProperty(name, value);
        } catch (const EnumerationException& error) {
            Fail("value " + std::to_string(error.Value()) + " of '" + Printable(name) + "' at byte " +
                 std::to_string(valueOffset) + " is " + error.Choices());
        }
    }

    PropertyValue ReadValue(std::string_view name, PropertyType type) {
        // For a String, two reads are needed: "Title " is followed by the count 06 00 00 00 and
        // then the six text bytes.
        const char* bytes = Take(name, WidthOf(type));
        switch (type) {
            case PropertyType::Integer: return Load<std::int64_t>(bytes);
            case PropertyType::Boolean: return bytes[0] != 0;
            case PropertyType::ByteEnumeration: return static_cast<std::uint8_t>(bytes[0]);
            case PropertyType::String: {
                const auto count = Load<std::uint32_t>(bytes);
                return std::string(Take(name, count), count);
            }
            case PropertyType::Color: return Color{Load<std::uint32_t>(bytes)};
            case PropertyType::Single: return Load<float>(bytes);
            case PropertyType::Double: return Load<double>(bytes);
        }
        Fail("property '" + std::string(name) + "' has no readable type");
    }

    // The next count bytes of the value of the named property.
    const char* Take(std::string_view name, std::size_t count) {
        // m_offset never exceeds the size, so this cannot wrap, and comparing against what is left
        // avoids overflow in m_offset + count.
        const std::size_t left = m_design.size() - m_offset;
        if (count > left)
            Fail("value of '" + Printable(name) + "' ends at byte " + std::to_string(m_design.size()) + ", " +
                 std::to_string(count) + (count == 1 ? " byte" : " bytes") + " needed from byte " +
                 std::to_string(m_offset));
        const char* bytes = m_design.data() + m_offset;
        m_offset += count;
        return bytes;
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw RuntimeException("design of '" + m_object.DesignName() + "': " + what);
    }

    Designable& m_object;
    std::string_view m_design;
    std::size_t m_offset = 0;
};

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Different lengths can never match, so the loop only runs on equal sizes.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

Design& Design::Name(std::string_view name) {
    // A single blank ends the name; the reader finds it with find(' ').
    m_bytes += name;
    m_bytes += ' ';
    return *this;
}

Design& Design::Raw(const void* bytes, std::size_t count) {
    m_bytes.append(static_cast<const char*>(bytes), count);
    return *this;
}

Design& Design::Integer(std::string_view name, std::int64_t value) { return Name(name).Raw(&value, sizeof value); }

Design& Design::Boolean(std::string_view name, bool value) {
    const std::uint8_t byte = value ? 1 : 0;
    return Name(name).Raw(&byte, 1);
}

Design& Design::ByteEnumeration(std::string_view name, std::uint8_t value) { return Name(name).Raw(&value, 1); }

Design& Design::String(std::string_view name, std::string_view utf8) {
    // The 4-byte count comes first, then the bytes, matching what ReadValue takes.
    const auto count = static_cast<std::uint32_t>(utf8.size());
    return Name(name).Raw(&count, sizeof count).Raw(utf8.data(), utf8.size());
}

Design& Design::Color(std::string_view name, std::uint32_t argb) { return Name(name).Raw(&argb, sizeof argb); }

Design& Design::Single(std::string_view name, float value) { return Name(name).Raw(&value, sizeof value); }

Design& Design::Double(std::string_view name, double value) { return Name(name).Raw(&value, sizeof value); }

const std::string& Design::Bytes() const& { return m_bytes; }

// The rvalue overload moves the buffer out of a Design that is going away instead of copying it.
std::string Design::Bytes() && { return std::move(m_bytes); }

const PropertyValue* Designable::KeptProperty(std::string_view name) const {
    // The scan is linear because a lookup that ignores case cannot use the map's exact ordering.
    for (const auto& [key, value] : m_kept)
        if (EqualsIgnoringCase(key, name)) return &value;
    return nullptr;
}

void Designable::Keep(std::string_view name, const PropertyValue& value) {
    // A later value under the same spelling replaces the earlier one.
    m_kept.insert_or_assign(std::string(name), value);
}

void SetProperties(Designable& object, std::string_view design) {
    // Checked once for the whole design, before any record is read.
    CheckUIThread("SetProperties");
    DesignReader(object, design).ApplyAll();
}
