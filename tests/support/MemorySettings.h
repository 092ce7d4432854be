#pragma once
// The settings store for tests: a map in memory.

#include <map>
#include <string>

#include "core/Einstellungen.h"

namespace valdor::test {

// Settings in memory; with schreibgeschuetzt every write is lost, as on a
// full disk.
class MemorySettings : public Einstellungen {
public:
    std::map<std::string, std::string> werte;
    bool schreibgeschuetzt = false;

protected:
    std::optional<std::string> Wert(const std::string& key) override {
        const auto it = werte.find(key);
        if (it == werte.end()) return std::nullopt;
        return it->second;
    }
    bool Ablegen(const std::string& key, const std::string& wert) override {
        if (schreibgeschuetzt) return false;
        werte[key] = wert;
        return true;
    }
};

}  // namespace valdor::test
