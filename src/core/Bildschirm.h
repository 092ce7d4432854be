#pragma once
// What a screen shows, as plain data: the rules write label texts, visibility
// and enabled states by control name; the Qt windows only display them and the
// headless engine prints them. Timers are data too: a window runs them on its
// clock, the engine runs them to their end after each click.

#include <functional>
#include <algorithm>
#include <map>
#include <unordered_map>
#include <string>
#include <string_view>
#include <vector>

namespace valdor {

struct Steuerelement {
    std::string text;
    bool sichtbar = true;
    bool aktiv = true;
    bool fett = false;
    std::string tooltip;
    std::string bild;  // picture resource name, where the control shows one
    // Text colour as "#rrggbb"; empty leaves the window's own colour.
    std::string farbe;
    // Background colour as "#rrggbb"; empty leaves the window's own ground.
    std::string hintergrund;
};

struct Spiel;

// Control names are looked up by the thousand each year, mostly from string
// literals: hashing the view directly spares building a string for a lookup.
struct NamenHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view n) const noexcept { return std::hash<std::string_view>{}(n); }
};
using Steuerelemente = std::unordered_map<std::string, Steuerelement, NamenHash, std::equal_to<>>;

struct ModellTimer {
    int intervallMs = 1000;
    bool an = false;
    std::function<void(Spiel&)> tick;
};

// Page numbers of the main screen; the fleet page sits between 6 and 7.
constexpr int SEITE_KEINE = 0;
constexpr int SEITE_FLOTTE = 65;

// The main screen, or a window the rules open over it: its name, its
// controls by name and its timers.
struct Bildschirm {
    std::string fenster = "frmValdor";
    // The buttons that close a window, its close button first; with two or
    // more the player's choice among them is the window's answer.
    std::vector<std::string> knoepfe;
    // Shown by the player port while the rules wait for it (not a window the
    // player opened by a click).
    bool imFluss = false;
    int seite = SEITE_KEINE;  // page currently shown
    // By name; looked up on every label the rules write, so hashed. Use
    // namen() where the order matters.
    Steuerelemente ctl;
    std::map<std::string, ModellTimer> timer;
    // A window shown in the rules' flow may have buttons that do not close
    // it (and timers the view runs by name): their presses come here, with
    // the window's own table, and the view is redrawn after each.
    std::function<void(Bildschirm&, const std::string&)> eigeneKlicks;
    // The window's figures as a CSV table, for a view that exports them
    // (the statistics); none where there is nothing to export.
    std::function<std::string()> tabelle;
    // Such a window may also explain its controls while the mouse moves over
    // them: the moves come here by the control's name (the window's ground
    // by the window's name), with the window's own table.
    std::function<void(Bildschirm&, const std::string&)> eigenesSchweben;
    // Bumped on every change the windows must redraw for.
    unsigned long version = 0;

    Steuerelement& operator[](std::string_view name) {
        auto it = ctl.find(name);
        return it != ctl.end() ? it->second : ctl.try_emplace(std::string(name)).first->second;
    }
    void setText(std::string_view name, std::string text) { (*this)[name].text = std::move(text); }
    void zeige(std::string_view name, bool sichtbar) { (*this)[name].sichtbar = sichtbar; }
    // The names of all controls, sorted.
    std::vector<std::string> namen() const {
        std::vector<std::string> n;
        n.reserve(ctl.size());
        for (const auto& [name, c] : ctl) n.push_back(name);
        std::sort(n.begin(), n.end());
        return n;
    }
    bool timerLaeuft() const {
        for (const auto& [n, t] : timer)
            if (t.an) return true;
        return false;
    }
};

}  // namespace valdor
