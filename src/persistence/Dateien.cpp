#include "persistence/Dateien.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace valdor {

bool RegulaereDatei(const QString& pfad) {
    struct stat st {};
    return ::stat(QFile::encodeName(pfad).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

Leseergebnis DateiLesen(const QString& pfad, qint64 maxBytes, qint64 kopfBytes) {
    Leseergebnis r;
    // Non-blocking, so that opening a FIFO without a writer returns at once;
    // what it is decides fstat on the open handle (no race with a rename).
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        r.fehler = errno == ENOENT || errno == ENOTDIR ? Lesefehler::Fehlt
                   : errno == ENXIO                     ? Lesefehler::KeineDatei
                                                        : Lesefehler::Unlesbar;
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.fehler = Lesefehler::KeineDatei;
        ::close(fd);
        return r;
    }
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        r.fehler = Lesefehler::Unlesbar;
        return r;
    }
    r.zuGross = st.st_size > maxBytes;
    r.bytes = f.read(r.zuGross ? kopfBytes : maxBytes + 1);
    if (f.error() != QFileDevice::NoError) r.fehler = Lesefehler::Unlesbar;
    if (!r.zuGross && r.bytes.size() > maxBytes) {
        // Grew while it was read.
        r.zuGross = true;
        r.bytes.truncate(kopfBytes);
    }
    return r;
}

bool TextdateiLesen(const QString& pfad, std::vector<std::string>& zeilen) {
    // Far more than the tips or the read-me hold.
    const Leseergebnis r = DateiLesen(pfad, 4 << 20);
    if (r.fehler != Lesefehler::Keiner || r.zuGross) return false;
    QStringList teile = QString::fromUtf8(r.bytes).split(QLatin1Char('\n'));
    if (!teile.isEmpty() && teile.last().isEmpty()) teile.removeLast();
    zeilen.clear();
    for (QString& z : teile) {
        if (z.endsWith(QLatin1Char('\r'))) z.chop(1);
        zeilen.push_back(z.toStdString());
    }
    return true;
}

bool GanzSchreiben(const QString& pfad, const QByteArray& inhalt, const std::function<bool()>& vorDemUmbenennen) {
    // Something that is not a file where the file belongs is never replaced.
    if (QFileInfo::exists(pfad) && !RegulaereDatei(pfad)) return false;
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(inhalt) != inhalt.size() || !f.flush() || ::fsync(f.handle()) != 0) {
        f.cancelWriting();
        return false;
    }
    if (vorDemUmbenennen && !vorDemUmbenennen()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

}  // namespace valdor
