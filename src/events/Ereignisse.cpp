#include "events/Ereignisse.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/Helfer.h"
#include "events/Spielende.h"
#include "events/Titel.h"
#include "model/Spiel.h"

namespace valdor {

namespace {

// ---------------------------------------------------------------- helpers

std::size_t Slot(const Spiel& s) {
    if (s.z.i < 0 || s.z.i > 3) throw SlotFehler(s.z.i);
    return static_cast<std::size_t>(s.z.i);
}

Integer& Daempfer(Spiel& s) { return s.ereignisse.Ereignisse[Slot(s)]; }
Integer& Brande(Spiel& s) { return s.ereignisse.Brande[Slot(s)]; }

// Counters are 16-bit: they stop at the top instead of wrapping.
void Plus(Integer& x, int n) { x = CIntClamp(static_cast<double>(x) + n); }

bool Chance(Spiel& s, long long p) { return ChancePercent(*s.zufall, CLngClamp(static_cast<double>(p))); }

int E(const Spiel& s) { return s.g.Erleichterung; }

// Whole Taler of money / n, halves to even, computed exactly.
Currency GeldTeil(Currency geld, long long zaehler, long long nenner) {
    return Currency(RundeQuotient(static_cast<__int128>(geld.raw()) * zaehler,
                                  static_cast<__int128>(nenner) * Currency::Scale));
}

// Cuts money down to whole Taler.
Currency Ganz(Currency c) {
    std::int64_t q = c.raw() / Currency::Scale;
    if (c.raw() % Currency::Scale < 0) --q;
    return Currency(static_cast<long long>(q));
}

std::string Herrscherzeile(const Spiel& s) {
    return TitleName(s.w.Tit, s.w.Mann) + " " + s.w.Nam + " von " + s.w.Lan;
}

// Sets a window's open flag while it is shown.
class Offen {
public:
    explicit Offen(bool& flag) : flag_(flag) { flag_ = true; }
    ~Offen() { flag_ = false; }
    Offen(const Offen&) = delete;
    Offen& operator=(const Offen&) = delete;

private:
    bool& flag_;
};

// An event window: ruler caption, heading, picture, the text lines in
// lblText1.. and the button.
Bildschirm Ereignisfenster(const Spiel& s, const std::string& name, const std::string& ueberschrift,
                           const std::string& bild, const std::vector<std::string>& texte) {
    Bildschirm f;
    f.fenster = name;
    f.seite = SEITE_KEINE;
    f.setText("lblSchrift", Herrscherzeile(s));
    f.setText("lblUeberschrift", ueberschrift);
    for (std::size_t k = 0; k < texte.size(); ++k) f.setText("lblText" + std::to_string(k + 1), texte[k]);
    f["imgBild"].bild = bild;
    f.setText("cmdWeiter", "&Weiter !");
    f.knoepfe = {"cmdWeiter"};
    return f;
}

// ---------------------------------------------------------------- unrest

// An attempt on the ruler: by the unrest, or by the starving.
void Anschlag(Spiel& s, bool hunger) {
    Arbeitskopie& w = s.w;
    Bildschirm f = Ereignisfenster(
        s, "frm9", "ACHTUNG!", hunger ? "hunger" : "anschlag",
        {hunger ? "In Ihrem Volk herrscht großer Hunger! " : "In Ihrem Volk herrschen Unruhen! ",
         "Man versuchte Sie und Ihre Herrschaft zu stürtzen!", "Glücklicherweise entkamen Sie noch einmal",
         hunger ? "den ausgehungerten Bürgern!" : "den Aufständischen Bürgern!"});
    w.Vol = CLng(w.Vol - Round(static_cast<double>(w.Vol) / (E(s) + 22)));
    w.AWert1 -= hunger ? 0.89 : 0.82;
    s.FensterZeigen(std::move(f));
}

// The people flee after an attempt, or the army mutinies.
void Flucht(Spiel& s, bool mil) {
    Arbeitskopie& w = s.w;
    const bool mil2 = mil && w.SD + w.RT < 7;
    std::vector<std::string> texte{
        mil ? "In Ihrer Streitmacht herrschen Unruhen!" : "In Ihrem Volk herrschen gewaltige Unruhen!",
        "Man verübte auf Sie ein Attentat!", "Glücklicherweise entkamen Sie noch einmal",
        mil ? "dem rebellischen Militär!" : "den rebellischen Bürgern!",
        !mil   ? "Einige flüchteten aus Ihrem Land!"
        : mil2 ? "Einige Söldner berauben Sie um viel Geld!"
               : "Einige Söldner begeben sich ins Ausland!"};
    s.FensterZeigen(Ereignisfenster(s, "frm91", "ACHTUNG!", "FEUER", texte));

    if (w.Gel > Currency(0)) w.Gel -= GeldTeil(w.Gel, 1, static_cast<long long>(Int(E(s) / 2.0)) + 5);
    w.AWert1 -= 1.5;
    if (!mil) {
        const double weg = Int(s.Rnd() * 20);
        w.Vol = std::max<Long>(1, CLng(w.Vol - weg - Round(static_cast<double>(w.Vol) / (E(s) + 12))));
    } else if (mil2) {
        w.Gel -= Currency(2000 + static_cast<long long>(Round(s.Rnd() * 1800)));
    } else {
        if (w.SD > 0) w.SD = static_cast<Integer>(std::max(0.0, w.SD - Round((w.SD + 1) / 2.1)));
        if (w.RT > 0) w.RT = static_cast<Integer>(std::max(0.0, w.RT - Round((w.RT + 1) / 2.5)));
    }
}

void Revolution(Spiel& s) {
    Arbeitskopie& w = s.w;
    s.FensterZeigen(Ereignisfenster(s, "frm92", "ACHTUNG REVOLUTION !", "revolution",
                                    {"In Ihrem Volk herrscht CHAOS!", "Aufständische Bürger brannten Häuser und",
                                     "Einrichtungen nieder! Die Straßen wurden ",
                                     "teilweise verwüstet! Einige Menschen verloren",
                                     "dabei Ihr Leben! Sie verlieren an Ansehen!"}));
    w.Kor = Currency(0);
    const double weg = Int(s.Rnd() * 30);
    w.Vol = std::max<Long>(1, CLng(w.Vol - weg - Round(static_cast<double>(w.Vol) / (E(s) + 10))));
    if (w.Tit >= 4) {
        w.Tit = static_cast<Integer>(w.Tit - 1);
        w.AWert1 -= 2.7;
    }
    if (w.Gel > Currency(0)) w.Gel -= GeldTeil(w.Gel, 1, 2);
    w.KM -= Round(w.KM / 5);
    w.MP -= Round(w.MP / 4);
    w.GH -= Round(w.GH / 3.1);
    w.ST -= Round(w.ST / 2.3);
    w.AWert1 -= 2.7;
}

// The ruler is murdered: by the people, or by his army in a coup.
void Mord(Spiel& s, bool mil) {
    const std::vector<std::string> texte =
        mil ? std::vector<std::string>{"Ihr Militär steht schon länger nicht", "mehr hinter Ihnen !",
                                       "Einige Söldner stürmen Ihren Wohnsitz, und",
                                       "man tötet Sie auf grausame Weise !"}
            : std::vector<std::string>{"Ihre Bürger stürtzen Sie von der Herrschaft !",
                                       "Rebellen stürmen Ihren Wohnsitz und nehmen Sie fest !",
                                       "So kommt es, dass ein Attentat auf Sie verübt wird !",
                                       "Letzten Endes erhängt man Sie !"};
    s.FensterZeigen(
        Ereignisfenster(s, "frm99", mil ? "MILITÄRPUTSCH" : "ACHTUNG ATTENTAT !", mil ? "putsch" : "attentat", texte));
    RetireRuler(s);
}

// The consequences of unrest: attempts, flight, revolution, mutiny and the
// murder of the ruler. False when the ruler has left the game.
bool Unruhen(Spiel& s) {
    Arbeitskopie& w = s.w;
    // A ruler who died of old age meets no more unrest.
    if (AltersTod(s)) return false;
    if (s.z.Revo2) {
        Anschlag(s, false);
        Plus(Daempfer(s), 2);
    }
    if (s.z.Revo != 0) {
        if (Chance(s, 22)) {
            Anschlag(s, false);
            Plus(Daempfer(s), 3);
        } else if (Chance(s, 33)) {
            Flucht(s, false);
            Plus(Daempfer(s), 3);
        } else if (Chance(s, 11)) {
            Revolution(s);
            Plus(Daempfer(s), 4);
        }
    }
    if (w.end_Sp) return false;

    // The army's morale.
    if (w.Moral < 1.21) {
        const int d = static_cast<int>(Int(s.Rnd() * 7));
        if (w.SD + w.RT > 0 && (d == 1 || d == 5)) {
            Flucht(s, true);
            Plus(Daempfer(s), 3);
        }
        if (Round(w.Moral) == 0 && d == 3 && !s.g.Netz) {
            Mord(s, true);
            Plus(Daempfer(s), 4);
        }
    }
    if (w.end_Sp) return false;

    // The assassination attempt: riots of earlier years make the murder likelier.
    if (s.z.Attentat != 0) {
        int d = static_cast<int>(Int(s.Rnd() * 8)) - Brande(s);
        if (d < 0) d = static_cast<int>(Int(s.Rnd() * 3));
        if (d == 0 || d == 1 || d == 3 || d == 5 || d == 6) {
            Revolution(s);
            Plus(Brande(s), 1);
            Plus(Daempfer(s), 2);
        } else if (d == 4) {
            Flucht(s, false);
            Plus(Brande(s), 1);
            Plus(Daempfer(s), 3);
        }
        if ((d == 7 - Brande(s) || d == 2) && !s.g.Netz) {
            Mord(s, false);
            Plus(Daempfer(s), 4);
        }
    }
    if (w.end_Sp) return false;

    if (Brande(s) > 0 && w.Stim > 0) Brande(s) = static_cast<Integer>(Brande(s) - 1);
    return true;
}

// ---------------------------------------------------------------- gifts

void Geschenke(Spiel& s) {
    Arbeitskopie& w = s.w;
    if (!(Chance(s, 99 - 3LL * Daempfer(s)) && w.Moral > 1.5)) return;
    const int d = static_cast<int>(Int(s.Rnd() * 11));
    int cc = 0;  // 1 grain, 2 money
    if (w.Stim == 8) {
        if (d == 3) cc = 1;
        if (d == 7) cc = 2;
    } else if (w.Stim == 9) {
        if (d == 1 || d == 4) cc = 1;
        if (d == 5 || d == 10) cc = 2;
    } else if (w.Stim == 10) {
        const int t = static_cast<int>(Int(s.Rnd() * 4));
        if (t == 1) cc = 2;
        if (t == 2) cc = 1;
    }
    if (cc == 0) return;

    const bool geld = cc == 2;
    std::vector<std::string> texte{"Ihr Volk ist Ihnen sehr zu Dank verpflichtet !",
                                   "Sie bemühen sich, Ihr Volk zufrieden zu"};
    if (geld) {
        texte.insert(texte.end(), {"stellen, daher haben Ihnen einige Bürger ", "persönliche Geschenke gemacht!",
                                   "Sie bekommen einige Taler in Ihre Tasche !"});
    } else {
        texte.insert(texte.end(), {"stellen, daher haben Ihnen einige", "Bauern Geschenke gemacht!",
                                   "Sie bekommen einige Maß Korn !"});
    }
    s.FensterZeigen(Ereignisfenster(s, "frm93", "Glückwunsch!", geld ? "geschenk_geld" : "geschenk_korn", texte));

    const long long k = 23 + 3 * static_cast<long long>(Round(s.Rnd() * 3 + 0.77));
    if (geld)
        w.Gel += Currency(k * static_cast<long long>(Round(w.Vol * 0.8)) + 201LL * E(s));
    else
        w.Kor += Currency(k * static_cast<long long>(Round(w.Vol * 1.1)) + 360LL * E(s));
    Plus(Daempfer(s), 3);
}

// ---------------------------------------------------------------- news

struct Nachricht {
    int code;
    const char* text;
    const char* fazit;
};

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

const Nachricht* NachrichtZu(int code) {
    for (const Nachricht& n : kNachrichten)
        if (n.text && n.code == code) return &n;
    return nullptr;
}

// Inflation of the news amounts.
double Inflation(const Spiel& s) { return std::min((s.z.Jahr - 1320) / 80.0, 2.5); }

void GeldAb(Arbeitskopie& w, double betrag) { w.Gel -= Currency::FromDouble(betrag); }
void GeldDazu(Arbeitskopie& w, double betrag) { w.Gel += Currency::FromDouble(betrag); }

// The effect of a news from home, applied when its window closes.
void NachrichtWirkung(Spiel& s, int code) {
    Arbeitskopie& w = s.w;
    const double f = Inflation(s);
    const int e = E(s);
    switch (code) {
        case 1: w.Bod += Round((s.Rnd() * 2800 + 880 * e + 2640) * f); break;
        case 2:
            w.KM -= 2 + Round(s.Rnd() * 2);
            w.MP -= 3 + Round(s.Rnd() * 3);
            w.GH -= 8 + Round(s.Rnd() * 12);
            break;
        case 3: GeldAb(w, (s.Rnd() * 2500 + 5280 - 660 * e) * f); break;
        case 5: {
            const double r = s.Rnd();
            w.Bod -= Round((r * 1400 + (w.Tit - e + 3) * 550.0) * f) + (2900 - s.z.Jahr);
            w.Vol = CLng(w.Vol - 90 - Int(s.Rnd() * 5));
            break;
        }
        case 6: GeldAb(w, (s.Rnd() * 250 + 784 - 98 * e) * f); break;
        case 7: GeldDazu(w, (s.Rnd() * 2300 + 950 * e + 2850) * f); break;
        case 9:
            GeldAb(w, (784 - 98 * e + s.Rnd() * 380) * f);
            if (w.Kor > Currency(0)) w.Kor -= GeldTeil(w.Kor, 1, 2);
            break;
        case 10: GeldDazu(w, (s.Rnd() * 1500 + 780 * e + 3120) * f); break;
        case 11:
        case 51: w.KM -= 1; break;
        case 12: GeldDazu(w, (s.Rnd() * 2000 + 1100 * e + 3300) * f); break;
        case 13:
            GeldAb(w, (s.Rnd() * 900 + 2450 - 350 * e) * f);
            w.Stim = static_cast<Integer>(w.Stim + 1);
            break;
        case 14: w.Stim = static_cast<Integer>(w.Stim + 1); break;
        case 16: GeldDazu(w, (s.Rnd() * 2500 + 990 * e + 4950) * f); break;
        case 17: w.KM -= Round(Int(w.KM / 80) + s.Rnd() * 2 + 3); break;
        case 18:
        case 29: GeldAb(w, (s.Rnd() * 2800 + 9350 - 850 * e) * f); break;
        case 20: GeldAb(w, (s.Rnd() * 1400 + 3150 - 450 * e) * f); break;
        case 22: GeldAb(w, (s.Rnd() * 3900 + 11250 - 1250 * e) * f); break;
        case 23:
            GeldAb(w, (s.Rnd() * 4400 + 13950 - 1550 * e) * f);
            w.Verl += 1;
            break;
        case 28:
            w.Gel = w.Gel - GeldTeil(w.Gel, 1, 2) + Currency::FromDouble((s.Rnd() * 9000 + 7000) * f);
            break;
        case 30:
            w.Gel = w.Gel - GeldTeil(w.Gel, 3, 4) + Currency::FromDouble((s.Rnd() * 9500 + 7500) * f);
            break;
        case 52: w.MP -= 1; break;
        case 53: w.GH -= 2 + Round(s.Rnd() + w.GH / 150); break;
        case 54: w.KM -= 1 + Round(s.Rnd() + w.KM / 20); break;
        case 55: w.MP -= 1 + Round(s.Rnd() + w.MP / 20); break;
        default: break;
    }
}

// The limits every news window applies when it closes.
void NachrichtGrenzen(Spiel& s) {
    Arbeitskopie& w = s.w;
    if (w.Gel <= Currency(0)) w.Gel = Currency::FromDouble(s.Rnd() * 250 + 2000);
    if (w.Stim > 10) w.Stim = 10;
    if (w.Vol < 1) w.Vol = 3;
    w.Bod = std::max(0.0, w.Bod);
    if (w.Kor < Currency(0)) w.Kor = Currency(0);
    w.KM = std::max(0.0, w.KM);
    w.MP = std::max(0.0, w.MP);
    w.GH = std::max(0.0, w.GH);
    if (w.Verl > w.Kraft) w.Verl = w.Kraft;
    w.Gel = Ganz(w.Gel);
}

// The news window frm96. A news from home applies the effect of its code
// when it closes; the fleet and colony news have done their harm already.
void NachrichtZeigen(Spiel& s, const std::string& text, const std::string& fazit, bool heimwirkung) {
    Bildschirm f = Ereignisfenster(s, "frm96", "  AKTUELLES GESCHEHEN   ", NachrichtenBild(text), {});
    f.setText("lbl1", text);
    f.setText("lblFazit", fazit);
    {
        Offen offen(s.ereignisse.NachrichtOffen);
        s.FensterZeigen(std::move(f));
    }
    if (heimwirkung) NachrichtWirkung(s, s.ereignisse.Ereignis);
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
    return b == 0 || b == 4 || b == 15 || b == 19 || b == 21 || b == 25 || b == 27;
}

// The code of a news from home by the ruler's money and title.
int NachrichtWaehlen(Spiel& s) {
    Arbeitskopie& w = s.w;
    Integer& sorgen = s.ereignisse.Geldsorgen;
    const int e = E(s);
    const double T = w.Tit * 6500.0;
    const auto Gel = [&](double grenze) { return w.Gel.toDouble() > grenze; };
    // With money worries the news turn to the costly ones.
    const auto Sorgen = [&](int b) { return sorgen > 2 ? 28 - static_cast<int>(Int(s.Rnd() * 6)) : b; };

    int b = 0;
    if (Gel(Round(s.Rnd() * 55900 + 500000 + T))) {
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
    if (b == 0) b = static_cast<int>(Int(s.Rnd() * 22));

    if (b == 23 && w.SD + w.RT < 6) b = 24 + static_cast<int>(Round(s.Rnd() * 3));
    if (b == 2 && (w.GH < 50 || w.Stim > 3)) b = 3 + static_cast<int>(Round(s.Rnd() * 13));
    if (b == 17 && w.KM < 3) b = 9;
    if (b == 11 && w.KM < 5 && w.Tit < 2) b = 9;
    if (b == 24) b = 9;
    if (b == 26) b = 5;
    if (b == 8) b = 29;
    if (b == 19 && Chance(s, 10)) b = 29;
    if (b == 5 && (w.Bod < 21000 || w.Vol < 210) && w.Tit < 3) b = static_cast<int>(Round(s.Rnd() * 16));
    return b;
}

void NachrichtenAusDerHeimat(Spiel& s) {
    if (!Chance(s, 76 - 4LL * Daempfer(s))) {
        if (Chance(s, 53 - 4LL * Daempfer(s)) && s.w.Tit > 3) {
            const int u = static_cast<int>(Int(s.Rnd() * 5)) + 1;
            HeimNachricht(s, 50 + u);
            Plus(Daempfer(s), 2);
        }
        return;
    }
    if (s.z.Jahr < 1405) return;
    Integer& sorgen = s.ereignisse.Geldsorgen;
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
    const char* name;
    Long& hs2;
    Integer& ks2;
    Integer& hs3;
    Integer& ks3;
    Currency& inv;
};

template <typename T>
void Verliere(T& n, double teil) {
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
    for (Region& x : regionen)
        if (x.hs2 > 1 || x.hs3 > 1) {
            r = &x;
            break;
        }
    if (!r) return;

    const bool ungeschuetzt = Int(r->hs3 / 2.0) > r->ks3;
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
        const Currency traglast(static_cast<long long>(x.hs2) * 10000);
        if (x.inv > traglast) x.inv = traglast;
    }
    if (art == 1 || art == 3 || art == 5) {
        s.ereignisse.Ereignis = static_cast<Integer>(art + 50);
        NachrichtZeigen(s, text, fazit, false);
    }
}

void Kolonien(Spiel& s) {
    Arbeitskopie& w = s.w;
    Integer& ereignis = s.ereignisse.Ereignis;
    const int e = E(s);
    const int r = static_cast<int>(Round(s.Rnd() * 13));

    if ((w.Kol_Af > 38000 || w.Kol_Am > 38000 || w.Kol_As > 38000) && ereignis < 50 && r > 9) {
        Integer& folge = s.ereignisse.BebenFolge;
        folge = static_cast<Integer>(Int(s.Rnd() * 3));
        std::string region;
        const auto Treffer = [&](const char* name) {
            region = name;
            Plus(ereignis, 50);
            Plus(folge, 1);
        };
        if (folge % 3 != 0 && w.Kol_Af > 38000) {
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
        return;
    }

    std::string region;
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
        if (ereignis == 100)
            NachrichtZeigen(s,
                            Zeilen({"Ein Eingeborenen-Aufstand in Ihrer " + region + "-Kolonie fordert etliche Tote!",
                                    "Viele Hütten brennen nieder, und das Land wird teilweise verwüstet!"}),
                            "FAZIT: Sie verlieren einige Hektar Land Ihrer Kolonie in " + region + " !", false);
        return;
    }

    if ((w.Kol_Am > 2000 || w.Kol_Af > 2000 || w.Kol_As > 2000) && ereignis < 50) {
        Integer& folge = s.ereignisse.SchatzFolge;
        const int k = folge % 3;
        const char* name = k == 0 ? "Amerika" : k == 1 ? "Asien" : "Afrika";
        const Long groesse = k == 0 ? w.Kol_Am : k == 1 ? w.Kol_As : w.Kol_Af;
        std::string region2;
        if (groesse > 2000) {
            region2 = name;
            Plus(ereignis, 50);
            // The rotation only counts modulo 3: it wraps before the top.
            folge = static_cast<Integer>(folge + 1 >= 32766 ? folge + 1 - 32766 : folge + 1);
        }
        w.Gel += Currency(static_cast<long long>(Round(s.Rnd() * 4000 + 5300 + 800 * e)));
        NachrichtZeigen(s,
                        Zeilen({"Durch Zufall entdecken Bauern in Ihrer " + region2 +
                                    "-Kolonie nahe eines Ackers eine Schatztruhe!",
                                "Diese birgt wertvolle Gegenstände!"}),
                        "FAZIT: Sie verdienen einige tausend Taler aus dem Erlös !", false);
    }
}

void FlotteUndKolonien(Spiel& s) {
    Arbeitskopie& w = s.w;
    if (!Chance(s, 60 - 3LL * Daempfer(s))) return;
    if (static_cast<long long>(Int(s.Rnd() * 6)) % 2 == 0) return;
    // Below title 5 the working copy's fleet block is not the ruler's own.
    if (w.Tit <= 4) return;
    const bool schiffe = w.HS2_Am > 0 || w.HS3_Am > 0 || w.HS2_Af > 0 || w.HS3_Af > 0 || w.HS2_As > 0 ||
                         w.HS3_As > 0;
    const bool kolonie = w.Kol_Am > 2000 || w.Kol_Af > 2000 || w.Kol_As > 2000;
    if (!schiffe && !kolonie) return;
    s.ereignisse.Ereignis = 0;
    Flotte(s);
    Kolonien(s);
}

}  // namespace

// ---------------------------------------------------------------- the pass

std::string NachrichtenBild(const std::string& text) {
    const auto beginnt = [&](const char* t) { return text.rfind(t, 0) == 0; };
    const auto haelt = [&](const char* t) { return text.find(t) != std::string::npos; };
    // The building decays open with a line break.
    const bool umbruch = beginnt("\r\n");
    if (beginnt("Üble See")) return "seeschlacht";
    if (beginnt("Durch Zufall entdecken ")) return "schatz";
    if (beginnt("Durch einen Sabotage") || beginnt("Durch Sabotage ")) return "sabotage";
    if (umbruch && (haelt("Mehrere alte Kornmühlen") || haelt("Eine alte Kornmühle"))) return "K_KM";
    if (umbruch && (haelt("Mehrere Ihrer Marktplätze") || haelt("Einer Ihrer Marktplätze"))) return "K_MP";
    if (umbruch && haelt("Einige heruntergekommen")) return "K_GH";
    if (beginnt("Durch eine großflächig ")) return "schild";
    if (beginnt("Ein großer Waldbr") || beginnt("Ein großes Feuer ")) return "brand";
    if (beginnt("Große Gelehrte")) return "gelehrte";
    // The storm has a picture of its own.
    if (beginnt("Ihre ") && haelt("-Flotte kommt in einen großen Sturm!")) return "sturm";
    return "";
}

void FamilyEvents(Spiel& s) {
    Arbeitskopie& w = s.w;
    Ereigniswerte& ew = s.ereignisse;
    const int e = E(s);
    if (ew.PestRuhe > 0) ew.PestRuhe = static_cast<Integer>(ew.PestRuhe - 1);
    if (ew.PestRuhe > 6) ew.PestRuhe = static_cast<Integer>(Int(s.Rnd() + s.Rnd()));
    if (!Chance(s, 80 - 3LL * Daempfer(s))) return;

    // Marriage, in the years of a young ruler.
    const int a = static_cast<int>(Int(s.Rnd() * (17 - e)));
    if (s.z.Jahr > 1416 && s.z.Jahr < 1430 && w.Tit > 1 && !w.Heirat) {
        if (Chance(s, 99 - 2LL * Daempfer(s)) && a == 8) {
            const double mitgift =
                Round((s.z.Jahr - 1402) / 10.0 + 0.5) * (Int(s.Rnd() * 900) + 3500) + 360.0 * e;
            w.Gel += Currency::FromDouble(mitgift);
            w.Heirat = true;
            Offen offen(ew.HeiratOffen);
            s.FensterZeigen(Ereignisfenster(
                s, "frmHeirat", " HEIRAT ! ", "heirat",
                {w.Mann ? "Es ist soweit: Endlich haben Sie die richtige Frau an Ihrer Seite gefunden! Voll Freude "
                          "nehmen Sie auch die Mitgift an! Liebe sei mit beiden! "
                        : "Es ist soweit: Endlich haben Sie den richtigen Mann an Ihrer Seite gefunden! Voll Freude "
                          "nehmen Sie die zahlreichen Geschenke an! Liebe sei mit beiden!"}));
            Plus(Daempfer(s), 3);
        }
    }

    // Plague, in a populous land.
    const int c = static_cast<int>(Int(s.Rnd() * (e + 18)));
    if (Chance(s, 99 - 3LL * Daempfer(s)) && s.z.Jahr > 1410 && w.Tit > 1 && w.Vol > 580 &&
        ((c % 2 == 1 && w.Vol > 1230) || c == 2 || ((c == 3 || c == 14 || c == 16) && w.Vol > 900)) &&
        ew.PestRuhe < 2) {
        w.Vol = CLng(Int(w.Vol / (Int(s.Rnd() * 7 + 2) / 100 + 1.15)));
        {
            Offen offen(ew.PestOffen);
            s.FensterZeigen(Ereignisfenster(
                s, "frmPest", " PEST AUSGEBROCHEN ! ", "pest",
                {"Die grausame Seuche hat auch Ihr Land befallen.",
                 "Alle Bürger helfen mit, um die Ausmaße in Grenzen zu halten ! Doch bereits ca. 20 % Ihrer Bürger "
                 "sind schon an den Folgen verstorben !"}));
        }
        Plus(ew.PestRuhe, 2);
        Plus(Daempfer(s), 3);
    }

    // Birthday.
    const int g = static_cast<int>(Int(s.Rnd() * (15 - static_cast<int>(Int(e / 2.0)))));
    if (Chance(s, 100 - 2LL * Daempfer(s)) && (g == 4 || g == 9) && s.z.Jahr >= 1403 && s.z.Jahr <= 1473) {
        const bool verlust = static_cast<int>(Int(s.Rnd() * 3)) == 1;
        const double faktor = (s.z.Jahr - 1050) / 119.0 + w.Tit;
        const std::string feier =
            "Sie geben eine grosse Feier zu Ihrem Geburtstag, zu der Sie so einige angesehene Bürger einladen.";
        if (verlust)
            w.Gel = w.Gel - Currency::FromDouble(Round((550 - Int(s.Rnd() * 50)) * faktor)) + Currency(9 * e);
        else
            w.Gel = w.Gel + Currency::FromDouble(Round((Int(s.Rnd() * 54) + 850) * faktor)) + Currency(99 * e);
        {
            Offen offen(ew.GeburtstagOffen);
            s.FensterZeigen(Ereignisfenster(
                s, "frmGeburtstag", " GEBURTSTAG ! ", "geburtstag",
                {feier + (verlust ? " Leider decken sich die Ausgaben nicht mit den Geschenken!"
                                  : " Die erhaltenen Geschenke übersteigen sogar die Kosten für die Feier!")}));
        }
        Plus(Daempfer(s), 2);
    }
}

void JahresEreignisse(Spiel& s) {
    // The promotion check: not while an assassination attempt, a revolution
    // or a military revolt is pending.
    s.titel.Bild = false;
    if (s.z.Attentat == 0 && s.z.Revo == 0 && !s.z.Revo2) {
        if (s.w.Tit < 10) PromotionRequirements(s, s.w.Tit, Anforderungsmodus::Pruefung);
        if (s.w.Tit == 10) s.aktuell().Valdor_Titel = true;
    }

    if (s.g.Aufgegeben) return;

    // Unrest, while the top title is not held (or the game is endless).
    if (!s.aktuell().Valdor_Titel || s.g.Endlos) {
        if (!Unruhen(s)) return;
    }

    if (!s.w.end_Sp && !s.titel.Bild && !s.z.Valdor_Ende) {
        Geschenke(s);
        // The starving rise.
        Integer& hunger = s.volk.HungerZaehler[Slot(s)];
        if (hunger > 8) {
            hunger = 0;
            Anschlag(s, true);
            Plus(Daempfer(s), 3);
        }
        FamilyEvents(s);
        FlotteUndKolonien(s);
        NachrichtenAusDerHeimat(s);
    }

    // The damper eases off.
    Integer& d = Daempfer(s);
    d = static_cast<Integer>(d - 1);
    if (Chance(s, 50)) d = static_cast<Integer>(d - 1);
    if (d < 0) d = 0;
}

void EreignisseNachLaden(Spiel& s) {
    const Integer wert = s.z.Jahr <= 1420 ? 1 : s.z.Jahr <= 1449 ? 2 : 3;
    s.ereignisse.Ereignisse.fill(wert);
}

}  // namespace valdor
