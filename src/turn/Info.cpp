/*
 * Builds the frmInfo screen once in the constructor, with fixed texts, the version, both folders
 * and the read-me address. Ausfuehren routes the two buttons: cmdLesen opens lesen.txt in the
 * browser, and cmdOK closes the window.
 */
#include "turn/Info.h"

#include "core/Spielerdialog.h"

namespace valdor {

Info::Info(Schalendienste& d, const std::string& versionText, const std::string& programmOrdner,
           const std::string& benutzerOrdner)
    : d_(d) {
    screen_.fenster = "frmInfo";
    screen_.knoepfe = {"cmdOK"};
    screen_.setText("frmInfo", "Valdor II - Information");
    screen_.setText("lblProdukt", PRODUKT);
    screen_.setText("lblVersion", "Version " + versionText);
    screen_.setText("lblDank", DANK);
    screen_.setText("lblProgramm", "Programmordner: " + programmOrdner);
    screen_.setText("lblBenutzer", "Benutzerordner: " + benutzerOrdner);
    screen_.setText("cmdLesen", "&Lies mich");
    screen_["cmdLesen"].tooltip = std::string("öffnet ") + LESEN;
    screen_.setText("cmdOK", "&OK");
    // The address is built once here, so cmdLesen and lesenAdresse() always use the same string.
    lesenAdresse_ = DateiAdresse(programmOrdner + "/" + LESEN);
}

// Any other name returns false, which reports the click as not handled here.
bool Info::Ausfuehren(std::string_view name, int) {
    if (name == "cmdLesen") {
        Lesen();
    } else if (name == "cmdOK") {
        Schliessen();
    } else {
        return false;
    }
    return true;
}

void Info::Lesen() {
    // If no existence check is set, the browser is tried directly; if a check is set and reports
    // the file missing, a warning appears and the browser is never asked.
    if (d_.vorhanden && !d_.vorhanden(LESEN)) {
        if (d_.ui) d_.ui->ShowMessageBox(std::string("Die Datei ") + LESEN + " wurde nicht gefunden!", "Achtung!", false);
        return;
    }
    // A missing browser hook, or one that returns false, gives the open-failure message; without a
    // ui neither message appears.
    if (!d_.browser || !d_.browser(lesenAdresse_)) {
        if (d_.ui)
            d_.ui->ShowMessageBox(std::string("Die Datei ") + LESEN + " konnte nicht geöffnet werden!", "Achtung!",
                                  false);
    }
}

}  // namespace valdor
