/*
 * Tests the message layer and its framing. Erkennen sorts a wire text into a kind and yields its
 * plain text, unscrambling the kinds that travel scrambled. The writer and reader pairs shown here
 * round trip, and a reader returns an empty optional for a slot or field out of range. Numbers
 * that fail to parse read as 0, and large ones are clamped. Rahmen cuts a byte stream at '|' into
 * whole messages, keeps a partial tail pending, and reports a message or pending tail that grows
 * too long.
 */
#include <gtest/gtest.h>

#include "net/Nachricht.h"
#include "net/Rahmen.h"

using namespace valdor::netz;

namespace {

// Every kind as it goes over the wire (the scrambled ones scrambled), the
// kind a receiver recognises, and the plain text it then reads.
struct Fall {
    // was labels the row in failure output; draussen is the wire form; art and klar are what
    // Erkennen must return.
    const char* was;
    std::string draussen;
    Art art;
    std::string klar;
};

TEST(Nachricht, EveryKindIsRecognisedInTheOrderOfTheTable) {
    const std::string status = ";2;5;12;30;8;101.5;0;1234;3;4;60;6000;1200;400;0.5;";
    const std::string schlacht = ";EGEIRK;12;0;3;";
    // Several kinds share a first character: "!" for game start, war and chat, and ":" for shares,
    // title, debt and army. Each row checks that the text falls to the right one, and scrambled
    // rows expect the unscrambled text back.
    const Fall faelle[] = {
        {"end with text", "EndeServer weg", Art::Ende, "EndeServer weg"},
        {"accepted", "verbunden2", Art::Verbunden, "verbunden2"},
        {"setup starts", "Start3", Art::Start, "Start3"},
        {"game starts", "!START!4", Art::SpielStart, "!START!4"},
        {"setup line", "1FertigAnna;Hessen0;5;", Art::Fertig, "1FertigAnna;Hessen0;5;"},
        {"land taken", "Land :3", Art::Land, "Land :3"},
        {"shares", ":A:1:2:480:20", Art::Anteile, ":A:1:2:480:20"},
        {"title", ":TIT:2:5", Art::Titel, ":TIT:2:5"},
        {"debt", ":SCHULD:3", Art::Schulden, ":SCHULD:3"},
        {"army", ":!SD!RT:1:20:5:2:1:7", Art::Armee, ":!SD!RT:1:20:5:2:1:7"},
        {"war", "!KRIEG;1;3;1;", Art::Krieg, "!KRIEG;1;3;1;"},
        {"status line", Verwuerfeln(status), Art::Status, status},
        {"version", Verwuerfeln("2:!V!:2.0.0"), Art::Version, "2:!V!:2.0.0"},
        {"battle table", Verwuerfeln(schlacht), Art::Schlacht, schlacht},
        {"final points", Verwuerfeln("!ENS!1;3;0;2;"), Art::Endpunkte, "!ENS!1;3;0;2;"},
        {"chat", "!Anna : \tHallo", Art::Chat, "!Anna : \tHallo"},
        // A plain status line is not scrambled, so it reads as nothing.
        {"unscrambled status", status, Art::Unbekannt, status},
        {"nothing at all", "", Art::Unbekannt, ""},
        {"garbage", "xyz", Art::Unbekannt, "xyz"},
    };
    // f.was is streamed so that a failure names its row.
    for (const Fall& f : faelle) {
        const Erkannt e = Erkennen(f.draussen);
        EXPECT_EQ(e.art, f.art) << f.was;
        EXPECT_EQ(e.text, f.klar) << f.was;
    }
}

TEST(Nachricht, ScrambledKindsStayFreeOfTheFrameEndAndOfPlainPrefixes) {
    Status st;
    st.slot = 3;
    // The values stress the scrambler: a negative fraction, a large number, and a battle table
    // filled with -15999.
    st.AWert = -12.75;
    st.Bod = 123456.5;
    Schlachtfelder f{};
    f.fill(-15999);
    const std::string texte[] = {StatusText(st), VersionText({1, "2.0.0"}), SchlachtText(f),
                                 EndpunkteText({-3, 1200, 0, 99})};
    for (const std::string& t : texte) {
        const std::string v = Verwuerfeln(t);
        // No '|' may appear, or Rahmen would cut the scrambled message in two.
        EXPECT_EQ(v.find('|'), std::string::npos) << t;
        // Never taken for a plain kind: not "!", ":", a digit, "E", "L".
        EXPECT_EQ(std::string("!:0123456789ELSv").find(v.front()), std::string::npos) << t;
        // Scrambling twice gives the input back, so one function both scrambles and unscrambles.
        EXPECT_EQ(Verwuerfeln(v), t);
    }
    // Beyond ASCII the scrambler works on characters: the text stays UTF-8.
    EXPECT_EQ(Verwuerfeln(Verwuerfeln("Kärnten ¦ Preußen")), "Kärnten ¦ Preußen");
}

TEST(Nachricht, GameMessagesReadBackWhatWasWritten) {
    Status st;
    st.slot = 2;
    st.Tit = 10;
    st.RT = 12;
    st.SD = 30;
    st.Kraft = 8;
    st.AWert = 101.5;
    st.end_Sp = true;
    st.Punkte = 1234;
    st.MP = 3;
    st.KM = 4.25;
    st.GH = 60;
    st.Bod = 6000.125;
    st.Vol = 120000;
    st.AL1 = 400;
    st.Verl = 0.1;
    // StatusLesen returns an optional; it is dereferenced directly because a well-formed line must
    // read.
    const Status r = *StatusLesen(StatusText(st));
    EXPECT_EQ(r.slot, 2);
    EXPECT_EQ(r.Tit, 10);
    EXPECT_EQ(r.RT, 12);
    EXPECT_EQ(r.SD, 30);
    EXPECT_EQ(r.Kraft, 8);
    EXPECT_EQ(r.AWert, 101.5);
    EXPECT_TRUE(r.end_Sp);
    EXPECT_EQ(r.Punkte, 1234);
    EXPECT_EQ(r.KM, 4.25);
    EXPECT_EQ(r.Bod, 6000.125);
    EXPECT_EQ(r.Vol, 120000);
    EXPECT_EQ(r.AL1, 400);
    EXPECT_EQ(r.Verl, 0.1);  // the shortest text that reads back exactly
    // rivale was never set, so it must come back false.
    EXPECT_FALSE(r.rivale);

    // The army tuple is written by position: slot is the first value and kraft the last.
    const Armee a = *ArmeeLesen(ArmeeText({1, 20, 5, 2, 1, 7}));
    EXPECT_EQ(a.slot, 1);
    EXPECT_EQ(a.SD, 20);
    EXPECT_EQ(a.kraft, 7);
    const Anteile an = *AnteileLesen(AnteileText({3, 4, 480, 20}));
    EXPECT_EQ(an.slot, 3);
    EXPECT_EQ(an.land, 4);
    EXPECT_EQ(an.rest, 480);
    EXPECT_EQ(an.wert, 20);
    const Krieg k = *KriegLesen(KriegText({1, 3, false}));
    EXPECT_EQ(k.p, 1);
    EXPECT_EQ(k.q, 3);
    EXPECT_FALSE(k.krieg);
    // The final points go in the order of old (2, 4, 1, 3) and come back by slot.
    EXPECT_EQ(EndpunkteText({10, 20, 30, 40}), "!ENS!20;40;10;30;");
    // Trace: slots 0..3 hold 10, 20, 30, 40. Taken in the order 2, 4, 1, 3 (counting from 1), they
    // give 20;40;10;30, and the reader puts each value back in its slot.
    EXPECT_EQ(*EndpunkteLesen("!ENS!20;40;10;30;"), (std::array<int, 4>{10, 20, 30, 40}));

    Schlachtfelder f{};
    // Each entry gets n-40, so all values differ and the early ones are negative. A field read
    // from the wrong position would not match.
    for (std::size_t n = 0; n < f.size(); ++n) f[n] = static_cast<long>(n) - 40;
    EXPECT_EQ(*SchlachtLesen(SchlachtText(f)), f);
}

TEST(Nachricht, SetupLinesAsTheHostAndAGuestSendThem) {
    Fertig host;
    host.slot = 0;
    host.name = "Jürgen";
    host.land = "Preußen";
    host.mann = true;
    host.kopf = 2;
    host.regler = 4;
    // The host's line is: slot digit, Fertig, name, ';', land, the mann flag as 1 or 0 directly
    // after the land, ';', kopf, ';', then the slider value. A guest's line ends after the last
    // ';'.
    EXPECT_EQ(FertigText(host), "0FertigJürgen;Preußen1;2;4");
    const Fertig h = *FertigLesen(FertigText(host));
    EXPECT_EQ(h.name, "Jürgen");
    EXPECT_EQ(h.land, "Preußen");
    EXPECT_TRUE(h.mann);
    EXPECT_EQ(h.kopf, 2);
    EXPECT_EQ(h.regler, 4);

    // Fields in order are slot, name, land, mann, kopf and regler; a guest sends no regler.
    Fertig gast{2, "Anna;Maria|", "Hessen", false, 6, std::nullopt};
    const Fertig g = *FertigLesen(FertigText(gast));
    // A ";" or "|" in a name would break the fields or the frame.
    EXPECT_EQ(g.name, "Anna,Maria¦");
    EXPECT_EQ(g.land, "Hessen");
    EXPECT_FALSE(g.mann);
    EXPECT_EQ(g.kopf, 6);
    // With regler empty on the way out, the line read back has none either.
    EXPECT_FALSE(g.regler);

    EXPECT_EQ(VersionLesen("1:!V!:2.0.0")->slot, 1);
    EXPECT_EQ(VersionLesen("1:!V!:2.0.0")->version, "2.0.0");
    EXPECT_EQ(*LandLesen("Land :6"), 6);
    EXPECT_EQ(*VerbundenLesen("verbunden3"), 3);
    EXPECT_EQ(*StartLesen("Start2"), 2);
    EXPECT_EQ(*SpielStartLesen("!START!5"), 5);
    // An Ende line with nothing after it reads as empty text.
    EXPECT_EQ(EndeLesen("Ende"), "");
}

// What a peer may send that is not right: a slot outside 0..3 invalidates
// the message; a number that does not parse reads as 0; nothing overflows.
TEST(Nachricht, BadFieldsFromAPeer) {
    EXPECT_FALSE(StatusLesen(";4;1;1;"));
    EXPECT_FALSE(StatusLesen(";-1;1;1;"));
    // An empty slot field counts as bad, not as 0.
    EXPECT_FALSE(StatusLesen(";;1;1;"));
    // The whole field 12 is taken as the slot, so it fails rather than reading as slot 1.
    EXPECT_FALSE(StatusLesen(";12;1;1;"));
    EXPECT_FALSE(ArmeeLesen(":!SD!RT:9:1:1:1:1:1"));
    EXPECT_FALSE(AnteileLesen(":A:1:5:10:10"));  // land 1..4
    EXPECT_FALSE(AnteileLesen(":A:1:0:10:10"));
    EXPECT_FALSE(TitelLesen(":TIT:x:3"));
    EXPECT_FALSE(SchuldenLesen(":SCHULD:33"));
    EXPECT_FALSE(KriegLesen("!KRIEG;1;1;1;"));  // a war with oneself
    EXPECT_FALSE(KriegLesen("!KRIEG;1;7;1;"));
    EXPECT_FALSE(FertigLesen("5FertigA;B1;0;"));
    // Too few fields also fails.
    EXPECT_FALSE(FertigLesen("1Fertig;"));
    EXPECT_FALSE(VerbundenLesen("verbunden4"));
    EXPECT_FALSE(VerbundenLesen("verbunden12"));
    EXPECT_FALSE(SpielStartLesen("!START! : \thallo"));  // a chat line from "START!"
    EXPECT_FALSE(LandLesen("Land :9"));

    // The clamped values come from -99999999999 and 70000: integers out of range are held to
    // -32768..32767. Words, nan and inf read as 0.
    const Status st = *StatusLesen(";1;zehn;1e400;-99999999999;nan;inf;1;;0x10;;;;;70000;;");
    EXPECT_EQ(st.Tit, 0);
    EXPECT_EQ(st.RT, 0);
    EXPECT_EQ(st.SD, -32768);
    EXPECT_EQ(st.Kraft, 0);
    EXPECT_EQ(st.AWert, 0);
    EXPECT_EQ(st.AL1, 32767);
    EXPECT_EQ(Ganz32("99999999999"), 2147483647L);
    // Zahl holds a double to the same limit as Ganz32's 32-bit maximum. A leading space and '+'
    // are accepted.
    EXPECT_EQ(Zahl("1e300"), 2147483647.0);
    EXPECT_EQ(Zahl(" +7.5"), 7.5);
}

// --- Framing -----------------------------------------------------------------

TEST(Rahmen, SplitAndJoinedArrivalsComeOutWholeAndInOrder) {
    // teile are the arrivals in order, nachrichten is what must come out, and offen is the count
    // of bytes still waiting for a '|'.
    struct Ankunft {
        std::vector<std::string> teile;
        std::vector<std::string> nachrichten;
        std::size_t offen;
    };
    const Ankunft faelle[] = {
        {{"Land :3|"}, {"Land :3"}, 0},
        // Two messages in one arrival (a land choice, then a setup line).
        {{"Land :3|1FertigA;Bayern1;0;|"}, {"Land :3", "1FertigA;Bayern1;0;"}, 0},
        // A message split across two arrivals is joined.
        {{"Lan", "d :3|"}, {"Land :3"}, 0},
        {{"Land :3|1Fer", "tigA;Bayern1;0;|!hi"}, {"Land :3", "1FertigA;Bayern1;0;"}, 3},
        {{"||"}, {"", ""}, 0},
        {{"", "|"}, {""}, 0},
    };
    for (const Ankunft& a : faelle) {
        Rahmen r;
        std::vector<std::string> aus;
        for (const std::string& t : a.teile) EXPECT_EQ(r.Empfangen(t, aus), Rahmen::Fehler::Keiner);
        EXPECT_EQ(aus, a.nachrichten);
        EXPECT_EQ(r.offen(), a.offen);
    }
}

TEST(Rahmen, OversizedMessagesAndEndlessPendingAreTheSendersFault) {
    {
        Rahmen r;
        std::vector<std::string> aus;
        // Exactly MAX_NACHRICHT bytes is still accepted; one byte more is ZuLang.
        EXPECT_EQ(r.Empfangen(std::string(MAX_NACHRICHT, 'x') + "|", aus), Rahmen::Fehler::Keiner);
        EXPECT_EQ(aus.size(), 1u);
        EXPECT_EQ(r.Empfangen(std::string(MAX_NACHRICHT + 1, 'x') + "|", aus), Rahmen::Fehler::ZuLang);
    }
    {
        // Split: the parts together are too long.
        Rahmen r;
        std::vector<std::string> aus;
        EXPECT_EQ(r.Empfangen(std::string(MAX_NACHRICHT, 'x'), aus), Rahmen::Fehler::Keiner);
        // The count runs across arrivals: the pending part plus "y" is one byte over.
        EXPECT_EQ(r.Empfangen("y|", aus), Rahmen::Fehler::ZuLang);
        EXPECT_TRUE(aus.empty());
        // After the fault nothing more is taken.
        EXPECT_EQ(r.Empfangen("Land :1|", aus), Rahmen::Fehler::ZuLang);
        EXPECT_TRUE(aus.empty());
    }
    {
        Rahmen r;
        std::vector<std::string> aus;
        // 60000 bytes with no '|' are held without fault. The next 10000 cross the pending limit,
        // and the pending bytes are thrown away.
        for (int n = 0; n < 3; ++n) EXPECT_EQ(r.Empfangen(std::string(20000, 'x'), aus), Rahmen::Fehler::Keiner);
        EXPECT_EQ(r.Empfangen(std::string(10000, 'x'), aus), Rahmen::Fehler::ZuVielOffen);
        EXPECT_EQ(r.offen(), 0u);
    }
}

}  // namespace
