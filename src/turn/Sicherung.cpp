/*
 * Restores a game from the snapshot. The saved fields of the four records are copied back, then
 * the values a save does not carry are rebuilt from them: portraits, the rival's slot, the prices
 * of the current decade and each slot's military strength. After that the events are brought back
 * and the load flag is cleared. Saving only hands over to the save dialog callback of the savegame
 * layer, when one is set.
 */
#include "turn/Sicherung.h"

#include "core/Zahlen.h"
#include "events/Ereignisse.h"
#include "events/Rivale.h"
#include "model/Schnappschuss.h"
#include "model/Spiel.h"
#include "model/Spielerwechsel.h"

namespace valdor {

namespace {

// The fields a savegame carries of a record (the fleet, Moral and Sold are
// put into the records when the file is read).
void Dateifelder(Person& z, const Person& q) {
    // Fleet, Moral and Sold are left out here; the file reader puts them into the records.
    z.end_Sp = q.end_Sp; z.Nam = q.Nam; z.Lan = q.Lan; z.Tit = q.Tit; z.Gel = q.Gel; z.Kre = q.Kre;
    z.Kor = q.Kor; z.Bod = q.Bod; z.Vol = q.Vol; z.GH = q.GH; z.KM = q.KM; z.MP = q.MP; z.ST = q.ST;
    z.SD = q.SD; z.PZ = q.PZ; z.Stim = q.Stim; z.Seu = q.Seu; z.Turm = q.Turm; z.AL1 = q.AL1; z.AL2 = q.AL2;
    z.AL3 = q.AL3; z.AL4 = q.AL4; z.Zol = q.Zol; z.Krieg = q.Krieg; z.Krieg2 = q.Krieg2; z.Krieg3 = q.Krieg3;
    z.Krieg4 = q.Krieg4; z.AWert = q.AWert; z.JT = q.JT; z.Ausb = q.Ausb; z.Ausr = q.Ausr; z.RT = q.RT;
    z.Schulden_Zeit = q.Schulden_Zeit; z.Heirat = q.Heirat; z.AGr = q.AGr; z.Verl = q.Verl;
    z.Castle = q.Castle; z.Wappen = q.Wappen; z.Mann = q.Mann;
}

}  // namespace

void SchnappschussSichern(Spiel& s) {
    if (s.spielstand.speicherdialog) s.spielstand.speicherdialog(s);
}

void SchnappschussZurueck(Spiel& s) {
    // Without a snapshot there is nothing to restore; clearing Geladen keeps ZugBeginn from trying
    // again.
    if (!s.snap) {
        s.g.Geladen = false;
        return;
    }
    Schnappschuss& snap = *s.snap;
    for (int k = 0; k < 4; ++k) Dateifelder(s.rec(k), snap.sp[static_cast<std::size_t>(k)]);

    // A savegame without portraits: slot order, the women's pictures after the men's.
    std::array<Integer, 4> kopf = snap.Kopf;
    // Example: a woman in slot 1 gets picture 5, a man in slot 2 picture 2.
    if (kopf[0] == 0 && kopf[1] == 0 && kopf[2] == 0 && kopf[3] == 0)
        for (int k = 0; k < 4; ++k) kopf[static_cast<std::size_t>(k)] = static_cast<Integer>(k + (s.rec(k).Mann ? 0 : 4));
    for (int k = 0; k < 4; ++k) s.rec(k).KopfBild = kopf[static_cast<std::size_t>(k)];

    // Slots above the player count are set up again for the rival.
    if (s.z.Anzahl < 4) SetUpRival(s, s.z.Anzahl, s.g.OeAktiv);

    // Prices grow by 5 per full decade after 1400: in 1437 t is 3, so a street costs 65, police
    // 35, a soldier 50 and a rider 80.
    const int t = static_cast<int>(Int((s.z.Jahr - 1400) / 10.0));
    s.bau.Strassenpreis = I16(50 + 5 * t);
    s.bau.Polizeipreis = I16(20 + 5 * t);
    s.armee.Soldatenpreis = I16(35 + 5 * t);
    s.armee.Reiterpreis = I16(65 + 5 * t);

    for (int k = 0; k < 4; ++k) {
        const Person& p = s.rec(k);
        // Example: RT 10, SD 20, Ausr 27, Ausb 17 give Int(35/16)=2 plus Int(10+10)=20, then
        // Int(22*1.25+0.25)=27, less Verl.
        const double kraft = Int((Int((1.5 * p.RT + p.SD) / 16) + Int(p.Ausr / 2.7 + p.Ausb / 1.7)) * 1.25 + 0.25);
        s.g.MilStaerke[static_cast<std::size_t>(k)] = CIntClamp(kraft - p.Verl);
    }
    EreignisseNachLaden(s);

    // LadeJahr marks the year of loading; page 8 offers giving up only one year after it.
    s.z.LadeJahr = s.z.Jahr;
    s.g.Geladen = false;
}

}  // namespace valdor
