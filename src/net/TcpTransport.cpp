/*
 * Puts the Transport interface on QtNetwork. On the host a QTcpServer takes connections, asks the
 * listener for a slot 1..3 through Anfrage, and binds the socket there; on a guest Verbinden binds
 * one socket to slot 0. Anbinden wires each socket's readyRead, disconnected and error signals to
 * Lesen, Getrennt and the regung signal, and regung ends a Warten early. sockets_ holds QPointers,
 * so a deleted socket reads as null. Trennen and Schliessen clear the slot and cut the socket's
 * signals before it is deleted, so a dropped socket reports nothing more.
 */
#include "net/TcpTransport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "net/Rahmen.h"

namespace valdor::netz {

namespace {

// What a socket keeps of unread data at most; the session reads it all at
// every arrival anyway, and a peer that floods is cut off by the frame.
constexpr qint64 LESEPUFFER = 2 * static_cast<qint64>(MAX_OFFEN);

}  // namespace

TcpTransport::TcpTransport() = default;

TcpTransport::~TcpTransport() {
    // No report may reach a listener that is going away.
    hoerer_ = nullptr;
    Schliessen();
}

// Any earlier server is dropped first; with port 0 the system picks a free port, which port() then
// reports.
bool TcpTransport::Lauschen(int port) {
    LauschenBeenden();
    server_ = new QTcpServer(this);
    if (!server_->listen(QHostAddress::Any, static_cast<quint16>(port))) {
        // The QPointer becomes null with the delete, so port() returns 0 afterwards.
        delete server_;
        return false;
    }
    connect(server_, &QTcpServer::newConnection, this, &TcpTransport::Annehmen);
    return true;
}

int TcpTransport::port() const { return server_ ? server_->serverPort() : 0; }

void TcpTransport::LauschenBeenden() {
    if (!server_) return;
    server_->close();
    // The server is deleted later by the event loop but is forgotten now.
    server_->deleteLater();
    server_ = nullptr;
}

void TcpTransport::Annehmen() {
    // Takes every pending connection, not only one per signal.
    while (server_ && server_->hasPendingConnections()) {
        QTcpSocket* s = server_->nextPendingConnection();
        // Without a listener the slot is 0, so every request is refused.
        const int slot = hoerer_ ? hoerer_->Anfrage() : 0;
        if (slot < 1 || slot > 3 || sockets_[static_cast<std::size_t>(slot)]) {
            s->abort();
            s->deleteLater();
            continue;
        }
        Anbinden(slot, s);
        if (hoerer_) hoerer_->Angenommen(slot);
        emit regung();
    }
}

// Reparenting ties the socket's life to the transport. LowDelayOption sends small frames at once.
// The lambdas capture the slot, so the socket must stay in that slot.
void TcpTransport::Anbinden(int slot, QTcpSocket* s) {
    s->setParent(this);
    s->setReadBufferSize(LESEPUFFER);
    s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    sockets_[static_cast<std::size_t>(slot)] = s;
    connect(s, &QTcpSocket::readyRead, this, [this, slot] { Lesen(slot); });
    connect(s, &QTcpSocket::disconnected, this, [this, slot] {
        if (hoerer_) hoerer_->Getrennt(slot);
        emit regung();
    });
    connect(s, &QAbstractSocket::errorOccurred, this, [this] { emit regung(); });
}

// Any earlier connection to the host is dropped first.
void TcpTransport::Verbinden(const std::string& rechner, int port) {
    Trennen(0);
    auto* s = new QTcpSocket(this);
    Anbinden(0, s);
    connect(s, &QTcpSocket::connected, this, [this] {
        if (hoerer_) hoerer_->VerbindungSteht();
        emit regung();
    });
    // Connecting is asynchronous: success arrives through connected, and a failure shows as
    // Versucht returning false.
    s->connectToHost(QString::fromStdString(rechner), static_cast<quint16>(port));
}

void TcpTransport::Lesen(int slot) {
    QTcpSocket* s = sockets_[static_cast<std::size_t>(slot)];
    // Reads chunks of at most MAX_OFFEN bytes until none are left and hands each chunk to Daten.
    while (s && s->bytesAvailable() > 0) {
        const QByteArray daten = s->read(static_cast<qint64>(MAX_OFFEN));
        if (daten.isEmpty()) break;
        if (hoerer_) hoerer_->Daten(slot, std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())));
        // The listener may have dropped the socket.
        s = sockets_[static_cast<std::size_t>(slot)];
    }
    emit regung();
}

// A host lookup or connection still in progress counts as true; a refusal leaves UnconnectedState,
// which gives false.
bool TcpTransport::Versucht(int slot) const {
    if (slot < 0 || slot > 3) return false;
    const QTcpSocket* s = sockets_[static_cast<std::size_t>(slot)];
    return s && s->state() != QAbstractSocket::UnconnectedState;
}

bool TcpTransport::Verbunden(int slot) const {
    if (slot < 0 || slot > 3) return false;
    const QTcpSocket* s = sockets_[static_cast<std::size_t>(slot)];
    return s && s->state() == QAbstractSocket::ConnectedState;
}

bool TcpTransport::Senden(int slot, std::string_view daten) {
    if (!Verbunden(slot)) return false;
    QTcpSocket* s = sockets_[static_cast<std::size_t>(slot)];
    const qint64 n = s->write(daten.data(), static_cast<qint64>(daten.size()));
    // The flush hands buffered bytes to the system at once. Success means write accepted every
    // byte.
    s->flush();
    return n == static_cast<qint64>(daten.size());
}

void TcpTransport::Trennen(int slot) {
    if (slot < 0 || slot > 3) return;
    QPointer<QTcpSocket>& s = sockets_[static_cast<std::size_t>(slot)];
    if (!s) return;
    QTcpSocket* alt = s;
    s = nullptr;
    // Cutting the signals first means a slot dropped on purpose reports no Getrennt.
    alt->disconnect(this);
    alt->abort();
    alt->deleteLater();
}

void TcpTransport::Schliessen() {
    LauschenBeenden();
    for (int k = 0; k < 4; ++k) {
        QPointer<QTcpSocket>& s = sockets_[static_cast<std::size_t>(k)];
        if (!s) continue;
        QTcpSocket* alt = s;
        s = nullptr;
        alt->disconnect(this);
        // What was written goes out before the socket closes.
        alt->disconnectFromHost();
        alt->deleteLater();
    }
}

void TcpTransport::Warten(int ms) {
    // A zero or negative wait processes the pending events once without blocking.
    if (ms <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop schleife;
    // The timer's context is the loop, so it cannot fire after the loop is gone.
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    connect(this, &TcpTransport::regung, &schleife, &QEventLoop::quit);
    schleife.exec();
}

std::string TcpTransport::Rechnername() const { return QHostInfo::localHostName().toStdString(); }

std::string TcpTransport::Adresse() const {
    // Returns the first matching address in interface order.
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toString().toStdString();
    return "127.0.0.1";
}

}  // namespace valdor::netz
