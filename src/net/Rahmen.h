#pragma once
// Message framing: every message travels as its text followed by "|". The
// receiver keeps what came after the last "|" until the rest arrives, so a
// message split across two arrivals is joined, and several in one arrival
// come out one by one, in order.
//
// What a peer sends never makes memory grow without bound: a message longer
// than MAX_NACHRICHT, or more than MAX_OFFEN bytes waiting for their "|", is
// the sender's fault; the frame then stops and reports it, and the caller
// drops the connection.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace valdor::netz {

constexpr char ENDE_ZEICHEN = '|';
constexpr std::size_t MAX_NACHRICHT = 16 * 1024;
constexpr std::size_t MAX_OFFEN = 64 * 1024;

// The text to send for one message.
std::string Gerahmt(std::string_view nachricht);

class Rahmen {
public:
    enum class Fehler { Keiner, ZuLang, ZuVielOffen };

    // Takes an arrival; appends its complete messages to `aus`. After a
    // fault nothing more is taken.
    Fehler Empfangen(std::string_view daten, std::vector<std::string>& aus);

    std::size_t offen() const { return offen_.size(); }
    Fehler fehler() const { return fehler_; }

private:
    std::string offen_;
    Fehler fehler_ = Fehler::Keiner;
};

const char* FehlerText(Rahmen::Fehler f);

}  // namespace valdor::netz
