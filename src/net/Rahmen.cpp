/*
 * Frames outgoing messages by appending "|" and splits arrivals into complete messages, keeping
 * the unfinished tail between calls.
 */
#include "net/Rahmen.h"

namespace valdor::netz {

std::string Gerahmt(std::string_view nachricht) {
    std::string t(nachricht);
    t += ENDE_ZEICHEN;
    return t;
}

Rahmen::Fehler Rahmen::Empfangen(std::string_view daten, std::vector<std::string>& aus) {
    // A fault is sticky: later arrivals are ignored and return it again.
    if (fehler_ != Fehler::Keiner) return fehler_;
    for (;;) {
        const std::size_t ende = daten.find(ENDE_ZEICHEN);
        if (ende == std::string_view::npos) break;
        // Counts the kept tail plus the new piece; e.g. 16380 kept and "|" at index 10 gives 16390
        // > 16384.
        if (offen_.size() + ende > MAX_NACHRICHT) {
            fehler_ = Fehler::ZuLang;
            offen_.clear();
            return fehler_;
        }
        offen_.append(daten.substr(0, ende));
        aus.push_back(std::move(offen_));
        // A moved-from string has unspecified contents, so it is emptied for the next message.
        offen_.clear();
        daten.remove_prefix(ende + 1);
    }
    // The tail after the last "|" is bounded too.
    if (offen_.size() + daten.size() > MAX_OFFEN) {
        fehler_ = Fehler::ZuVielOffen;
        offen_.clear();
        return fehler_;
    }
    offen_.append(daten);
    return fehler_;
}

const char* FehlerText(Rahmen::Fehler f) {
    switch (f) {
        case Rahmen::Fehler::Keiner: return "";
        case Rahmen::Fehler::ZuLang: return "message longer than 16 KiB";
        case Rahmen::Fehler::ZuVielOffen: return "more than 64 KiB without \"|\"";
    }
    return "";
}

}  // namespace valdor::netz
