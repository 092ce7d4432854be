#include "events/Spielende.h"

#include <algorithm>
#include <cctype>

#include "core/Einstellungen.h"
#include "core/Helfer.h"
#include "model/Punkte.h"
#include "model/Spiel.h"
#include "model/Spielerwechsel.h"

namespace valdor {

std::string Webseite(Einstellungen* cfg) {
    if (!cfg) return {};
    const std::string wert = cfg->Lies(opt::Webseite);
    const auto anfang = wert.find_first_not_of(" \t\r\n");
    if (anfang == std::string::npos) return {};
    return wert.substr(anfang, wert.find_last_not_of(" \t\r\n") - anfang + 1);
}

const char* const kAutor = "Das Valdor-II-Team";

namespace {

const char* const kCaption = "Valdor II";

std::string Herrscherzeile(const Spiel& s) {
    return TitleName(s.w.Tit, s.w.Mann) + " " + s.w.Nam + " von " + s.w.Lan;
}

void Text(Bildschirm& f, const std::string& name, const std::string& text) { f.setText(name, text); }

Bildschirm Fenster(const std::string& name) {
    Bildschirm f;
    f.fenster = name;
    f.seite = SEITE_KEINE;
    return f;
}

// The address label shows the maker's web address, or is hidden without one.
void Adresse(Bildschirm& f, const std::string& adresse) {
    Text(f, "lblAdresse", adresse);
    if (adresse.empty()) f.zeige("lblAdresse", false);
}

// The page a click on the address opens: the address shown, as a web page
// only ("https://" when it names none); empty when no page may be opened.
std::string Webadresse(const Bildschirm& b) {
    const auto a = b.ctl.find("lblAdresse");
    if (a == b.ctl.end() || !a->second.sichtbar) return {};
    std::string adresse = a->second.text;
    if (adresse.empty()) return {};
    if (adresse.find("://") == std::string::npos) adresse = "https://" + adresse;
    std::string schema = adresse.substr(0, adresse.find("://"));
    for (char& c : schema) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (schema != "http" && schema != "https") return {};
    const std::size_t host = adresse.find("://") + 3;
    const std::size_t ende = adresse.find_first_of("/?#", host);
    if (adresse.substr(host, ende == std::string::npos ? std::string::npos : ende - host).empty()) return {};
    if (adresse.find_first_of(" \t\r\n") != std::string::npos) return {};
    return adresse;
}

// The parts every end screen shares: caption, logo, address and the button.
// A click on the address or the logo opens the maker's page in the browser.
Bildschirm Endschirm(Spiel& s, const std::string& name) {
    Bildschirm f = Fenster(name);
    Text(f, "Caption", kCaption);
    f["imgLogo"].bild = "QUORVALIS";
    Adresse(f, Webseite(s.cfg));
    Text(f, "cmdBeenden", "&Spiel beenden");
    f.knoepfe = {"cmdBeenden"};
    f.eigeneKlicks = [&s](Bildschirm& b, const std::string& knopf) {
        if (knopf != "lblAdresse" && knopf != "imgLogo") return;
        const std::string adresse = Webadresse(b);
        if (!adresse.empty() && s.browser) s.browser(adresse);
    };
    return f;
}

void EndeNormalZeigen(Spiel& s) {
    Bildschirm f = Endschirm(s, "frmEndeNormal");
    Text(f, "lblUeberschrift", "Die glorreiche Zeit ist vorbei !");
    Text(f, "lblText1", "Kein Valdor konnte in den letzten");
    Text(f, "lblText2", "Jahrzehnten geehrt werden!");
    Text(f, "lblText3", "Die Völker sind unglücklich, blicken aber");
    Text(f, "lblText4", "trotz alle dem mit gutem Gewissen in die Zukunft...");
    s.FensterZeigen(std::move(f));
}

void TotZeigen(Spiel& s) {
    Bildschirm f = Endschirm(s, "frmTot");
    Text(f, "lblText1", "Leider sind alle Spieler verstorben oder pleite gegangen.");
    Text(f, "lblText2", "Daher endet das Spiel hier !");
    Text(f, "lblText3", "Hoffentlich hatten Sie Gefallen an Valdor II ! ");
    const std::string adresse = Webseite(s.cfg);
    Text(f, "lblText4", adresse.empty() ? std::string("Auf Wiedersehen !") : "Auf Wiedersehen - " + adresse);
    s.FensterZeigen(std::move(f));
}

void EndeValdorZeigen(Spiel& s) {
    const Sieger sieger = SiegerLesen(s);
    Bildschirm f = Endschirm(s, "frmEndeValdor");
    Text(f, "Caption", std::string(kCaption) + "  -  " + sieger.name);
    Text(f, "lblUeberschrift", "Ehrung zum Valdor !");
    Text(f, "lblText1", "Im Jahre " + std::to_string(s.z.Jahr + 100) + " ist es geschehen:");
    Text(f, "lblText2", "Ein Valdor wurde vom untergebenen Volk gekrönt!");
    Text(f, "lblText3", "Man bejubelt das Fest von allen Seiten!");
    Text(f, "lblText4", "Valdor " + sieger.name + " wird verehrt und gepriesen.");
    Text(f, "lblText5", "Stolz, Ehre und Ruhm sind dem Valdor sicher!");
    if (s.g.Netz) {
        // Each computer shows the points of its own ruler.
        const int eigene = s.z.i >= 0 && s.z.i < 4 ? s.z.i : 0;
        Text(f, "lblText6",
             "( eigene Punkte: " + std::to_string(s.ende.EndPunkte[static_cast<std::size_t>(eigene)]) + " )");
    } else {
        Text(f, "lblText6", "( Punkte: " + std::to_string(sieger.punkte) + " )");
    }
    s.FensterZeigen(std::move(f));
}

void AbschiedZeigen(Spiel& s) {
    Bildschirm f = Fenster("frmSplashEnd");
    Text(f, "fraRahmen", "BYE BYE ...");
    Text(f, "lblTitel", " VALDOR II ");
    Text(f, "lblPresented", "presented by");
    Text(f, "lblAutor", kAutor);
    Adresse(f, Webseite(s.cfg));
    Text(f, "lblGruss", "Schönen Tag noch !");
    f["imgA1"].bild = "A";
    f["imgA2"].bild = "A";
    f.knoepfe = {"fraRahmen"};
    s.FensterZeigen(std::move(f));
}

bool SoundAn(const Spiel& s) { return !s.cfg || s.cfg->An(opt::Sound); }

void Schritt(const std::function<void(Spiel&)>& f, Spiel& s) {
    if (f) f(s);
}

// The terms of the points formula for one record.
Punkteterme TermeAus(const Person& p, int jahr) {
    Punkteterme t;
    t.titel = static_cast<long long>(p.Tit) * 260;
    t.letzte = static_cast<long long>(p.Punkte) * 3;
    t.gebaeude = CLng(Int(p.Bod / 75) + Int(p.GH / 8) + p.MP * 2 + p.KM * 3);
    t.armee = CLng(p.SD * 7.5 + p.RT * 11.0 + p.Ausb * 15.0 + p.Ausr * 20.0);
    t.anteile = static_cast<long long>(Int(p.AWert * 2));
    t.stimmung = static_cast<long long>(p.Stim) * 25 - 150;
    t.jahr = jahr;
    t.kolonien = static_cast<long long>(p.Kol_Am) + p.Kol_Af + p.Kol_As;
    return t;
}

}  // namespace

void RetireRuler(Spiel& s) {
    Arbeitskopie& w = s.w;
    w.AWert1 = Round(w.AWert1 / 10);
    w.AL1 = w.AL2 = w.AL3 = w.AL4 = 0;
    w.Gel = Currency(-200000);
    w.end_Sp = true;
    w.Krieg = w.Krieg2 = w.Krieg3 = w.Krieg4 = w.AGr = false;
    s.z.Change = true;
    s.z.Knopf_Krieg1 = s.z.Knopf_Krieg2 = s.z.Knopf_Krieg3 = true;
    for (int o = 2; o <= 4; ++o) s.v.i_K_sp[static_cast<std::size_t>(o)] = false;
    w.Bod = 5000;
    w.Vol = 5;
    // From this year on the ruler's rows read as those of a ruler who left.
    const auto k = static_cast<std::size_t>(s.z.i);
    if (k > 3) throw SlotFehler(s.z.i);
    for (int t = std::max(0, s.z.Jahr - 1398); t < HISTORIE_SLOTS; ++t) {
        s.h.H_Aus[static_cast<std::size_t>(t)][k] = -200000;
        s.h.H_Pkt[static_cast<std::size_t>(t)][k] = 0;
    }
}

bool AltersTod(Spiel& s) {
    if (s.g.Aufgegeben || s.aktuell().Valdor_Titel || s.g.Netz || s.g.Endlos || s.z.Jahr <= 1471) return false;
    const double r = s.Rnd();
    if (Int(r * (1483 - s.z.Jahr)) != 1) return false;

    const int a = static_cast<int>(Int(s.Rnd() * 3 + 1));
    std::string text;
    if (a == 1) {
        text = "Ihre Tage neigen sich dem Ende. Sie sterben an Altersschwäche.";
    } else {
        const bool chance80 = ChancePercent(*s.zufall, 80);
        if (s.w.Tit > 7 && (a == 2 || chance80)) {
            text = ChancePercent(*s.zufall, 50)
                       ? "Ein Nachfolge Ihres Adeltitels lässt Sie umbringen, um an den Thronsitz zu gelangen!"
                       : "Ein Erbe bemächtigt sich Ihres Throns, indem er Sie im Schlaf umbringen lässt!";
        } else {
            text = "In Ihrem hohen Alter erliegen Sie einem schweren Leiden.";
        }
    }

    Bildschirm f = Fenster("frmTotSp");
    Text(f, "Caption", kCaption);
    Text(f, "lblSchrift", Herrscherzeile(s));
    Text(f, "lblText1", text);
    Text(f, "lblText2", "Daher endet hier das Spiel für Sie! ");
    f["imgTod"].bild = "tod";
    Text(f, "cmdBeerdigung", "&Beerdigung");
    f.knoepfe = {"cmdBeerdigung"};
    s.FensterZeigen(std::move(f));

    RetireRuler(s);
    s.w.end_Sp = true;
    return true;
}

void CheckGameEnd(Spiel& s, bool jahrFertig, const Jahresendeschritte& schritte) {
    Zugwerte& z = s.z;
    if (!jahrFertig) {
        Person& p = s.aktuell();
        const bool verlassen = !p.end_Sp && s.w.end_Sp;
        if (verlassen) {
            // The ruler left the game during this turn; his record is only
            // stored below, so he counts as out already.
            s.g.Aktive = I16(s.g.Aktive - 1);
            p.AusJahre = z.j;
            bool alle = true;
            for (int k = 0; k < z.Anzahl; ++k)
                if (k != z.i && !s.rec(k).end_Sp) alle = false;
            if (z.j < 80 && alle) z.AlleAus = true;
            // Computer rulers do not play on for nobody: the game ends with
            // its last person (an endless game would never end).
            bool mensch = false;
            for (int k = 0; k < z.Anzahl; ++k)
                if (k != z.i && !s.rec(k).end_Sp && !s.g.Computer[static_cast<std::size_t>(k)]) mensch = true;
            if (!ComputerAmZug(s) && !mensch) z.AlleAus = true;
        }
        SpeichereSpieler(s, z.i);
        // Aktive only falls here, so only a departure can empty the game.
        if (verlassen && s.g.Aktive <= 0) z.AlleAus = true;
        return;
    }

    s.ende.JahrFertig = true;
    if ((z.j >= 80 || z.Jahr == 1479) && !s.g.Endlos) z.Norm_Ende = true;
    if (!z.Norm_Ende && z.Chk_Krieg && !s.g.Netz) Schritt(schritte.Kriegsbericht, s);
    s.ende.JahrFertig = false;

    if (z.Norm_Ende && !z.Valdor_Ende) {
        EndeNormalZeigen(s);
    } else if (z.AlleAus) {
        TotZeigen(s);
        // Everyone gone late in the game still counts as a regular end.
        if (z.Jahr > 1470) z.Norm_Ende = true;
    } else if (z.Valdor_Ende) {
        EndeValdorZeigen(s);
    }

    if (!z.AlleAus && !z.Valdor_Ende && !z.Norm_Ende) return;

    // From here on closing the main screen asks nothing; the music stops.
    s.ende.SpielVorbei = true;
    if (!s.g.Endlos) Schritt(schritte.Endstand, s);
    if ((z.Valdor_Ende || z.Norm_Ende) && !s.g.Endlos) {
        const bool musik = SoundAn(s);
        if (musik) s.ui->SpieleSound("valdor_rekorde", 1);
        Schritt(schritte.Rekordliste, s);
        if (musik) s.ui->SpieleSound("valdor_rekorde", 0);
    }
    AbschiedZeigen(s);
}

bool NetzSpielende(Spiel& s, const Jahresendeschritte& schritte, bool punkteRechnen) {
    if (punkteRechnen && !s.z.Valdor_Ende && s.z.Jahr < 1480) return false;
    if (punkteRechnen) EndPunkteBerechnen(s);
    if (s.z.Valdor_Ende) EndeValdorZeigen(s);
    else EndeNormalZeigen(s);
    s.ende.SpielVorbei = true;
    Schritt(schritte.Rekordliste, s);
    Schritt(schritte.NetzspielBeenden, s);
    AbschiedZeigen(s);
    return true;
}

Integer RecordPunkte(const Spiel& s, const Person& p, int jahr) { return ComputePoints(s, TermeAus(p, jahr)); }

void EndPunkteBerechnen(Spiel& s) {
    for (int k = 0; k < s.z.Anzahl && k < 4; ++k) {
        const Person& p = s.rec(k);
        s.ende.EndPunkte[static_cast<std::size_t>(k)] = RecordPunkte(s, p, p.Valdor_Titel ? s.z.Jahr : 0);
    }
}

// The promotion to the top title keeps no winner of its own yet, so the
// winner is the first human ruler whose record holds the top title.
void Abschied(Spiel& s) { AbschiedZeigen(s); }

Sieger SiegerLesen(const Spiel& s) {
    // The promotion to the top title stored the winner and his points.
    if (!s.g.Netz && !s.titel.SiegerName.empty()) return {s.titel.SiegerName, s.titel.SiegerPunkte};
    for (int k = 0; k < s.z.Anzahl && k < 4; ++k) {
        const Person& p = s.rec(k);
        if (!p.Valdor_Titel && p.Tit != 10) continue;
        Sieger sieger;
        sieger.name = p.Nam;
        sieger.punkte = s.g.Netz ? s.ende.EndPunkte[static_cast<std::size_t>(k)] : RecordPunkte(s, p, s.z.Jahr);
        return sieger;
    }
    return {};
}

}  // namespace valdor
