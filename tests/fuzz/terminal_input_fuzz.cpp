// Any bytes from the terminal, at any pace: afterwards the keyboard still works.
#include "fuzz/fuzz.h"
#include "platform/key_decoder.h"

namespace {

using fuzz::require;
using platform::Key;

constexpr int kLastKey = platform::kExtendedKey + 255;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace std::chrono_literals;
    platform::KeyDecoder decoder;
    platform::KeyDecoder::Time now;

    // Each pair of bytes is a pause in milliseconds, mostly none, and then a byte from the terminal.
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        now += std::max(0, data[i] - 127) * 4ms;
        require(static_cast<int>(decoder.expire(now)) <= kLastKey, "a pause gives a real key or none");
        require(static_cast<int>(decoder.feed(static_cast<char>(data[i + 1]), now)) <= kLastKey,
                "a byte gives a real key or none");
    }

    for (int pauses = 0; const auto deadline = decoder.deadline(); ++pauses) {
        require(pauses < 3 && *deadline - now <= 2s, "nothing is waited for for long");
        now = std::max(now, *deadline);
        const Key last = decoder.expire(now);
        // But for an "O" after an Esc that has been answered: it may begin a key, and is the letter if not.
        require(last == Key::none || last == Key::escape || last == platform::character_key('O') ||
                    static_cast<int>(last) > platform::kExtendedKey,
                "an unfinished sequence types nothing");
    }
    require(decoder.feed('a', now + 1s) == platform::character_key('a'), "the next key is not swallowed");
    return 0;
}
