#include "shell/QtKlang.h"

#include "persistence/Einstellungsspeicher.h"
#include "persistence/Pfade.h"

#include <QCoreApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace valdor {

namespace {

QtKlangausgabe* Ausgabe() {
    // Owned by the application, so the effects go before the audio system does.
    static QPointer<QtKlangausgabe> ausgabe;
    if (!ausgabe && QCoreApplication::instance()) ausgabe = new QtKlangausgabe(QCoreApplication::instance());
    return ausgabe;
}

}  // namespace

void SpieleSound(const QString& name, int mode) {
    QtKlangausgabe* aus = Ausgabe();
    if (!aus) return;
    Einstellungsspeicher cfg;
    Klangsteuerung(cfg, *aus, ProgrammOrdner().toStdString()).SpieleSound(name.toStdString(), mode);
}

void StoppeAlleKlaenge() {
    if (QtKlangausgabe* aus = Ausgabe()) aus->StoppeAlle();
}

QtKlangausgabe::QtKlangausgabe(QObject* parent) : QObject(parent) {}

bool QtKlangausgabe::GeraetVorhanden() { return !QMediaDevices::audioOutputs().isEmpty(); }

void QtKlangausgabe::Ausfuehren(const Klangbefehl& b) {
    auto it = effekte_.find(b.alias);
    switch (b.art) {
        case Klangbefehl::Open:
            // Opening an alias that is still open keeps the instance, as a
            // media device refuses a second open of the same name.
            if (it != effekte_.end() || !GeraetVorhanden()) return;
            {
                auto* e = new QSoundEffect(this);
                e->setSource(QUrl::fromLocalFile(QString::fromStdString(b.datei)));
                effekte_.emplace(b.alias, e);
            }
            return;
        case Klangbefehl::Play:
            if (it == effekte_.end()) return;
            it->second->setLoopCount(b.schleife ? QSoundEffect::Infinite : 1);
            it->second->play();  // queued by the effect until the file is loaded
            return;
        case Klangbefehl::Stop:
            if (it != effekte_.end()) it->second->stop();
            return;
        case Klangbefehl::Close:
            if (it == effekte_.end()) return;
            it->second->deleteLater();
            effekte_.erase(it);
            return;
    }
}

void QtKlangausgabe::StoppeAlle() {
    for (auto& [alias, e] : effekte_) e->stop();
}

}  // namespace valdor
