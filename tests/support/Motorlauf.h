#pragma once
// Running scenarios through the engine in tests: the run itself and the
// look-ups in its log that most engine tests need.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Szenario.h"

namespace valdor::test {

inline std::string Text(const QJsonObject& sz) {
    return QJsonDocument(sz).toJson(QJsonDocument::Compact).toStdString();
}

// The run as it ended: exit code, output document and error line.
inline engine::Laufergebnis Starte(const std::string& json) { return engine::SzenarioAusfuehren(json); }
inline engine::Laufergebnis Starte(const QJsonObject& sz) { return Starte(Text(sz)); }

inline QJsonObject Dokument(const engine::Laufergebnis& r) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(r.ausgabe)).object();
}

// A run that must succeed; its output document (const, so that chained
// look-ups like Lauf(sz)["state"]["turn"] read it).
inline const QJsonObject Lauf(const std::string& json) {
    const engine::Laufergebnis r = Starte(json);
    EXPECT_EQ(r.code, 0) << r.fehler;
    EXPECT_TRUE(r.fehler.empty()) << r.fehler;
    return Dokument(r);
}
inline const QJsonObject Lauf(const QJsonObject& sz) { return Lauf(Text(sz)); }

// The log entries that carry `key` ("box", "dialog", "dump", …), in order.
inline std::vector<QJsonObject> Eintraege(const QJsonObject& aus, const char* key) {
    std::vector<QJsonObject> a;
    for (const QJsonValue e : aus["log"].toArray())
        if (e.toObject().contains(QLatin1String(key))) a.push_back(e.toObject());
    return a;
}

// The first window of that name in the log; empty when there is none.
inline QJsonObject Dialog(const QJsonObject& aus, const QString& name) {
    for (const QJsonObject& e : Eintraege(aus, "dialog"))
        if (e["dialog"].toString() == name) return e;
    return {};
}

// Whether a message box of that title was shown.
inline bool Box(const QJsonObject& aus, const QString& titel) {
    for (const QJsonObject& e : Eintraege(aus, "box"))
        if (e["box"].toObject()["title"].toString() == titel) return true;
    return false;
}

// The state written by the {"dump": label} step.
inline QJsonObject Dump(const QJsonObject& aus, const QString& label) {
    for (const QJsonObject& e : Eintraege(aus, "dump"))
        if (e["dump"].toString() == label) return e["state"].toObject();
    return {};
}

// The steps with n presses of WEITER added.
inline QJsonArray Weiter(QJsonArray steps, int n) {
    for (int k = 0; k < n; ++k) steps.append(QJsonObject{{"click", "cmdWeiter"}});
    return steps;
}

}  // namespace valdor::test
