#pragma once
// Values of the current turn that the market page and the annual report
// compute and show. They are not saved with the player: page 1 recomputes the
// market figures every turn, page 7 the population figures.

#include <array>
#include <string>

#include "core/Zahlen.h"

namespace valdor {

// The market page: weather, prices, interest, limits, harvest and rot.
struct Marktwerte {
    Integer Wetter = 0;  // 1..5
    std::string WetterText;
    Integer Kornpreis = 0;  // per 1000 grain; sold at Kornpreis - 10
    Integer Landpreis = 0;  // per 10 hectares; sold at Landpreis - 2
    Long Zinsen = 0;
    double KreditLimit = 0;
    double LandBedarf = 0;
    Long KornBedarf = 0;
    Long Ernte = 0;
    Long Faul = 0;
    Long KornKaufRest = 0;
    Long LandKaufRest = 0;
    // Step counter of the reveal timer (0 while it is idle).
    Integer Anzeigeschritt = 0;

    template <typename V>
    void felder(V&& v) {
        v("Wetter", Wetter); v("WetterText", WetterText); v("Kornpreis", Kornpreis); v("Landpreis", Landpreis);
        v("Zinsen", Zinsen); v("KreditLimit", KreditLimit); v("LandBedarf", LandBedarf);
        v("KornBedarf", KornBedarf); v("Ernte", Ernte); v("Faul", Faul); v("KornKaufRest", KornKaufRest);
        v("LandKaufRest", LandKaufRest); v("Anzeigeschritt", Anzeigeschritt);
    }
};

// The people: hunger counters of every slot and the rates of the annual report.
struct Volkswerte {
    // One per slot 0..4; raised by starving, read and reset by the uprising
    // of the starving.
    std::array<Integer, 5> HungerZaehler{};
    // Rates in percent, cut to two decimals.
    double Hungerrate = 0, Geburtenrate = 0, Sterberate = 0, Einwanderungsrate = 0, Auswanderungsrate = 0,
           Wachstum = 0;

    template <typename V>
    void felder(V&& v) {
        for (std::size_t k = 0; k < HungerZaehler.size(); ++k)
            v("HungerZaehler[" + std::to_string(k) + "]", HungerZaehler[k]);
        v("Hungerrate", Hungerrate); v("Geburtenrate", Geburtenrate); v("Sterberate", Sterberate);
        v("Einwanderungsrate", Einwanderungsrate); v("Auswanderungsrate", Auswanderungsrate);
        v("Wachstum", Wachstum);
    }
};

}  // namespace valdor

namespace valdor {

// Page 2, buildings: the limits fixed when the page opens and the prices of
// roads and gendarmes, which belong to the main screen (shared by all players,
// kept from turn to turn).
struct Bauwerte {
    double MaxMuehlen = 0, MaxMaerkte = 0, MaxGehoefte = 0;
    Integer MaxPolizei = 0;
    Integer Strassenpreis = 50, Polizeipreis = 20;
    // Farms bought this turn (every tenth draws settlers).
    double GehoefteGekauft = 0;

    template <typename V>
    void felder(V&& v) {
        v("MaxMuehlen", MaxMuehlen); v("MaxMaerkte", MaxMaerkte); v("MaxGehoefte", MaxGehoefte);
        v("MaxPolizei", MaxPolizei); v("Strassenpreis", Strassenpreis); v("Polizeipreis", Polizeipreis);
        v("GehoefteGekauft", GehoefteGekauft);
    }
};

// Page 3, expenses: this year's amounts, drawn once when the page opens and
// booked when it is left, and the share of the mills' and markets' upkeep
// paid this year (70..100), which the income of page 8 reads.
struct Ausgabenwerte {
    double MuehlenAnteil = 100, MaerkteAnteil = 100;
    // The amounts of this turn were drawn (cleared when the page is left).
    bool AusgabenBerechnet = false;
    // 0 mills, 1 market places, 2 seed, 3 roads, 4 gendarmerie, 5 army.
    std::array<Long, 6> Ausgaben{};
    // The mills' and markets' amounts as drawn, before the share.
    double MuehlenBasis = 0, MaerkteBasis = 0;
    // The army's yearly cost at a pay of 6 Taler.
    double Soldbasis = 0;
    double Schiffskosten = 0;
    // Every merchant ship and warship the player owns, wherever it is.
    Long HS_Gesamt = 0, KS_Gesamt = 0;
    double AusgabenGesamt = 0;

