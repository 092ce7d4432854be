/*
 * Page 6 of a turn, the army. The player hires and dismisses soldiers (SD) and riders (RT), raises
 * training and equipment up to 15, and pays for morale or loss support; the war part is handed to
 * Krieg. SeiteSechsOeffnen raises the prices every tenth year, moves morale by pay, opens the war
 * part and draws. On its first call per visit, ArmeeZeichnen draws the upkeep base and adds this
 * year's loss. On every call it recomputes strength and prices and publishes strength minus loss
 * in g.MilStaerke. SeiteSechsVerlassen clears the first-call flag. Support works in two steps:
 * HilfeOeffnen picks the mode, then Hilfe pays at a level.
 */
#include "actions/Armee.h"

#include <algorithm>
#include <string>

#include "actions/Krieg.h"
#include "core/Helfer.h"
#include "model/Spiel.h"
#include "model/Spielerwechsel.h"

namespace valdor {

namespace {

const std::string kNl = "\r\n";
const char* const kHilfeText = "Militär unterstützen: ";

// Index 0 of each pair serves the soldiers and index 1 the riders; kHilfen holds support levels 1
// to 3.
const char* const kEntlassen[] = {"Command46", "Command116"};
const char* const kEinstellen[] = {"Command56", "Command126"};
const char* const kStufen[] = {"Command66", "Command76"};
const char* const kHilfen[] = {"cmd6Gering", "cmd6Mittel", "cmd6Viel"};
const char* const kGegnerKnopf[] = {"Command86", "Command96", "Command106"};

// This is the relief d used in the price, strength and loss formulas, held to 0..4.
int Leichtigkeit(const Spiel& s) { return std::clamp<int>(s.g.Erleichterung, 0, 4); }

std::string Label56(int k) { return "Label56(" + std::to_string(k) + ")"; }

// Whether paying `betrag` would take the money below the overdraft limit.
bool Fehlt(const Spiel& s, double betrag) {
    // The payment is subtracted as Currency and then compared as a double. For example, with money
    // 100, amount 300 and Minus -500, the result -200 is allowed.
    return (s.w.Gel - Currency::FromDouble(betrag)).toDouble() < s.w.Minus;
}

void Zahle(Spiel& s, double betrag) { s.w.Gel -= Currency::FromDouble(betrag); }

void Armeeknoepfe(Spiel& s, bool aktiv) {
    for (const char* n : kEntlassen) s.screen[n].aktiv = aktiv;
    for (const char* n : kEinstellen) s.screen[n].aktiv = aktiv;
    for (const char* n : kStufen) s.screen[n].aktiv = aktiv;
}

void Hilfeknoepfe(Spiel& s, bool aktiv) {
    for (const char* n : kHilfen) s.screen[n].aktiv = aktiv;
}

void Beschriftungen(Spiel& s) {
    Bildschirm& b = s.screen;
    b.setText("Command16", "   &Militär      ");
    for (const char* n : kEntlassen) b.setText(n, "<<");
    for (const char* n : kEinstellen) b.setText(n, ">>");
    for (const char* n : kStufen) b.setText(n, ">>");
    b.setText("cmdMoral", ">>");
    b.setText("cmd6Gering", "&gering");
    b.setText("cmd6Mittel", "&mittel");
    b.setText("cmd6Viel", "&viel");
    b.setText(Label56(0), "Moral :");
    b.setText(Label56(1), "Schlagkraft : ");
    b.setText(Label56(2), "Verlust : ");
    b.setText("Command26", "&Kriegserklärung     ");
    b.setText("Command36", "&Friedensvertrag     ");
}

// Morale is rounded first; for example, 6.6 becomes 7, "gutgestimmt". A value outside 0..10 gives
// an empty word.
std::string Moralwort(double moral) {
    switch (static_cast<int>(Round(moral))) {
        case 0: return "aufständisch";
        case 1: return "rebellisch";
        case 2:
        case 3: return "schlechgestimmt";
        case 4:
        case 5:
        case 6: return "ausgeglichen";
        case 7:
        case 8: return "gutgestimmt";
        case 9:
        case 10: return "euphorisch";
        default: return "";
    }
}

// The difference between strength and title decides the word. For example, Kraft 10 with Tit 7
// gives d 3, "angemessen".
std::string Staerkewort(int kraft, int titel) {
    const int d = kraft - titel;
    if (d < -2) return "miserabel";
    if (d < 0) return "sehr schlecht";
    if (d < 2) return "schlecht";
    if (d < 4) return "angemessen";
    if (d < 6) return "gut";
    if (d < 9) return "sehr gut";
    return "bestens";
}

// q is strength divided by whole losses plus one. For example, Kraft 12 with Verl 3.4 gives q =
// 12/4 = 3, which is not above 3, so the word is "ausgeglichen".
std::string Lastwort(int kraft, double verl) {
    const double ganz = Int(verl);
    if (ganz == 0) return "ausgeglichen";
    // The losses are never negative here, so the divisor is at least 1.
    const double q = kraft / std::max(ganz + 1, 1.0);
    if (q > 5) return "in Topform";
    if (q > 3) return "in guter Form";
    if (q > 2) return "ausgeglichen";
    if (q > 1) return "überfordert";
    if (q == 1) return "fast ausgelastet";
    return "ausgelastet";
}

// The support base is drawn once a turn; the prices follow it.
void Unterhalt(Spiel& s) {
    // a is the number of years since 1398, capped at 70. In 1410 at peace with r 0.5, a is 12 and
    // the base is 12 × Int(6 + 10 + 4) = 240. War uses larger addends.
    const double a = std::min(s.z.Jahr - 1398, 70);
    const double r = s.Rnd();
    s.armee.Unterhaltsbasis = s.w.Krieg ? a * Int(a * r + 20 + a / 2) : a * Int(a * r + 10 + a / 3);
}

// Reads Unterhaltsbasis, so Unterhalt must run first. The morale price grows with men, base,
// equipment, training and title, and falls by 5 a year toward 1479. The heal price is 1.23 times
// the morale price plus a share per man.
void Preise(Spiel& s) {
    const Arbeitskopie& w = s.w;
    Armeewerte& a = s.armee;
    const double u = a.Unterhaltsbasis;
    const double d = Leichtigkeit(s);
    const double leute = static_cast<double>(w.SD) + w.RT;
    a.Moralkosten = CLng(Round(leute * 20 + u + (static_cast<double>(w.Ausr) + w.Ausb) * 10 + (18 - d) * w.Tit) +
                         500 + 5.0 * (1479 - s.z.Jahr) + 25 * (8 - d));
    a.Heilkosten = CLng(Round((1.2 * w.RT + w.SD) * 10 + 1.23 * a.Moralkosten + 20));
    a.Ruestungskosten = CLng(Round(u + 5400 + 9 * leute));
    a.Ausbildungskosten = CLng(Round(u + 3400 + 9 * leute));
}

// With RT 10, SD 26, no training or equipment and d 2, the base is Int(41/13) = 3 and k =
// Int(3.55) = 3. Since Round(3/9) is 0, Kraft becomes 3.
void Schlagkraft(Spiel& s) {
    Arbeitskopie& w = s.w;
    if (static_cast<int>(w.SD) + w.RT <= 0) {
        w.Kraft = 0;
        return;
    }
    const double d = Leichtigkeit(s);
    const double x = Int(w.Ausb / 1.8 + w.Ausr / 2.8);
    const double k = Int((Int((1.5 * w.RT + w.SD) / 13) + x) * 1.1 + 0.25);
    w.Kraft = CInt(k - Round(k / (d + 7)));
}

// The strain of the year on the army.
void Verlustzuwachs(Spiel& s) {
    Arbeitskopie& w = s.w;
    const double d = Leichtigkeit(s);
    const double kraft = w.Kraft;
    if (w.Krieg)
        w.Verl += kraft / (kraft + d / 1.5 + 13.3) + (20 - w.Moral - d / 2) / 96;
    else
        w.Verl += kraft / (kraft + d / 1.5 + 15.8) + (20 - w.Moral - d / 2) / 99;
}

// Enables hiring and upgrades but switches the support buttons off; dismissing stays blocked while
// at war with any of the three opponents.
void Militaer(Spiel& s) {
    const Arbeitskopie& w = s.w;
    Hilfeknoepfe(s, false);
    const bool imKrieg = w.Krieg2 || w.Krieg3 || w.Krieg4;
    for (const char* n : kEntlassen) s.screen[n].aktiv = !imKrieg;
    for (const char* n : kEinstellen) s.screen[n].aktiv = true;
    for (const char* n : kStufen) s.screen[n].aktiv = true;
    ArmeeZeichnen(s);
}

// A newcomer pulls the morale towards 5.
void Einstellen(Spiel& s, bool reiter) {
    Arbeitskopie& w = s.w;
    // The men of both kinds together are limited to 12 × title; for example, Tit 3 allows 36. The
    // message shows the current total.
    if (static_cast<int>(w.SD) + w.RT >= 12 * w.Tit) {
        s.Box(Zeilen({"Mit dem Adelstitel '" + TitleName(w.Tit, w.Mann) + "' können",
                      "Sie nicht mehr als " + std::to_string(w.RT + w.SD) + " Söldner", "unter sich leiten!"}),
              "Info");
        return;
    }
    Integer& anzahl = reiter ? w.RT : w.SD;
    anzahl = I16(static_cast<long long>(anzahl) + 1);
    Zahle(s, reiter ? s.armee.Reiterpreis : s.armee.Soldatenpreis);
    const double n = anzahl;
    // n counts only the kind just hired. For example, with 9 soldiers after hiring and morale 8,
    // the new morale is (72 + 5)/10 = 7.7.
    w.Moral = (n * w.Moral + 5) / (n + 1);
    ArmeeZeichnen(s);
}

// Dismissing costs the price of hiring; the last man of the army stays.
void Entlassen(Spiel& s, bool reiter) {
    Arbeitskopie& w = s.w;
    Integer& anzahl = reiter ? w.RT : w.SD;
    const Integer andere = reiter ? w.SD : w.RT;
    // This refuses when none of that kind is left, or when this is the last man of the whole army;
    // it redraws in every case.
    if (anzahl <= 0) {
        s.Box(reiter ? "Welche Reiter entlassen ?" : "Welche Soldaten entlassen ?", "Achtung!");
    } else if (anzahl == 1 && andere == 0) {
        s.Box(reiter ? "In dieser so 'schlechten Zeit' sollten Sie mindestens einen Reiter behalten !"
                     : "In dieser so 'schlechten Zeit' sollten Sie mindestens einen Soldaten behalten !",
              "INFO!");
    } else {
        anzahl = static_cast<Integer>(anzahl - 1);
        Zahle(s, reiter ? s.armee.Reiterpreis : s.armee.Soldatenpreis);
    }
    ArmeeZeichnen(s);
}

void Ausbildung(Spiel& s) {
    // A level of 14 or less may still rise, so 15 is the top. SeiteSechsOeffnen also clamps any
    // higher stored value to 15.
    if (s.w.Ausb <= 14) {
        Zahle(s, s.armee.Ausbildungskosten);
        s.w.Ausb = static_cast<Integer>(s.w.Ausb + 1);
        ArmeeZeichnen(s);
    } else {
        s.Box("Die höchste Stufe der Ausbildung ist bereits erreicht!", "Info");
    }
}

void Ruestung(Spiel& s) {
    if (s.w.Ausr <= 14) {
        Zahle(s, s.armee.Ruestungskosten);
        s.w.Ausr = static_cast<Integer>(s.w.Ausr + 1);
        ArmeeZeichnen(s);
    } else {
        s.Box("Ihr Militär besitzt bereits den höchsten Stand der Modernisierung!", "Info");
    }
}

const char* KeinGeldText(bool moral) {
    return moral ? "Ihnen fehlt das nötige Kleingeld, um die Moral ihrer Soldaten zu steigern !"
                 : "Ihnen fehlt das nötige Kleingeld, um Ihren Soldaten zu helfen !";
}

// Opens the support in its mode unless there is nothing to do or no money.
void HilfeOeffnen(Spiel& s, bool moral) {
    const Arbeitskopie& w = s.w;
    // Disables the army buttons and relabels the opponent buttons before any check. ArmeeZeichnen
    // does not enable the army buttons again, so they stay off after a refusal too.
    Armeeknoepfe(s, false);
    for (const char* n : kGegnerKnopf) s.screen.setText(n, "Info");
    if (moral && Round(w.Moral) >= 10) {
        s.Box(Zeilen({"Ihren Söldnern geht es bestens!", "Sie benötigen zur Zeit keine Verbesserung der Moral!"}),
              "Info!");
        ArmeeZeichnen(s);
    } else if (!moral && Int(w.Verl) == 0) {
        s.Box(Zeilen({"Es besteht kein Verlust bei der", "Stärke Ihres Militärs!"}), "Info!");
        ArmeeZeichnen(s);
    } else if (Fehlt(s, moral ? s.armee.Moralkosten : s.armee.Heilkosten)) {
        s.Box(KeinGeldText(moral), "SORRY!");
        ArmeeZeichnen(s);
    } else {
        s.screen.setText("lbl6Help", moral ? " Moral  steigern: " : " Verluste  ausgleichen: ");
        Hilfeknoepfe(s, true);
        s.armee.Hilfsmodus = moral;
        // The success path does not redraw; it leaves the support buttons enabled with the mode
        // stored for Hilfe.
        ++s.screen.version;
    }
}

// Support at level b (1 to 3 times the price); a bonus point about half of
// the time.
void Hilfe(Spiel& s, int b) {
    Arbeitskopie& w = s.w;
    const bool moral = s.armee.Hilfsmodus;
    const double preis = moral ? s.armee.Moralkosten : s.armee.Heilkosten;
    // Level 1 needs no check here because HilfeOeffnen already checked the single price; levels 2
    // and 3 check b times the price.
    if (b > 1 && Fehlt(s, b * preis)) {
        s.Box(KeinGeldText(moral), "SORRY!");
        return;
    }
    if (moral) {
        w.Moral = std::min(w.Moral + b + Round(s.Rnd()), 10.0);
    } else {
        w.Verl = w.Verl - b - Round(s.Rnd());
        // Any negative loss left here is set to 0 by ArmeeZeichnen.
        if (Int(w.Verl) < 0) w.Verl = 0;
    }
    Zahle(s, b * preis);
    ArmeeZeichnen(s);
}

}  // namespace

void SeiteSechsOeffnen(Spiel& s) {
    Arbeitskopie& w = s.w;
    Armeewerte& a = s.armee;
    Beschriftungen(s);
    w.Ausr = std::min<Integer>(w.Ausr, 15);
    w.Ausb = std::min<Integer>(w.Ausb, 15);
    const int jahr = s.z.Jahr;
    // Prices change only in the years 1410, 1420 and so on, and keep their values in between. In
    // 1410 they are 40 and 70, and in 1420 they are 45 and 75.
    if (jahr > 1400 && (jahr - 1400) % 10 == 0) {
        a.Soldatenpreis = CInt(35 + 5.0 * (jahr - 1400) / 10);
        a.Reiterpreis = CInt(65 + 5.0 * (jahr - 1400) / 10);
    }
    // Pay below 6.28 Taler lets the morale sink in peace; a war needs more.
    const double sold = w.Sold == 0 ? 6 : w.Sold;
    // At peace, pay of 8 raises morale by (8 - 6.28)/3.18, about 0.54.
    w.Moral += w.Krieg ? (sold - 7.12) / 3.02 : (sold - 6.28) / 3.18;
    if (w.Moral > 9.9) w.Moral = 9.9;
    if (w.Moral < 0.1) w.Moral = 0.1;
    // The opponent buttons are cleared before KriegsteilOeffnen sets up the war part.
    for (const char* n : kGegnerKnopf) s.screen.setText(n, "");
    KriegsteilOeffnen(s);
    // The army buttons stay disabled until the Militär button runs Militaer.
    Armeeknoepfe(s, false);
    ArmeeZeichnen(s);
}

void ArmeeZeichnen(Spiel& s) {
    Arbeitskopie& w = s.w;
    Armeewerte& a = s.armee;
    Bildschirm& b = s.screen;
    b.setText("lblGeld", Zeilen({"Sie besitzen : ", w.Gel.toString() + " Taler"}));
    b.setText("lblSold6", "Soldaten: " + std::to_string(w.SD));
    b.setText("lblReiter6", "Reiter: " + std::to_string(w.RT));
    b.setText("lblAusb6", "Ausbildung(en): " + std::to_string(w.Ausb));
    b.setText("lblAusr6", "Ausrüstung(en): " + std::to_string(w.Ausr));
    // The first-call flag ties the upkeep draw and the loss growth to one draw per visit.
    // Verlustzuwachs needs the new Kraft, so it runs after Schlagkraft.
    const bool erstes = !a.ArmeeGezeichnet;
    if (erstes) {
        Unterhalt(s);
        Preise(s);
    }
    Schlagkraft(s);
    if (erstes) {
        Verlustzuwachs(s);
        a.ArmeeGezeichnet = true;
    }
    // The loss is held so that its whole part never exceeds the strength.
    if (Int(w.Verl) > w.Kraft) w.Verl = w.Kraft;
    if (w.Verl < 0) w.Verl = 0;
    if (w.Moral > 9.9) w.Moral = 9.9;

    b.setText("lblMoral6", NumText(Round(w.Moral)));
    b.setText("lblKraft6", std::to_string(w.Kraft));
    b.setText("lblVerlust6", NumText(Int(w.Verl)));
    KriegsteilZeichnen(s);
    // Prices are recomputed on every redraw because hiring and upgrades change the men, training
    // and equipment they read.
    Preise(s);
    Hilfeknoepfe(s, false);
    b.setText("lbl6Help", kHilfeText);
    // With money below the Minus limit, the dismiss buttons are shown while hiring and upgrades
    // are disabled.
    if (w.Gel.toDouble() < w.Minus) {
        for (const char* n : kEntlassen) b.zeige(n, true);
        for (const char* n : kEinstellen) b[n].aktiv = false;
        for (const char* n : kStufen) b[n].aktiv = false;
    }
    s.rec(s.z.i);  // checks the slot
    // Publishes this slot's strength minus loss, through CInt, in the game-wide table.
    s.g.MilStaerke[static_cast<std::size_t>(s.z.i)] = CInt(w.Kraft - w.Verl);
    ++b.version;
}

// The next visit will draw a new upkeep base and add the loss once more.
void SeiteSechsVerlassen(Spiel& s) { s.armee.ArmeeGezeichnet = false; }

Seitenknoepfe Seite6Knoepfe() {
    return {
        {"Command16", 6, Militaer},
        {"Command46", 6, [](Spiel& s) { Entlassen(s, false); }},
        {"Command56", 6, [](Spiel& s) { Einstellen(s, false); }},
        {"Command116", 6, [](Spiel& s) { Entlassen(s, true); }},
        {"Command126", 6, [](Spiel& s) { Einstellen(s, true); }},
        {"Command66", 6, Ausbildung},
        {"Command76", 6, Ruestung},
        {"cmdMoral", 6, [](Spiel& s) { HilfeOeffnen(s, true); }},
        {"cmdHeilen6", 6, [](Spiel& s) { HilfeOeffnen(s, false); }},
        {"cmd6Gering", 6, [](Spiel& s) { Hilfe(s, 1); }},
        {"cmd6Mittel", 6, [](Spiel& s) { Hilfe(s, 2); }},
        {"cmd6Viel", 6, [](Spiel& s) { Hilfe(s, 3); }},
    };
}

Schwebefelder Seite6Schweben() {
    const auto text = [](const char* name, Hilfetext t) { return InfoFeld(name, 6, std::move(t)); };
    // Holds a pointer to the Armeewerte member, so the help text reads the current price each time
    // it is shown.
    const auto preis = [](const char* was, Integer Armeewerte::*p) {
        return [was, p](const Spiel& s) { return kNl + was + kNl + "(" + std::to_string(s.armee.*p) + " Taler)"; };
    };
    // This is the same 12 × title limit that Einstellen enforces.
    const Hilfetext max = [](const Spiel& s) {
        return kNl + "Max. " + std::to_string(12 * s.w.Tit) + kNl + " Soldaten und Reiter";
    };
    // The support buttons name their mode and their price at one, two or
    // three times the smallest support.
    const auto stufe = [](int b) {
        // The text follows the stored mode; for example, a morale price of 800 at level 3 shows a
        // cost of 2400.
        return [b](const Spiel& s) {
            const bool moral = s.armee.Hilfsmodus;
            const double p = b * static_cast<double>(moral ? s.armee.Moralkosten : s.armee.Heilkosten);
            const std::string was = moral ? "Erhöht die Moral" : "Verringert den Verlust";
            const std::string wie = b == 1 ? kNl + "nur geringfügig!" : b == 2 ? " angemessen!" : " erheblich!";
            return kNl + was + wie + kNl + "Kosten: " + NumText(p) + " Taler";
        };
    };
    const Hilfetext moral = [](const Spiel& s) { return kNl + "Ihr Militär ist " + Moralwort(s.w.Moral); };
    const Hilfetext kraft = [](const Spiel& s) {
        return kNl + "Die Stärke Ihrer Armee ist " + Staerkewort(s.w.Kraft, s.w.Tit);
    };
    const Hilfetext last = [](const Spiel& s) { return kNl + "Ihr Militär ist " + Lastwort(s.w.Kraft, s.w.Verl); };
    Schwebefelder f = {
        text("Command46", preis("Soldat entlassen", &Armeewerte::Soldatenpreis)),
        text("Command56", preis("Soldat einstellen", &Armeewerte::Soldatenpreis)),
        text("Command116", preis("Reiter entlassen", &Armeewerte::Reiterpreis)),
        text("Command126", preis("Reiter einstellen", &Armeewerte::Reiterpreis)),
        text("lblSold6", max),
        text("lblReiter6", max),
        text("Command66",
             [](const Spiel& s) {
                 return kNl + "Steigerung der Ausbildung! Kosten: " + std::to_string(s.armee.Ausbildungskosten) +
                        " Taler";
             }),
        text("Command76",
             [](const Spiel& s) {
                 return kNl + "Modernisierung Ihrer Söldner! Kostenpunkt: " + std::to_string(s.armee.Ruestungskosten) +
                        " Taler";
             }),
        text("lblAusb6",
             [](const Spiel& s) {
                 return s.w.Ausb == 15 ? kNl + "Ihre Söldner sind hervorragend ausgebildet!"
                                       : kNl + "Max. 15" + kNl + "Ausbildungen möglich" + kNl + "Kosten : " +
                                             std::to_string(s.armee.Ausbildungskosten) + " Taler";
             }),
        text("lblAusr6",
             [](const Spiel& s) {
                 return s.w.Ausr == 15 ? kNl + "Ihre Söldner sind hervorragend ausgerüstet!"
                                       : kNl + "Max. 15" + kNl + "Ausrüstungen möglich" + kNl + "Kosten: " +
                                             std::to_string(s.armee.Ruestungskosten) + " Taler";
             }),
        text("cmdMoral", [](const Spiel&) { return kNl + "Erhöht die Moral Ihrer Söldner"; }),
        text("cmdHeilen6", [](const Spiel&) { return kNl + "Verringert den Verlust Ihrer Armee"; }),
        text("cmd6Gering", stufe(1)),
        text("cmd6Mittel", stufe(2)),
        text("cmd6Viel", stufe(3)),
        text("Label56(0)", moral),
        text("lblMoral6", moral),
        text("Label56(1)", kraft),
        text("lblKraft6", kraft),
        text("Label56(2)", last),
        text("lblVerlust6", last),
    };
    // The opponents: at war with each or not.
    const std::pair<const char*, bool Arbeitskopie::*> gegner[] = {
        {"Label26", &Arbeitskopie::Krieg2}, {"Label36", &Arbeitskopie::Krieg3}, {"Label46", &Arbeitskopie::Krieg4}};
    // Each opponent label reads its own war flag through the member pointer captured with it.
    for (const auto& [name, krieg] : gegner)
        f.push_back(text(name, [k = krieg](const Spiel& s) { return kNl + WarStateText(BoolValue(s.w.*k)); }));
    return f;
}

}  // namespace valdor
