#pragma once
// The information window frmInfo, opened from the main menu's Image11: the
// product name, the version, a credit line, where the program keeps its own
// files and where it writes the player's, and a button that opens lesen.txt
// of the program folder in the browser. The Qt view adds the Qt version it
// runs on.
//
//   Info f(dienste, "2.2.0", programmOrdner, benutzerOrdner);
//   f.Klick("cmdLesen");   // the browser gets file:///.../lesen.txt
//   f.Klick("cmdOK");      // closes it: f.offen() is false

#include <string>

#include "turn/Schalenfenster.h"

namespace valdor {

class Info : public Schalenfenster {
public:
    static constexpr const char* PRODUKT = " VALDOR II ";
    static constexpr const char* DANK = "Mit Dank an alle, die Valdor II spielen und verbessern.";
    static constexpr const char* LESEN = "lesen.txt";

    Info(Schalendienste& d, const std::string& versionText, const std::string& programmOrdner,
         const std::string& benutzerOrdner);

    // The address cmdLesen opens.
    const std::string& lesenAdresse() const { return lesenAdresse_; }

protected:
    bool Ausfuehren(std::string_view name, int wert) override;

private:
    void Lesen();

    Schalendienste& d_;
    std::string lesenAdresse_;
};

}  // namespace valdor