    template <typename V>
    void felder(V&& v) {
        v("MuehlenAnteil", MuehlenAnteil); v("MaerkteAnteil", MaerkteAnteil);
        v("AusgabenBerechnet", AusgabenBerechnet);
        for (std::size_t k = 0; k < Ausgaben.size(); ++k) v("Ausgaben[" + std::to_string(k) + "]", Ausgaben[k]);
        v("MuehlenBasis", MuehlenBasis); v("MaerkteBasis", MaerkteBasis); v("Soldbasis", Soldbasis);
        v("Schiffskosten", Schiffskosten); v("HS_Gesamt", HS_Gesamt); v("KS_Gesamt", KS_Gesamt);
        v("AusgabenGesamt", AusgabenGesamt);
    }
};

// Page 6, the army: the prices of soldiers and riders (shared by all players,
// kept from turn to turn) and the support costs of the turn.
struct Armeewerte {
    Integer Soldatenpreis = 35, Reiterpreis = 65;
    // Yearly base of the support costs, drawn at the first redraw of a turn.
    double Unterhaltsbasis = 0;
    Long Ausbildungskosten = 0, Ruestungskosten = 0, Moralkosten = 0, Heilkosten = 0;
    // The three support buttons act on morale (true) or on losses (false).
    bool Hilfsmodus = false;
    // The panel was drawn once this turn: the support base is drawn and the
    // losses have grown (cleared when the page is left).
    bool ArmeeGezeichnet = false;

    template <typename V>
    void felder(V&& v) {
        v("Soldatenpreis", Soldatenpreis); v("Reiterpreis", Reiterpreis); v("Unterhaltsbasis", Unterhaltsbasis);
        v("Ausbildungskosten", Ausbildungskosten); v("Ruestungskosten", Ruestungskosten);
        v("Moralkosten", Moralkosten); v("Heilkosten", Heilkosten); v("Hilfsmodus", Hilfsmodus);
        v("ArmeeGezeichnet", ArmeeGezeichnet);
    }
};

// Titles and promotion, and the year's valuation.
struct Titelwerte {
    // A promotion happened in this turn's event pass (cleared at its start).
    bool Bild = false;
    // Name and points of the ruler who reached the top title, for the end screen.
    std::string SiegerName;
    Integer SiegerPunkte = 0;
    // 1 once page 7 has written this year's history, 0 from page 1 on.
    Integer HistorieGeschrieben = 0;
    // The promotion window and the rank overview are open.
    bool Fenster95Offen = false, RangOffen = false;

    template <typename V>
    void felder(V&& v) {
        v("Bild", Bild); v("SiegerName", SiegerName); v("SiegerPunkte", SiegerPunkte);
        v("HistorieGeschrieben", HistorieGeschrieben); v("Fenster95Offen", Fenster95Offen);
        v("RangOffen", RangOffen);
    }
};

// Debts, death and the end of the game.
struct Endewerte {
    // The end checks run for the whole year (not after a single turn).
    bool JahrFertig = false;
    // Final points of every slot at the end of a network game; the record
    // list and the final standings read them.
    std::array<Integer, 4> EndPunkte{};
    // The game is over: the end screens and the farewell have been shown.
    // Closing the main screen asks nothing any more; the game stops on it.
    bool SpielVorbei = false;

