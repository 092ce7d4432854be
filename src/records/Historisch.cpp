/*
 * Keeps a fixed table of notes keyed by displayed year and shows the matching one at a round's end
 * in window frm97. HistorischeNotiz first checks the network flag, the setting and a 92 % roll,
 * then derives the year just ended. It looks up its text with HistorischerText and shows the
 * window built by Notizfenster. s.land.HistorieOffen is set exactly while the window is being
 * shown, and it is cleared again on return or exception. HistorischeJahre lists the table's years
 * in table order.
 */
#include "records/Historisch.h"

#include <array>
#include <utility>

#include "core/Bildschirm.h"
#include "core/Einstellungen.h"
#include "core/Helfer.h"
#include "model/Spiel.h"

namespace valdor {

namespace {

// A year with two events holds both in one text, joined by CR LF, so lbl1 shows them on two lines.
struct Notiz {
    int jahr;
    const char* text;
};

// The years are ascending and each appears once, so a lookup finds at most one note and
// HistorischeJahre comes out sorted. The size 37 has to equal the number of entries listed.
const std::array<Notiz, 37> kNotizen{{
    {1501, "Amerigo Vespucci segelt die Küste Südamerikas entlang und erkennt darin einen neuen Erdteil."},
    {1505, "Martin Luther tritt in Erfurt in das Kloster der Augustiner-Eremiten ein."},
    {1506, "In Rom wird der Grundstein für den neuen Petersdom gelegt."},
    {1507, "Auf der Weltkarte Martin Waldseemüllers trägt der neue Erdteil zum ersten Mal den Namen \"America\"."},
    {1510, "Die Portugiesen erobern unter Afonso de Albuquerque die indische Stadt Goa."},
    {1514, "In Württemberg erheben sich die Bauern im Aufstand des \"Armen Konrad\"."},
    {1516, "Die Herzöge von Bayern erlassen in Ingolstadt das Reinheitsgebot für das Bier."},
    {1519, "Karl I. von Spanien wird als Karl V. zum römisch-deutschen König gewählt.\r\n"
           "Ferdinand Magellan bricht mit fünf Schiffen zur Fahrt um die Erde auf."},
    {1520, "Martin Luther verbrennt in Wittenberg die Bulle, die ihm den Kirchenbann androht."},
    {1521, "Auf dem Reichstag zu Worms widerruft Martin Luther nicht und wird geächtet."},
    {1522, "Ein einziges Schiff der Flotte Magellans kehrt nach Spanien zurück: die Erde ist zum ersten Mal umsegelt."},
    {1523, "Gustav Wasa wird zum König von Schweden gewählt."},
    {1525, "Die aufständischen Bauern werden bei Frankenhausen geschlagen, Thomas Müntzer wird hingerichtet."},
    {1529, "Die Türken belagern Wien und ziehen erfolglos wieder ab."},
    {1530, "Auf dem Reichstag zu Augsburg legen die Protestanten ihr Bekenntnis vor, die Confessio Augustana."},
    {1531, "Die protestantischen Fürsten schließen sich zum Schmalkaldischen Bund zusammen."},
    {1536, "Der Gelehrte Erasmus von Rotterdam stirbt in Basel."},
    {1542, "Der Papst richtet in Rom die Heilige Inquisition ein."},
    {1545, "In Trient wird das Konzil eröffnet, das die katholische Kirche erneuern soll."},
    {1546, "Martin Luther stirbt in seiner Geburtsstadt Eisleben."},
    {1551, "In Lima und in Mexiko werden die ersten Universitäten der Neuen Welt gegründet."},
    {1555, "Der Augsburger Religionsfriede: der Landesherr bestimmt den Glauben seiner Untertanen."},
    {1559, "Elisabeth I. wird in London zur Königin von England gekrönt.\r\n"
           "Der Friede von Cateau-Cambrésis beendet den langen Streit Frankreichs und Spaniens um Italien."},
    {1561, "König Philipp II. macht Madrid zur Hauptstadt Spaniens."},
    {1565, "Die Johanniter verteidigen die Insel Malta erfolgreich gegen die Flotte der Türken."},
    {1569, "Gerhard Mercator zeichnet seine Weltkarte für die Seefahrer in einer neuen, winkeltreuen Form."},
    {1573, "Heinrich von Anjou wird zum König von Polen gewählt."},
    {1575, "In Leiden wird die erste Universität der Niederlande gegründet."},
    {1582, "Papst Gregor XIII. führt einen neuen Kalender ein: auf den 4. folgt gleich der 15. Oktober."},
    {1589, "Heinrich von Navarra wird als Heinrich IV. König von Frankreich."},
    {1594, "Der Komponist Orlando di Lasso stirbt in München."},
    {1604, "Johannes Kepler beobachtet einen neuen, hell leuchtenden Stern am Himmel."},
    {1609, "Johannes Kepler veröffentlicht die ersten Gesetze der Planetenbewegung."},
    {1611, "Gustav II. Adolf wird König von Schweden."},
    {1640, "Friedrich Wilhelm, später der Große Kurfürst genannt, übernimmt die Herrschaft in Brandenburg."},
    {1670, "In London wird die Hudson's Bay Company für den Pelzhandel in Nordamerika gegründet."},
    {1685, "Johann Sebastian Bach und Georg Friedrich Händel werden geboren."},
}};

// Builds a fresh window each time. Command1 is its only button, and six pictures of the shared
// form are hidden so only imgHistorie shows.
Bildschirm Notizfenster(int jahr, const std::string& text) {
    Bildschirm f;
    f.fenster = "frm97";
    f.knoepfe = {"Command1"};
    for (const char* bild : {"See", "Gelehrte", "Sabotage", "Schatz", "Schild", "Feuer"}) f[bild].sichtbar = false;
    f.setText("lblTT", " HISTORISCHES GESCHEHEN ");
    f.setText("lblJahr", "im Jahre " + std::to_string(jahr));
    f.setText("lbl1", text);
    f["imgHistorie"].bild = "historie";
    f.setText("Command1", "&Weiter !");
    return f;
}

}  // namespace

// A linear scan returning the first match. The "" for a year without a note is what
// HistorischeNotiz uses to show nothing.
std::string HistorischerText(int jahr) {
    for (const Notiz& n : kNotizen)
        if (n.jahr == jahr) return n.text;
    return "";
}

std::vector<int> HistorischeJahre() {
    std::vector<int> j;
    for (const Notiz& n : kNotizen) j.push_back(n.jahr);
    return j;
}

void HistorischeNotiz(Spiel& s) {
    // The cheap checks come before ChancePercent, so network games and a switched-off setting draw
    // no random number and leave the generator's sequence unchanged.
    if (s.g.Netz) return;
    // Without settings (s.cfg null), the note counts as switched on.
    if (s.cfg && !s.cfg->An(opt::Historie)) return;
    // The roll is drawn before the lookup, so years without a note still use up one draw.
    if (!ChancePercent(*s.zufall, 92)) return;
    // The year that has just ended.
    const int jahr = s.z.Jahr + 99;
    const std::string text = HistorischerText(jahr);
    // A year without a note closes its window at once: nothing is shown.
    if (text.empty()) return;
    // The flag is raised only around FensterZeigen, so it is true just while the window is being
    // shown.
    s.land.HistorieOffen = true;
    try {
        s.FensterZeigen(Notizfenster(jahr, text));
    } catch (...) {
        // The flag is cleared before rethrowing, so an exception from the window cannot leave it
        // set.
        s.land.HistorieOffen = false;
        throw;
    }
    s.land.HistorieOffen = false;
}

}  // namespace valdor
