// The scripted treatment (tools/scripts/spa.txt) replayed against a spa on its own: whatever the
// pimples' layout, the script leaves the face clean and the treatment finished.
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/headless/script.h"
#include "tests/spa/spa_fixture.h"

namespace {

// Replays the tail of a text script against a spa opened on its own and checks what state the face
// ends in. spaPartOfScript reads the file, parses all of it and drops the commands up to and
// including the marker line; play turns what is left into touches and waits on the host. Failures
// while loading travel back through an error string, which the test must find empty before it
// plays anything. The same script runs once for each seed.
constexpr const char* kMarker = "# --- in the spa ---";

// The script's commands after the marker line (the way there goes through the menus).
headless::Script spaPartOfScript(std::string* error) {
    const std::string path = std::string(BELVIA_SPA_SOURCE_DIR) + "/tools/scripts/spa.txt";
    std::ifstream file(path);
    if (!file) {
        *error = "cannot read " + path;
        return {};
    }
    std::stringstream text;
    text << file.rdbuf();
    int markerLine = 0, line = 0;
    std::istringstream lines(text.str());
    // Lines are counted from 1, because the number found here is compared with the line the parser
    // stored in each command. If the marker occurs twice, the last one counts.
    for (std::string l; std::getline(lines, l);) {
        ++line;
        if (l.rfind(kMarker, 0) == 0) markerLine = line;
    }
    // The first stream has been read to its end, so the parser gets a fresh one over the same
    // text.
    std::istringstream again(text.str());
    headless::Script script = headless::parseScript(again);
    if (!script.ok()) *error = script.error;
    // Without a marker the filter below would keep the whole script, menus included, so this must
    // be an error. It replaces a parse error if both occur.
    if (markerLine == 0) *error = "the script has no line \"" + std::string(kMarker) + "\"";
    std::erase_if(script.commands, [&](const auto& c) { return c.line <= markerLine; });
    return script;
}

class SpaScriptTest : public SpaTest, public ::testing::WithParamInterface<std::uint64_t> {
  protected:
    void play(const headless::Script& script) {
        using Op = headless::ScriptCommand::Op;
        for (const headless::ScriptCommand& c : script.commands) {
            const auto& n = c.numbers;
            switch (c.op) {
                case Op::Wait:
                    host->advance(c.seconds);
                    break;
                case Op::Tap:
                    host->tap(n[0], n[1]);
                    break;
                case Op::Down:
                    host->touchDown(n[0], n[1]);
                    break;
                case Op::Move:
                    host->touchMove(n[0], n[1]);
                    break;
                case Op::Up:
                    host->touchUp(n[0], n[1]);
                    break;
                case Op::Drag:
                    host->drag(n[0], n[1], n[2], n[3], c.count);
                    break;
                default:
                    break;  // pictures and dumps are the command line's business
            }
        }
    }
};

TEST_P(SpaScriptTest, ScriptedTreatmentCleansTheWholeFace) {
    open({.seed = GetParam()});
    std::string error;
    const headless::Script script = spaPartOfScript(&error);
    ASSERT_TRUE(error.empty()) << error;
    play(script);

    // Steps, pimples, hairs and drops are numbered from 1, so slot 0 of these arrays is not looked
    // at.
    for (int i = 1; i <= Spa::kStepCount; ++i) EXPECT_TRUE(spa->stepDone[i]) << "step " << i;
    EXPECT_TRUE(spa->levelComplete);
    for (engine::Sprite* dirt : {spa->soapDirt, spa->creamDirt1, spa->creamDirt2,
                                 spa->darkCircleLeft, spa->darkCircleRight}) {
        EXPECT_EQ(dirt->opacity(), 0) << dirt->file();
    }
    for (int i = 1; i <= Spa::kPimpleCount; ++i) EXPECT_FALSE(spa->pimple[i]->isVisible());
    for (int i = 1; i <= Spa::kHairCount; ++i) {
        EXPECT_FALSE(spa->leftBrowHair[i]->isVisible());
        EXPECT_FALSE(spa->rightBrowHair[i]->isVisible());
    }
    for (int i = 1; i <= Spa::kDropCount; ++i) EXPECT_EQ(spa->waterDrop[i]->opacity(), 0);
}

// Seeds 1, 2 and 3 draw pimple layouts 3, 1 and 2: each layout is played once.
INSTANTIATE_TEST_SUITE_P(Seeds, SpaScriptTest, ::testing::Values(1u, 2u, 3u),
                         [](const auto& p) { return "seed" + std::to_string(p.param); });

}  // namespace