    template <typename V>
    void felder(V&& v) {
        v("JahrFertig", JahrFertig);
        for (std::size_t k = 0; k < EndPunkte.size(); ++k) v("EndPunkte[" + std::to_string(k) + "]", EndPunkte[k]);
        v("SpielVorbei", SpielVorbei);
    }
};

// Page 4, bonds: this year's price of an own bond and the interest booked
// when the page opened.
struct Anleihewerte {
    double EigenKurs = 0;
    double AktienAus = 0, AktienEin = 0;

    template <typename V>
    void felder(V&& v) {
        v("EigenKurs", EigenKurs); v("AktienAus", AktienAus); v("AktienEin", AktienEin);
    }
};

// Page 5, home affairs: the prices of the three measures, what was done this
// turn, and the two warnings shown at most once while the main screen lives.
struct Innenwerte {
    double Verfolgungspreis = 0, Hinrichtungspreis = 0, Propagandapreis = 0;
    bool Gespendet = false, Massnahme = false, Spendenmodus = false;
    // The euphoria cap of page 5 was tried this turn.
    bool EuphorieGeprueft = false;
    bool KornWarnungGezeigt = false, SteuerWarnungGezeigt = false;

    template <typename V>
    void felder(V&& v) {
        v("Verfolgungspreis", Verfolgungspreis); v("Hinrichtungspreis", Hinrichtungspreis);
        v("Propagandapreis", Propagandapreis); v("Gespendet", Gespendet); v("Massnahme", Massnahme);
        v("Spendenmodus", Spendenmodus); v("EuphorieGeprueft", EuphorieGeprueft);
        v("KornWarnungGezeigt", KornWarnungGezeigt); v("SteuerWarnungGezeigt", SteuerWarnungGezeigt);
    }
};

// Page 8, income: the lines of this year, the road warning's year per player,
// the capped regions and the money ticker.
struct Einnahmewerte {
    double EinMuehlen = 0, EinMaerkte = 0, EinJustiz = 0, EinSteuern = 0, EinZoelle = 0, EinAmerika = 0,
           EinAfrika = 0, EinAsien = 0, EinGesamt = 0;
    // Year in which the road warning was last shown, per slot.
    std::array<Integer, 4> Strassenwarnung{};
    // America, Africa, Asia: the income was cut to the fleet's capacity.
    std::array<bool, 3> MaxLadung{};
    // Title 5 reached in this turn: the ticker still types into the short layout.
    bool Timer8_Achtung = false;
    // Characters of the money text typed so far (0 while the ticker is idle).
    Integer TickerZeichen = 0;

    template <typename V>
    void felder(V&& v) {
        v("EinMuehlen", EinMuehlen); v("EinMaerkte", EinMaerkte); v("EinJustiz", EinJustiz);
        v("EinSteuern", EinSteuern); v("EinZoelle", EinZoelle); v("EinAmerika", EinAmerika);
        v("EinAfrika", EinAfrika); v("EinAsien", EinAsien); v("EinGesamt", EinGesamt);
        for (std::size_t k = 0; k < Strassenwarnung.size(); ++k)
            v("Strassenwarnung[" + std::to_string(k) + "]", Strassenwarnung[k]);
        for (std::size_t k = 0; k < MaxLadung.size(); ++k) v("MaxLadung[" + std::to_string(k) + "]", MaxLadung[k]);
        v("Timer8_Achtung", Timer8_Achtung); v("TickerZeichen", TickerZeichen);
    }
};

// The statistics windows: the player statistics (bars of one row of the
// current player, revealed one by one) and the final standings.
struct Statistikwerte {
    static constexpr int kBalken = 80;
    // Bars of the chart (year slots 1..80) and the player they show.
    Integer Stat_Balken = 0, Stat_Spieler = 0;
    // Height of each bar in twips, per player 0..4 and bar 0..80; bar 0 stays 0.
    std::array<std::array<Long, kBalken + 1>, 5> Hoehen{};
    // The row whose chart is on screen (-1: none).
    Integer Stat_Zeile = -1;
    bool Stat_Fertig = false, Stat_Zeichnet = false, Stat_Bereit = false;
    // Bars revealed so far.
    Integer Stat_Zaehler = 0;
    // The player statistics are open (the network close-all step reads it).
    bool Statistik_Offen = false;
    // Final standings: the internal year counted as slot 0, the highest slot
    // shown, and the value labels revealed so far.
    Integer Jahr0 = 1398, Spieler_Anz = 0, Endstand_Zaehler = 0;

