#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
    if (argc >= 2 && (std::strcmp(argv[1], "--version") == 0)) {
        std::cout << "valdor-engine 2.0.0\n";
        return 0;
    }
    std::cout << "usage: valdor-engine run SCENARIO.json\n";
    return argc >= 2 && std::strcmp(argv[1], "--help") == 0 ? 0 : 2;
}
