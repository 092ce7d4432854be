#pragma once
// A port for a test's network host. Not one the system hands out itself
// (port 0 and outgoing connections take theirs from 32768..60999 on Linux):
// such a port can be taken by another test's client socket, or handed to two
// tests at once, between the moment it is found free and the moment the
// host listens. Drawn at random below that range and checked free.

#include <QHostAddress>
#include <QTcpServer>

#include <random>

#include <unistd.h>

namespace valdor::test {

inline int FreierPort() {
    static std::mt19937 zufall(std::random_device{}() ^ static_cast<unsigned>(::getpid()));
    std::uniform_int_distribution<int> bereich(20000, 32000);
    for (int versuch = 0; versuch < 100; ++versuch) {
        const int port = bereich(zufall);
        QTcpServer s;
        if (s.listen(QHostAddress::LocalHost, static_cast<quint16>(port))) return port;
    }
    QTcpServer s;
    return s.listen(QHostAddress::LocalHost, 0) ? s.serverPort() : 23000;
}

}  // namespace valdor::test
