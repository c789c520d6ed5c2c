// Reads arbitrary bytes as a number, asks whether it is one in full, and reads
// them as a character code: any text must give an answer, never a crash or an
// out-of-bounds read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static_cast<void>(Val(text));
    static_cast<void>(ValReadsWhole(text));
    static_cast<void>(Asc(text));
    return 0;
}
