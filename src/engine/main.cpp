#include <iostream>

#include "engine/Kommandozeile.h"

int main(int argc, char** argv) {
    return valdor::engine::Hauptprogramm(argc, argv, std::cin, std::cout, std::cerr);
}
