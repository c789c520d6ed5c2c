// Shows arbitrary doubles (the input's bytes taken 8 at a time, so infinities,
// NaNs, subnormals and the largest values all occur) through the program's two
// patterns: the text must stay short and printable.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "text_number.h"

namespace {

// The longest finite double has 309 integer digits; sign, point and the
// pattern's decimals bring a shown value to well under this.
constexpr std::size_t kLongestText = 330;

void CheckShown(double value, std::string_view pattern) {
    const std::string text = Format(value, pattern);
    if (text.empty() || text.size() > kLongestText) __builtin_trap();
    for (const char c : text) {
        if (c < ' ' || c > '~') __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (std::size_t offset = 0; offset + sizeof(double) <= size; offset += sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data + offset, sizeof value);
        CheckShown(value, ".0000");
        CheckShown(value, "+####.000");
    }
    return 0;
}
