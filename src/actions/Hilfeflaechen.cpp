/*
 * Builds the hover entries for every page and carries out what the mouse does to the three help
 * surfaces and the window's buttons. InfoFeld, BemerkungsFeld and ErklaerungsFeld wrap a text in
 * an action that runs at hover time. The two remark surfaces latch through s.hilfe.InfoAn and
 * ErklaerungAn, and only FensterBeruehrt clears these flags, through Aufraeumen. Page changes and
 * loss of focus hide the surfaces but leave the latches as they are.
 */
#include "actions/Hilfeflaechen.h"

#include "core/Helfer.h"
#include "model/Spiel.h"

namespace valdor {

// These picture names are set on X_M, X_N and cmdHilfe; the hover handlers switch between each
// normal picture and its _HELL partner.
const char* const BILD_MINIMIEREN = "minimieren";
const char* const BILD_MINIMIEREN_HELL = "minimieren_hell";
const char* const BILD_SCHLIESSEN = "schliessen";
const char* const BILD_SCHLIESSEN_HELL = "schliessen_hell";
const char* const BILD_HILFE = "hilfe";
const char* const BILD_HILFE_HELL = "hilfe_hell";

namespace {

const char* const kInfo = "lblINFO";
const char* const kBemerkung = "lblInfo1";
const char* const kErklaerung = "lblHilfe";

// Hides the surfaces and the hover pictures; the bare window also lets the
// next remarks in, the loss of focus does not.
void Aufraeumen(Spiel& s, bool flaggenLoeschen) {
    Bildschirm& b = s.screen;
    if (!s.innen.Spendenmodus) b.zeige(kInfo, false);
    b.zeige(kErklaerung, false);
    b.zeige(kBemerkung, false);
    if (flaggenLoeschen) {
        s.hilfe.InfoAn = false;
        s.hilfe.ErklaerungAn = false;
    }
    FensterknoepfeNormal(s);
    b["cmdHilfe"].bild = BILD_HILFE;
    b["cmdWeiter"].fett = false;
}

}  // namespace

// The text is computed at each hover from the current game, so it shows the current prices and
// money.
Schwebefeld InfoFeld(std::string name, int seite, Hilfetext text) {
    return {std::move(name), seite, [text = std::move(text)](Spiel& s) { ZeigeInfo(s, text(s)); }};
}

Schwebefeld BemerkungsFeld(std::string name, Hilfetext text, std::string bei, int versatz) {
    return {std::move(name), 1, [text = std::move(text), bei = std::move(bei), versatz](Spiel& s) {
                // Once a remark is shown, later hovers leave it in place until the bare window
                // clears InfoAn.
                if (s.hilfe.InfoAn) return;
                s.screen.setText(kBemerkung, text(s));
                // The anchor control and the twip offset are stored in s.hilfe for placing the
                // box.
                s.hilfe.Info1Bei = bei;
                s.hilfe.Info1Versatz = static_cast<Integer>(versatz);
                s.screen.zeige(kBemerkung, true);
                s.hilfe.InfoAn = true;
            }};
}

Schwebefeld ErklaerungsFeld(std::string name, std::string text, std::string zeile) {
    return {std::move(name), 2, [text = std::move(text), zeile = std::move(zeile)](Spiel& s) {
                // The same latch applies here through ErklaerungAn; HilfeBei records the row the
                // line belongs to.
                if (s.hilfe.ErklaerungAn) return;
                s.hilfe.HilfeBei = zeile;
                s.screen.setText(kErklaerung, text);
                s.screen.zeige(kErklaerung, true);
                s.hilfe.ErklaerungAn = true;
            }};
}

Schwebefeld LeerFeld(std::string name, int seite) { return {std::move(name), seite, FensterBeruehrt}; }

void ZeigeInfo(Spiel& s, const std::string& text) {
    s.screen.setText(kInfo, text);
    s.screen.zeige(kInfo, true);
}

void FensterBeruehrt(Spiel& s) { Aufraeumen(s, true); }

void FokusVerloren(Spiel& s) { Aufraeumen(s, false); }

void WeiterBeruehrt(Spiel& s) {
    HilfeflaechenVerbergen(s);
    Bildschirm& b = s.screen;
    // Bold follows the enabled state, so a disabled WEITER stays plain.
    b["cmdWeiter"].fett = b["cmdWeiter"].aktiv;
}

void HilfeflaechenVerbergen(Spiel& s) {
    for (const char* n : {kInfo, kBemerkung, kErklaerung}) s.screen.zeige(n, false);
}

void InfoVerbergen(Spiel& s) { s.screen.zeige(kInfo, false); }

void HilfeknopfBeruehrt(Spiel& s) { s.screen["cmdHilfe"].bild = BILD_HILFE_HELL; }

void FensterknopfBeruehrt(Spiel& s, bool schliessen) {
    // Exactly one of the two buttons is lit: minimise when schliessen is false, close otherwise.
    s.screen["X_M"].bild = schliessen ? BILD_MINIMIEREN : BILD_MINIMIEREN_HELL;
    s.screen["X_N"].bild = schliessen ? BILD_SCHLIESSEN_HELL : BILD_SCHLIESSEN;
}

void JahrBeruehrt(Spiel& s) { FensterknoepfeNormal(s); }

void FensterknoepfeNormal(Spiel& s) {
    s.screen["X_M"].bild = BILD_MINIMIEREN;
    s.screen["X_N"].bild = BILD_SCHLIESSEN;
}

void GeldBeruehrt(Spiel& s) {
    // Any tool tip takes precedence; the hover text appears only once the tool tip is emptied.
    if (!s.screen["lblGeld"].tooltip.empty()) return;
    const Arbeitskopie& w = s.w;
    // With money below Minus the limit counts as exhausted, otherwise the limit is stated. Form 3
    // clears the screen like the bare window, and lower forms do nothing.
    if (s.z.Form > 3) {
        ZeigeInfo(s, w.Gel.toDouble() < w.Minus
                         ? "\r\nSie haben Ihr maximales Limit für dieses Jahr erschöpft!"
                         : "\r\nMan gewährt Ihnen dieses Jahr ein Limit von " + NumText(w.Minus) + " Talern !");
    } else if (s.z.Form == 3) {
        FensterBeruehrt(s);
    }
}

}  // namespace valdor
