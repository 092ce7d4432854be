#include "engine/Endbericht.h"

#include <QJsonArray>
#include <QString>

#include "events/Spielende.h"
#include "model/Spiel.h"

namespace valdor::engine {

QJsonObject Spielendebericht(const Spiel& s) {
    const Zugwerte& z = s.z;
    // In the order the end screens are chosen.
    const char* grund = s.g.Aufgegeben                   ? "given_up"
                        : z.Norm_Ende && !z.Valdor_Ende ? "last_year"
                        : z.AlleAus                     ? "all_gone"
                        : z.Valdor_Ende                 ? "Valdor"
                                                        : "ended";
    // The final points of every ruler, a ruler with the top title with the
    // bonus of the year he reached it.
    QJsonArray punkte, namen, computer;
    bool rechner = false;
    for (int k = 0; k < z.Anzahl; ++k) {
        const Person& p = s.rec(k);
        punkte.append(static_cast<int>(RecordPunkte(s, p, p.Valdor_Titel ? z.Jahr : 0)));
        namen.append(QString::fromStdString(p.Nam));
        const bool c = s.g.Computer[static_cast<std::size_t>(k)];
        computer.append(c);
        rechner = rechner || c;
    }
    QJsonObject ende{{"reason", grund}, {"year", z.Jahr + 100}, {"players", namen}, {"points", punkte}};
    if (rechner) ende.insert("computer", computer);
    const Sieger sieger = SiegerLesen(s);
    if (z.Valdor_Ende && !sieger.name.empty()) {
        ende.insert("winner", QString::fromStdString(sieger.name));
        ende.insert("winner_points", static_cast<int>(sieger.punkte));
    }
    return ende;
}

}  // namespace valdor::engine
