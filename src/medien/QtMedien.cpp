// The sound back end on Qt Multimedia, built as the plugin libvaldor_medien.so
// (see shell/Medien.h): QSoundEffect for the effects (16-bit PCM WAV),
// QMediaPlayer for the music.

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>
#include <map>

#include "shell/Klang.h"
#include "shell/Medien.h"

namespace valdor {
namespace {

class QtMedien : public QObject, public Medienausgabe, public Klangausgabe {
public:
    explicit QtMedien(QObject* eltern) : QObject(eltern) {}

    bool GeraetVorhanden() override { return !QMediaDevices::audioOutputs().isEmpty(); }
    Klangausgabe& Klaenge() override { return *this; }
    int KlaengeOffen() override { return static_cast<int>(effekte_.size()); }
    void KlaengeStoppen() override {
        for (auto& [alias, e] : effekte_) e->stop();
    }

    void Ausfuehren(const Klangbefehl& b) override {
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

    void MusikSpielen(const std::string& datei) override {
        if (!player_) {
            player_ = new QMediaPlayer(this);
            audio_ = new QAudioOutput(this);
            audio_->setVolume(0.6f);  // background, below the effects
            player_->setAudioOutput(audio_);
        }
        player_->setSource(QUrl::fromLocalFile(QString::fromStdString(datei)));
        player_->play();
    }
    void MusikHalten() override {
        if (player_) player_->stop();
    }

private:
    std::map<std::string, QSoundEffect*> effekte_;
    QMediaPlayer* player_ = nullptr;
    QAudioOutput* audio_ = nullptr;
};

}  // namespace
}  // namespace valdor

extern "C" Q_DECL_EXPORT valdor::Medienausgabe* valdor_medien_erzeugen() {
    // Owned by the application, so the effects go before the audio system does.
    if (!QCoreApplication::instance()) return nullptr;
    return new valdor::QtMedien(QCoreApplication::instance());
}
