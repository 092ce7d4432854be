/*
 * Tests for the two message panels, Chat and NetzInfo, which share the Tafel interface. Umbrochen
 * wraps a text into pieces of at most 48 characters, and each continuation piece is stored with a
 * leading "1". Zerlegt then splits a stored entry into a speaker column and a text column, and
 * Farbe picks colours from the names that the spielerName callback returns. The row controls,
 * highlight, scroll bar and the limit of HOECHSTENS entries follow from the list as entries
 * arrive. Chat also sends typed lines through the senden callback and shows a picture for each
 * received line.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "net/Chat.h"
#include "net/Tafel.h"

using namespace valdor;

namespace {

using Stuecke = std::vector<std::string>;

// Returns t repeated n times, so Mal("ab", 3) is "ababab"; if n is zero or negative, the result is
// empty.
std::string Mal(const std::string& t, int n) {
    std::string r;
    for (int k = 0; k < n; ++k) r += t;
    return r;
}

// Default names for player slots 0 to 3, the slots that a digit before the ":" refers to.
const std::array<std::string, 4> kNamen = {"Anna", "Bert", "Carla", "Dieter"};

template <typename T>
void Benennen(T& tafel, const std::array<std::string, 4>& namen = kNamen) {
    // The name array is captured by value, so a braced temporary, as in the colour test, stays
    // valid inside the callback. at() throws for a slot outside 0 to 3.
    tafel.spielerName = [namen](int k) { return namen.at(static_cast<std::size_t>(k)); };
}

// at() throws for an unknown control name, so a misspelt name fails the test instead of reading an
// empty default.
const std::string& Text(const Tafel& t, const std::string& name) { return t.screen().ctl.at(name).text; }
const Steuerelement& Ctl(const Tafel& t, const std::string& name) { return t.screen().ctl.at(name); }

}  // namespace

TEST(Umbrochen, WrapsAtTheLastBlankWithinFortyEightCharacters) {
    // Five "abcdefg " blocks give 40 characters, with the last blank at index 39. Adding "yy"
    // gives 49 characters, so the cut falls at that blank: the first piece is the 39 characters
    // before it, the blank is dropped, and "1xxxxxxxyy" carries the rest.
    const std::string v47 = Mal("abcdefg ", 5) + Mal("x", 7);  // 47 characters, blank at 39
    struct Fall {
        const char* was;
        std::string text;
        Stuecke stuecke;
    } faelle[] = {
        {"48 characters stay one entry", Mal("x", 48), {Mal("x", 48)}},
        {"49 cut before the last blank, which is skipped", v47 + "yy", {Mal("abcdefg ", 4) + "abcdefg", "1xxxxxxxyy"}},
        {"49 without a blank: 48 and the rest", Mal("x", 49), {Mal("x", 48), "1x"}},
        {"umlauts count as one character", Mal("ä", 48), {Mal("ä", 48)}},
        {"umlauts wrap by characters", Mal("ö", 49), {Mal("ö", 48), "1ö"}},
        {"a blank in the first place does not cut an empty piece", " " + Mal("x", 48),
         {" " + Mal("x", 47), "1x"}},
        {"eight pieces at most, the rest is dropped", Mal("x", 48 * 9 + 5),
         {Mal("x", 48), "1" + Mal("x", 48), "1" + Mal("x", 48), "1" + Mal("x", 48), "1" + Mal("x", 48),
          "1" + Mal("x", 48), "1" + Mal("x", 48), "1" + Mal("x", 48)}},
        {"invalid UTF-8 is stored as U+FFFD", "a\xff" "b", {"a\xef\xbf\xbd" "b"}},
    };
    // Each case compares the complete vector of pieces, and `was` names the case that failed.
    for (const Fall& f : faelle) EXPECT_EQ(Umbrochen(f.text), f.stuecke) << f.was;
}

// The chat panel starts with three entries of its own and the information panel with one, so the
// added lines are chat entries 3 to 7 and info entries 1 to 3.
TEST(Tafel, SplitsSpeakerAndText) {
    Chat chat;
    NetzInfo info;
    Benennen(chat);
    Benennen(info);
    chat.Add("Bert : \tHallo zusammen");
    // Because the ":" comes this late, the entry gets no speaker column; the expected result puts
    // the whole line in the text column.
    chat.Add("Bartholomäus1 : \tlanger Name");  // the ":" is the 15th character
    // The digit 2 selects slot 2, so the speaker shows as "Carla:".
    chat.Add("2: Schlacht");
    chat.Add("Ohne Doppelpunkt");
    chat.Add("Bert:");
    info.Add("1500: Bayern greift Franken an!");
    info.Add("Anna von Bayern ist nun Gräfin");
    info.Add("3:Dieter hat Neuigkeiten");

    struct Fall {
        const Tafel& tafel;
        std::size_t eintrag;
        const char* sprecher;
        const char* text;
    } faelle[] = {
        // The panel's own lines lose their leading mark.
        {chat, 0, "", "Willkommen im Netzwerkspiel von VALDOR II"},
        {chat, 1, "", "Hier können Sie sich mit Ihren Mitspieler"},
        {chat, 2, "", "unterhalten..."},
        // The chat drops the blank after the ":"; its tab shows as a blank.
        {chat, 3, "Bert :", " Hallo zusammen"},
        // A long name: the whole line in the text column, the tab as a blank.
        {chat, 4, "", "Bartholomäus1 :  langer Name"},
        // A slot digit shows as that player's name.
        {chat, 5, "Carla:", "Schlacht"},
        {chat, 6, "", "Ohne Doppelpunkt"},
        // Without text the whole entry shows in the text column.
        {chat, 7, "Bert:", "Bert:"},
        {info, 0, "", "Hier stehen aktuelle Infos zu den Mitspielern!"},
        // The information panel keeps the character after the ":".
        {info, 1, "1500:", " Bayern greift Franken an!"},
        {info, 2, "", "Anna von Bayern ist nun Gräfin"},
        {info, 3, "Dieter:", "Dieter hat Neuigkeiten"},
    };
    for (const Fall& f : faelle) {
        // Zerlegt takes an index into Aus(), the raw stored list, and the failure message prints
        // that raw entry.
        const Tafelzeile z = f.tafel.Zerlegt(f.eintrag);
        EXPECT_EQ(z.sprecher, f.sprecher) << f.tafel.Aus().at(f.eintrag);
        EXPECT_EQ(z.text, f.text) << f.tafel.Aus().at(f.eintrag);
    }
}

TEST(Tafel, AContinuationPieceIsNeverSplitAtAColon) {
    NetzInfo info;
    // With 40 x's, the last blank within the first 48 characters is the one after "und". The cut
    // therefore leaves "dann: ein Wort" as a continuation piece, which is entry 2 after the
    // panel's own opening line.
    info.Add(Mal("x", 40) + " und dann: ein Wort");
    ASSERT_EQ(info.Aus().size(), 3u);
    EXPECT_EQ(info.Aus()[2], "1dann: ein Wort");
    const Tafelzeile z = info.Zerlegt(2);
    EXPECT_EQ(z.sprecher, "");
    EXPECT_EQ(z.text, "dann: ein Wort");
}

// A speaker matches a player only by the full name before the ":", so "Annabel :" and "1500:" fall
// back to black, or white when bright. Carla's two colours are the same.
TEST(Tafel, ColoursFollowTheSpeaker) {
    NetzInfo info;
    Benennen(info, {"Anna", "Bert", "Carla", ""});
    struct Fall {
        const char* sprecher;
        const char* normal;
        const char* hell;
    } faelle[] = {
        {"Anna :", "#a041fa", "#be9bfa"}, {"Bert:", "#0000ff", "#32b4ff"},  {"Carla :", "#ff0000", "#ff0000"},
        {"Annabel :", "#000000", "#ffffff"}, {"1500:", "#000000", "#ffffff"}, {"", "#000000", "#ffffff"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(info.Farbe(f.sprecher, false), f.normal) << f.sprecher;
        EXPECT_EQ(info.Farbe(f.sprecher, true), f.hell) << f.sprecher;
    }
    // The names are replaced so that only slot 3 is named; the colour follows the names at the
    // moment Farbe is called.
    Benennen(info, {"", "", "", "Dieter"});
    EXPECT_EQ(info.Farbe("Dieter :", false), "#b9b928");
    EXPECT_EQ(info.Farbe("Dieter :", true), "#ffff00");
}

TEST(Tafel, TheNewestEntryIsHighlightedAtTheBottomAndTheNinthChatLineEnablesTheScrollBar) {
    Chat chat;
    Benennen(chat);
    // Three opening entries plus the five lines added next fill exactly the eight chat rows, so
    // the scroll bar stays off.
    ASSERT_EQ(chat.Aus().size(), 3u);  // the opening lines, the second one wrapped
    for (int n = 4; n <= 8; ++n) chat.Add("Anna : \tZeile " + std::to_string(n));
    EXPECT_FALSE(chat.scrollAktiv());
    EXPECT_FALSE(Ctl(chat, "VScroll1").aktiv);
    EXPECT_EQ(chat.hervorgehoben(), 8);
    // The newest entry sits in row 8 with the bright background, in Anna's bright colour, while
    // row 7 keeps the normal backgrounds and her normal colour.
    EXPECT_EQ(Ctl(chat, "LT(8)").hintergrund, Tafel::HINTERGRUND_HELL);
    EXPECT_EQ(Ctl(chat, "LT(8)").farbe, "#be9bfa");
    EXPECT_EQ(Ctl(chat, "L(7)").hintergrund, Tafel::HINTERGRUND_SPRECHER);
    EXPECT_EQ(Ctl(chat, "LT(7)").hintergrund, Tafel::HINTERGRUND_TEXT);
    EXPECT_EQ(Ctl(chat, "LT(7)").farbe, "#a041fa");

    chat.Add("Bert : \tdie neunte");
    EXPECT_TRUE(Ctl(chat, "VScroll1").aktiv);
    // The scroll value is the number of the entry in the top row, counted from 1: with 9 entries
    // and 8 rows, the largest value is 9 - 8 + 1 = 2.
    EXPECT_EQ(chat.scrollMax(), 2);
    EXPECT_EQ(chat.scrollWert(), 2);
    EXPECT_EQ(Text(chat, "L(8)"), "Bert :");
    EXPECT_EQ(Text(chat, "LT(8)"), " die neunte");
    // At value 2 the top row shows the second entry, the wrapped part of the opening text.
    EXPECT_EQ(Text(chat, "LT(1)"), "Hier können Sie sich mit Ihren Mitspieler");
    EXPECT_EQ(chat.hervorgehoben(), 8);
    EXPECT_EQ(chat.vorher(), 7);

    // Back to the top: the first entry in the first row, the last row highlighted.
    EXPECT_EQ(chat.Klick("VScroll1", 1), Steuerung::Ergebnis::Ok);
    // At value 1 the top row shows entry 1 and row 8 shows entry 8. The highlight stays on row 8,
    // so it belongs to the row, not to the entry.
    EXPECT_EQ(Text(chat, "LT(1)"), "Willkommen im Netzwerkspiel von VALDOR II");
    EXPECT_EQ(Text(chat, "LT(8)"), " Zeile 8");
    EXPECT_EQ(chat.hervorgehoben(), 8);
    // A value beyond the range stops at its end.
    chat.Klick("VScroll1", 50);
    // A value of 50 is clamped to scrollMax.
    EXPECT_EQ(chat.scrollWert(), 2);
}

// The information panel has nine rows. Its opening line plus eight added lines fill them, so a
// click on the inactive bar returns Inaktiv. The tenth entry turns scrolling on with value 10 - 9
// + 1 = 2.
TEST(Tafel, TheInformationPanelScrollsFromItsTenthEntry) {
    NetzInfo info;
    for (int n = 2; n <= 9; ++n) info.Add("Zeile " + std::to_string(n));
    EXPECT_FALSE(info.scrollAktiv());
    EXPECT_EQ(info.Klick("VScroll1", 1), Steuerung::Ergebnis::Inaktiv);
    EXPECT_EQ(Text(info, "LT(9)"), "Zeile 9");
    info.Add("Zeile 10");
    EXPECT_TRUE(info.scrollAktiv());
    EXPECT_EQ(info.scrollWert(), 2);
    EXPECT_EQ(Text(info, "LT(9)"), "Zeile 10");
    EXPECT_EQ(info.hervorgehoben(), 9);
}

TEST(Tafel, HighlightMovesAndFallsBackToTheLastFilledRow) {
    NetzInfo info;
    Benennen(info);
    info.Add("Anna: erste");
    // Each case starts from the state the previous one left. After row 2, a click on the empty row
    // 7 moves the highlight back to row 3, and vorher becomes 2. Rows 0 and 10 lie outside 1 to 9
    // and change neither value.
    info.Add("Bert: zweite");  // three rows filled, row 3 highlighted
    struct Fall {
        int zeile;
        int hervor;
        int vorher;
    } faelle[] = {
        {1, 1, 3},  // a filled row takes the highlight
        {2, 2, 1},
        {7, 3, 2},  // an empty row: the last filled row
        {10, 3, 2},  // beyond the rows: unchanged
        {0, 3, 2},
    };
    for (const Fall& f : faelle) {
        info.Highlight(f.zeile);
        EXPECT_EQ(info.hervorgehoben(), f.hervor) << f.zeile;
        EXPECT_EQ(info.vorher(), f.vorher) << f.zeile;
    }
    info.Highlight(1);
    EXPECT_EQ(Ctl(info, "L(1)").hintergrund, Tafel::HINTERGRUND_HELL);
    // Row 1 holds the panel's opening line, which has no speaker.
    EXPECT_EQ(Ctl(info, "LT(1)").farbe, "#ffffff");  // no speaker: white on the dark ground
    EXPECT_EQ(Ctl(info, "L(3)").hintergrund, Tafel::HINTERGRUND_SPRECHER);
    // Row 3 is Bert's entry, shown in his normal colour on the normal background.
    EXPECT_EQ(Ctl(info, "LT(3)").farbe, "#0000ff");
}

TEST(Tafel, TheListKeepsItsNewestThousandEntries) {
    NetzInfo info;
    // Together with the opening line, HOECHSTENS + 6 entries arrive, and the oldest are dropped
    // first. That removes the opening line and "Zeile 1" to "Zeile 5", so "Zeile 6" comes first.
    for (std::size_t n = 1; n <= Tafel::HOECHSTENS + 5; ++n) info.Add("Zeile " + std::to_string(n));
    ASSERT_EQ(info.Aus().size(), Tafel::HOECHSTENS);
    EXPECT_EQ(info.Aus().front(), "Zeile 6");
    EXPECT_EQ(info.Aus().back(), "Zeile 1005");
    EXPECT_EQ(Text(info, "LT(9)"), "Zeile 1005");
}

// Each case uses a fresh chat in which slot 1, Bert, is the sender. Leading blanks are removed
// first, and a line is sent only if more than one character remains. The box keeps its text only
// when the input was exactly that one character; "  a" is cleared. A "|" is sent as "¦", and text
// longer than LAENGSTENS is cut to that length.
TEST(Chat, SendsOnlyLinesOfMoreThanOneCharacter) {
    struct Fall {
        const char* was;
        std::string ein;
        bool gastgeber;
        std::vector<std::string> gesendet;
        std::string hinzu;  // the line the chat added itself ("" none)
        std::string einDanach;
    } faelle[] = {
        {"a guest waits for the echo", "Hallo", false, {"!Bert : \tHallo"}, "", ""},
        {"the host adds its line at once", "Hallo", true, {"!Bert : \tHallo"}, "Bert : \tHallo", ""},
        {"leading blanks are removed", "   wer da?", false, {"!Bert : \twer da?"}, "", ""},
        {"blanks only are not sent", "     ", true, {}, "", ""},
        {"one character is not sent and stays", "a", false, {}, "", "a"},
        {"one character after the blanks is not sent", "  a", false, {}, "", ""},
        {"two characters are sent", "ok", false, {"!Bert : \tok"}, "", ""},
        {"a bar would end the message on the wire", "a|b", false, {"!Bert : \ta¦b"}, "", ""},
        {"too long a line is cut to what the rows show", Mal("x", 500), false,
         {"!Bert : \t" + Mal("x", Chat::LAENGSTENS)}, "", ""},
    };
    for (const Fall& f : faelle) {
        Chat chat;
        Benennen(chat);
        chat.eigeneNr = 1;
        chat.gastgeber = f.gastgeber;
        std::vector<std::string> gesendet;
        chat.senden = [&](const std::string& m) { gesendet.push_back(m); };
        const std::size_t vorher = chat.Aus().size();
        chat.setEin(f.ein);
        chat.Enter();
        EXPECT_EQ(gesendet, f.gesendet) << f.was;
        // Only the host adds its own line to the list right away; a guest's list stays the same
        // size.
        EXPECT_EQ(chat.Aus().size(), vorher + (f.hinzu.empty() ? 0 : 1)) << f.was;
        if (!f.hinzu.empty()) {
            EXPECT_EQ(chat.Aus().back(), f.hinzu) << f.was;
        }
        EXPECT_EQ(chat.ein(), f.einDanach) << f.was;
    }
}

TEST(Chat, TheButtonSendsLikeEnter) {
    Chat chat;
    // eigeneNr is left unset here, and the expected message names Anna, the player in slot 0.
    Benennen(chat);
    std::vector<std::string> gesendet;
    chat.senden = [&](const std::string& m) { gesendet.push_back(m); };
    // With an empty box the button still returns Ok, and nothing is sent, as the single message
    // checked below shows.
    EXPECT_EQ(chat.Klick("Send"), Steuerung::Ergebnis::Ok);  // empty box: nothing
    chat.setEin("Guten Tag");
    chat.Klick("Send");
    EXPECT_EQ(gesendet, std::vector<std::string>{"!Anna : \tGuten Tag"});
    EXPECT_EQ(chat.ein(), "");
}

TEST(Chat, AnArrivingLineShowsThePictureForTwoSeconds) {
    Chat chat;
    Benennen(chat);
    EXPECT_FALSE(Ctl(chat, "ImageInfo").sichtbar);
    // The leading "!" is removed before the line is stored. The line lands in row 4, after the
    // three opening entries, in Carla's colour. It shows the picture and sets Timer1 to INFO_MS
    // until TimerAblaufen hides the picture again.
    chat.Empfange("!Carla : \tHallo Anna");
    EXPECT_EQ(chat.Aus().back(), "Carla : \tHallo Anna");
    EXPECT_EQ(Text(chat, "L(4)"), "Carla :");
    EXPECT_EQ(Ctl(chat, "LT(4)").farbe, "#ff0000");
    EXPECT_TRUE(Ctl(chat, "ImageInfo").sichtbar);
    EXPECT_EQ(chat.screen().timer.at("Timer1").intervallMs, Chat::INFO_MS);
    chat.TimerAblaufen();
    EXPECT_FALSE(Ctl(chat, "ImageInfo").sichtbar);
    // An empty chat message shows nothing.
    chat.Empfange("!");
    EXPECT_EQ(chat.Aus().back(), "Carla : \tHallo Anna");
    EXPECT_FALSE(Ctl(chat, "ImageInfo").sichtbar);
}
