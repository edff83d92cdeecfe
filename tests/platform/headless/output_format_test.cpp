// What scripted runs write: JSON text pieces, one trace line per kind of event, the tree dump.
#include <gtest/gtest.h>

#include <string>

#include "engine/actions/action.h"
#include "fake_app.h"
#include "json_check.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/json_text.h"
#include "platform/headless/trace.h"
#include "platform/headless/tree_dump.h"

namespace {

using headless::HostEvent;
using headless::jsonNumber;
using headless::jsonString;
using headless::traceLine;

TEST(JsonText, StringsStayValidJsonWhateverTheLogHolds) {
    EXPECT_EQ(jsonString("plain"), "\"plain\"");
    EXPECT_EQ(jsonString("say \"hi\"\\"), "\"say \\\"hi\\\"\\\\\"");
    EXPECT_EQ(jsonString("a\nb\tc\x01"), "\"a\\nb\\tc\\u0001\"");
    EXPECT_EQ(jsonString("caf\xc3\xa9"), "\"caf\xc3\xa9\"");        // UTF-8 kept
    EXPECT_EQ(jsonString("bad\xff\xc3"), "\"bad\\ufffd\\ufffd\"");  // stray bytes replaced
    // The length 5 is needed because the text starts with a NUL, where a plain C string would end.
    // The reader refuses raw bytes below 0x20, so an unescaped NUL would fail here.
    EXPECT_TRUE(jsoncheck::valid(jsonString(std::string("\0\x7f\x80 x", 5))));
}

// Rounding to six decimals turns 1/60 into 0.016667 and -0.0000001 into zero, which must also lose
// its minus sign. Large values are written without an exponent, and infinity becomes null because
// JSON has no number for it.
TEST(JsonText, NumbersHaveAtMostSixDecimalsAndNoInfinity) {
    EXPECT_EQ(jsonNumber(0.4), "0.4");
    EXPECT_EQ(jsonNumber(768), "768");
    EXPECT_EQ(jsonNumber(-12.5), "-12.5");
    EXPECT_EQ(jsonNumber(1.0 / 60), "0.016667");
    EXPECT_EQ(jsonNumber(-0.0000001), "0");
    EXPECT_EQ(jsonNumber(1e9), "1000000000");
    EXPECT_EQ(jsonNumber(1.0 / 0.0), "null");
}

// Gives an event only its time and kind; the caller then fills the one payload that belongs to the
// kind. Sound and Music share the audio payload.
HostEvent at(double t, HostEvent::Kind kind) {
    HostEvent event;
    event.t = t;
    event.kind = kind;
    return event;
}

// Lines are compared as whole text, so the order of the keys and the absence of unset ones are
// part of the format. The tag, id and loop keys appear only in the cases that set them, while file
// is written even for a pause that has none.
TEST(TraceLine, EachKindCarriesItsFields) {
    using AK = engine::AudioEvent::Kind;
    HostEvent log = at(0.5, HostEvent::Kind::Log);
    log.log.text = "Key with keycode 6 released";
    HostEvent tagged = at(0, HostEvent::Kind::Log);
    tagged.log.tag = "main";
    tagged.log.text = "belvia_app_init";
    HostEvent play = at(1, HostEvent::Kind::Sound);
    play.audio = {AK::EffectPlay, "Button_Click.mp3", 3};
    HostEvent preload = at(0, HostEvent::Kind::Sound);
    preload.audio = {AK::EffectPreload, "Button_Click.mp3"};
    HostEvent music = at(0, HostEvent::Kind::Music);
    music.audio = {AK::MusicPlay, "mainbg.mp3", 0, true};
    HostEvent pause = at(2, HostEvent::Kind::Music);
    pause.audio = {AK::MusicPause, ""};
    HostEvent host = at(1.25, HostEvent::Kind::Host);
    host.host = {"displayInterstitial", false, ""};
    HostEvent scene = at(0.9, HostEvent::Kind::Scene);
    scene.scene = {"LevelScreen", engine::Transition::SlideInFromBottom, 0.5f};

    const std::pair<HostEvent, std::string> cases[] = {
        {log, R"({"t":0.5,"kind":"log","text":"Key with keycode 6 released"})"},
        {tagged, R"({"t":0,"kind":"log","text":"belvia_app_init","tag":"main"})"},
        {play, R"({"t":1,"kind":"sound","op":"play","file":"Button_Click.mp3","id":3})"},
        {preload, R"({"t":0,"kind":"sound","op":"preload","file":"Button_Click.mp3"})"},
        {music, R"({"t":0,"kind":"music","op":"play","file":"mainbg.mp3","loop":true})"},
        {pause, R"({"t":2,"kind":"music","op":"pause","file":""})"},
        {host, R"({"t":1.25,"kind":"host","class":"HostServices",)"
               R"("method":"displayInterstitial","found":false})"},
        {scene, R"({"t":0.9,"kind":"scene","screen":"LevelScreen","transition":"from-bottom",)"
                R"("duration":0.5})"},
    };
    for (const auto& [event, expected] : cases) {
        EXPECT_EQ(traceLine(event), expected);
        // The exact comparison would accept a malformed line if the expected text had the same
        // mistake, so the line is also parsed.
        EXPECT_TRUE(jsoncheck::valid(traceLine(event))) << traceLine(event);
    }
}

// The tag, the disabled button and the running action give the dump values to show that are set
// here. No frame runs before the dump, so the two second scaling is still attached and counts as
// one action.
TEST(TreeDump, ListsTheFieldsOfEveryNodeAsValidJson) {
    headless::HeadlessHost host;
    host.runScene(fake::FakeScreen::createScene());
    auto* screen = host.screenAs<fake::FakeScreen>();
    ASSERT_NE(screen, nullptr);
    screen->button->setTag(7);
    screen->button->setEnabled(false);
    screen->runAction(engine::scaleTo(1, 2));

    const std::string dump = headless::dumpTree(*host.scene());
    EXPECT_TRUE(jsoncheck::valid(dump)) << dump;
    // Each piece may match at any node, so this shows that a field is written somewhere but not
    // which node it belongs to. The space after the colon matters, since the dump has one and
    // trace lines do not.
    for (const char* piece :
         {"\"type\": \"Scene\"", "\"type\": \"FakeScreen\"", "\"type\": \"Sprite\"",
          "\"file\": \"fake_background.png\"", "\"type\": \"Menu\"", "\"type\": \"ImageButton\"",
          "\"file\": \"fake_button.png\"", "\"tag\": 7", "\"enabled\": false", "\"x\": 600",
          "\"y\": 100", "\"anchorX\": 0.5", "\"scaleX\": 1", "\"rotation\": 0", "\"opacity\": 255",
          "\"visible\": true", "\"z\": 10", "\"actions\": 1", "\"children\": []"})
        EXPECT_NE(dump.find(piece), std::string::npos) << piece;
    // The button is the menu's child, the menu the screen's.
    EXPECT_LT(dump.find("\"type\": \"Menu\""), dump.find("\"type\": \"ImageButton\""));
    // A node without a picture of its own gives an empty name, not an error.
    EXPECT_EQ(headless::nodeFile(*screen), "");
    EXPECT_EQ(headless::nodeFile(*screen->button), fake::kButton);
}

}  // namespace
