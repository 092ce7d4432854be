#pragma once
// The form of a scenario, checked before anything runs, so that a typo late in
// a long scenario is reported at once: known keys, whole numbers in their
// range, switches, lists, and the steps of the game, of the windows a click
// opens, of the menu and of the short help.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <set>
#include <string>

namespace valdor::engine {

using Schluessel = std::set<QString>;

// Largest whole number a JSON number carries exactly.
constexpr double kGanzMax = 9007199254740992.0;  // 2^53

// Every key of o is one of erlaubt; wo ends the error text (" in new_game").
void nurBekannte(const QJsonObject& o, const Schluessel& erlaubt, const std::string& wo);
bool ganzeZahl(const QJsonValue& v, double lo, double hi);
// A whole number lo..hi under key, or vorgabe when it is missing.
int zahl(const QJsonObject& o, const char* key, int lo, int hi, int vorgabe, const std::string& wo);
// true / false under key, false when it is missing.
bool schalter(const QJsonObject& o, const char* key, const std::string& wo);
// An array under key, empty when it is missing.
QJsonArray liste(const QJsonObject& o, const char* key, const std::string& wo);
// A step of the game.
void schrittPruefen(const QJsonValue& v);
// The steps a click runs on a window it opens in its flow (hovers and
// dumps); wo names them in an error ("windows.frmKrieg").
void fensterSchritteListe(const QJsonValue& v, const std::string& wo);
// A step of the main menu or of the short help.
void unterschrittPruefen(const QJsonValue& v);
// A list of such steps; an error names the step as `name n`.
void unterschritteListe(const QJsonValue& v, const std::string& name, const std::string& schluessel);

// No text of the scenario — a key, a name, a path — may hold a NUL
// character: Qt cuts a file name at it and a message would be cut there too.
// SzenarioFehler naming the place (`steps[2].click`) and the text with the
// character escaped.
void keinNul(const QJsonValue& v, const std::string& wo = "");
// The text with every control character written as \uXXXX, so that a
// message stays one readable line.
std::string Sichtbar(const std::string& text);

}  // namespace valdor::engine
