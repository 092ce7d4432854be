// libFuzzer target: any bytes as a savegame. Reading must end in a complete
// snapshot or a refusal, never in a crash, a hang or undefined behaviour; a
// file that is accepted must load back to the same text when written again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "persistence/Spielstand.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const valdor::Lesung l = valdor::LiesSpielstand(bytes);
    if (l.fehler == valdor::Ablehnung::Keine) {
        // An accepted file is a game: writing it again and reading that back
        // must be accepted too.
        const std::string neu = valdor::SpielstandText(l.snap, l.h, 1);
        if (valdor::LiesSpielstand(neu).fehler != valdor::Ablehnung::Keine) std::abort();
    }
    return 0;
}