    template <typename V>
    void felder(V&& v) {
        v("Stat_Balken", Stat_Balken); v("Stat_Spieler", Stat_Spieler); v("Stat_Zeile", Stat_Zeile);
        v("Stat_Fertig", Stat_Fertig); v("Stat_Zeichnet", Stat_Zeichnet); v("Stat_Bereit", Stat_Bereit);
        v("Stat_Zaehler", Stat_Zaehler); v("Statistik_Offen", Statistik_Offen); v("Jahr0", Jahr0);
        v("Spieler_Anz", Spieler_Anz); v("Endstand_Zaehler", Endstand_Zaehler);
    }
};

}  // namespace valdor

namespace valdor {

// The yearly random events: the damper and the riot counter of every slot,
// the counters shared by all rulers, the code of the news in frm96 and the
// open flags of the event windows. All start at 0 in a new game.
struct Ereigniswerte {
    // Raised by every event, lowered at the end of every pass; most chances
    // shrink with it. One per slot 0..4.
    std::array<Integer, 5> Ereignisse{};
    // Raised by every revolution or flight after an assassination attempt,
    // lowered by 1 per pass while the mood is above 0. One per slot 0..4.
    std::array<Integer, 5> Brande{};
    // Rest after a plague; damper of the two big money losses; the rotations
    // choosing the colony of a treasure and of an earthquake.
    Integer PestRuhe = 0, Geldsorgen = 0, SchatzFolge = 0, BebenFolge = 0;
    // Code of the news shown in frm96 (0 = none).
    Integer Ereignis = 0;
    // The marriage, birthday, plague and news windows are open.
    bool HeiratOffen = false, GeburtstagOffen = false, PestOffen = false, NachrichtOffen = false;

    template <typename V>
    void felder(V&& v) {
        for (std::size_t k = 0; k < Ereignisse.size(); ++k) v("Ereignisse[" + std::to_string(k) + "]", Ereignisse[k]);
        for (std::size_t k = 0; k < Brande.size(); ++k) v("Brande[" + std::to_string(k) + "]", Brande[k]);
        v("PestRuhe", PestRuhe); v("Geldsorgen", Geldsorgen); v("SchatzFolge", SchatzFolge);
        v("BebenFolge", BebenFolge); v("Ereignis", Ereignis); v("HeiratOffen", HeiratOffen);
        v("GeburtstagOffen", GeburtstagOffen); v("PestOffen", PestOffen); v("NachrichtOffen", NachrichtOffen);
    }
};

// The help surfaces of the main screen: lblInfo1 (the page-1 remarks) and
// lblHilfe (the page-2 remarks) keep their first text until the mouse passes
// over the bare window; where each stands is the control it explains.
struct Hilfewerte {
    // lblInfo1 / lblHilfe shows a remark; while set, the remarks of the same
    // kind leave it as it is.
    bool InfoAn = false, ErklaerungAn = false;
    // lblInfo1 stands at the top of this control, moved by Info1Versatz twips
    // (negative: higher); lblHilfe on the row of this cell.
    std::string Info1Bei, HilfeBei;
    Integer Info1Versatz = 0;

    template <typename V>
    void felder(V&& v) {
        v("InfoAn", InfoAn); v("ErklaerungAn", ErklaerungAn); v("Info1Bei", Info1Bei);
        v("Info1Versatz", Info1Versatz); v("HilfeBei", HilfeBei);
    }
};

}  // namespace valdor
