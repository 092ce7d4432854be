/*
 * The chat panel of a network game, built on Tafel. The constructor fills the input box and the
 * button, hides the arrival picture and adds two greeting lines. Text typed into the box goes
 * through setEin; Enter, or the Send button through Ausfuehren, turns it into one wire line for
 * senden, and a host also adds that line itself. Received lines go through Empfange, which shows
 * the picture and starts Timer1; Ablauf hides the picture when that timer fires. Each change to
 * the controls is followed by Melden.
 */
#include "net/Chat.h"

#include "net/Zeichen.h"

namespace valdor {

Chat::Chat() : Tafel("frmChat", TITEL, ZEILEN, true) {
    screen_.setText("Ein", "");
    screen_.setText("Send", "&SENDEN");
    screen_["ImageInfo"].bild = "chat_post";
    screen_.zeige("ImageInfo", false);
    // The panel's own lines carry a mark that is not shown.
    AddMarkiert("1Willkommen im Netzwerkspiel von VALDOR II");
    AddMarkiert("2Hier können Sie sich mit Ihren Mitspieler unterhalten...");
}

void Chat::setEin(std::string text) {
    screen_.setText("Ein", std::move(text));
    Melden();
}

const std::string& Chat::ein() const { return screen_.ctl.at("Ein").text; }

void Chat::Enter() {
    std::u32string t = Dekodiert(ein());
    // An empty box or one holding a single character returns here without being emptied.
    if (t.size() <= 1) return;
    std::size_t a = 0;
    while (a < t.size() && (t[a] == U' ' || t[a] == U'\t')) ++a;
    t.erase(0, a);
    if (t.size() > 1) {
        if (t.size() > static_cast<std::size_t>(LAENGSTENS)) t.resize(LAENGSTENS);
        // "|" ends a message on the wire.
        for (char32_t& c : t)
            if (c == U'|') c = U'¦';
        const std::string name = spielerName ? spielerName(eigeneNr) : std::string();
        const std::string zeile = name + " : \t" + Kodiert(t);
        if (senden) senden("!" + zeile);
        if (gastgeber) Add(zeile);
    }
    setEin("");
}

void Chat::Empfange(const std::string& nachricht) {
    // Only one leading "!" is stripped, so a message of just "!" adds nothing and shows no
    // picture.
    const std::string zeile = !nachricht.empty() && nachricht.front() == '!' ? nachricht.substr(1) : nachricht;
    if (zeile.empty()) return;
    Show_Info();
    Add(zeile);
}

void Chat::Show_Info() {
    screen_.zeige("ImageInfo", true);
    TimerAn("Timer1", INFO_MS);
    Melden();
}

bool Chat::Ausfuehren(std::string_view name, int wert) {
    if (name == "Send") {
        // An empty box only gets the focus (the window's part).
        if (!ein().empty()) Enter();
        return true;
    }
    return Tafel::Ausfuehren(name, wert);
}

void Chat::Ablauf(std::string_view timer) {
    if (timer != "Timer1") return;
    screen_.zeige("ImageInfo", false);
    Melden();
}

}  // namespace valdor
