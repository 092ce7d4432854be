// News from home and the mishaps of the fleet and the colonies.

#include <algorithm>
#include <array>

#include "events/Ereignishilfen.h"
#include "events/Ereignisse.h"

namespace valdor {

// Tests the text against the start (beginnt) or any position (haelt) of known phrases, in this
// order, and returns the first picture that fits. The phrases follow the texts of kNachrichten,
// Flotte and Kolonien, so a text changed there loses its picture unless it is changed here too.
std::string NachrichtenBild(const std::string& text) {
    const auto beginnt = [&](const char* t) { return text.rfind(t, 0) == 0; };
    const auto haelt = [&](const char* t) { return text.find(t) != std::string::npos; };
    // The building decays open with a line break.
    const bool umbruch = beginnt("\r\n");
    if (beginnt("Üble See")) return "seeschlacht";
    if (beginnt("Durch Zufall entdecken ")) return "schatz";
    // The first prefix is the fleet's sabotage and the second is home news 23.
    if (beginnt("Durch einen Sabotage") || beginnt("Durch Sabotage ")) return "sabotage";
    // Code 11 has the same mill text without the leading line break, so only the decays 51 and 54
    // get K_KM.
    if (umbruch && (haelt("Mehrere alte Kornmühlen") || haelt("Eine alte Kornmühle"))) return "K_KM";
    if (umbruch && (haelt("Mehrere Ihrer Marktplätze") || haelt("Einer Ihrer Marktplätze"))) return "K_MP";
    if (umbruch && haelt("Einige heruntergekommen")) return "K_GH";
    if (beginnt("Durch eine großflächig ")) return "schild";
    // The forest fire (17) and the barn fire (9) share one picture.
    if (beginnt("Ein großer Waldbr") || beginnt("Ein großes Feuer ")) return "brand";
    if (beginnt("Große Gelehrte")) return "gelehrte";
    // The storm has a picture of its own.
    if (beginnt("Ihre ") && haelt("-Flotte kommt in einen großen Sturm!")) return "sturm";
    return "";
}

namespace ereignis {

namespace {

// ---------------------------------------------------------------- news

struct Nachricht {
    // The number NachrichtWirkung switches on; codes above 50 are the building decays.
    int code;
    const char* text;
    const char* fazit;
};

// The last entry has null texts and ends the table. Codes 11 and 51 share a text, but 51 is shown
// with a line break in front. Codes 4, 8, 15, 19, 21 and 24 to 27 have no entry.
constexpr std::array<Nachricht, 27> kNachrichten{{
    {1,
     "Es erreicht sie die traurige Nachricht, dass ein entfernter Verwander verstorben ist. In seinem letzten "
     "Willen vermacht er Ihnen seine gesamten Ländereien!",
     "FAZIT: Sie gewinnen ein paar tausend Hektar Land dazu!"},
    {2,
     "Eine wild gewordene Horde Räuber zieht plündernd durch Ihr Land und verwüstet alles, was Ihr in den Weg "
     "kommt!",
     "FAZIT: Sie verlieren ein paar Gehöfte und Gebäude!"},
    {3,
     "Es erreicht sie die traurige Nachricht, dass ein entfernter Verwander verstorben ist. Zu allem Übel "
     "vermacht er Ihnen seinen gesamten Besitz, der mehr Schulden aufweist als Vermögen!",
     "FAZIT: Sie bezahlen die Gläubiger mit ein paar tausend Talern aus!"},
    {5,
     "Einflussreiche Adelige mit einer anderen Glaubensbekenntnis bringen es zustande, sich von Ihrem Land "
     "abzuspalten!",
     "FAZIT: Sie verlieren kleine Teile Ihres Landes und einige wohlhabende Bürger!"},
    {6, "Ausländische Anleihenbesitzer möchten für die florierende Wirtschaft in Ihrem Land abkassieren.",
     "FAZIT: Sie zahlen einige hundert Taler an diese aus."},
    {7,
     "Ein Einwanderer schmuggelt einen Goldschatz in Ihr Land. Zufällig fasst ein Gendarme den Schmuggler und "
     "man bringt Ihnen den Schatz.",
     "FAZIT: Sie gewinnen ein paar tausend Taler!"},
    {9, "Ein großes Feuer in Ihrer Stadt vernichtet auch eine Ihrer Scheunen, in der Vorräte gelagert waren.",
     "FAZIT: Sie verlieren einige Taler und die Hälfte Ihres Vorrats an Korn."},
    {10,
     "Große Summen Bestechungsgelder wurden entdeckt und gleich konfisziert! Die Minister, denen diese Gelder "
     "zukommen sollten, wurden natürlich sofort entlassen.",
     "FAZIT: Sie gewinnen ein paar tausend Taler!"},
    {11, "Eine alte Kornmühle bricht in sich zusammen.", "FAZIT: Sie verlieren diese!"},
    {12,
     "Ein guter Freund bringt Ihnen alte religiöse Figuren als Geschenk aus dem Urlaub mit. Ein Experte stellt "
     "fest, dass diese misteriösen Figuren einen großen Wert besitzen.",
     "FAZIT: Sie gewinnen durch den Verkauf einer einzigen Figur einige tausend Taler für sich."},
    {13,
     "Da in Ihrem Land schlechte hygienische Verhältnisse herrschen, entscheiden sie sich für sofortige "
     "Maßnahmen, um die Situation zu verbessern und Unruhen zu vermeiden.",
     "FAZIT: Sie geben einiges an Talern aus - allerdings nicht umsonst, denn Ihr Volk dankt es Ihnen!"},
    {14, "Zum Zeichen Ihrer Größe lassen Sie eine prachtvolle Statue mitten in Ihrer Stadt errichten.",
     "FAZIT: Ihre Bürger sind begeistert und verehren Sie - die Moral im Volk steigt!"},
    {16,
     "Durch eine großflächig angelegte Aktion Ihrer Gendarmerie konnten Sie eine Gruppe von führenden "
     "Oppositionellen festnehmen!",
     "FAZIT: Die Besitztümer derselben fallen dem Staat zu, und Sie gewinnen tausende von Talern!"},
    {17,
     "Ein großer Waldbrand in Ihrem Land vernichtet auch einige Ihrer Kornmühlen, bis er endlich unter Kontrolle "
     "gebracht wird.",
     "FAZIT: Sie verlieren einige Kornmühlen."},
    {18,
     "Ihre Gendamerie war weder in der Lage, die von Ihrem Finazberater veruntreuten Gelder sicherzustellen, "
     "noch den Berater an einer Flucht ins Ausland zu hindern!",
     "FAZIT: Sie verlieren dadurch einige tausend Taler!"},
    {20, "Sie werden schwer krank und verbringen einige Wochen im Ausland zur Erholung.",
     "FAZIT: Sie geben eine Menge Taler für Arztkosten aus."},
    {22,
     "Zur Restauration der Kathedrale in Ihrer Hauptstadt reichen die vom Klerus aufgebrachten Mittel bei "
     "weitem nicht aus! Sie müssen nun einen Teil der Restaurationskosten selbst aufbringen.",
     "FAZIT: Sie verlieren mehrere tausend Taler!"},
    {23,
     "Durch Sabotage wird Ihre Armee erheblich geschwächt! Mit einer Sofort-Spende versuchen Sie, die "
     "angechlagenen Soldaten wieder aufzubauen. Leider ohne großen Erfolg!",
     "FAZIT: Sie verlieren etliche tausend Taler, und Ihre Armee verliert an Schlagkraft!"},
    {28,
     "Sie versuchen Ihr großes Glück mit Ausländischen Staatsanleihen. Doch das Land hat sich verkalkuliert und "
     "die Papiere verlieren innerhalb einer Woche ihren gesamten Wert!",
     "FAZIT: Sie verlieren fast die Hälfte Ihrer flüssigen Mittel!"},
    {29,
     "Große Gelehrte Ihres Landes stehen kurz vor dem Durchbruch einer neuen Erfindung! Es fehlt nur noch an "
     "dem nötigen Kleingeld!",
     "FAZIT: Sie unterstützen die Wissenschaftler mit ein paar tausend Talern!"},
    {30, "Durch eine große und ganz plötzlich eintretende Inflation ist das Geld plötzlich nichts mehr wert!",
     "FAZIT: Sie verlieren fast all Ihre flüssigen Mittel!"},
    {51, "Eine alte Kornmühle bricht in sich zusammen.", "FAZIT: Sie verlieren diese!"},
    {52, "Einer Ihrer Marktplätze hat entgültig ausgedient.", "FAZIT: Sie verlieren diesen!"},
    {53, "Einige heruntergekommene Gehöfte werden niedergebrannt.", "FAZIT: Sie verlieren diese!"},
    {54, "Mehrere alte Kornmühlen brechen in sich zusammen.", "FAZIT: Sie verlieren diese!"},
    {55, "Mehrere Ihrer Marktplätze haben entgültig ausgedient.", "FAZIT: Sie verlieren diese!"},
    {0, nullptr, nullptr},
}};

// Linear search that returns null for an unknown code; the closing entry can never match because
// its text is null.
const Nachricht* NachrichtZu(int code) {
    for (const Nachricht& n : kNachrichten)
        if (n.text && n.code == code) return &n;
    return nullptr;
}

// Inflation of the news amounts.
double Inflation(const Spiel& s) { return std::min((s.z.Jahr - 1320) / 80.0, 2.5); }

// The amounts may carry fractions of a Taler; NachrichtGrenzen cuts the money to whole Taler after
// the effect.
void GeldAb(Arbeitskopie& w, double betrag) { w.Gel -= Currency::FromDouble(betrag); }
void GeldDazu(Arbeitskopie& w, double betrag) { w.Gel += Currency::FromDouble(betrag); }

// The effect of a news from home, applied when its window closes.
void NachrichtWirkung(Spiel& s, int code) {
    Arbeitskopie& w = s.w;
    // Inflation is (Jahr - 1320) / 80, capped at 2.5, so it is 1 in 1400 and 2.5 from 1520 on; a
    // higher E raises gains and lowers losses.
    const double f = Inflation(s);
    const int e = E(s);
    switch (code) {
        // In Jahr 1400 with E 1 this adds 3520 to 6320 to Bod.
        case 1: w.Bod += Round((s.Rnd() * 2800 + 880 * e + 2640) * f); break;
        case 2:
            w.KM -= 2 + Round(s.Rnd() * 2);
            w.MP -= 3 + Round(s.Rnd() * 3);
            w.GH -= 8 + Round(s.Rnd() * 12);
            break;
        case 3: GeldAb(w, (s.Rnd() * 2500 + 5280 - 660 * e) * f); break;
        case 5: {
            const double r = s.Rnd();
            // The term 2900 - Jahr adds about 1500 to the loss: with Jahr 1400, Tit 3, E 1 and r
            // 0, Bod falls by 5 × 550 + 1500 = 4250.
            w.Bod -= Round((r * 1400 + (w.Tit - e + 3) * 550.0) * f) + (2900 - s.z.Jahr);
            w.Vol = CLng(w.Vol - 90 - Int(s.Rnd() * 5));
            break;
        }
        case 6: GeldAb(w, (s.Rnd() * 250 + 784 - 98 * e) * f); break;
        case 7: GeldDazu(w, (s.Rnd() * 2300 + 950 * e + 2850) * f); break;
        case 9:
            GeldAb(w, (784 - 98 * e + s.Rnd() * 380) * f);
            // After the money loss, positive grain is halved exactly.
            if (w.Kor > Currency(0)) w.Kor -= GeldTeil(w.Kor, 1, 2);
            break;
        case 10: GeldDazu(w, (s.Rnd() * 1500 + 780 * e + 3120) * f); break;
        // Code 11 and decay 51 share one effect.
        case 11:
        case 51: w.KM -= 1; break;
        case 12: GeldDazu(w, (s.Rnd() * 2000 + 1100 * e + 3300) * f); break;
        case 13:
            GeldAb(w, (s.Rnd() * 900 + 2450 - 350 * e) * f);
            w.Stim = static_cast<Integer>(w.Stim + 1);
            break;
        case 14: w.Stim = static_cast<Integer>(w.Stim + 1); break;
        case 16: GeldDazu(w, (s.Rnd() * 2500 + 990 * e + 4950) * f); break;
        // Forest fire: Int(KM / 80) plus 3 to 5, rounded, so KM 160 loses 5 to 7.
        case 17: w.KM -= Round(Int(w.KM / 80) + s.Rnd() * 2 + 3); break;
        // Code 18 shares the effect of code 29.
        case 18:
        case 29: GeldAb(w, (s.Rnd() * 2800 + 9350 - 850 * e) * f); break;
        case 20: GeldAb(w, (s.Rnd() * 1400 + 3150 - 450 * e) * f); break;
        case 22: GeldAb(w, (s.Rnd() * 3900 + 11250 - 1250 * e) * f); break;
        case 23:
            GeldAb(w, (s.Rnd() * 4400 + 13950 - 1550 * e) * f);
            // NachrichtGrenzen afterwards caps Verl at Kraft.
            w.Verl += 1;
            break;
        case 28:
            // Halves the money and adds back 7000 to 16000 times f; 100000 Taler with f 1 end at
            // 57000 to 66000.
            w.Gel = w.Gel - GeldTeil(w.Gel, 1, 2) + Currency::FromDouble((s.Rnd() * 9000 + 7000) * f);
            break;
        case 30:
            // Takes three quarters: 100000 Taler with f 1 end at 25000 + 7500 to 17000, that is
            // 32500 to 42000.
            w.Gel = w.Gel - GeldTeil(w.Gel, 3, 4) + Currency::FromDouble((s.Rnd() * 9500 + 7500) * f);
            break;
        case 52: w.MP -= 1; break;
        // Decays 53 to 55 grow with the holdings: GH 300 loses 2 + Round(Rnd + 2), so 4 or 5.
        case 53: w.GH -= 2 + Round(s.Rnd() + w.GH / 150); break;
        case 54: w.KM -= 1 + Round(s.Rnd() + w.KM / 20); break;
        case 55: w.MP -= 1 + Round(s.Rnd() + w.MP / 20); break;
        default: break;
    }
}

// The limits every news window applies when it closes.
void NachrichtGrenzen(Spiel& s) {
    Arbeitskopie& w = s.w;
    // Money at or below zero, including a loss larger than the money held, is replaced by 2000 to
    // 2250 Taler.
    if (w.Gel <= Currency(0)) w.Gel = Currency::FromDouble(s.Rnd() * 250 + 2000);
    if (w.Stim > 10) w.Stim = 10;
    if (w.Vol < 1) w.Vol = 3;
    w.Bod = std::max(0.0, w.Bod);
    if (w.Kor < Currency(0)) w.Kor = Currency(0);
    w.KM = std::max(0.0, w.KM);
    w.MP = std::max(0.0, w.MP);
    w.GH = std::max(0.0, w.GH);
    if (w.Verl > w.Kraft) w.Verl = w.Kraft;
    // This comes after the reset above, so the money is positive here and Ganz only drops the
    // fraction.
    w.Gel = Ganz(w.Gel);
}

// The news window frm96. A news from home applies the effect of its code
// when it closes; the fleet and colony news have done their harm already.
void NachrichtZeigen(Spiel& s, const std::string& text, const std::string& fazit, bool heimwirkung) {
    // The window gets no lblText lines; the text goes into lbl1 and lblFazit, and the picture is
    // chosen from the text.
    Bildschirm f = Ereignisfenster(s, "frm96", "  AKTUELLES GESCHEHEN   ", NachrichtenBild(text), {});
    f.setText("lbl1", text);
    f.setText("lblFazit", fazit);
    {
        Offen offen(s.ereignisse.NachrichtOffen);
        s.FensterZeigen(std::move(f));
    }
    // The effect reads its code from s.ereignisse.Ereignis, which HeimNachricht sets before the
    // call. It applies only after the window returns, so the window shows the state before the
    // effect.
    if (heimwirkung) NachrichtWirkung(s, s.ereignisse.Ereignis);
    // The limits run for every news, so the fleet and colony news also have non-positive money
    // reset and the money cut to whole Taler.
    NachrichtGrenzen(s);
}

// A news from home by its code. False for a code without a news.
bool HeimNachricht(Spiel& s, int code) {
    const Nachricht* n = NachrichtZu(code);
    if (!n) return false;
    s.ereignisse.Ereignis = static_cast<Integer>(code);
    // The building decays open with a line break.
    const std::string text = code > 50 ? "\r\n" + std::string(n->text) : std::string(n->text);
    NachrichtZeigen(s, text, n->fazit, true);
    return true;
}

bool KeineNachricht(int b) {
    // NachrichtWaehlen can draw these codes, but they show no news.
    return b == 0 || b == 4 || b == 15 || b == 19 || b == 21 || b == 25 || b == 27;
}

// The code of a news from home by the ruler's money and title.
int NachrichtWaehlen(Spiel& s) {
    Arbeitskopie& w = s.w;
    Integer& sorgen = s.ereignisse.Geldsorgen;
    const int e = E(s);
    // T raises the thresholds of the two richest tiers with the title: Tit 4 adds 26000 to the
    // first and 13000 to the second.
    const double T = w.Tit * 6500.0;
    const auto Gel = [&](double grenze) { return w.Gel.toDouble() > grenze; };
    // With money worries the news turn to the costly ones.
    const auto Sorgen = [&](int b) { return sorgen > 2 ? 28 - static_cast<int>(Int(s.Rnd() * 6)) : b; };

    int b = 0;
    // The tiers are tried from the richest down, each with its own random threshold, and only the
    // first one the money passes counts.
    if (Gel(Round(s.Rnd() * 55900 + 500000 + T))) {
        // Inflation needs Geldsorgen below 4 and adds 3 to it. A rich ruler with higher Geldsorgen
        // gets b 0, which is redrawn below.
        if (sorgen < 4) {
            b = 30;
            Plus(sorgen, 3);
        }
    } else if (Gel(Round(s.Rnd() * 39500 + 250000 + T / 2))) {
        if (sorgen < 2) {
            b = 28;
            Plus(sorgen, 2);
        }
    } else if (Gel(99999) || (w.Tit > 5 && Gel(Round(s.Rnd() * 7000 + 18000.0 * (e + 1))))) {
        // This tier gives 13 to 27, the next one 0 to 27.
        b = static_cast<int>(Int(s.Rnd() * 15)) + 13;
        b = Sorgen(b);
    } else if (w.Tit > 3 && Gel(Round(s.Rnd() * 2000 + 5800.0 * (e + 1)))) {
        b = static_cast<int>(Int(s.Rnd() * 28));
        b = Sorgen(b);
    } else if (w.Tit > 1 && Gel(Round(s.Rnd() * 1000 + 1000.0 * (e + 1)))) {
        b = static_cast<int>(Int(s.Rnd() * 22));
    } else {
        b = static_cast<int>(Int(s.Rnd() * 16));
    }
    // A 0 from a tier is redrawn as 0 to 21; if the redraw is 0 too, it stays and shows nothing.
    if (b == 0) b = static_cast<int>(Int(s.Rnd() * 22));

    // The corrections run in order and feed each other. Sabotage (23) needs SD + RT of at least 6;
    // otherwise it becomes 24 to 27, where 24 turns into 9 and 26 into 5 below, and 25 and 27 stay
    // quiet.
    if (b == 23 && w.SD + w.RT < 6) b = 24 + static_cast<int>(Round(s.Rnd() * 3));
    // The robbers (2) need GH of at least 50 and Stim of at most 3. Otherwise 3 to 16 is drawn,
    // and an 8 among them becomes 29 below.
    if (b == 2 && (w.GH < 50 || w.Stim > 3)) b = 3 + static_cast<int>(Round(s.Rnd() * 13));
    if (b == 17 && w.KM < 3) b = 9;
    if (b == 11 && w.KM < 5 && w.Tit < 2) b = 9;
    if (b == 24) b = 9;
    if (b == 26) b = 5;
    if (b == 8) b = 29;
    if (b == 19 && Chance(s, 10)) b = 29;
    // This redraw of 0 to 16 comes after all the other corrections, so a code without an entry,
    // such as 8, can be left; Heimat drops such codes.
    if (b == 5 && (w.Bod < 21000 || w.Vol < 210) && w.Tit < 3) b = static_cast<int>(Round(s.Rnd() * 16));
    return b;
}

void Heimat(Spiel& s) {
    // A failed damper chance can still bring a building decay, 51 to 55, from title 4 on, through
    // a second chance.
    if (!Chance(s, 76 - 4LL * Daempfer(s))) {
        if (Chance(s, 53 - 4LL * Daempfer(s)) && s.w.Tit > 3) {
            const int u = static_cast<int>(Int(s.Rnd() * 5)) + 1;
            HeimNachricht(s, 50 + u);
            Plus(Daempfer(s), 2);
        }
        return;
    }
    // There is no news from home before 1405, though the decays above do not depend on the year.
    if (s.z.Jahr < 1405) return;
    Integer& sorgen = s.ereignisse.Geldsorgen;
    // Geldsorgen ease by one on each pass that reaches here; a value above 10 is reset to 0 to 2.
    if (sorgen > 0) sorgen = static_cast<Integer>(sorgen - 1);
    if (sorgen > 10) sorgen = static_cast<Integer>(Int(s.Rnd() * 3));

    const int b = NachrichtWaehlen(s);
    // A code without a news of its own (one the corrections left over) shows
    // nothing, like the quiet codes.
    if (KeineNachricht(b) || !NachrichtZu(b)) return;
    HeimNachricht(s, b);
    Plus(Daempfer(s), 3);
}

// ---------------------------------------------------------------- fleet and colonies

struct Region {
    // The fields are references into the working copy, so Flotte and Verliere change s.w directly.
    const char* name;
    Long& hs2;
    Integer& ks2;
    Integer& hs3;
    Integer& ks3;
    Currency& inv;
};

template <typename T>
void Verliere(T& n, double teil) {
    // Only counts above 1 shrink, so a single ship is never lost this way: n 7 with teil 4 loses
    // Round(8 / 4) = 2, leaving 5.
    if (n > 1) n = static_cast<T>(n - Round((n + 1.0) / teil));
}

void Flotte(Spiel& s) {
    Arbeitskopie& w = s.w;
    std::array<Region, 3> regionen{{
        {"Afrika", w.HS2_Af, w.KS2_Af, w.HS3_Af, w.KS3_Af, w.Inv_Af},
        {"Asien", w.HS2_As, w.KS2_As, w.HS3_As, w.KS3_As, w.Inv_As},
        {"Amerika", w.HS2_Am, w.KS2_Am, w.HS3_Am, w.KS3_Am, w.Inv_Am},
    }};
    Region* r = nullptr;
    // Only the first region, in the order Afrika, Asien, Amerika, with hs2 or hs3 above 1 can be
    // struck.
    for (Region& x : regionen)
        if (x.hs2 > 1 || x.hs3 > 1) {
            r = &x;
            break;
        }
    if (!r) return;

    // A fleet is unprotected when half of hs3, taken whole, exceeds ks3: hs3 6 and ks3 2 give 3 >
    // 2.
    const bool ungeschuetzt = Int(r->hs3 / 2.0) > r->ks3;
    // Of the draws 0..10, a 1 or 7 means storm (2 in 11), a 3, 9 or 10 sabotage (3 in 11), a 5
    // pirates (1 in 11), and the rest nothing. An unprotected fleet meets pirates on 66 % of
    // passes whatever the draw, and the 66 % chance is drawn even for a protected fleet.
    int art = static_cast<int>(Int(s.Rnd() * 11));
    if (art == 9 || art == 10) art = 3;
    if (art == 7) art = 1;
    if (Chance(s, 66) && ungeschuetzt) art = 5;

    const std::string region = r->name;
    std::string text, fazit;
    if (art == 1) {
        text = "Ihre " + region +
               "-Flotte kommt in einen großen Sturm! Man versucht, ohne Schaden hindurch zu steuern! Dies gelingt "
               "allerdings nicht.";
        fazit = "FAZIT: Ihre " + region + "-Flotte verliert einige Schiffe !";
        Verliere(r->hs2, 4);
        Verliere(r->ks2, 4);
        Verliere(r->hs3, 4);
        Verliere(r->ks3, 4);
    } else if (art == 3) {
        text = "Durch einen Sabotage-Akt bei Ihrer " + region +
               "-Flotte schlägt ein Handelsschiff plötzlich Leck! Alle Versuche, das Problem unter Kontrolle zu "
               "bekommen, scheitern!";
        fazit = "FAZIT: Sie verlieren ein Handelsschiff Ihrer " + region + "-Flotte !";
        // Sabotage takes one each of hs2 and hs3, but never the last one.
        if (r->hs2 > 1) r->hs2 -= 1;
        if (r->hs3 > 1) r->hs3 = static_cast<Integer>(r->hs3 - 1);
    } else if (art == 5) {
        text = "Üble Seebeuter kreuzen den Weg Ihrer " + region +
               "-Flotte! Die Seeräuber schnuppern Handelswaren und Geld! Es kommt zu einem zerschmetternden "
               "Seegefecht!";
        fazit = "FAZIT: Ihre " + region + "-Flotte verliert einige Handels- und Kriegsschiffe !";
        Verliere(r->hs2, 3);
        Verliere(r->ks2, 3);
        Verliere(r->hs3, 3);
        Verliere(r->ks3, 3);
    }
    // The money sent along cannot exceed what the ships still out carry.
    for (Region& x : regionen) {
        // The cap is 10000 Taler per hs2: hs2 3 caps inv at 30000. It runs for all three regions,
        // even when no mishap came.
        const Currency traglast(static_cast<long long>(x.hs2) * 10000);
        if (x.inv > traglast) x.inv = traglast;
    }
    if (art == 1 || art == 3 || art == 5) {
        // Ereignis becomes 51, 53 or 55; any value of 50 or more shuts out every event of Kolonien
        // this pass. heimwirkung is false, so no home effect is applied for this code.
        s.ereignisse.Ereignis = static_cast<Integer>(art + 50);
        NachrichtZeigen(s, text, fazit, false);
    }
}

void Kolonien(Spiel& s) {
    Arbeitskopie& w = s.w;
    Integer& ereignis = s.ereignisse.Ereignis;
    const int e = E(s);
    // r is 0 to 13: 10 to 13 open the earthquake branch, and single values choose the uprisings.
    const int r = static_cast<int>(Round(s.Rnd() * 13));

    if ((w.Kol_Af > 38000 || w.Kol_Am > 38000 || w.Kol_As > 38000) && ereignis < 50 && r > 9) {
        Integer& folge = s.ereignisse.BebenFolge;
        // folge starts at 0, 1 or 2 and rises with each hit, so the later tests see the new value.
        // From 0, Afrika is skipped, Amerika is hit (folge 1), and then Asien is hit too, since 1
        // % 3 is not 2. The window names only the last region hit.
        folge = static_cast<Integer>(Int(s.Rnd() * 3));
        std::string region;
        const auto Treffer = [&](const char* name) {
            region = name;
            Plus(ereignis, 50);
            Plus(folge, 1);
        };
        if (folge % 3 != 0 && w.Kol_Af > 38000) {
            // Kol_Af 40000 with E 1 and a draw near 0 loses 40000 / 2.94 - 994 ≈ 12611, leaving
            // about 27389.
            w.Kol_Af = CLng(w.Kol_Af - Round(s.Rnd() * 2200 + w.Kol_Af / 2.94 - 994 * e));
            Treffer("Afrika");
        }
        if (folge % 3 != 1 && w.Kol_Am > 38000) {
            w.Kol_Am = CLng(w.Kol_Am - Round(s.Rnd() * 2400 + w.Kol_Am / 2.89 - 999 * e));
            Treffer("Amerika");
        }
        if (folge % 3 != 2 && w.Kol_As > 38000) {
            w.Kol_As = CLng(w.Kol_As - Round(s.Rnd() * 2100 + w.Kol_As / 2.98 - 989 * e));
            Treffer("Asien");
        }
        if (!region.empty())
            NachrichtZeigen(s,
                            Zeilen({"Ein heftiges Erdbeben erschüttert Ihre", "Kolonie in " + region + " !",
                                    "Das ganze Land ist verwüstet!"}),
                            "FAZIT: Sie verlieren viele tausend Hektar fruchtbares Land in " + region + " !", false);
        // The branch returns even when folge skipped every large colony, so no uprising or
        // treasure follows.
        return;
    }

    std::string region;
    // Uprising: r 0 or 6 strikes Amerika, 1, 4 or 8 strikes Afrika, and 2 strikes Asien, each only
    // above 8000; the colony loses about a third.
    if (w.Kol_Am > 8000 && ereignis < 50 && (r == 0 || r == 6)) {
        w.Kol_Am = CLng(w.Kol_Am - Round(w.Kol_Am / 3.1));
        region = "Amerika";
    } else if (w.Kol_Af > 8000 && ereignis < 50 && (r == 1 || r == 4 || r == 8)) {
        w.Kol_Af = CLng(w.Kol_Af - Round(w.Kol_Af / 3.2));
        region = "Afrika";
    } else if (w.Kol_As > 8000 && ereignis < 50 && r == 2) {
        w.Kol_As = CLng(w.Kol_As - Round(w.Kol_As / 3.3));
        region = "Asien";
    }
    if (!region.empty()) {
        Plus(ereignis, 100);
        // Ereignis is 0 here, since SeeUndKolonien cleared it and Flotte only sets 51 or more, so
        // the +100 reaches 100 and the window shows.
        if (ereignis == 100)
            NachrichtZeigen(s,
                            Zeilen({"Ein Eingeborenen-Aufstand in Ihrer " + region + "-Kolonie fordert etliche Tote!",
                                    "Viele Hütten brennen nieder, und das Land wird teilweise verwüstet!"}),
                            "FAZIT: Sie verlieren einige Hektar Land Ihrer Kolonie in " + region + " !", false);
        return;
    }

    if ((w.Kol_Am > 2000 || w.Kol_Af > 2000 || w.Kol_As > 2000) && ereignis < 50) {
        Integer& folge = s.ereignisse.SchatzFolge;
        // SchatzFolge rotates Amerika, Asien, Afrika and moves on only when the named colony is
        // above 2000.
        const int k = folge % 3;
        const char* name = k == 0 ? "Amerika" : k == 1 ? "Asien" : "Afrika";
        const Long groesse = k == 0 ? w.Kol_Am : k == 1 ? w.Kol_As : w.Kol_Af;
        std::string region2;
        if (groesse > 2000) {
            region2 = name;
            // From folge 32765 (Afrika) the next value is 0, not 32766; both mean Amerika, since
            // 32766 % 3 is 0, so the order holds.
            Plus(ereignis, 50);
            // The rotation only counts modulo 3: it wraps before the top.
            folge = static_cast<Integer>(folge + 1 >= 32766 ? folge + 1 - 32766 : folge + 1);
        }
        // Whenever this branch runs, it pays 5300 to 9300 plus 800 × E whole Taler.
        w.Gel += Currency(static_cast<long long>(Round(s.Rnd() * 4000 + 5300 + 800 * e)));
        NachrichtZeigen(s,
                        Zeilen({"Durch Zufall entdecken Bauern in Ihrer " + region2 +
                                    "-Kolonie nahe eines Ackers eine Schatztruhe!",
                                "Diese birgt wertvolle Gegenstände!"}),
                        "FAZIT: Sie verdienen einige tausend Taler aus dem Erlös !", false);
    }
}

void SeeUndKolonien(Spiel& s) {
    Arbeitskopie& w = s.w;
    // After the damper chance, an even draw of 0..5 (0, 2 or 4) cancels, so half of the remaining
    // passes go on.
    if (!Chance(s, 60 - 3LL * Daempfer(s))) return;
    if (static_cast<long long>(Int(s.Rnd() * 6)) % 2 == 0) return;
    // Below title 5 the working copy's fleet block is not the ruler's own.
    if (w.Tit <= 4) return;
    // The pass needs some HS2 or HS3 above 0 in any region, or a colony above 2000.
    const bool schiffe = w.HS2_Am > 0 || w.HS3_Am > 0 || w.HS2_Af > 0 || w.HS3_Af > 0 || w.HS2_As > 0 ||
                         w.HS3_As > 0;
    const bool kolonie = w.Kol_Am > 2000 || w.Kol_Af > 2000 || w.Kol_As > 2000;
    if (!schiffe && !kolonie) return;
    // Ereignis is cleared so that the checks of Kolonien against 50 see only what Flotte sets this
    // pass; this is why Flotte runs first.
    s.ereignisse.Ereignis = 0;
    Flotte(s);
    Kolonien(s);
}
}  // namespace

// JahresEreignisse calls FlotteUndKolonien before NachrichtenAusDerHeimat.
void NachrichtenAusDerHeimat(Spiel& s) { Heimat(s); }
void FlotteUndKolonien(Spiel& s) { SeeUndKolonien(s); }

}  // namespace ereignis

}  // namespace valdor
