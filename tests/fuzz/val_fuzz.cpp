// Reads arbitrary bytes as a number and as a character code: any text must
// give some double and some code, never a crash or an out-of-bounds read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static_cast<void>(Val(text));
    static_cast<void>(Asc(text));
    return 0;
}
