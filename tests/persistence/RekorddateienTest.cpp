// The record lists in the user folder.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "persistence/Pfade.h"
#include "persistence/Rekorddateien.h"
#include "persistence/Profil.h"

namespace valdor {
namespace {

using RekorddateienTest = test::FrischesProfil;

TEST_F(RekorddateienTest, ListsLiveInTheUserFolderAndAreWrittenWhole) {
    Rekorddateien d;
    EXPECT_FALSE(d.Lesen(2).has_value());
    EXPECT_EQ(QFileInfo(RekordPfad(2)).fileName(), QStringLiteral("records.v2r"));
    EXPECT_EQ(QFileInfo(RekordPfad(2)).absolutePath(), QDir(BenutzerOrdner()).absolutePath());

    ASSERT_TRUE(d.Schreiben(2, "eins\r\n"));
    ASSERT_TRUE(d.Schreiben(2, " 5 \r\nzwei\r\n"));
    EXPECT_EQ(d.Lesen(2).value_or("?"), " 5 \r\nzwei\r\n");
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(BenutzerOrdner()).entryList(QDir::Files), QStringList{QStringLiteral("records.v2r")});
}

TEST_F(RekorddateienTest, AHugeFileIsReadOnlyFarEnoughToShowItIsNoList) {
    Rekorddateien d;
    {
        QFile f(RekordPfad(4));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1 << 20, 'x'));
    }
    const auto text = d.Lesen(4);
    ASSERT_TRUE(text.has_value());
    EXPECT_LE(text->size(), 64u * 1024 + 1);
}

TEST_F(RekorddateienTest, AFailedWriteIsReportedAndLeavesTheOtherListsAlone) {
    Rekorddateien d;
    ASSERT_TRUE(d.Schreiben(0, "alt\r\n"));
    // A folder where the file should be: the write fails, nothing is lost.
    ASSERT_TRUE(QDir().mkpath(RekordPfad(1)));
    EXPECT_FALSE(d.Schreiben(1, "neu\r\n"));
    EXPECT_EQ(d.Lesen(0).value_or("?"), "alt\r\n");
}

}  // namespace
}  // namespace valdor
