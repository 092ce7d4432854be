#include <iostream>

#include "engine/Hauptprogramm.h"

int main(int argc, char** argv) {
    return valdor::engine::Hauptprogramm(argc, argv, std::cin, std::cout, std::cerr);
}
