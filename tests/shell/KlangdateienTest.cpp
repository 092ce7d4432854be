// The sound files shipped with the game: the effects must be what
// QSoundEffect can decode, and each music track must last exactly as long as
// the main screen lets it play before replacing it.

#include "persistence/Pfade.h"
#include "shell/Klang.h"
#include "shell/Musikplan.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

namespace valdor {
namespace {

// The files as committed when the source folder is known, else the copy the
// build put into the program folder.
QString Ordner() {
    const QByteArray quelle = qgetenv("VALDOR_SOURCE_DIR");
    if (!quelle.isEmpty()) return QString::fromLocal8Bit(quelle) + "/assets/sounds/";
    return ProgrammOrdner() + "/sounds/";
}

QByteArray Lies(const QString& name) {
    QFile f(Ordner() + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Klangdateien, EffectsAre16BitPcmWav) {
    for (const char* name : {klang::Splash, klang::Befoerderung, klang::Rekordliste, klang::Rekorde}) {
        const QByteArray d = Lies(name);
        ASSERT_GT(d.size(), 44) << name;
        EXPECT_EQ(d.left(4), "RIFF") << name;
        EXPECT_EQ(d.mid(8, 8), "WAVEfmt ") << name;
        const auto* p = reinterpret_cast<const uchar*>(d.constData());
        EXPECT_EQ(qFromLittleEndian<quint16>(p + 20), 1) << name << ": PCM";
        EXPECT_EQ(qFromLittleEndian<quint16>(p + 22), 1) << name << ": mono";
        EXPECT_EQ(qFromLittleEndian<quint32>(p + 24), 22050u) << name;
        EXPECT_EQ(qFromLittleEndian<quint16>(p + 34), 16) << name << ": 16 bit";
    }
}

// Length of an Ogg Vorbis file: the granule position of its last page over
// the sample rate from the identification header.
double OggSekunden(const QByteArray& d) {
    const int id = d.indexOf("\x01vorbis");
    const int letzte = d.lastIndexOf("OggS");
    if (id < 0 || letzte < 0 || letzte + 14 > d.size()) return -1;
    const auto* p = reinterpret_cast<const uchar*>(d.constData());
    const quint32 rate = qFromLittleEndian<quint32>(p + id + 12);
    const qint64 granule = qFromLittleEndian<qint64>(p + letzte + 6);
    return rate ? double(granule) / rate : -1;
}

TEST(Klangdateien, EveryMusicTrackFitsItsPlayingTime) {
    for (int n = 1; n <= MUSIK_TRACKS; ++n) {
        const QString name = QString::fromStdString(TrackDatei(n));
        const QByteArray d = Lies(name);
        ASSERT_FALSE(d.isEmpty()) << name.toStdString();
        EXPECT_NEAR(OggSekunden(d), TrackSekunden(n), 0.05) << name.toStdString();
    }
}

}  // namespace
}  // namespace valdor
