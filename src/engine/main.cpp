#include <QCoreApplication>
#include <iostream>

#include "engine/Hauptprogramm.h"

int main(int argc, char** argv) {
    // The event loop of a network game's sockets and waits.
    QCoreApplication app(argc, argv);
    return valdor::engine::Hauptprogramm(argc, argv, std::cin, std::cout, std::cerr);
}
