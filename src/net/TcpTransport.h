#pragma once
// The transport on QtNetwork: the host's QTcpServer and one QTcpSocket per
// guest, or a guest's one socket to the host. Runs on the thread that made
// it; Warten runs that thread's event loop, so the window (or the engine's
// other sockets) keep going while the game waits for the network.

#include <QObject>
#include <QPointer>
#include <array>

#include "net/Transport.h"

class QTcpServer;
class QTcpSocket;

namespace valdor::netz {

class TcpTransport : public QObject, public Transport {
    Q_OBJECT
public:
    TcpTransport();
    ~TcpTransport() override;

    bool Lauschen(int port) override;
    void LauschenBeenden() override;
    void Verbinden(const std::string& rechner, int port) override;
    bool Verbunden(int slot) const override;
    bool Versucht(int slot) const override;
    bool Senden(int slot, std::string_view daten) override;
    void Trennen(int slot) override;
    void Schliessen() override;
    void Warten(int ms) override;
    std::string Rechnername() const override;
    std::string Adresse() const override;

    // The port the host listens on (after Lauschen).
    int port() const;

signals:
    // Something happened on a socket (Warten returns early on it).
    void regung();

private:
    void Annehmen();
    void Anbinden(int slot, QTcpSocket* s);
    void Lesen(int slot);

    QPointer<QTcpServer> server_;
    std::array<QPointer<QTcpSocket>, 4> sockets_{};
};

}  // namespace valdor::netz
