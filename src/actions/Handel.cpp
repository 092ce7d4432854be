// The six trades of the market page: grain, land and credit. Every trade
// checks its limits before the number-entry dialog opens; a refusal is a
// message and changes nothing.

#include <cmath>
#include <limits>
#include <optional>

#include "actions/Markt.h"
#include "actions/Zahleneingabe.h"
#include "core/Helfer.h"
#include "model/Spiel.h"

namespace valdor {

namespace {

// Prices and amounts are whole, money has four decimals: divided exactly.
long long Naechste(__int128 z, __int128 n) { return RundeQuotient(z, n); }

long long Ganz(double x) { return std::llround(x); }

void KeinGeld(Spiel& s) { s.Box("Sie besitzen nicht genug Taler!", "SORRY!"); }

struct Eingabe {
    const char* caption;
    const char* texte;
    Integer min;
    bool kaufen;
    bool kred;
};

// Runs the number-entry dialog; the confirmed amount, or nothing when the
// player cancelled or the minimum was not reached.
std::optional<double> Abfrage(Spiel& s, const Eingabe& e, double max) {
    Zahleneingabe d;
    d.Max = max;
    d.Min = e.min;
    d.caption = e.caption;
    d.Texte = e.texte;
    d.Kaufen = e.kaufen;
    d.Kred = e.kred;
    s.ui->Zahleneingabe(d);
    const bool bestaetigt = e.kaufen ? d.Kauf : d.VerKauf;
    const double n = d.Zahl;
    d.Entladen();
    // The dialog bounds the amount; an amount outside the limits from any
    // other source is no transaction.
    if (!bestaetigt || n < e.min || n > max || n != std::floor(n)) return std::nullopt;
    return n;
}

Currency Taler(long long x) { return Currency(x); }

}  // namespace

void KornKaufen(Spiel& s) {
    Arbeitskopie& w = s.w;
    Marktwerte& m = s.markt;
    if (m.KornKaufRest == 0) {
        s.Box("Sie haben in diesem Jahr bereits das\r\nMaximum an Korn aufgekauft!", "Achtung!");
        return;
    }
    const long long preis = m.Kornpreis;
    // 1000 × Gel / Kornpreis with Gel in ten-thousandths.
    long long max = preis > 0 ? Naechste(w.Gel.raw(), 10 * static_cast<__int128>(preis)) : 0;
    bool begrenzt = false;
    if (max > m.KornKaufRest) {
        max = m.KornKaufRest;
        begrenzt = true;
    }
    const bool moeglich = max >= 100 && w.Gel - Taler(preis) > Taler(Naechste(preis, 20));
    if (!moeglich) {
        if (begrenzt)
            s.Box("Sie können in diesem Jahr kein Korn mehr kaufen!", "SORRY!");
        else
            KeinGeld(s);
        return;
    }
    const auto n = Abfrage(s, {"Wieviel Korn kaufen ?", "Korn", 100, true, false}, static_cast<double>(max));
    if (!n) return;
    const long long menge = Ganz(*n);
    w.Gel -= Taler(Naechste(static_cast<__int128>(menge) * preis, 1000));
    w.Kor += Taler(menge);
    m.KornKaufRest = I32(m.KornKaufRest - menge);
    KornLabel(s);
    GeldLabel(s);
    MarktAnzeige(s);
}

void KornVerkaufen(Spiel& s) {
    Arbeitskopie& w = s.w;
    const Marktwerte& m = s.markt;
    // With the need at 20 per head this keeps 20 grain back.
    const long long rueck = w.Vol > 0 ? Naechste(m.KornBedarf, w.Vol) : 0;
    const double max = (w.Kor - Taler(rueck)).toDouble();
    if (!(max >= 50 && max > 0)) {
        s.Box("Sie besitzen nicht genug Korn!", "SORRY!");
        return;
    }
    const auto n = Abfrage(s, {"Wieviel Korn verkaufen ?", "Korn", 50, false, false}, max);
    if (!n) return;
    const long long menge = Ganz(*n);
    w.Gel += Taler(Naechste(static_cast<__int128>(menge) * (m.Kornpreis - 10), 1000));
    w.Kor -= Taler(menge);
    KornLabel(s);
    GeldLabel(s);
    MarktAnzeige(s);
}

void LandKaufen(Spiel& s) {
    Arbeitskopie& w = s.w;
    Marktwerte& m = s.markt;
    if (m.LandKaufRest == 0) {
        s.Box("Sie haben in diesem Jahr bereits das\r\nMaximum an Land gekauft!", "Achtung!");
        return;
    }
    const long long preis = m.Landpreis;
    // 10 × Gel / Landpreis with Gel in ten-thousandths.
    long long max = preis > 0 ? Naechste(w.Gel.raw(), 1000 * static_cast<__int128>(preis)) : 0;
    bool begrenzt = false;
    if (max > m.LandKaufRest) {
        max = m.LandKaufRest;
        begrenzt = true;
    }
    const bool moeglich = max >= 10 && w.Gel >= Taler(preis);
    if (!moeglich) {
        if (begrenzt)
            s.Box("Sie können in diesem Jahr kein Land mehr kaufen!", "SORRY!");
        else
            KeinGeld(s);
        return;
    }
    const auto n =
        Abfrage(s, {"Wieviel Hektar Land kaufen ?", "Hektar Land", 10, true, false}, static_cast<double>(max));
    if (!n) return;
    const long long menge = Ganz(*n);
    w.Gel -= Taler(Naechste(static_cast<__int128>(menge) * preis, 10));
    w.Bod += static_cast<double>(menge);
    m.LandKaufRest = I32(m.LandKaufRest - menge);
    BodenLabel(s);
    GeldLabel(s);
    MarktAnzeige(s);
}

void LandVerkaufen(Spiel& s) {
    Arbeitskopie& w = s.w;
    const double max = w.Bod - 1000;
    // Only a land of at least 2010 hectares sells, and never below 1000.
    if (!(max >= 10 && w.Bod >= 2010)) {
        s.Box("Sie können kein Land mehr verkaufen!", "SORRY!");
        return;
    }
    const auto n = Abfrage(s, {"Wieviel Hektar Land verkaufen", "Hektar Land", 10, false, false}, max);
    if (!n) return;
    const long long menge = Ganz(*n);
    w.Gel += Taler(Naechste(static_cast<__int128>(menge) * (s.markt.Landpreis - 2), 10));
    w.Bod -= static_cast<double>(menge);
    s.screen.setText("lblBoden1", " Hektar  :  " + NumText(w.Bod));
    GeldLabel(s);
    MarktAnzeige(s);
}

void KreditAufnehmen(Spiel& s) {
    Arbeitskopie& w = s.w;
    const Currency limit = Currency::FromDouble(s.markt.KreditLimit);
    const double max = (limit - w.Kre).toDouble();
    if (!(max >= 100 && w.Kre.toDouble() < s.markt.KreditLimit)) {
        s.Box("Sie haben bereits Ihr Kreditlimit erreicht!", "SORRY!");
        return;
    }
    const auto n = Abfrage(s, {"Wieviel Taler aufnehmen ?", "Kredit", 100, true, true}, max);
    if (!n) return;
    // Interest on it is booked with next year's market figures.
    const Currency betrag = Taler(Ganz(*n));
    w.Gel += betrag;
    w.Kre += betrag;
    KreditLabel(s);
    GeldLabel(s);
    MarktAnzeige(s);
}

void KreditZurueckzahlen(Spiel& s) {
    Arbeitskopie& w = s.w;
    const double max = std::min(w.Gel, w.Kre).toDouble();
    if (max >= 100 && w.Gel >= Taler(100)) {
        const auto n = Abfrage(s, {"Wieviel Taler zurückzahlen ?", "Kredit", 100, false, true}, max);
        if (!n) return;
        const Currency betrag = Taler(Ganz(*n));
        w.Gel -= betrag;
        w.Kre -= betrag;
    } else if (w.Gel < w.Kre) {
        KeinGeld(s);
        return;
    } else {
        // A rest below 100 Taler is paid at once.
        s.Box("Ihr Restkredit wird beglichen!", "Info!");
        w.Gel -= w.Kre;
        w.Kre = Currency(0);
    }
    KreditLabel(s);
    GeldLabel(s);
    if (w.Kre == Currency(0)) w.Schulden_Zeit = DebtGraceYears(w.Tit);
    MarktAnzeige(s);
}

}  // namespace valdor
