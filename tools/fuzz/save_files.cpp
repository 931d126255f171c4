// Feeds arbitrary bytes to the readers of the settings and profile files. Each must give a record or refuse the
// bytes with a std::runtime_error; a record that was read must survive being written and read again unchanged.

#include "core/profile/save_format.hpp"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace Tarsel::System;

template <class Decode>
void tryReading(std::string_view bytes, Decode decode)
{
    try {
        const auto record = decode(bytes);
        const std::string written = encode(record);
        if (encode(decode(written)) != written)
            std::abort();
    } catch (const std::runtime_error&) {
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tryReading(bytes, decodeProfiles);
    tryReading(bytes, decodeSettings);
    return 0;
}
