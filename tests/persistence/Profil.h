#pragma once
// A fresh user profile per test: settings, user folder and program folder in
// a temporary directory, the previous environment restored afterwards.

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace valdor::test {

class FrischesProfil : public ::testing::Test {
protected:
    QTemporaryDir tmp;

    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        for (const char* name : kNamen) alt_.emplace_back(name, qgetenv(name));
        setze("XDG_CONFIG_HOME", tmp.filePath("config"));
        setze("XDG_DATA_HOME", tmp.filePath("data"));
        setze("VALDOR_PROGRAM_DIR", tmp.filePath("prog"));
        QDir().mkpath(tmp.filePath("prog"));
    }

    void TearDown() override {
        for (auto& [name, wert] : alt_) {
            if (wert.isNull()) qunsetenv(name);
            else qputenv(name, wert);
        }
    }

    static void setze(const char* name, const QString& wert) { qputenv(name, wert.toLocal8Bit()); }

private:
    static constexpr const char* kNamen[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "VALDOR_PROGRAM_DIR"};
    std::vector<std::pair<const char*, QByteArray>> alt_;
};

}  // namespace valdor::test
